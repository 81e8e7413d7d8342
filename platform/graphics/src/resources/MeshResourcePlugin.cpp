// The plug-in of mesh resources.
#include "MeshResourcePlugin.h"

#include "BinaryResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

MeshResourcePlugin::MeshResourcePlugin()
{
    AddSerializer(std::make_unique<BinaryResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_MESH}));
}

} // namespace ns_zarn
