// OGRE reports failures by exceptions; the library answers with values instead.
#pragma once

#include "GraphicsLog.h"

#include <OGRE/OgreException.h>

namespace ns_zarn {

// Runs the call; an OGRE exception is logged and answered with the fallback.
template <typename Result, typename Call>
Result GuardOgre(const char* what, Result fallback, Call&& call)
{
    try {
        return call();
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s failed: %s", what, error.getDescription().c_str());
        return fallback;
    }
}

} // namespace ns_zarn
