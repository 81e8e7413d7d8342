// Whether a resource's file may be opened for reading.
#include "ResourceFileCheck.h"

#include "Resource.h"
#include "ResourceManagerLog.h"
#include "VeltaneFileSystem.h"

namespace ns_zarn {

bool IsReadableResourceFile(Resource& resource)
{
    const unsigned id = resource.GetId();
    if (resource.GetFileRelativePath().empty()) {
        VELTANE_LOG_WARNING(RESOURCE_MANAGER_LOGGER, "Resource [%u] \"%s\" has no file to read", id,
                            resource.GetName().c_str());
        return false;
    }
    const std::string path = resource.GetFileAbsolutePath();
    if (VeltaneFileSystem::IsRegularFileOrAbsent(path))
        return true;
    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                      "Resource [%u] \"%s\" is not read: its path [%s] names no regular file (a folder, a device "
                      "or a pipe)",
                      id, resource.GetName().c_str(), path.c_str());
    return false;
}

} // namespace ns_zarn
