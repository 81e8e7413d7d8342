// Finds the library's own plug-ins beside the running program.
#include "PluginLocator.h"

#include "GraphicsLog.h"
#include "ProcessPaths.h"

#include <unistd.h>

namespace ns_zarn {

std::string FindPluginLibrary(const std::string& fileName, const char* kind)
{
    // An unknown program folder (empty) fails at once. Otherwise the file must be readable by this
    // process, as checked by access with R_OK; existing alone is not enough.
    const std::string folder = ExecutableFolder();
    const std::string candidate = folder + "/" + fileName;
    if (!folder.empty() && ::access(candidate.c_str(), R_OK) == 0)
        return candidate;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s plug-in %s is not beside the program", kind, fileName.c_str());
    return std::string();
}

} // namespace ns_zarn
