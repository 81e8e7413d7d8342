// The plug-in of character resources.
#include "CharacterResourcePlugin.h"

#include "JsonResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

CharacterResourcePlugin::CharacterResourcePlugin()
{
    AddSerializer(std::make_unique<JsonResourceSerializer>(std::vector<std::string>{RESOURCE_TYPE_CHARACTER}));
}

} // namespace ns_zarn
