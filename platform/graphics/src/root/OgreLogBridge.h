// OgreLogBridge: passes OGRE's log messages on to the graphics logger.
#pragma once

#include <OGRE/OgreLog.h>

namespace ns_zarn {

// Passes OGRE's log messages on to the library's logger: critical ones as errors,
// the rest as debug lines.
class OgreLogBridge : public Ogre::LogListener {
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
};

} // namespace ns_zarn
