// The plug-in of terrain resources.
#include "TerrainResourcePlugin.h"

#include "JsonResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

TerrainResourcePlugin::TerrainResourcePlugin()
{
    AddSerializer(std::make_unique<JsonResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_TERRAIN}));
}

} // namespace ns_zarn
