#include "ImageSerializer.h"

#include "Image.h"
#include "PngCodec.h"
#include "VeltaneDataStream.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn {

const char* const ImageSerializer::TYPE_NAME = "texture/png";

bool ImageSerializer::LoadResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity*& entity) {
    std::vector<uint8_t> bytes(stream.GetSize());
    if (bytes.empty() || stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size()) {
        VELTANE_LOG_ERROR("Graphics", "PNG: cannot read %s", stream.GetFileName().c_str());
        return false;
    }
    entity = DecodePng(bytes.data(), bytes.size());
    return entity != nullptr;
}

bool ImageSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity) {
    delete entity;
    return true;
}

bool ImageSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity) {
    auto* image = dynamic_cast<Image*>(entity);
    std::vector<uint8_t> png;
    if (image == nullptr || !EncodePng(*image, png))
        return false;
    if (stream.Write(png.data(), static_cast<uint32_t>(png.size())) != png.size())
        return false;
    return stream.Flush();
}

} // namespace ns_zarn
