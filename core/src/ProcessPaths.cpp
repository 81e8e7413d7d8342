// Where the running program lives: its executable's folder.
#include "ProcessPaths.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace ns_zarn {

std::string ExecutableFolder()
{
    std::vector<char> path(PATH_MAX);
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    std::string executable(path.data(), static_cast<size_t>(length));
    size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

} // namespace ns_zarn
