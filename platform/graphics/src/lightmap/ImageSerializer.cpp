// ImageSerializer: loading and dumping "texture/png" resources.
#include "ImageSerializer.h"

#include "GraphicsLog.h"
#include "Image.h"
#include "PictureHeader.h"
#include "PngCodec.h"
#include "ResourceFileBounds.h"
#include "StreamBytes.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

const char* const ImageSerializer::TYPE_NAME = "texture/png";

bool ImageSerializer::LoadResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity*& entity)
{
    std::vector<uint8_t> bytes;
    // Reads the whole stream, within the bound set for this resource type.
    if (!ReadStreamBytes(stream, bytes, FileBoundOfType(TYPE_NAME))) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: cannot read %s", stream.GetFileName().c_str());
        return false;
    }
    // The bytes are checked before any decoding; a non-empty reason refuses the file and is
    // logged.
    const std::string refusal = PicturePixelRefusal(BytesInMemory(bytes.data(), bytes.size()));
    if (!refusal.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "PNG: %s is refused: %s", stream.GetFileName().c_str(), refusal.c_str());
        return false;
    }
    // A null result from the decoder fails the load.
    entity = DecodePng(bytes.data(), bytes.size());
    return entity != nullptr;
}

bool ImageSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    // The serializer deletes the entities it is given back.
    delete entity;
    return true;
}

bool ImageSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    auto* image = dynamic_cast<Image*>(entity);
    std::vector<uint8_t> png;
    // Fails for an entity that is not an Image, and when encoding or writing fails; nothing is
    // written unless encoding succeeds.
    return image != nullptr && EncodePng(*image, png) && WriteStreamBytes(stream, png);
}

} // namespace ns_zarn
