// Judging the paths and links of a game package by where they really lead.
#include "PackageBounds.h"

#include <system_error>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

// A resolved path below a resolved folder, or the folder itself.
bool Within(const fs::path& resolved, const fs::path& folder)
{
    const fs::path relative = resolved.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

bool PackageBounds::Resolve(const fs::path& editorFolder, const fs::path& projectFolder, std::string& error)
{
    std::error_code failure;
    m_Editor = fs::canonical(editorFolder, failure);
    if (!failure)
        m_Project = fs::canonical(projectFolder, failure);
    if (failure)
        error = "the editor's or the project's folder cannot be resolved: " + failure.message();
    return !failure;
}

bool PackageBounds::Inside(const fs::path& path, fs::path& resolved, std::string& error) const
{
    std::error_code failure;
    resolved = fs::canonical(path, failure);
    return Accepts(path, resolved, failure, error);
}

bool PackageBounds::LeaveOutLink(const fs::path& link, std::vector<std::string>& notes, std::string& error) const
{
    // Where the link points, resolved as far as it exists: a link to a missing file
    // still names a place, which is judged like any other.
    std::error_code failure;
    const fs::path target = fs::read_symlink(link, failure);
    const fs::path resolved = failure ? fs::path() : fs::weakly_canonical(link.parent_path() / target, failure);
    if (!Accepts(link, resolved, failure, error))
        return false;
    notes.push_back("left out " + link.string() + ", a link to " + resolved.string() + ": the packer follows no link");
    return true;
}

bool PackageBounds::Accepts(const fs::path& path, const fs::path& resolved, const std::error_code& failure,
                            std::string& error) const
{
    if (failure) {
        error = path.string() + " cannot be resolved: " + failure.message();
        return false;
    }
    if (Within(resolved, m_Editor) || Within(resolved, m_Project))
        return true;
    error = path.string() + " leads to " + resolved.string() + ", outside the editor's folder " + m_Editor.string() +
            " and the project's folder " + m_Project.string();
    return false;
}

} // namespace ns_zarn
