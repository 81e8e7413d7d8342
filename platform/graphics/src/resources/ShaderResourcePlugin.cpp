// The plug-in of shader resources.
#include "ShaderResourcePlugin.h"

#include "BinaryResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

ShaderResourcePlugin::ShaderResourcePlugin()
{
    AddSerializer(std::make_unique<BinaryResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_SHADER}));
}

} // namespace ns_zarn
