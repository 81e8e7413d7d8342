// TextureResourcePlugin: the game players' name of the image plug-in.
#pragma once

#include "ImageResourcePlugin.h"

namespace ns_zarn {

// The game players' name of the image plug-in.
class TextureResourcePlugin : public ImageResourcePlugin {};

} // namespace ns_zarn
