// ResourcePath: splitting paths and keeping them inside the resource root.
#include "ResourcePath.h"

#include <cctype>
#include <string_view>

namespace ns_zarn::ResourcePath {

char SeparatorOf(const std::string& path)
{
    // Any backslash makes backslash the only separator, so a path mixing both splits only at the
    // backslashes.
    return path.find('\\') != std::string::npos ? '\\' : '/';
}

// Examples: "a/b" gives {"a","b"}; "/a" gives {"","a"}; "a/" gives {"a"}, because the loop stops
// at the end of the string; "" gives {}.
std::vector<std::string> SplitPathName(const std::string& path)
{
    const char separator = SeparatorOf(path);
    std::vector<std::string> components;
    size_t start = 0;
    while (start < path.size()) {
        const size_t end = path.find(separator, start);
        if (end == std::string::npos) {
            components.push_back(path.substr(start));
            break;
        }
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

bool IsInsideRoot(const std::string& path)
{
    // Absolute paths are rejected: a leading separator, or a drive letter such as "C:".
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        return false;
    // One pass over the names, however they are separated: "." and empty names stay,
    // ".." climbs one.
    int depth = 0;
    size_t start = 0;
    // Traces: "a/../b" goes to depth 1, then 0, then 1 and is accepted; "../x" drops to -1 and is
    // rejected; "a/./.." ends at depth 0 and is accepted.
    for (size_t at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/' && path[at] != '\\')
            continue;
        const std::string_view name(path.data() + start, at - start);
        if (name == "..") {
            if (--depth < 0)
                return false;
        } else if (!name.empty() && name != ".") {
            ++depth;
        }
        start = at + 1;
    }
    return true;
}

} // namespace ns_zarn::ResourcePath
