// The scene's look in real frames: fog, the screen effects, black and white, and
// the switches the root keeps for them.
#include "Compositor.h"
#include "FrameDifference.h"
#include "GraphicsLightObject.h"
#include "SceneFixture.h"

#include <OGRE/OgreCompositor.h>
#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorInstance.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTextureManager.h>

#include <dlfcn.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// Ground, a red box in the middle and a sun, seen by the world editor window.
class LookScene : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        m_Root.SetWindowBackground(Color(0.1f, 0.1f, 0.2f), m_Editor);
        m_Root.AddEntity(SampleResourceRoot::GROUND_MESH, false, false, VISIABLE_MASK_SCENE_ENTITY, true);
        const uint32_t sun = m_Root.AddLight(0, 12, 0, VISIABLE_MASK_ALL, 1, Color(0.9f, 0.9f, 0.9f), Color::WHITE);
        dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun))->SetDirection(Vector3(-0.4f, -1, -0.3f));
        m_Box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
        m_Root.SetObjectPosition(m_Box, 0, 0.5f, 0);
        m_Root.SetObjectScale(m_Box, 2.0f);
    }

    uint32_t m_Box = GRAPHICS_NONE_ID;
};

TEST_F(LookScene, FogTintsTheSceneByDistanceAndGoesWhenSwitchedOff)
{
    const QImage clear = Frame(m_Editor);
    const QColor box = PixelAt(clear, WIDTH / 2, HEIGHT / 2);
    ASSERT_GT(box.red(), box.green() + 40) << "the red box is in the middle of the view";

    // Fog that is full well before the box: the box shows in the fog's colour.
    m_Root.SetSceneFog(true, 0.0f, 1.0f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_TRUE(Near(PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2), 0, 204, 0, 8));

    // Fog that starts beyond everything changes nothing.
    m_Root.SetSceneFog(true, 5000.0f, 10.0f, Vector4(0.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Editor), 6), 0);

    m_Root.SetSceneFog(false, 0.0f, 1.0f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Editor), 6), 0);
    EXPECT_FALSE(m_Root.GetSceneFog().on);
    EXPECT_EQ(m_Root.GetSceneFog().colour, Color(0.0f, 0.8f, 0.0f));
}

TEST_F(LookScene, PreviewWindowsShowNoFog)
{
    const uint32_t shown = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_ALL, m_Preview);
    m_Root.FitToWindow(shown, m_Preview);
    const QImage clear = Frame(m_Preview);
    m_Root.SetSceneFog(true, 0.0f, 0.1f, Color(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(DifferentPixels(clear, Frame(m_Preview), 6), 0);
}

struct EffectCase {
    const char* name;
    std::function<void(GraphicsRoot&, bool)> toggle;
};

// Each screen effect changes the frame of the world editor window and leaves it
// as it was when switched off again.
TEST_F(LookScene, EachScreenEffectChangesTheFrameUntilSwitchedOff)
{
    const EffectCase cases[] = {
        {"SSAO", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("SSAO", on); }},
        {"BLOOM", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("BLOOM", on); }},
        {"HDR", [](GraphicsRoot& root, bool on) { EXPECT_TRUE(root.EnablePostRenderingEffect(POST_EFFECT_HDR, on)); }},
        {"depth of field",
         [](GraphicsRoot& root, bool on) { EXPECT_TRUE(root.ToggleSceneDOF(on, 1.0f, 0.5f, 2.0f, 1.0f)); }},
        {"black and white", [](GraphicsRoot& root, bool on) { root.ToggleSceneBlackWhite(on); }},
    };
    const QImage plain = Frame(m_Editor);
    for (const EffectCase& effect : cases) {
        SCOPED_TRACE(effect.name);
        effect.toggle(m_Root, true);
        EXPECT_GT(DifferentPixels(plain, Frame(m_Editor), 3), 100);
        effect.toggle(m_Root, false);
        EXPECT_EQ(DifferentPixels(plain, Frame(m_Editor), 1), 0);
    }
}

