// Pins the OpenGL driver libraries in memory for the life of the process.
#include "GlLibraryPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace ns_zarn {

namespace {
bool IsGlLibrary(const std::string& path)
{
    for (const char* part : {"RenderSystem_GL", "libGL", "libGLX", "libGLdispatch", "/dri/"})
        if (path.find(part) != std::string::npos)
            return true;
    return false;
}

int CollectGlLibrary(dl_phdr_info* info, size_t, void* paths)
{
    if (info->dlpi_name != nullptr && IsGlLibrary(info->dlpi_name))
        static_cast<std::vector<std::string>*>(paths)->push_back(info->dlpi_name);
    return 0;
}
} // namespace

void PinGlLibraries()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(CollectGlLibrary, &paths);
    // A handle opened with RTLD_NODELETE is never closed: the library stays.
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace ns_zarn
