// The plug-in of image and photo resources.
#include "ImageResourcePlugin.h"

#include "BinaryResourceSerializer.h"
#include "GraphicsResourceTypes.h"
#include "ImageSerializer.h"

namespace ns_zarn {

ImageResourcePlugin::ImageResourcePlugin()
{
    AddSerializer(std::make_unique<ImageSerializer>());
    AddSerializer(std::make_unique<BinaryResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_PHOTO}));
}

} // namespace ns_zarn
