// The plug-in that installs the "json" serializer.
#pragma once

#include "CodecSerializers.h"
#include "SerializerPlugin.h"

namespace ns_zarn {

// Installs the "json" serializer.
class JsoncppResourcePlugin : public SerializerPlugin<JsoncppSerializer> {};

} // namespace ns_zarn