// How many textures, frame buffers and render buffers the GL driver holds: what a
// holder outside OGRE's managers (a material, a render target) keeps shows here.
struct HeldByGl {
    int textures = 0;
    int frameBuffers = 0;
    int renderBuffers = 0;
};

HeldByGl HeldByGlNow()
{
    using IsName = unsigned char (*)(unsigned);
    using ProcAddress = void* (*)(const unsigned char*);
    // OGRE's render system brought the GL library in; its names are looked up there.
    static const auto procAddress = reinterpret_cast<ProcAddress>(dlsym(RTLD_DEFAULT, "glXGetProcAddressARB"));
    HeldByGl held;
    if (procAddress == nullptr) {
        ADD_FAILURE() << "no GL library in the process";
        return held;
    }
    const auto count = [](IsName isName) {
        int live = 0;
        // Mesa hands out names upwards from 1.
        for (unsigned name = 1; name < 65536; ++name)
            if (isName(name))
                ++live;
        return live;
    };
    const auto function = [](const char* name) {
        return reinterpret_cast<IsName>(procAddress(reinterpret_cast<const unsigned char*>(name)));
    };
    held.textures = count(function("glIsTexture"));
    held.frameBuffers = count(function("glIsFramebufferEXT"));
    held.renderBuffers = count(function("glIsRenderbufferEXT"));
    return held;
}

// What OGRE holds that the screen effects make: their render textures (and the
// bytes of the textures in all), the materials their passes copy, compositors and
// the instances of them chained to viewports, GPU programs and render targets, and
// the driver's objects under them.
struct HeldByOgre {
    size_t textures = 0;
    size_t textureBytes = 0;
    size_t materials = 0;
    size_t compositors = 0;
    size_t instances = 0;
    size_t programs = 0;
    size_t renderTargets = 0;
    HeldByGl gl;

