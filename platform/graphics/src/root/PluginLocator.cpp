// Finds the library's own plug-ins relative to the running program.
#include "PluginLocator.h"

#include "ProcessPaths.h"

#include <unistd.h>

namespace ns_zarn {

std::string FindPluginLibrary(const std::string& fileName)
{
    const std::string folder = ExecutableFolder();
    if (folder.empty())
        return std::string();
    for (const std::string& candidate : {folder + "/" + fileName, folder + "/../lib/" + fileName})
        if (::access(candidate.c_str(), R_OK) == 0)
            return candidate;
    return std::string();
}

} // namespace ns_zarn
