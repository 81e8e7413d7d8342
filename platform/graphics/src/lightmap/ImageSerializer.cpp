#include "ImageSerializer.h"

#include "GraphicsLog.h"
#include "Image.h"
#include "PngCodec.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

const char* const ImageSerializer::TYPE_NAME = "texture/png";

bool ImageSerializer::LoadResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity*& entity)
{
    std::vector<uint8_t> bytes;
    if (stream.Open()) {
        bytes.resize(stream.GetSize());
        if (!bytes.empty() && stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size())
            bytes.clear();
        stream.Close();
    }
    if (bytes.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: cannot read %s", stream.GetFileName().c_str());
        return false;
    }
    entity = DecodePng(bytes.data(), bytes.size());
    return entity != nullptr;
}

bool ImageSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    delete entity;
    return true;
}

bool ImageSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    auto* image = dynamic_cast<Image*>(entity);
    std::vector<uint8_t> png;
    if (image == nullptr || !EncodePng(*image, png))
        return false;
    if (!stream.Open())
        return false;
    const bool written = stream.Write(png.data(), static_cast<uint32_t>(png.size())) == png.size();
    return stream.Close() && written;
}

} // namespace ns_zarn
