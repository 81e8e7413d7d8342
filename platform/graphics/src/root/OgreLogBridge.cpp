// Forwards OGRE's log to the graphics logger.
#include "OgreLogBridge.h"

#include "GraphicsLog.h"

namespace ns_zarn {

void OgreLogBridge::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                                  bool&)
{
    if (level == Ogre::LML_CRITICAL)
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE: %s", message.c_str());
    else
        VELTANE_LOG_DEBUG(GRAPHICS_LOGGER, "OGRE: %s", message.c_str());
}

} // namespace ns_zarn
