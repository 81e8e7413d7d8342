// TerrainSerializer: "terrain" resources in their stored form.
#pragma once

#include "ResourceSerializer.h"

namespace ns_zarn {

// Reads and writes "terrain" resources as TerrainResource entities in the stored
// form of TerrainData; a file that is not a whole, consistent terrain fails to load
// (logged with the reason).
class TerrainSerializer : public ResourceSerializer {
public:
    std::vector<std::string> GetSerializerTypeName() override;

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

} // namespace ns_zarn
