// The graphics root's look of the scene: fog, depth of field, screen effects, ambient light.
#include "GraphicsRoot.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "OgreConversions.h"
#include "OgreSystem.h"
#include "SceneLook.h"

#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

// Rejects the whole call if any number is not finite, even when on is false, so a rejected call
// leaves the stored fog unchanged. Otherwise all four fields are replaced together in the scene
// look.
bool GraphicsRoot::SetSceneFog(bool on, float start, float range, const Color& colour)
{
    if (!AcceptFiniteArguments("The scene's fog", start, range, colour))
        return false;
    FogSettings fog;
    fog.on = on;
    fog.start = start;
    fog.range = range;
    fog.colour = colour;
    m_Look->SetFog(fog);
    return true;
}

bool GraphicsRoot::SetSceneFog(bool on, float start, float range, const Vector4& colour)
{
    // The vector's x, y, z and w become the colour's four components in that order, and the result
    // goes through the same finite check.
    return SetSceneFog(on, start, range, Color(colour.x, colour.y, colour.z, colour.w));
}

FogSettings GraphicsRoot::GetSceneFog() const
{
    return m_Look->GetFog();
}

// Stores the depth-of-field settings and sets the chain's enable flag from on as two separate
// steps. Both are kept even when drawing cannot start, so the call still returns true in that
// case.
bool GraphicsRoot::ToggleSceneDOF(bool on, float nearDepth, float nearRange, float farDepth, float farRange)
{
    if (!AcceptFiniteArguments("The scene's depth of field", nearDepth, nearRange, farDepth, farRange))
        return false;
    DepthOfFieldSettings settings;
    settings.on = on;
    settings.nearDepth = nearDepth;
    settings.nearRange = nearRange;
    settings.farDepth = farDepth;
    settings.farRange = farRange;
    PostEffectChain& effects = m_Look->GetEffects();
    effects.SetDepthOfField(settings);
    effects.SetEnabled(PostEffectChain::DEPTH_OF_FIELD, on);
    // The warning only appears when the effect is asked for after initialisation and the
    // post-effect chain is not running.
    if (on && IsInitialised() && !effects.IsRunning())
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER,
                            "The depth of field is kept but not drawn: the screen effects did not start");
    return true;
}

DepthOfFieldSettings GraphicsRoot::GetSceneDOF() const
{
    DepthOfFieldSettings settings = m_Look->GetEffects().GetDepthOfField();
    // The reported on flag comes from the chain's enable state, not from the stored settings, so
    // it reflects whether the effect is enabled.
    settings.on = m_Look->GetEffects().IsEnabled(PostEffectChain::DEPTH_OF_FIELD);
    return settings;
}

bool GraphicsRoot::EnablePostRenderingEffect(int effect, bool on)
{
    // POST_EFFECT_HDR is the only id accepted here; any other id is logged and refused.
    if (effect != POST_EFFECT_HDR) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no post-rendering effect %d", effect);
        return false;
    }
    m_Look->GetEffects().SetEnabled(PostEffectChain::HDR, on);
    return true;
}

bool GraphicsRoot::GetPostRenderingEffect(int effect) const
{
    // An unknown effect id reads as off, without a log.
    return effect == POST_EFFECT_HDR && m_Look->GetEffects().IsEnabled(PostEffectChain::HDR);
}

void GraphicsRoot::ToggleSceneBlackWhite(bool on)
{
    m_Look->GetEffects().SetEnabled(PostEffectChain::BLACK_WHITE, on);
}

bool GraphicsRoot::GetSceneBlackWhite() const
{
    return m_Look->GetEffects().IsEnabled(PostEffectChain::BLACK_WHITE);
}

void GraphicsRoot::SetAmbientColor(const Color& colour)
{
    // The ambient colour is only set when there is a scene and the colour is finite; otherwise the
    // call does nothing and reports nothing.
    if (HasScene() && AcceptFiniteArguments("The ambient colour", colour))
        m_Ogre->GetSceneManager()->setAmbientLight(ToOgre(colour));
}

Color GraphicsRoot::GetAmbientColor() const
{
    // Reads black when there is no scene.
    return HasScene() ? FromOgre(m_Ogre->GetSceneManager()->getAmbientLight()) : Color::BLACK;
}

} // namespace ns_zarn
