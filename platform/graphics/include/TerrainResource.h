// TerrainResource: a loaded "terrain" resource.
#pragma once

#include "GraphicsResourceTypes.h"
#include "Resource.h"
#include "TerrainData.h"

namespace ns_zarn {

// A loaded "terrain" resource: the terrain as stored (TerrainData). The graphics
// root reads it when it loads a terrain and writes one when it saves its terrain.
class TerrainResource : public ResourceEntity {
public:
    TerrainResource() = default;
    explicit TerrainResource(TerrainData data) : m_Data(std::move(data)) {}
    std::string GetEntityType() override { return RESOURCE_TYPE_TERRAIN; }
    TerrainData& GetData() { return m_Data; }
    const TerrainData& GetData() const { return m_Data; }

private:
    TerrainData m_Data;
};

} // namespace ns_zarn
