// Whole-file reads and writes of resource streams.
#include "StreamBytes.h"

#include "FileSizeBound.h"
#include "GraphicsLog.h"
#include "ResourceFileBounds.h"
#include "VeltaneDataStream.h"

#include <string>

namespace ns_zarn {

namespace {

// Why a file the file system measures (in 64 bits) is refused before it is opened;
// empty when it is not, or when the stream names no file the system can measure
// (the stream's own measure decides then).
std::string MeasuredRefusal(const VeltaneDataStream& stream, const FileSizeBound& bound)
{
    uint64_t size = 0;
    return MeasureFileSize(stream.GetFileName(), size) ? FileSizeRefusal(size, bound) : std::string();
}

// Why the stream's whole content cannot be read into bytes; empty when it was.
std::string ReadWhole(VeltaneDataStream& stream, std::vector<uint8_t>& bytes, const FileSizeBound& bound)
{
    const uint32_t size = stream.GetSize();
    // A size the stream cannot tell is no size to allocate: a folder once measured
    // 4 GiB here, zeroed for nothing.
    if (size == VeltaneDataStream::SIZE_UNKNOWN)
        return "its size cannot be told";
    if (size == 0)
        return "it is empty";
    // The file may have grown since it was measured.
    std::string refusal = FileSizeRefusal(size, bound);
    if (!refusal.empty())
        return refusal;
    bytes.resize(size);
    if (stream.Read(bytes.data(), size) == size)
        return std::string();
    bytes.clear();
    return "it does not read whole";
}

} // namespace

bool ReadStreamBytes(VeltaneDataStream& stream, std::vector<uint8_t>& bytes, const FileSizeBound& bound)
{
    bytes.clear();
    std::string problem = MeasuredRefusal(stream, bound);
    if (problem.empty()) {
        if (stream.Open()) {
            problem = ReadWhole(stream, bytes, bound);
            stream.Close();
        } else {
            problem = "it cannot be opened";
        }
    }
    if (problem.empty())
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Cannot read the resource file %s: %s", stream.GetFileName().c_str(),
                      problem.c_str());
    return false;
}

bool WriteStreamBytes(VeltaneDataStream& stream, const std::vector<uint8_t>& bytes)
{
    if (!stream.Open())
        return false;
    const bool written = stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
    return stream.Close() && written;
}

} // namespace ns_zarn