    bool operator==(const HeldByOgre& other) const
    {
        return textures == other.textures && textureBytes == other.textureBytes && materials == other.materials &&
               compositors == other.compositors && instances == other.instances && programs == other.programs &&
               renderTargets == other.renderTargets && gl.textures == other.gl.textures &&
               gl.frameBuffers == other.gl.frameBuffers && gl.renderBuffers == other.gl.renderBuffers;
    }
    bool operator!=(const HeldByOgre& other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, const HeldByOgre& held)
{
    return out << held.textures << " textures of " << held.textureBytes << " bytes, " << held.materials
               << " materials, " << held.compositors << " compositors, " << held.instances << " chained, "
               << held.programs << " programs, " << held.renderTargets << " render targets; GL: " << held.gl.textures
               << " textures, " << held.gl.frameBuffers << " frame buffers, " << held.gl.renderBuffers
               << " render buffers";
}

size_t ResourcesOf(Ogre::ResourceManager& manager)
{
    size_t count = 0;
    for (auto resources = manager.getResourceIterator(); resources.hasMoreElements(); resources.moveNext())
        ++count;
    return count;
}

// Calls take with the compositor chain of each viewport that has one.
void ForEachChain(const std::function<void(Ogre::CompositorChain&)>& take)
{
    Ogre::CompositorManager& chains = Ogre::CompositorManager::getSingleton();
    for (auto targets = Ogre::Root::getSingleton().getRenderSystem()->getRenderTargetIterator();
         targets.hasMoreElements(); targets.moveNext()) {
        Ogre::RenderTarget* target = targets.peekNextValue();
        for (unsigned short index = 0; index < target->getNumViewports(); ++index)
            if (chains.hasCompositorChain(target->getViewport(index)))
                take(*chains.getCompositorChain(target->getViewport(index)));
    }
}

HeldByOgre HeldNow()
{
    HeldByOgre held;
    held.textures = ResourcesOf(Ogre::TextureManager::getSingleton());
    held.textureBytes = Ogre::TextureManager::getSingleton().getMemoryUsage();
    held.materials = ResourcesOf(Ogre::MaterialManager::getSingleton());
    held.compositors = ResourcesOf(Ogre::CompositorManager::getSingleton());
    held.programs = ResourcesOf(Ogre::HighLevelGpuProgramManager::getSingleton());
    for (auto targets = Ogre::Root::getSingleton().getRenderSystem()->getRenderTargetIterator();
         targets.hasMoreElements(); targets.moveNext())
        ++held.renderTargets;
    ForEachChain([&held](Ogre::CompositorChain& chain) { held.instances += chain.getCompositorInstances().size(); });
    held.gl = HeldByGlNow();
    return held;
}

// The names of the textures OGRE holds: a texture made again has a new name.
std::set<std::string> TextureNames()
{
    std::set<std::string> names;
    for (auto textures = Ogre::TextureManager::getSingleton().getResourceIterator(); textures.hasMoreElements();
         textures.moveNext())
        names.insert(textures.peekNextValue()->getName());
    return names;
}

// A game that switches a screen effect on and off in every frame: the first switch
// makes the effect's textures and later switches make none (each made and freed
// again left the heap larger), so OGRE and the driver hold after many switches what
// they held after the first, on and off. A chain taken down (here with the window's
// viewport, made again at a new size) gives back all it held.
TEST_F(LookScene, SwitchingScreenEffectsOftenMakesTheirTexturesOnceAndATakenDownChainGivesThemBack)
{
    const EffectCase cases[] = {
        {"SSAO", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("SSAO", on); }},
        {"BLOOM", [](GraphicsRoot& root, bool on) { root.GetCompositorManager()->SetCompositorEffect("BLOOM", on); }},
        {"HDR", [](GraphicsRoot& root, bool on) { root.EnablePostRenderingEffect(POST_EFFECT_HDR, on); }},
        {"depth of field", [](GraphicsRoot& root, bool on) { root.ToggleSceneDOF(on, 1.0f, 0.5f, 2.0f, 1.0f); }},
        {"black and white", [](GraphicsRoot& root, bool on) { root.ToggleSceneBlackWhite(on); }},
        {"all of them",
         [](GraphicsRoot& root, bool on) {
             root.GetCompositorManager()->SetCompositorEffect("SSAO", on);
             root.GetCompositorManager()->SetCompositorEffect("BLOOM", on);
             root.EnablePostRenderingEffect(POST_EFFECT_HDR, on);
             root.ToggleSceneDOF(on, 1.0f, 0.5f, 2.0f, 1.0f);
             root.ToggleSceneBlackWhite(on);
         }},
    };
    // The chain goes with the viewport of the window resized, and back. OGRE keeps a
    // depth buffer of each window size it drew, so the window takes both sizes once
    // before the first count.
    const auto takeDownChain = [this] {
        m_Root.Resize(0, 0, WIDTH / 2, HEIGHT / 2, m_Editor);
        Frame(m_Editor);
        m_Root.Resize(0, 0, WIDTH, HEIGHT, m_Editor);
        Frame(m_Editor);
    };
    takeDownChain();
    const HeldByOgre plain = HeldNow();
    for (const EffectCase& effect : cases) {
        SCOPED_TRACE(effect.name);
        std::set<std::string> seen;
        const auto switchOnce = [&](bool on) {
            effect.toggle(m_Root, on);
            Frame(m_Editor);
            const std::set<std::string> names = TextureNames();
            seen.insert(names.begin(), names.end());
            return HeldNow();
        };
        const HeldByOgre onOnce = switchOnce(true);
        EXPECT_NE(onOnce, plain) << "the effect is drawn with textures of its own";
        const std::set<std::string> made = TextureNames();
        const HeldByOgre offOnce = switchOnce(false);
        for (int frame = 0; frame < 40; ++frame)
            switchOnce(frame % 2 == 0);
        EXPECT_EQ(switchOnce(true), onOnce);
        EXPECT_EQ(switchOnce(false), offOnce);
        EXPECT_EQ(seen.size(), made.size()) << "textures made again by later switches";

        takeDownChain();
        EXPECT_EQ(HeldNow(), plain);
    }
}

