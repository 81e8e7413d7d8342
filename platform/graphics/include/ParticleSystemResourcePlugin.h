// The plug-in that registers the "particle" and "effect" serializers.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "particle" and "effect" serializers (particle-system templates and 2D effects as JSON documents).
class ParticleSystemResourcePlugin : public GraphicsResourcePlugin {
public:
    ParticleSystemResourcePlugin();
};

} // namespace ns_zarn
