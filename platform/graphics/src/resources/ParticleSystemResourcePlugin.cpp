// The plug-in of particle resources.
#include "ParticleSystemResourcePlugin.h"

#include "JsonResourceSerializer.h"
#include "GraphicsResourceTypes.h"

namespace ns_zarn {

// Both the particle and the effect resource type are registered with this single serializer.
ParticleSystemResourcePlugin::ParticleSystemResourcePlugin()
{
    AddSerializer(std::make_unique<JsonResourceSerializer>(
        std::vector<std::string>{RESOURCE_TYPE_PARTICLE, RESOURCE_TYPE_EFFECT}));
}

} // namespace ns_zarn
