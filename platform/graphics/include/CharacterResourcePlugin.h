// The plug-in that registers the "character" serializer.
#pragma once

#include "GraphicsResourcePlugin.h"

namespace ns_zarn {

// Registers the "character" serializer (characters as JSON documents).
class CharacterResourcePlugin : public GraphicsResourcePlugin {
public:
    CharacterResourcePlugin();
};

} // namespace ns_zarn
