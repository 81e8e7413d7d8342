// The plug-in of material resources.
#include "MaterialResourcePlugin.h"

#include "GraphicsResourceTypes.h"
#include "JsonResourceSerializer.h"

namespace ns_zarn {

MaterialResourcePlugin::MaterialResourcePlugin()
{
    AddSerializer(std::make_unique<JsonResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_MATERIAL}));
}

} // namespace ns_zarn
