// OGRE's frame events passed to the library's frame listeners.
#include "FrameListenerAdapter.h"

#include "IFrameListener.h"

namespace ns_zarn {

// The listeners' answers do not stop rendering: the root renders on the callers' request.
bool FrameListenerAdapter::frameStarted(const Ogre::FrameEvent& event)
{
    m_Listener->frameStarted(event.timeSinceLastFrame);
    return true;
}

bool FrameListenerAdapter::frameRenderingQueued(const Ogre::FrameEvent& event)
{
    m_Listener->frameRenderingQueued(event.timeSinceLastFrame);
    return true;
}

bool FrameListenerAdapter::frameEnded(const Ogre::FrameEvent& event)
{
    m_Listener->frameEnded(event.timeSinceLastFrame);
    return true;
}

} // namespace ns_zarn
