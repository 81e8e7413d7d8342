// Whole-file reads and writes of resource streams.
#include "StreamBytes.h"

#include "GraphicsLog.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

bool ReadStreamBytes(VeltaneDataStream& stream, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (stream.Open()) {
        bytes.resize(stream.GetSize());
        if (!bytes.empty() && stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size())
            bytes.clear();
        stream.Close();
    }
    if (bytes.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot read the resource file %s", stream.GetFileName().c_str());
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
