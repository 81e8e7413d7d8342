// The plug-in of skeleton resources.
#include "SkeletonSerializerPlugin.h"

#include "BinaryResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

SkeletonSerializerPlugin::SkeletonSerializerPlugin()
{
    AddSerializer(std::make_unique<BinaryResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_SKELETON}));
}

} // namespace ns_zarn
