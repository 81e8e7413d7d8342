// The graphics handler's outdoor cases on the real graphics root: the stored terrain,
// the sky boxes with their turning, and the scene's fog, depth of field and screen
// effects, read back from the root and from rendered frames.
#include "Compositor.h"
#include "FrameDifference.h"
#include "GraphicsLightObject.h"
#include "GraphicsHandlerFixture.h"
#include "GraphicsTerrain.h"
#include "LookSettings.h"
#include "Material.h"
#include "MaterialManager.h"

namespace ns_zarn::test {
namespace {

// Fixture helpers that render a frame and test its middle pixel against the sky colour; m_Root,
// m_Window, m_Resources, Send and NewObject come from GraphicsHandlerFixture.
class OutdoorScene : public GraphicsHandlerFixture {
protected:
    // The colour in the middle of the next frame of the game's window.
    QColor Middle()
    {
        // The frame is rendered before it is read, so the pixel reflects the scene changes made
        // just before the call. EXPECT lets a failed render be recorded without ending the test.
        EXPECT_TRUE(m_Root->RenderOneFrame());
        return QColor(m_Root->GetFrameImage(m_Window).pixel(WIDTH / 2, HEIGHT / 2));
    }
    // Each channel is compared on its own and the bound is inclusive. With the default tolerance
    // of 6, (106, 50, 44) is near (100, 50, 50), but (107, 50, 50) is not.
    static bool Near(const QColor& colour, int r, int g, int b, int tolerance = 6)
    {
        return std::abs(colour.red() - r) <= tolerance && std::abs(colour.green() - g) <= tolerance &&
               std::abs(colour.blue() - b) <= tolerance;
    }
    // Any channel moving more than 6 away from the sky colour makes a pixel count as not sky.
    static bool IsSky(const QColor& colour) { return Near(colour, SKY_RED, SKY_GREEN, SKY_BLUE); }

    // A material resource wrapping the sky picture around the box.
    uint32_t SkyMaterial()
    {
        // The material is created by name and then looked up by that name. Exactly one resource
        // may carry it, and its id is what the sky message takes as its info text.
        Material* material = MaterialManager::GetSingleton().Create("Evening");
        material->SetTexture(true, std::vector<std::string>{SKY_PICTURE});
        const std::vector<uint32_t> named = m_Resources->Manager().GetResourceByName("Evening");
        EXPECT_EQ(named.size(), 1u);
        // Returning 0 keeps front() off an empty vector. Callers assert the id is non-zero before
        // using it.
        return named.empty() ? 0 : named.front();
    }

