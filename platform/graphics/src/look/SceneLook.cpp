// The scene's fog and screen effects, applied before each window draws.
#include "SceneLook.h"

#include "OgreConversions.h"
#include "RenderWindow.h"

#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

void SceneLook::Start(Ogre::SceneManager* scene)
{
    // The scene is kept only between Start and Stop, and PrepareWindow does nothing while it is
    // null.
    m_Scene = scene;
    m_Effects.Start();
}

void SceneLook::Stop()
{
    m_Effects.Stop();
    m_Scene = nullptr;
}

void SceneLook::PrepareWindow(const RenderWindow& window)
{
    if (m_Scene == nullptr)
        return;
    // Linear fog runs from start to start + range. The density argument is only used by the
    // exponential modes. Preview windows are drawn without fog.
    if (m_Fog.on && !window.IsPreview())
        m_Scene->setFog(Ogre::FOG_LINEAR, ToOgre(m_Fog.colour), 0.0f, m_Fog.start, m_Fog.start + m_Fog.range);
    else
        m_Scene->setFog(Ogre::FOG_NONE);
    m_Effects.PrepareWindow(window);
}

} // namespace ns_zarn
