// The plug-in that registers the "material" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "material" serializer (materials as JSON documents).
class MaterialResourcePlugin : public GraphicsResourcePlugin {
public:
    MaterialResourcePlugin();
};

} // namespace ns_zarn
