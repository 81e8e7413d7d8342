// The plug-in that registers the "shader" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "shader" serializer (shader sources as their bytes).
class ShaderResourcePlugin : public GraphicsResourcePlugin {
public:
    ShaderResourcePlugin();
};

} // namespace ns_zarn
