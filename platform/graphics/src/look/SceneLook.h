// SceneLook: the fog and the screen effects of the scene.
#pragma once

#include "LookSettings.h"
#include "PostEffectChain.h"

namespace Ogre {
class SceneManager;
}

namespace ns_zarn {

class RenderWindow;

// The fog and the screen effects of the scene, kept from the root's construction
// on and shown while OGRE runs (between Start and Stop). Previews show neither.
class SceneLook {
public:
    SceneLook() = default;
    SceneLook(const SceneLook&) = delete;
    SceneLook& operator=(const SceneLook&) = delete;

    void SetFog(const FogSettings& fog) { m_Fog = fog; }
    const FogSettings& GetFog() const { return m_Fog; }
    PostEffectChain& GetEffects() { return m_Effects; }
    const PostEffectChain& GetEffects() const { return m_Effects; }

    void Start(Ogre::SceneManager* scene);
    void Stop();
    // Before a window draws: its fog and its screen effects.
    void PrepareWindow(const RenderWindow& window);

private:
    FogSettings m_Fog;
    PostEffectChain m_Effects;
    Ogre::SceneManager* m_Scene = nullptr;
};

} // namespace ns_zarn
