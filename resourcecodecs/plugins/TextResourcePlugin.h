// The plug-in that installs the "text" serializer.
#pragma once

#include "CodecSerializers.h"
#include "SerializerPlugin.h"

namespace ns_zarn {

// Installs the "text" serializer.
class TextResourcePlugin : public SerializerPlugin<TextSerializer> {};

} // namespace ns_zarn
