// OGRE reports failures by exceptions; the library answers with values instead.
#pragma once

#include "GraphicsLog.h"

#include <OGRE/OgreException.h>

#include <exception>

namespace ns_zarn {

// Runs the call; an exception (OGRE's own, or the standard library's from within
// OGRE, such as running out of memory) is logged and answered with the fallback.
template <typename Result, typename Call>
Result GuardOgre(const char* what, Result fallback, Call&& call)
{
    try {
        return call();
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s failed: %s", what, error.getDescription().c_str());
    } catch (const std::exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s failed: %s", what, error.what());
    }
    return fallback;
}

} // namespace ns_zarn
