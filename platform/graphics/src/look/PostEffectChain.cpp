// The screen effects: their OGRE programs and compositors, and the chain of each window.
#include "PostEffectChain.h"

#include "ViewCamera.h"
#include "GraphicsLog.h"
#include "OgreGuard.h"
#include "PostEffectSources.h"
#include "RenderWindow.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreScriptCompiler.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreViewport.h>

#include <cstring>

namespace ns_zarn {

namespace {
// The compositor of each effect, in the order they are chained.
const char* const COMPOSITORS[PostEffectChain::EFFECT_COUNT] = {
    "zarn/look/SSAO", "zarn/look/DepthOfField", "zarn/look/Bloom", "zarn/look/HDR", "zarn/look/BlackWhite"};
// The depth of field's final quad pass.
const Ogre::uint32 DEPTH_OF_FIELD_PASS = 1;

// The stream wraps the text in place without taking ownership, which holds because the script is
// parsed before this returns.
void ParseScript(const char* name, const char* text)
{
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(name, const_cast<char*>(text), std::strlen(text), false, true));
    Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, Ogre::RGN_INTERNAL);
}
} // namespace

// Every renderable drawn under the depth scheme takes the depth material's technique.
class DepthSchemeHandler : public Ogre::MaterialManager::Listener {
public:
    explicit DepthSchemeHandler(Ogre::Technique* technique) : m_Technique(technique) {}
    // OGRE asks this whenever a material has no technique for the listened scheme; every such
    // renderable gets the one depth technique.
    Ogre::Technique* handleSchemeNotFound(unsigned short, const Ogre::String&, Ogre::Material*, unsigned short,
                                          const Ogre::Renderable*) override
    {
        return m_Technique;
    }

private:
    Ogre::Technique* m_Technique;
};

PostEffectChain::PostEffectChain() = default;

PostEffectChain::~PostEffectChain()
{
    // Stopping unhooks the depth-scheme listener before the handler it points to is destroyed.
    Stop();
}

// Only these two effects can be switched by name; the others only through SetEnabled.
bool PostEffectChain::EffectByName(const std::string& name, Effect& effect)
{
    if (name == "SSAO")
        effect = SSAO;
    else if (name == "BLOOM")
        effect = BLOOM;
    else
        return false;
    return true;
}

bool PostEffectChain::Start()
{
    // Start succeeds only once until Stop; further calls change nothing.
    if (m_Started)
        return true;
    m_Started = GuardOgre("Making the screen effects", false, [this] {
        Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
        for (int i = 0; i < POST_EFFECT_PROGRAM_COUNT; ++i) {
            const PostEffectProgram& made = POST_EFFECT_PROGRAMS[i];
            // Programs already present, such as from an earlier Start, are kept as they are
            // instead of being made again.
            if (programs.resourceExists(made.name, Ogre::RGN_INTERNAL))
                continue;
            Ogre::HighLevelGpuProgramPtr program =
                programs.createProgram(made.name, Ogre::RGN_INTERNAL, "glsl",
                                       made.fragment ? Ogre::GPT_FRAGMENT_PROGRAM : Ogre::GPT_VERTEX_PROGRAM);
            program->setSource(made.source);
        }
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // The depth material and the first compositor stand for their whole scripts, so each
        // script is parsed only once.
        if (!materials.resourceExists(DEPTH_MATERIAL, Ogre::RGN_INTERNAL))
            ParseScript("zarn/look/effects.material", POST_EFFECT_MATERIALS);
        if (!Ogre::CompositorManager::getSingleton().resourceExists(COMPOSITORS[0], Ogre::RGN_INTERNAL))
            ParseScript("zarn/look/effects.compositor", POST_EFFECT_COMPOSITORS);
        Ogre::MaterialPtr depth = materials.getByName(DEPTH_MATERIAL, Ogre::RGN_INTERNAL);
        if (!depth) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The depth material of the screen effects was not made");
            return false;
        }
        // The material is loaded so that its first technique exists before it is handed to the
        // handler.
        depth->load();
        m_DepthScheme.reset(new DepthSchemeHandler(depth->getTechnique(0)));
        // The listener is registered for DEPTH_SCHEME alone, so other schemes keep their own
        // fallbacks.
        materials.addListener(m_DepthScheme.get(), DEPTH_SCHEME);
        return true;
    });
    return m_Started;
}

void PostEffectChain::Stop()
{
    // At shutdown the material manager may already be gone, so the listener is only removed while
    // it exists.
    if (m_DepthScheme && Ogre::MaterialManager::getSingletonPtr() != nullptr)
        Ogre::MaterialManager::getSingleton().removeListener(m_DepthScheme.get(), DEPTH_SCHEME);
    m_DepthScheme.reset();
    // Forgetting what each window had makes the next Start apply its effects afresh.
    m_Applied.clear();
    m_Started = false;
}

