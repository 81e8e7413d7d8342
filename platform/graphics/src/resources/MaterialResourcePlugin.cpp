// The plug-in of material resources.
#include "MaterialResourcePlugin.h"

#include "MaterialResourceSerializer.h"

namespace ns_zarn {

MaterialResourcePlugin::MaterialResourcePlugin()
{
    AddSerializer(std::make_unique<MaterialResourceSerializer>());
}

} // namespace ns_zarn
