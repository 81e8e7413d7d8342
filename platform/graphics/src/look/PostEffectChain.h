// PostEffectChain: the screen effects drawn with OGRE's compositors.
#pragma once

#include "LookSettings.h"

#include <OGRE/OgreCompositorInstance.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Ogre {
class Viewport;
}

namespace ns_zarn {

class DepthSchemeHandler;
class RenderWindow;

// The screen effects of the ordinary windows (previews show none), drawn by OGRE's
// compositors from GLSL programs of our own: screen-space ambient occlusion, depth
// of field, bloom, the HDR tone mapping of post effect 5 and black and white, in
// that order. The switches and the depth-of-field distances are kept from the
// root's construction on; OGRE's side exists between Start and Stop. An effect
// drawn once in a window stays in its viewport's chain, disabled while switched
// off, until the viewport goes (the window is resized or closed). Beside it,
// CompositorManager is the CPU compositor of the light-map bake; its
// SetCompositorEffect switches the effects of this chain by name.
class PostEffectChain : private Ogre::CompositorInstance::Listener {
public:
    enum Effect { SSAO = 0, DEPTH_OF_FIELD, BLOOM, HDR, BLACK_WHITE, EFFECT_COUNT };

    PostEffectChain();
    ~PostEffectChain() override;
    PostEffectChain(const PostEffectChain&) = delete;
    PostEffectChain& operator=(const PostEffectChain&) = delete;

    // "SSAO" and "BLOOM", the names callers switch by; false for other names.
    static bool EffectByName(const std::string& name, Effect& effect);

    void SetEnabled(Effect effect, bool on) { m_Enabled[effect] = on; }
    bool IsEnabled(Effect effect) const { return m_Enabled[effect]; }
    void SetDepthOfField(const DepthOfFieldSettings& settings) { m_DepthOfField = settings; }
    const DepthOfFieldSettings& GetDepthOfField() const { return m_DepthOfField; }

    // Makes the programs, materials and compositors once OGRE runs; false (logged)
    // when OGRE refuses them, and the frames then show no effects.
    bool Start();
    void Stop();
    bool IsRunning() const { return m_Started; }

    // Before a window draws: an ordinary window's viewport gets the effects that are
    // on (a preview's keeps none).
    void PrepareWindow(const RenderWindow& window);
    // Before a window's viewport goes: its effects go first.
    static void ForgetViewport(Ogre::Viewport* viewport);

private:
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    // The effects on, one bit per effect.
    unsigned EnabledBits() const;
    void Apply(Ogre::Viewport* viewport, unsigned bits);
    // Adds the effect's compositor to the viewport's chain at the position; null
    // (logged) when OGRE has no technique for it.
    Ogre::CompositorInstance* Chain(Ogre::Viewport* viewport, Effect effect, size_t position);

    std::array<bool, EFFECT_COUNT> m_Enabled{};
    DepthOfFieldSettings m_DepthOfField;
    bool m_Started = false;
    std::unique_ptr<DepthSchemeHandler> m_DepthScheme;
    // The effects applied to each window's viewport, by window id.
    std::map<uint32_t, unsigned> m_Applied;
    // The far clip distance of the window drawing now.
    float m_FarClip = 1.0f;
};

} // namespace ns_zarn
