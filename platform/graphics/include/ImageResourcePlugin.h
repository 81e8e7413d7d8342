// The plug-in that registers the "texture/png" and "photo" serializers.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "texture/png" serializer (images) and the "photo" serializer
// (thumbnails, PNG files kept as their bytes).
class ImageResourcePlugin : public GraphicsResourcePlugin {
public:
    ImageResourcePlugin();
};

} // namespace ns_zarn