unsigned PostEffectChain::EnabledBits() const
{
    unsigned bits = 0;
    // Bit n stands for effect n: SSAO and bloom on give 1 | 4 = 5.
    for (int effect = 0; effect < EFFECT_COUNT; ++effect)
        if (m_Enabled[effect])
            bits |= 1u << effect;
    return bits;
}

void PostEffectChain::PrepareWindow(const RenderWindow& window)
{
    if (!m_Started || window.IsPreview())
        return;
    // Stored for notifyMaterialRender, which passes it to the depth-of-field program during this
    // window's draw.
    m_FarClip = window.GetCamera().GetOgreCamera()->getFarClipDistance();
    Ogre::Viewport* viewport = window.GetViewport();
    const unsigned wanted = EnabledBits();
    // A viewport made again (the window was resized) has lost its chain.
    const bool chained = Ogre::CompositorManager::getSingleton().hasCompositorChain(viewport);
    auto applied = m_Applied.find(window.GetId());
    // Nothing is done when the same effects were applied and the chain still exists; with no
    // effects wanted, a missing chain needs nothing either.
    if (applied != m_Applied.end() && applied->second == wanted && (chained || wanted == 0))
        return;
    Apply(viewport, wanted);
    m_Applied[window.GetId()] = wanted;
}

void PostEffectChain::Apply(Ogre::Viewport* viewport, unsigned bits)
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // With nothing wanted and no chain yet, no chain is made just to hold disabled effects.
    if (bits == 0 && !compositors.hasCompositorChain(viewport))
        return;
    // An effect switched off stays in the chain, disabled, with its textures: made
    // again at each switch, they were frame-sized blocks made and freed every frame,
    // and the heap kept what they left.
    GuardOgre("Chaining the screen effects", false, [&] {
        Ogre::CompositorChain* chain = compositors.getCompositorChain(viewport);
        // position counts the compositors already in the chain, so a new one lands in the order of
        // COMPOSITORS: HDR added after SSAO and bloom goes at position 2.
        size_t position = 0;
        for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
            const bool on = (bits & (1u << effect)) != 0;
            Ogre::CompositorInstance* instance = chain->getCompositor(COMPOSITORS[effect]);
            // A compositor is only added when its effect is on; an absent, switched-off effect is
            // left out and takes no position.
            if (instance == nullptr && on)
                instance = Chain(viewport, static_cast<Effect>(effect), position);
            if (instance == nullptr)
                continue;
            instance->setEnabled(on);
            ++position;
        }
        return true;
    });
}

Ogre::CompositorInstance* PostEffectChain::Chain(Ogre::Viewport* viewport, Effect effect, size_t position)
{
    Ogre::CompositorInstance* instance = Ogre::CompositorManager::getSingleton().addCompositor(
        viewport, COMPOSITORS[effect], static_cast<int>(position));
    if (instance == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The screen effect %s has no technique here", COMPOSITORS[effect]);
        return nullptr;
    }
    // Only the depth of field needs per-frame constants, so only its instance gets this listener.
    if (effect == DEPTH_OF_FIELD)
        instance->addListener(this);
    return instance;
}

void PostEffectChain::ForgetViewport(Ogre::Viewport* viewport)
{
    Ogre::CompositorManager* compositors = Ogre::CompositorManager::getSingletonPtr();
    // Removing the chain lets its compositors and their textures go before the viewport does.
    if (viewport != nullptr && compositors != nullptr && compositors->hasCompositorChain(viewport))
        compositors->removeCompositorChain(viewport);
}

void PostEffectChain::notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    // Only the depth of field's final quad pass takes the focus distances; its other passes are
    // left unchanged.
    if (passId != DEPTH_OF_FIELD_PASS)
        return;
    Ogre::GpuProgramParametersSharedPtr parameters =
        material->getTechnique(0)->getPass(0)->getFragmentProgramParameters();
    parameters->setNamedConstant("nearDepth", m_DepthOfField.nearDepth);
    parameters->setNamedConstant("nearRange", m_DepthOfField.nearRange);
    parameters->setNamedConstant("farDepth", m_DepthOfField.farDepth);
    parameters->setNamedConstant("farRange", m_DepthOfField.farRange);
    // The far clip is that of the window whose PrepareWindow ran last, the one being drawn.
    parameters->setNamedConstant("farClip", m_FarClip);
}

} // namespace ns_zarn
