// Terrain resources: decoded on loading, encoded on dumping.
#include "TerrainSerializer.h"

#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "ResourceFileBounds.h"
#include "StreamBytes.h"
#include "TerrainResource.h"

#include <memory>

namespace ns_zarn {

std::vector<std::string> TerrainSerializer::GetSerializerTypeName()
{
    return {RESOURCE_TYPE_TERRAIN};
}

// ReadStreamBytes reads the whole file under the terrain bound and logs its own refusals. The
// bytes are then decoded into a new TerrainResource, and the entity is handed out only when
// decoding succeeds. When decoding fails, the unique_ptr frees the half-filled resource and entity
// is left as the caller passed it.
bool TerrainSerializer::LoadResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity*& entity)
{
    std::vector<uint8_t> bytes;
    if (!ReadStreamBytes(stream, bytes, FileBoundOfType(RESOURCE_TYPE_TERRAIN)))
        return false;
    auto resource = std::make_unique<TerrainResource>();
    std::string error;
    if (!DecodeTerrainData(bytes.data(), bytes.size(), resource->GetData(), error)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A terrain resource does not load: %s", error.c_str());
        return false;
    }
    entity = resource.release();
    return true;
}

bool TerrainSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    // An entity this serializer loaded was made with new in LoadResourceImpl, so plain delete
    // matches it.
    delete entity;
    return true;
}

bool TerrainSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    auto* resource = dynamic_cast<TerrainResource*>(entity);
    std::vector<uint8_t> bytes;
    // A null entity, or one that is not a TerrainResource, fails before anything is encoded. The
    // stream is opened only after encoding succeeds, so a failed encode never touches the file.
    return resource != nullptr && EncodeTerrainData(resource->GetData(), bytes) && WriteStreamBytes(stream, bytes);
}

} // namespace ns_zarn