    // The scene object's id goes in as the message's numeric argument, narrowed to int32_t. The
    // info text defaults to empty.
    void SendForScene(int32_t type, const IObject& scene, const std::string& info = std::string())
    {
        Send(type, static_cast<int32_t>(scene.GetId()), info);
    }
};

TEST_F(OutdoorScene, TheTerrainMessageLoadsTheStoredTerrainAndItIsDrawn)
{
    // The camera looks straight down from 60 units above the ground.
    m_Root->SetCameraTranform(m_Window, Vector3(0.0f, 60.0f, 0.1f), Vector3(0.0f, -1.0f, 0.0f));
    // The tolerance of 40 is wide, so before any terrain exists the middle must clearly differ
    // from the sky colour.
    ASSERT_FALSE(Near(Middle(), SKY_RED, SKY_GREEN, SKY_BLUE, 40)) << "nothing drawn before";
    // The stored terrain's resource id is the message's argument.
    Send(11, static_cast<int32_t>(m_Resources->StoreRampTerrain(SKY_PICTURE, {3.0f}, 0)));
    GraphicsTerrain* terrain = m_Root->GetTerrainManager()->GetTerrain(0, 0);
    ASSERT_NE(terrain, nullptr);
    // This is an exact float comparison, so the stored heights must come through the message
    // unchanged.
    EXPECT_EQ(terrain->GetHeightAtPoint(7, 3), 3.5f);
    EXPECT_EQ(m_Root->GetTerrainLayerNumber(), 1u);
    // Only pure black fails this check, so any drawn terrain colour passes.
    EXPECT_NE(Middle().rgb(), QColor(Qt::black).rgb()) << "the terrain covers the view from above";

    // 999999 names no stored resource. The terrain loaded above must then be removed, not kept.
    Send(11, 999999);
    EXPECT_EQ(m_Root->GetTerrainManager()->GetTerrain(0, 0), nullptr) << "an unknown resource leaves no terrain";
}

TEST_F(OutdoorScene, TheSkyMessageShowsTheBoxTurnsItAndDisablesIt)
{
    const uint32_t sky = SkyMaterial();
    ASSERT_NE(sky, 0u);
    // Without this check, the IsSky assertions below would prove nothing if the sky were already
    // visible.
    ASSERT_FALSE(IsSky(Middle()));

    // Rotation follows 1525; the speeds count only while it is on.
    const struct {
        // Each row sets property 1525 as absent, false or true, and gives the rotation state and
        // speeds the root must report afterwards.
        const char* name;
        std::optional<bool> rotates;
        bool expectedOn;
        float expectedOuter;
        float expectedInner;
    } cases[] = {
        {"no switch", std::nullopt, false, 0.0f, 0.0f},
        {"switched off", false, false, 0.0f, 0.0f},
        {"switched on", true, true, 0.5f, -0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene object per row keeps properties from the previous row from carrying over.
        IObject& scene = NewObject();
        scene.AddProperty(Prop(1521), 0.5f);
        scene.AddProperty(Prop(1524), -0.25f);
        if (c.rotates)
            scene.AddProperty(Prop(1525), *c.rotates);
        // Rotation is forced on at speed 9 before every send. The "no switch" and "switched off"
        // rows therefore show the message switching rotation off and zeroing the speeds, not
        // merely leaving them as they were.
        m_Root->SetSkyBoxRotate(true, 9.0f, 9.0f);
        SendForScene(12, scene, std::to_string(sky));
        EXPECT_TRUE(m_Root->IsSkyBoxShown());
        // The distance is 1000 in every row, though the scene sets none.
        EXPECT_EQ(m_Root->GetSkyBoxDistance(), 1000.0f);
        EXPECT_EQ(m_Root->GetSkyBoxRotate(), c.expectedOn);
        EXPECT_EQ(m_Root->GetSkyBoxOuterSpeed(), c.expectedOuter);
        EXPECT_EQ(m_Root->GetSkyBoxInnerSpeed(), c.expectedInner);
        // No property 1526 is set, so no inner box appears.
        EXPECT_FALSE(m_Root->IsSecondSkyBoxShown()) << "no inner faces, no inner box";
        EXPECT_TRUE(IsSky(Middle()));
    }

    // "-1" takes both boxes away and still sets the ambient colour.
    IObject& dark = NewObject();
    // The Vector3 is read back as the ambient colour; only its green, 0.5, is checked.
    dark.AddProperty(Prop(2013), Vector3(0.25f, 0.5f, 0.75f));
    // The info "-1" stands where a material id would go.
    SendForScene(12, dark, "-1");
    EXPECT_FALSE(m_Root->IsSkyBoxShown());
    EXPECT_FALSE(IsSky(Middle()));
    EXPECT_FLOAT_EQ(m_Root->GetAmbientColor().g, 0.5f);
}

TEST_F(OutdoorScene, TheInnerSkyTakesUpToSixFaceNames)
{
    const uint32_t sky = SkyMaterial();
    // Each row pairs the names given in property 1526 with the faces the inner box must report.
    // With eight names, the first six are kept in order and "seventh.png" and "eighth.png" are
    // dropped.
    const struct {
        const char* name;
        std::vector<std::string> names;
        std::vector<std::string> expectedFaces;
    } cases[] = {
        {"one name is wrapped round the box", {SKY_PICTURE}, {SKY_PICTURE}},
        {"eight names keep six",
         {PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE, "seventh.png", "eighth.png"},
         {PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE, SKY_PICTURE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IObject& scene = NewObject();
        scene.AddProperty(Prop(1526), c.names);
        SendForScene(12, scene, std::to_string(sky));
        EXPECT_TRUE(m_Root->IsSecondSkyBoxShown());
        EXPECT_EQ(m_Root->GetSecondSkyBoxFaces(), c.expectedFaces);
    }
    // The last row left the inner box shown, so this scene must remove it.
    IObject& without = NewObject();
    SendForScene(12, without, std::to_string(sky));
    EXPECT_FALSE(m_Root->IsSecondSkyBoxShown()) << "a scene without face names takes the inner box away";
}

TEST_F(OutdoorScene, TheEnvironmentMessageSetsFogDepthOfFieldAndScreenEffects)
{
    // The sky is set directly on the root, not through message 12, so the middle starts as sky.
    ASSERT_TRUE(m_Root->SetSkyBox(SKY_PICTURE, 1000.0f));
    ASSERT_TRUE(IsSky(Middle()));

    IObject& scene = NewObject();
    // Per the checks below, 1501, 1530, 1531 and 1532 become the fog's on flag, start, range and
    // colour.
    scene.AddProperty(Prop(1501), true);
    scene.AddProperty(Prop(1530), 10.0f);
    scene.AddProperty(Prop(1531), 200.0f);
    scene.AddProperty(Prop(1532), Vector4(1.0f, 0.5f, 0.0f, 1.0f));
    // Per the checks, 2570 switches depth of field on, and 2571 to 2574 become near depth, near
    // range, far depth and far range, in that order.
    scene.AddProperty(Prop(2570), true);
    scene.AddProperty(Prop(2571), 1.0f);
    scene.AddProperty(Prop(2572), 2.0f);
    scene.AddProperty(Prop(2573), 30.0f);
    scene.AddProperty(Prop(2574), 40.0f);
    // HDR and bloom are switched on here; property 2021 stays unset, which is why SSAO must stay
    // off.
    scene.AddProperty(Prop(2020), true);
    scene.AddProperty(Prop(2022), true);
    SendForScene(154, scene);
    const FogSettings fog = m_Root->GetSceneFog();
    EXPECT_TRUE(fog.on);
    EXPECT_EQ(fog.start, 10.0f);
    EXPECT_EQ(fog.range, 200.0f);
    // The colour given is (1, 0.5, 0, 1); only the green channel is compared.
    EXPECT_FLOAT_EQ(fog.colour.g, 0.5f);
    const DepthOfFieldSettings dof = m_Root->GetSceneDOF();
    EXPECT_TRUE(dof.on);
    EXPECT_EQ(dof.nearDepth, 1.0f);
    EXPECT_EQ(dof.nearRange, 2.0f);
    EXPECT_EQ(dof.farDepth, 30.0f);
    EXPECT_EQ(dof.farRange, 40.0f);
    EXPECT_TRUE(m_Root->GetPostRenderingEffect(POST_EFFECT_HDR));
    EXPECT_TRUE(m_Root->GetCompositorManager()->GetCompositorEffect("BLOOM"));
    EXPECT_FALSE(m_Root->GetCompositorManager()->GetCompositorEffect("SSAO")) << "left alone";
    EXPECT_FALSE(IsSky(Middle())) << "the screen effects change the sky's colour";

    // A scene without the properties leaves fog and compositor effects alone and
    // switches depth of field and HDR off.
    IObject& bare = NewObject();
    // An object with no properties at all shows the asymmetry: fog and compositor effects survive,
    // while depth of field and HDR are switched off.
    SendForScene(154, bare);
    EXPECT_TRUE(m_Root->GetSceneFog().on);
    EXPECT_TRUE(m_Root->GetCompositorManager()->GetCompositorEffect("BLOOM"));
    EXPECT_FALSE(m_Root->GetSceneDOF().on);
    EXPECT_FALSE(m_Root->GetPostRenderingEffect(POST_EFFECT_HDR));
}

// Each screen effect the environment message switches on is drawn in the game's
// window (in the runtime build the player uses), and the frame is as before once
// the scene switches it off again.
TEST_F(OutdoorScene, EachScreenEffectOfTheEnvironmentMessageIsDrawnUntilSwitchedOff)
{
    // A red box on the ground in sunlight under the sky, seen from aside and above.
    ASSERT_TRUE(m_Root->SetSkyBox(SKY_PICTURE, 1000.0f));
    m_Root->AddEntity(SampleResourceRoot::GROUND_MESH, false, false, VISIABLE_MASK_SCENE_ENTITY, true);
    const uint32_t sun = m_Root->AddLight(0, 12, 0, VISIABLE_MASK_ALL, 1, Color(0.9f, 0.9f, 0.9f), Color::WHITE);
    dynamic_cast<GraphicsLightObject*>(m_Root->GetGraphicsObject(sun))->SetDirection(Vector3(-0.4f, -1, -0.3f));
    const uint32_t box = m_Root->AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    m_Root->SetObjectPosition(box, 0, 0.5f, 0);
    m_Root->SetObjectScale(box, 2.0f);
    // The camera sits 3 units up and 6 back, looking forward and down at the box near the origin.
    m_Root->SetCameraTranform(m_Window, Vector3(0.0f, 3.0f, 6.0f), Vector3(0.0f, -0.45f, -1.0f));
    // Same as Middle, but the whole frame is returned.
    const auto frame = [this] {
        EXPECT_TRUE(m_Root->RenderOneFrame());
        return m_Root->GetFrameImage(m_Window);
    };
    const QImage plain = frame();
    // A black image of the frame's size and format serves as the "nothing drawn" reference.
    QImage nothingDrawn(plain.size(), plain.format());
    nothingDrawn.fill(Qt::black);
    // More than half the pixels must differ from black with a threshold of 40.
    ASSERT_GT(DifferentPixels(plain, nothingDrawn, 40), WIDTH * HEIGHT / 2) << "a scene is drawn";

    const struct {
        const char* name;
        uint32_t property;
    } cases[] = {{"HDR", 2020}, {"SSAO", 2021}, {"bloom", 2022}, {"depth of field", 2570}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IObject& on = NewObject();
        on.AddProperty(Prop(c.property), true);
        // Sharp from 4 to 6 units away, blurred within 2 units nearer or farther.
        on.AddProperty(Prop(2571), 4.0f);
        on.AddProperty(Prop(2572), 2.0f);
        on.AddProperty(Prop(2573), 6.0f);
        on.AddProperty(Prop(2574), 2.0f);
        SendForScene(154, on);
        // With the effect on, more than 100 pixels must differ from the plain frame with a
        // threshold of 3.
        EXPECT_GT(DifferentPixels(plain, frame(), 3), 100);

        // The "off" object carries only the switch, so the depth-of-field distances above are not
        // sent again.
        IObject& off = NewObject();
        off.AddProperty(Prop(c.property), false);
        SendForScene(154, off);
        // The threshold of 1 means the frame must match the plain one exactly, so an effect may
        // leave nothing behind once switched off.
        EXPECT_EQ(DifferentPixels(plain, frame(), 1), 0);
    }
}

} // namespace
} // namespace ns_zarn::test
