// Whether a resource's file may be opened for reading.
#include "ResourceFileCheck.h"

#include "FileGate.h"
#include "Resource.h"
#include "ResourceManagerLog.h"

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
    // A missing file is left to the open, which fails by itself.
    const FILE_ACCESS verdict = FileGate::Game().JudgeRead(path);
    if (verdict == FILE_ACCESS::ALLOWED || verdict == FILE_ACCESS::MISSING)
        return true;
    FileGate::SayRefusal(RESOURCE_MANAGER_LOGGER, path, "Resource [%u] \"%s\" is not read: its path [%s] %s", id,
                         resource.GetName().c_str(), path.c_str(),
                         verdict == FILE_ACCESS::NOT_A_FILE ? "names no regular file (a folder, a device or a pipe)"
                                                            : FileGate::Describe(verdict));
    return false;
}

} // namespace ns_zarn
