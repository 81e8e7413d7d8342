// The plug-in that registers the "skeleton" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "skeleton" serializer (OGRE skeleton files).
class SkeletonSerializerPlugin : public GraphicsResourcePlugin {
public:
    SkeletonSerializerPlugin();
};

} // namespace ns_zarn
