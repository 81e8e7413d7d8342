// The plug-in of terrain resources.
#include "TerrainResourcePlugin.h"

#include "TerrainSerializer.h"

namespace ns_zarn {

TerrainResourcePlugin::TerrainResourcePlugin()
{
    AddSerializer(std::make_unique<TerrainSerializer>());
}

} // namespace ns_zarn
