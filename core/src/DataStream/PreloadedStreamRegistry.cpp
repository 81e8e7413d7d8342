// The process-wide table of shared preloaded streams.
#include "DataStream/PreloadedStreamRegistry.h"

#include "CoreLog.h"

#include <limits>

namespace ns_zarn {

PreloadedStreamRegistry& PreloadedStreamRegistry::Instance()
{
    // Never destroyed: streams released from other libraries' static destructors
    // still find it.
    static PreloadedStreamRegistry* registry = new PreloadedStreamRegistry();
    return *registry;
}

VeltanePreloadedFileStream* PreloadedStreamRegistry::Acquire(const std::string& path, uint8_t openMode)
{
    {
        VeltaneLockGuard guard(m_Lock);
        auto found = m_StreamByPath.find(path);
        if (found == m_StreamByPath.end() || !found->second) {
            auto* stream = new VeltanePreloadedFileStream(path, openMode);
            stream->OpenFile();
            RegisterLocked(stream);
            return stream;
        }
        VeltanePreloadedFileStream* shared = found->second;
        if (shared->m_ReferenceCount < std::numeric_limits<uint32_t>::max()) {
            ++shared->m_ReferenceCount;
            return shared;
        }
    }
    VELTANE_LOG_ERROR(CORE_LOGGER, "Preloaded stream %s has too many holders", path.c_str());
    return nullptr;
}

std::unique_ptr<VeltanePreloadedFileStream> PreloadedStreamRegistry::Release(const VeltaneDataStream* stream)
{
    VeltaneLockGuard guard(m_Lock);
    // Only registered preloaded streams are keys here, so the cast is sound. The
    // stream itself is released, never what its path names now: another stream
    // opened for the same path may have registered the path since.
    if (m_PathByStream.count(stream) == 0)
        return nullptr;
    return ReleaseLocked(
        const_cast<VeltanePreloadedFileStream*>(static_cast<const VeltanePreloadedFileStream*>(stream)));
}

std::unique_ptr<VeltanePreloadedFileStream> PreloadedStreamRegistry::Release(const std::string& path)
{
    VeltaneLockGuard guard(m_Lock);
    auto found = m_StreamByPath.find(path);
    return found == m_StreamByPath.end() || !found->second ? nullptr : ReleaseLocked(found->second);
}

VeltanePreloadedFileStream* PreloadedStreamRegistry::Find(const std::string& path)
{
    VeltaneLockGuard guard(m_Lock);
    auto found = m_StreamByPath.find(path);
    return found == m_StreamByPath.end() ? nullptr : found->second;
}

size_t PreloadedStreamRegistry::Count()
{
    VeltaneLockGuard guard(m_Lock);
    return m_PathByStream.size();
}

void PreloadedStreamRegistry::Register(VeltanePreloadedFileStream* stream)
{
    VeltaneLockGuard guard(m_Lock);
    RegisterLocked(stream);
}

void PreloadedStreamRegistry::Unregister(const VeltanePreloadedFileStream* stream)
{
    VeltaneLockGuard guard(m_Lock);
    UnregisterLocked(stream);
}

void PreloadedStreamRegistry::UnregisterLocked(const VeltanePreloadedFileStream* stream)
{
    auto name = m_PathByStream.find(stream);
    if (name == m_PathByStream.end())
        return;
    // The path may name another stream by now; that entry stays.
    auto found = m_StreamByPath.find(name->second);
    if (found != m_StreamByPath.end() && found->second == stream)
        m_StreamByPath.erase(found);
    m_PathByStream.erase(name);
}

void PreloadedStreamRegistry::RegisterLocked(VeltanePreloadedFileStream* stream)
{
    m_StreamByPath[stream->GetFileName()] = stream;
    m_PathByStream[stream] = stream->GetFileName();
}

std::unique_ptr<VeltanePreloadedFileStream> PreloadedStreamRegistry::ReleaseLocked(VeltanePreloadedFileStream* stream)
{
    if (stream->m_ReferenceCount > 1) {
        --stream->m_ReferenceCount;
        return nullptr;
    }
    UnregisterLocked(stream);
    return std::unique_ptr<VeltanePreloadedFileStream>(stream);
}

} // namespace ns_zarn
