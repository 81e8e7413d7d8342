// VeltaneFileSystem: normalising and splitting paths, and the streams it has open.
#include "VeltaneFileSystem.h"

#include "FileGate.h"
#include "StringHelper.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace ns_zarn {

namespace {

// The segment's name: its text without the separator that ends it.
std::string SegmentName(const std::string& segment)
{
    // Drops one separator from the end of the segment, so "a/" and "a\" give "a", "../" gives
    // "..", and an empty segment stays empty.
    return !segment.empty() && VeltaneFileSystem::IsGap(segment.back()) ? segment.substr(0, segment.size() - 1)
                                                                        : segment;
}

// Folds a ".." segment against the kept ones. False when there is nothing to fold
// against (no segment, or only ".." segments), so the ".." must be kept. Above a
// leading separator there is nothing: the ".." is dropped.
bool FoldParent(std::vector<std::string>& kept, bool rooted)
{
    // When rooted, the first kept segment is the single leading separator, so "/../a" drops its
    // ".." and gives "/a".
    if (rooted && kept.size() == 1)
        return true;
    // A ".." that cannot be folded is kept, so "../../x" stays as it is.
    if (kept.empty() || SegmentName(kept.back()) == "..")
        return false;
    kept.pop_back();
    return true;
}

// The lone leading separator of a rooted path is kept, so "/" stays "/" while "a/b/" gives "a/b".
void DropTrailingSeparator(std::vector<std::string>& kept, bool rooted)
{
    if (kept.empty() || (rooted && kept.size() == 1))
        return;
    // Every kept segment here came from the loop in NormalizeFilePath and ends with a separator,
    // so back() is never taken of an empty string.
    if (VeltaneFileSystem::IsGap(kept.back().back()))
        kept.back().pop_back();
}

} // namespace

VeltaneFileSystem::VeltaneFileSystem(const std::string& root, bool readOnly) : m_Root(root), m_ReadOnly(readOnly) {}

VeltaneFileSystem::~VeltaneFileSystem() = default;

bool VeltaneFileSystem::IsReadOnly() const
{
    return m_ReadOnly;
}

void VeltaneFileSystem::AddStream(VeltaneDataStream* stream)
{
    VeltaneLockGuard guard(m_StreamsLock);
    m_Streams.insert(stream);
}

void VeltaneFileSystem::RemoveStream(const VeltaneDataStream* stream)
{
    VeltaneLockGuard guard(m_StreamsLock);
    m_Streams.erase(stream);
}

bool VeltaneFileSystem::IsGap(char byte)
{
    return byte == '/' || byte == '\\';
}

bool VeltaneFileSystem::IsRegularFileOrAbsent(const std::string& path)
{
    struct stat status {};
    // stat follows links; a failure other than ENOENT, such as EACCES, counts as neither absent
    // nor regular.
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

bool VeltaneFileSystem::LeadsOutOf(const std::string& folder, const std::string& path)
{
    std::error_code error;
    // A folder or path that does not exist, or cannot be checked, is never reported as leading
    // out.
    if (!std::filesystem::exists(folder, error) || !std::filesystem::exists(path, error))
        return false;
    return !FileGate({folder}).Holds(path);
}

std::string VeltaneFileSystem::StandardizingPath(const std::string& path)
{
    // Backslashes become slashes and exactly one slash is ensured at the end: "a\b" gives "a/b/",
    // and "" gives "/".
    std::string standard = StringHelper::ReplaceAll(path, "\\", "/");
    if (standard.empty() || standard.back() != '/')
        standard += '/';
    return standard;
}

void VeltaneFileSystem::NormalizeFilePath(const char* path, std::string& out)
{
    if (!path)
        return;
    const std::string text(path);
    const bool rooted = !text.empty() && IsGap(text[0]);
    std::vector<std::string> kept;
    size_t start = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (!IsGap(text[k]))
            continue;
        // Each segment keeps the separator that ends it, so joining the kept segments rebuilds the
        // path with its own separators; "." segments are kept unchanged.
        std::string segment = text.substr(start, k + 1 - start);
        start = k + 1;
        if (SegmentName(segment) == ".." && FoldParent(kept, rooted))
            continue;
        kept.push_back(std::move(segment));
    }
    const std::string last = text.substr(start);
    if (last.empty()) {
        DropTrailingSeparator(kept, rooted);
    } else if (last == ".." && FoldParent(kept, rooted)) {
        DropTrailingSeparator(kept, rooted);
    } else {
        kept.push_back(last);
    }
    // The result is appended to out, not written over it; a null path leaves out untouched.
    for (const std::string& segment : kept)
        out += segment;
}

void VeltaneFileSystem::SplitFileName(const std::string& path, std::string& name, std::string& folder)
{
    // The folder keeps its trailing slash, with backslashes turned into slashes: "a\b.txt" gives
    // folder "a/" and name "b.txt". Without a separator the name is the path unchanged.
    const std::string slashed = StringHelper::ReplaceAll(path, "\\", "/");
    const size_t separator = slashed.rfind('/');
    if (separator == std::string::npos) {
        folder.clear();
        name = path;
    } else {
        name = slashed.substr(separator + 1);
        folder = slashed.substr(0, separator + 1);
    }
}

void VeltaneFileSystem::SplitBaseFileName(const std::string& name, std::string& base, std::string& extension)
{
    // The last dot splits: "x.tar.gz" gives base "x.tar" and extension "gz", and ".rc" gives an
    // empty base.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        extension.clear();
        base = name;
    } else {
        base = name.substr(0, dot);
        extension = name.substr(dot + 1);
    }
}

void VeltaneFileSystem::SplitFullFilename(const std::string& path, std::string& base, std::string& extension,
                                          std::string& folder)
{
    std::string name;
    SplitFileName(path, name, folder);
    SplitBaseFileName(name, base, extension);
}

} // namespace ns_zarn
