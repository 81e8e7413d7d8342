// The folders a game package may take files from, and where the links met on the way lead.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace ns_zarn {

// The editor's folder and the project's folder (the one that holds the game's "json"),
// resolved once, so that a file is judged by where its path really leads, whatever
// links lie on the way. A package holds nothing from outside the two.
class PackageBounds {
public:
    // False with the reason in error when either folder cannot be resolved.
    bool Resolve(const std::filesystem::path& editorFolder, const std::filesystem::path& projectFolder,
                 std::string& error);

    // The file or folder path leads to, through every link on the way, when it lies in
    // one of the two folders; false with error saying where it leads otherwise.
    bool Inside(const std::filesystem::path& path, std::filesystem::path& resolved, std::string& error) const;

    // A link met in a folder the packer walks, which the packer never follows. One that
    // leads outside the two folders (or nowhere that can be resolved) fails with error
    // naming it and where it leads: the package would hold what must stay outside, or
    // miss what the game's folder seems to hold. Another is left out with a note.
    bool LeaveOutLink(const std::filesystem::path& link, std::vector<std::string>& notes, std::string& error) const;

    // The two folders, resolved.
    const std::filesystem::path& Editor() const { return m_Editor; }
    const std::filesystem::path& Project() const { return m_Project; }

private:
    // Whether path, resolved to resolved (unless failure), lies in one of the folders;
    // error says why not.
    bool Accepts(const std::filesystem::path& path, const std::filesystem::path& resolved,
                 const std::error_code& failure, std::string& error) const;

    std::filesystem::path m_Editor;
    std::filesystem::path m_Project;
};

} // namespace ns_zarn
