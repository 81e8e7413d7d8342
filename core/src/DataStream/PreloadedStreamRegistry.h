// PreloadedStreamRegistry: the process-wide table of shared preloaded streams.
#pragma once

#include "VeltaneLock.h"
#include "VeltanePreloadedFileStream.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace ns_zarn {

// The process-wide table of shared preloaded streams: full path -> stream and
// stream -> full path, read and changed only under its lock.
class PreloadedStreamRegistry {
public:
    static PreloadedStreamRegistry& Instance();

    // The stream registered under path with one more reference, or a new stream
    // made and opened for it. Null when the path's stream has as many holders as
    // its count can tell.
    VeltanePreloadedFileStream* Acquire(const std::string& path, uint8_t openMode);

    // Drops one reference of exactly that stream. The last one takes the stream out
    // of the registry and hands it back for closing and deletion outside the lock;
    // otherwise (also for a pointer that is not registered) the result is empty.
    std::unique_ptr<VeltanePreloadedFileStream> Release(const VeltaneDataStream* stream);
    std::unique_ptr<VeltanePreloadedFileStream> Release(const std::string& path);

    // The stream registered under path, or null (for inspection only: the pointer
    // may be released by another thread right after).
    VeltanePreloadedFileStream* Find(const std::string& path);
    size_t Count();

    // Entries for an opened stream (the stream's own Open) and their removal.
    void Register(VeltanePreloadedFileStream* stream);
    void Unregister(const VeltanePreloadedFileStream* stream);

private:
    PreloadedStreamRegistry() = default;

    void RegisterLocked(VeltanePreloadedFileStream* stream);
    void UnregisterLocked(const VeltanePreloadedFileStream* stream);
    std::unique_ptr<VeltanePreloadedFileStream> ReleaseLocked(VeltanePreloadedFileStream* stream);

    VeltaneLock m_Lock;
    std::unordered_map<std::string, VeltanePreloadedFileStream*> m_StreamByPath;
    std::unordered_map<const VeltaneDataStream*, std::string> m_PathByStream;
};

} // namespace ns_zarn
