// The plug-in that registers the "terrain" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "terrain" serializer (terrains in the stored form of TerrainData).
class TerrainResourcePlugin : public GraphicsResourcePlugin {
public:
    TerrainResourcePlugin();
};

} // namespace ns_zarn
