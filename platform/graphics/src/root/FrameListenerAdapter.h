// FrameListenerAdapter: passes OGRE's frame events to one of the library's frame listeners.
#pragma once

#include <OGRE/OgreFrameListener.h>

namespace ns_zarn {

class IFrameListener;

// Tells one of the library's frame listeners about OGRE's frame events.
class FrameListenerAdapter : public Ogre::FrameListener {
public:
    explicit FrameListenerAdapter(IFrameListener* listener) : m_Listener(listener) {}
    IFrameListener* GetListener() const { return m_Listener; }

    bool frameStarted(const Ogre::FrameEvent& event) override;
    bool frameRenderingQueued(const Ogre::FrameEvent& event) override;
    bool frameEnded(const Ogre::FrameEvent& event) override;

private:
    IFrameListener* m_Listener;
};

} // namespace ns_zarn
