// The plug-in that registers the "mesh" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "mesh" serializer (OGRE mesh files).
class MeshResourcePlugin : public GraphicsResourcePlugin {
public:
    MeshResourcePlugin();
};

} // namespace ns_zarn
