// Where the running program lives: its executable's folder and file name.
#include "ProcessPaths.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace ns_zarn {

namespace {

// The executable's full path, read from /proc/self/exe; empty when it cannot be read.
std::string ExecutablePath()
{
    std::vector<char> path(PATH_MAX);
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    return std::string(path.data(), static_cast<size_t>(length));
}

} // namespace

std::string ExecutableFolder()
{
    const std::string executable = ExecutablePath();
    size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

std::string ExecutableName()
{
    const std::string executable = ExecutablePath();
    size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(slash + 1);
}

} // namespace ns_zarn
