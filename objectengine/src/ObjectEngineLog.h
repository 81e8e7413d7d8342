// The object engine's logger.
#pragma once

namespace ns_zarn {

inline const char* const OBJECT_ENGINE_LOGGER = "ObjectEngine";

} // namespace ns_zarn
