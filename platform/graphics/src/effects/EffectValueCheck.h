// The check of the numbers a 2D effect is given, against the bounds of what they measure.
#pragma once

#include "ValueBounds.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

// Whether the number (what: "radius", "texture offset", ...) lies inside the bounds of
// its kind; false when it does not, logged with the effect's resource (its id and
// name), whose shape or file the number is for.
bool AcceptEffectValue(uint32_t resourceId, const std::string& resourceName, const char* what, VALUE_KIND kind,
                       float value);

} // namespace ns_zarn
