// Whole-file reads and writes of resource streams.
#include "StreamBytes.h"

#include "GraphicsLog.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

namespace {

// Why the stream's whole content cannot be read into bytes; empty when it was.
const char* ReadWhole(VeltaneDataStream& stream, std::vector<uint8_t>& bytes)
{
    const uint32_t size = stream.GetSize();
    // A size the stream cannot tell is no size to allocate: a folder once measured
    // 4 GiB here, zeroed for nothing.
    if (size == VeltaneDataStream::SIZE_UNKNOWN)
        return "its size cannot be told";
    if (size == 0)
        return "it is empty";
    bytes.resize(size);
    if (stream.Read(bytes.data(), size) == size)
        return nullptr;
    bytes.clear();
    return "it does not read whole";
}

} // namespace

bool ReadStreamBytes(VeltaneDataStream& stream, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (!stream.Open()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot read the resource file %s: it cannot be opened",
                          stream.GetFileName().c_str());
        return false;
    }
    const char* problem = ReadWhole(stream, bytes);
    stream.Close();
    if (problem != nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot read the resource file %s: %s", stream.GetFileName().c_str(),
                          problem);
        return false;
    }
    return true;
}

bool WriteStreamBytes(VeltaneDataStream& stream, const std::vector<uint8_t>& bytes)
{
    if (!stream.Open())
        return false;
    const bool written = stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
    return stream.Close() && written;
}

} // namespace ns_zarn
