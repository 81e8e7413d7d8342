// The logger of the asset conversion library.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

inline const char* const ASSET_CONVERT_LOGGER = "AssetConvert";

} // namespace ns_zarn
