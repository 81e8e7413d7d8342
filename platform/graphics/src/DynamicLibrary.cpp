// DynamicLibrary: opening plug-in libraries and finding their entry points.
#include "DynamicLibrary.h"

#include "GraphicsLog.h"

#include <dlfcn.h>

#include <string>

namespace ns_zarn {

namespace {
// Taken as a step of its own, whether the line is logged or not: reading the
// loader's error clears it.
std::string LoaderReason()
{
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}
} // namespace

DynamicLibrary::~DynamicLibrary()
{
    Unload();
}

bool DynamicLibrary::Load(const std::string& path)
{
    Unload();
    m_Handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Handle) {
        const std::string reason = LoaderReason();
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot open plug-in library: %s", reason.c_str());
        return false;
    }
    m_Path = path;
    return true;
}

void* DynamicLibrary::GetSymbol(const std::string& name) const
{
    if (!m_Handle) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No plug-in library is open to find %s in", name.c_str());
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(m_Handle, name.c_str());
    if (!symbol) {
        const std::string reason = LoaderReason();
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Plug-in entry point missing: %s", reason.c_str());
    }
    return symbol;
}

void DynamicLibrary::Unload()
{
    if (!m_Handle)
        return;
    if (dlclose(m_Handle) != 0) {
        const std::string reason = LoaderReason();
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot close plug-in library: %s", reason.c_str());
    }
    m_Handle = nullptr;
    m_Path.clear();
}

} // namespace ns_zarn
