// The check of the numbers a 2D effect is given, against the bounds of what they measure.
#include "EffectValueCheck.h"

#include "GraphicsLog.h"

namespace ns_zarn {

bool AcceptEffectValue(uint32_t resourceId, const std::string& resourceName, const char* what, VALUE_KIND kind,
                       float value)
{
    const std::string refusal = ValueBoundRefusal(kind, value);
    if (refusal.empty())
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The 2D effect %u \"%s\": %s %g is refused: %s", resourceId,
                      resourceName.c_str(), what, double(value), refusal.c_str());
    return false;
}

} // namespace ns_zarn