// The screen effects' compositors in the windows' chains, in the order they run.
std::vector<std::string> ChainedEffects()
{
    std::vector<std::string> names;
    ForEachChain([&names](Ogre::CompositorChain& chain) {
        for (Ogre::CompositorInstance* instance : chain.getCompositorInstances())
            names.push_back(instance->getCompositor()->getName());
    });
    return names;
}

// Effects switched on in any order run in one order: the scene's own first, the
// picture's tone last, so that black and white greys what bloom made.
TEST_F(LookScene, EffectsSwitchedOnInAnyOrderRunInOneOrder)
{
    m_Root.ToggleSceneBlackWhite(true);
    Frame(m_Editor);
    m_Root.GetCompositorManager()->SetCompositorEffect("BLOOM", true);
    Frame(m_Editor);
    m_Root.GetCompositorManager()->SetCompositorEffect("SSAO", true);
    Frame(m_Editor);

    EXPECT_EQ(ChainedEffects(),
              (std::vector<std::string>{"zarn/look/SSAO", "zarn/look/Bloom", "zarn/look/BlackWhite"}));
}

TEST_F(LookScene, BlackAndWhiteLeavesOnlyGreyAndKeepsItsSwitch)
{
    m_Root.ToggleSceneBlackWhite(true);
    EXPECT_TRUE(m_Root.GetSceneBlackWhite());
    const QColor box = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_LE(std::abs(box.red() - box.green()), 1);
    EXPECT_LE(std::abs(box.green() - box.blue()), 1);
}

TEST_F(LookScene, EffectsFollowAResizedWindowAndStayOutOfPreviews)
{
    const uint32_t shown = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_ALL, m_Preview);
    m_Root.FitToWindow(shown, m_Preview);
    const QImage preview = Frame(m_Preview);
    m_Root.ToggleSceneBlackWhite(true);
    EXPECT_EQ(DifferentPixels(preview, Frame(m_Preview), 6), 0);

    m_Root.Resize(0, 0, WIDTH / 2, HEIGHT / 2, m_Editor);
    const QColor box = PixelAt(Frame(m_Editor), WIDTH / 4, HEIGHT / 4);
    EXPECT_LE(std::abs(box.red() - box.green()), 1);
}

// The switches are kept before the root starts and read back as set.
TEST(LookSwitches, AreKeptBeforeStartAndReadBack)
{
    GraphicsRoot root;
    EXPECT_EQ(CompositorManager::GetSingletonPtr(), root.GetCompositorManager());
    root.GetCompositorManager()->SetCompositorEffect("BLOOM", true);
    root.GetCompositorManager()->SetCompositorEffect("GLOW", true);
    EXPECT_TRUE(root.GetCompositorManager()->GetCompositorEffect("BLOOM"));
    EXPECT_FALSE(root.GetCompositorManager()->GetCompositorEffect("SSAO"));
    EXPECT_FALSE(root.GetCompositorManager()->GetCompositorEffect("GLOW"));

    EXPECT_TRUE(root.ToggleSceneDOF(false, 1.0f, 2.0f, 3.0f, 4.0f));
    const DepthOfFieldSettings kept = root.GetSceneDOF();
    EXPECT_FALSE(kept.on);
    EXPECT_EQ(kept.nearDepth, 1.0f);
    EXPECT_EQ(kept.nearRange, 2.0f);
    EXPECT_EQ(kept.farDepth, 3.0f);
    EXPECT_EQ(kept.farRange, 4.0f);

    EXPECT_FALSE(root.EnablePostRenderingEffect(4, true));
    EXPECT_FALSE(root.GetPostRenderingEffect(4));
    EXPECT_TRUE(root.EnablePostRenderingEffect(POST_EFFECT_HDR, true));
    EXPECT_TRUE(root.GetPostRenderingEffect(POST_EFFECT_HDR));
}

} // namespace
} // namespace ns_zarn::test
