// The test player on a started graphics root: the scene functions' objects, a
// trigger's report, the page's overlay over the frame and the cursor.
#include "CollisionTrigger.h"
#include "CollisionTriggerListener.h"
#include "GraphicsLightObject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "RenderFixture.h"
#include "RootTestGraphics.h"
#include "SampleResourceRoot.h"
#include "TestCEF.h"
#include "TestInput.h"
#include "TestPageNatives.h"
#include "TestPhysicsSwitch.h"
#include "TestPlayerFixture.h"
#include "TestScene.h"
#include "TestScriptInfo.h"
#include "Vector4.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayElement.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <memory>
#include <vector>

namespace ns_zarn::testplayer::test {
namespace {

using ns_zarn::test::RenderFixture;
using ns_zarn::test::SampleResourceRoot;

// Fixture that starts a render window, resources, the object engine and a TestScene over the root
// from RenderFixture. Members are built in declaration order, so m_Graphics wraps m_Root before
// m_Listener takes m_Graphics and m_Infos.
class TestPlayerGraphics : public RenderFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first because every later step uses m_Root.
        RenderFixture::SetUp();
        m_Resources = std::make_unique<SampleResourceRoot>();
        // The window handle is kept for the camera and frame reads in the rendering tests.
        m_Window = m_Root.CreateRenderWindow("64", 0xFFFFFFB1, false, false);
        // Resources are initialised once the window exists and before the engine and scene are set
        // up.
        m_Root.InitialiseResource();
        m_Engine.Initialize(std::string("unused-project"));
        DefineTestPlayerProperties(m_Engine);
        // The listener goes onto the graphics before the scene exists, so triggers the scene makes
        // report through m_Listener into m_Infos.
        m_Graphics.SetTriggerListener(&m_Listener);
        // The scene comes last because it takes the graphics, the resource manager, the engine and
        // the physics switch.
        m_Scene = std::make_unique<TestScene>(m_Graphics, m_Resources->Manager(), m_Engine, m_Physics);
    }
    void TearDown() override
    {
        // The scene was built on the engine, so it is dropped before the engine is uninitialised.
        m_Scene.reset();
        m_Engine.Uninitialize();
    }

    IObject& NewObject()
    {
        // Each call makes a new engine object whose id the tests pass to AddEntity or AddWall;
        // every test object shares this class and party.
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), false, OBJECT_PARTY_GAME);
    }
    // Lets the tests name object properties by their raw numbers.
    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }
    // The object made last (adders hand out ids from 1 upward).
    template <typename T = GraphicsObject>
    T* Last(uint32_t before)
    {
        // Scans ids downward from 999 and returns the first one above `before` that holds a T.
        // Since ids grow, that is the newest T. With before 5 and objects 6 and 7 made, 7 is
        // returned if it is a T, else 6. The dynamic_cast skips newer objects of other types.
        for (uint32_t id = 1000; id > before; --id)
            if (auto* object = dynamic_cast<T*>(m_Root.GetGraphicsObject(id)))
                return object;
        // No T above `before`: the callers' ASSERT_NE stops the test here.
        return nullptr;
    }
    uint32_t LastId()
    {
        // Highest id in 1..999 that holds an object, or 0 when none does; used as the `before`
        // bound for Last.
        uint32_t last = 0;
        for (uint32_t id = 1; id < 1000; ++id)
            if (m_Root.GetGraphicsObject(id) != nullptr)
                last = id;
        return last;
    }
    void Play(float seconds)
    {
        // Fixed 1/60 s steps, with physics before each render. Play(0.1f) takes about six steps,
        // and float summing can add one more.
        for (float passed = 0.0f; passed < seconds; passed += 1.0f / 60.0f) {
            m_Root.StepPhysics(1.0f / 60.0f);
            m_Root.RenderOneFrame();
        }
    }

    std::unique_ptr<SampleResourceRoot> m_Resources;
    // Zero until SetUp stores the created window's handle.
    uint32_t m_Window = 0;
    VeltaneObjectEngine m_Engine;
    TestScriptInfoQueue m_Infos;
    // Built from the base's m_Root, and declared before m_Listener, which needs it.
    RootTestGraphics m_Graphics{m_Root};
    // The trigger test drains m_Infos to see what this listener queued.
    CollisionTriggerListener m_Listener{m_Graphics, m_Infos};
    TestPhysicsSwitch m_Physics;
    std::unique_ptr<TestScene> m_Scene;
};

TEST_F(TestPlayerGraphics, SceneFunctionsMakeTheirObjectsOnTheRoot)
{
    IObject& raised = NewObject();
    // The box group gives the entity its mesh; the float properties below give its placement and
    // scale.
    raised.AddProperty(Prop(91014), SampleResourceRoot::BOX_GROUP);
    for (const auto& [id, value] : std::vector<std::pair<uint32_t, float>>{{91006, 1.0f},
                                                                           {91007, -9.5f},
                                                                           {91008, 0.0f},
                                                                           {91009, 0.0f},
                                                                           {91010, 0.0f},
                                                                           {91011, 0.0f},
                                                                           {91012, 1.0f},
                                                                           {91013, 2.0f}})
        raised.AddProperty(Prop(id), value);
    uint32_t before = LastId();
    m_Scene->AddEntity(raised.GetId());
    GraphicsObject* box = Last(before);
    ASSERT_NE(box, nullptr);
    // The stored y of -9.5 (property 91007) is expected at 0.5, which is -9.5 + 10.
    EXPECT_FLOAT_EQ(box->GetPosition().y, 0.5f) << "ten units higher than stored";
    // Matches the 2.0 stored under 91013.
    EXPECT_FLOAT_EQ(box->GetScale(), 2.0f);

    IObject& light = NewObject();
    // With 91015 at 4 the scene makes a light, as checked below; at 8 it makes a trigger, as the
    // gate shows.
    light.AddProperty(Prop(91015), 4u);
    light.AddProperty(Prop(80101), Vector3(1, 8, 2));
    before = LastId();
    m_Scene->AddEntity(light.GetId());
    GraphicsObject* lamp = Last(before);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetType(), OBJECT_TYPE_LIGHT);
    // The light is expected without shadows, since none were asked for.
    EXPECT_FALSE(lamp->GetCastShadow());
    EXPECT_EQ(lamp->GetPosition(), Vector3(1, 8, 2));

    IObject& gate = NewObject();
    gate.AddProperty(Prop(91015), 8u);
    gate.AddProperty(Prop(12001), Vector3(0, 1, -3));
    gate.AddProperty(Prop(80205), Vector3(2, 2, 2));
    before = LastId();
    m_Scene->AddEntity(gate.GetId());
    // Typed lookup, so a newer object of another type is not taken for the trigger.
    auto* trigger = Last<CollisionTrigger>(before);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsSetUp());
    EXPECT_EQ(trigger->GetSize(), Vector3(2, 2, 2));
    EXPECT_EQ(trigger->GetPosition(), Vector3(0, 1, -3));
    // Compared by address: the trigger holds the very IObject it was made from.
    EXPECT_EQ(trigger->GetAttachedObject(), &gate);

    m_Scene->SetHDR(true);
    // SetHDR(true) must switch on the root's post effect named HDR_EFFECT.
    EXPECT_TRUE(m_Root.GetPostRenderingEffect(TestScene::HDR_EFFECT));
}

TEST_F(TestPlayerGraphics, TheWallsOfARoomBuiltByTheLibraryStandWhereTheObjectPlacesThem)
{
    // A room as the editor builds it: the floor's and the walls' mesh resources.
    std::vector<uint32_t> meshes;
    // A 4 by 4 square room of height 3. CreateWall returns the ids of the objects it made and
    // fills meshes with the mesh resources.
    const std::vector<uint32_t> built =
        m_Root.CreateWall("Hall", {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 3.0f, 1.5f, 1.5f, meshes);
    ASSERT_EQ(meshes.size(), 2u) << "the floor, then all walls";
    // The library's own room is removed so only the scene's copy is seen. Its ids stay used, so
    // the new objects come after built.back().
    for (uint32_t id : built)
        m_Root.RemoveObject(id);
    // Diffuse and ambient are both blue, so the walls read blue under the light.
    Material* blue = MaterialManager::GetSingleton().Create("BlueWalls");
    blue->SetDiffuse(true, Color(0.0f, 0.0f, 1.0f, 1.0f));
    blue->SetAmbient(true, Color(0.0f, 0.0f, 1.0f, 1.0f));
    const Vector3 place(10.0f, 0.0f, -5.0f);
    IObject& walls = NewObject();
    // The mesh list plus two materials. Going by the checks below, the walls take the blue
    // material and the floor the red one.
    walls.AddProperty(Prop(90040), meshes);
    walls.AddProperty(Prop(90025), blue->GetIndex());
    walls.AddProperty(Prop(90026), SampleResourceRoot::RED_MATERIAL);
    walls.AddProperty(Prop(11004), place);

    m_Scene->AddWall(walls.GetId());
    // Ids are handed out upward, after those of the library's own room.
    std::vector<GraphicsObject*> made;
    // Collects the new objects in id order: the floor is made first, then the walls.
    for (uint32_t id = built.back() + 1; id < 1000; ++id)
        if (GraphicsObject* object = m_Root.GetGraphicsObject(id))
            made.push_back(object);
    ASSERT_EQ(made.size(), 2u);
    GraphicsObject* floor = made[0];
    GraphicsObject* sides = made[1];
    EXPECT_EQ(floor->GetPhysicsBody(), nullptr) << "the floor is a plain entity";
    EXPECT_NE(sides->GetPhysicsBody(), nullptr) << "the walls stand with a body";
    Vector3 low, high;
    ASSERT_TRUE(floor->GetWorldBounds(low, high));
    // The square's -2..2 shifted by the place (10, -5) gives x 8..12 and z -7..-3.
    EXPECT_NEAR(low.x, 8.0f, 1e-3f);
    EXPECT_NEAR(high.x, 12.0f, 1e-3f);
    EXPECT_NEAR(low.z, -7.0f, 1e-3f);
    EXPECT_NEAR(high.y - low.y, 0.0f, 1e-3f) << "flat";
    ASSERT_TRUE(sides->GetWorldBounds(low, high));
    // The 3.0 height given to CreateWall.
    EXPECT_NEAR(high.y - low.y, 3.0f, 1e-3f) << "the walls' height";
    EXPECT_NEAR(high.x, 12.0f, 1e-3f);

    // From above, lit from inside: the floor shows its own material, the walls theirs.
    m_Root.AddLight(10.0f, 2.5f, -5.0f, 0xFFFFFFFF, 0, Color::WHITE, Color::WHITE);
    // The camera sits 6 units above the room's centre and looks down on it.
    m_Root.SetCameraTranform(m_Window, Vector3(10.0f, 6.0f, -5.0f), Vector3(0.0f, -1.0f, -0.001f));
    ASSERT_TRUE(m_Root.RenderOneFrame());
    const QImage frame = m_Root.GetFrameImage(m_Window);
    // The centre pixel sees the floor; red must beat blue by more than 40.
    const QColor middle = PixelAt(frame, WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.red(), middle.blue() + 40) << "the floor is red";
    bool blueWall = false;
    // Scans the middle row from the left and stops at the first pixel where blue beats red by more
    // than 40, which is a wall face.
    for (int x = 0; x < WIDTH && !blueWall; ++x) {
        const QColor pixel = PixelAt(frame, x, HEIGHT / 2);
        blueWall = pixel.blue() > pixel.red() + 40;
    }
    EXPECT_TRUE(blueWall) << "the walls' inner faces round the floor";
}

TEST_F(TestPlayerGraphics, ABodyEnteringATriggerIsReportedWithTheTriggersObject)
{
    IObject& gate = NewObject();
    gate.AddProperty(Prop(91015), 8u);
    // The trigger is at the origin with size 2 on each axis.
    gate.AddProperty(Prop(12001), Vector3(0, 0, 0));
    gate.AddProperty(Prop(80205), Vector3(2, 2, 2));
    const uint32_t before = LastId();
    m_Scene->AddEntity(gate.GetId());
    // Dereferenced unchecked: the gate is expected to yield a trigger.
    const uint32_t trigger = Last<CollisionTrigger>(before)->GetId();

    m_Root.LoadResourceGroup(SampleResourceRoot::BOX_GROUP);
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 0x81);
    // The box starts at x 10, outside the trigger.
    m_Root.SetObjectPosition(box, Vector3(10, 0, 0));
    ASSERT_TRUE(
        m_Root.GetGraphicsObject(box)->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_BOX, 1.0f, 1));
    // The listener prints its report to stdout; capturing it lets the exact line be checked.
    testing::internal::CaptureStdout();
    // The first run happens outside the trigger, so no enter may be reported. The box then moves
    // inside for the second run.
    Play(0.1f);
    m_Root.SetObjectPosition(box, Vector3(0, 0, 0));
    Play(0.1f);
    const std::string id = std::to_string(gate.GetId());
    // Exactly one line: several steps inside still give one enter.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "enter Trigger " + id + "\n");
    const std::deque<TestScriptInfo> queued = m_Infos.Drain();
    ASSERT_EQ(queued.size(), 1u);
    // The queued entry's id is the trigger object's, while the message carries the gate object's
    // id.
    EXPECT_EQ(queued[0].id, static_cast<int32_t>(trigger));
    EXPECT_EQ(queued[0].msg, "{id:" + id + ",type:\"triggerEnter\"}");
}

TEST_F(TestPlayerGraphics, ThePageIsPaintedIntoAnOverlayOverTheFrame)
{
    TestInputFlags flags;
    TestScriptInfoQueue infos;
    // A view with its own flags and queue; only the overlay and the frame matter here.
    TestCEF view(flags, infos);
    TestRect rect;
    view.GetViewRect(rect);
    // The view rect stays 0 wide until an overlay is made.
    EXPECT_EQ(rect.width, 0) << "no size before the overlay";
    ASSERT_TRUE(view.CreateOverlay(WIDTH, HEIGHT));
    view.GetViewRect(rect);
    EXPECT_EQ(rect.width, WIDTH);
    EXPECT_EQ(rect.height, HEIGHT);

    // The texture is looked up by name in the default group. It must be dynamic write-only with no
    // mipmaps.
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(TestCEF::TEXTURE, Ogre::RGN_DEFAULT);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), static_cast<uint32_t>(WIDTH));
    EXPECT_EQ(texture->getFormat(), Ogre::PF_A8B8G8R8) << "the paints' byte order";
    EXPECT_EQ(texture->getNumMipmaps(), 0u);
    EXPECT_EQ(texture->getUsage(), Ogre::TU_DYNAMIC_WRITE_ONLY);
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(TestCEF::MATERIAL);
    ASSERT_TRUE(material);
    // No culling, so the panel shows whichever way its faces point.
    EXPECT_EQ(material->getTechnique(0)->getPass(0)->getCullingMode(), Ogre::CULL_NONE);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::OverlayElement* panel = overlays.getOverlayElement(TestCEF::PANEL);
    EXPECT_EQ(panel->getParameter("metrics_mode"), "pixels");
    EXPECT_EQ(panel->getParameter("width"), std::to_string(WIDTH));
    EXPECT_EQ(panel->getMaterialName(), TestCEF::MATERIAL);
    ASSERT_NE(overlays.getByName(TestCEF::OVERLAY), nullptr);
    EXPECT_TRUE(overlays.getByName(TestCEF::OVERLAY)->isVisible());

    // The left half opaque red, the right half uncovered; then paints that do not
    // fit (a smaller and a larger one, a popup) go in clipped or not at all. Pixels
    // as numbers are 0xAABBGGRR: the bytes red, green, blue, alpha.
    std::vector<uint32_t> paint(WIDTH * HEIGHT, 0);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH / 2; ++x)
            paint[y * WIDTH + x] = 0xFF0000FFu;
    view.OnPaint(PET_VIEW, paint.data(), WIDTH, HEIGHT);
    // An opaque green popup; the pixel at (20,20) is still expected red, so it does not land
    // there.
    std::vector<uint32_t> popup(40 * 30, 0xFF00FF00u);
    view.OnPaint(PET_POPUP, popup.data(), 40, 30);
    m_Root.RenderOneFrame();
    QImage frame = m_Root.GetFrameImage(m_Window);
    ASSERT_FALSE(frame.isNull());
    // Each channel must be within 8 of pure red.
    EXPECT_TRUE(Near(PixelAt(frame, 20, 20), 255, 0, 0, 8));
    const QColor scene = PixelAt(frame, WIDTH - 20, 20);
    // The right half is transparent, so the scene is seen there, not near red even within 60.
    EXPECT_FALSE(Near(scene, 255, 0, 0, 60)) << "the scene shows where the page paints nothing";

    // 0xFFFF0000 is opaque blue. A 20x10 paint is followed by one twice the texture's size each
    // way.
    std::vector<uint32_t> small(20 * 10, 0xFFFF0000u);
    view.OnPaint(PET_VIEW, small.data(), 20, 10);
    std::vector<uint32_t> large(2 * WIDTH * 2 * HEIGHT, 0xFFFF0000u);
    view.OnPaint(PET_VIEW, large.data(), 2 * WIDTH, 2 * HEIGHT);
    m_Root.RenderOneFrame();
    frame = m_Root.GetFrameImage(m_Window);
    // The larger paint, the last one, fills the texture, so the pixel at (20,20) is blue.
    EXPECT_TRUE(Near(PixelAt(frame, 20, 20), 0, 0, 255, 8)) << "the larger paint, clipped to the texture";
    // The far corner is blue too, so the oversized paint covered the whole texture.
    EXPECT_TRUE(Near(PixelAt(frame, WIDTH - 1, HEIGHT - 1), 0, 0, 255, 8));

    // Made again, the overlay takes the new size under the same names.
    ASSERT_TRUE(view.CreateOverlay(WIDTH / 2, HEIGHT / 2));
    // The same panel pointer stays valid and reports the new width, so the element is kept and
    // resized.
    EXPECT_EQ(panel->getParameter("width"), std::to_string(WIDTH / 2));
}

TEST_F(TestPlayerGraphics, TheCursorFromItsTemplateFollowsThePointer)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Creates a 24-pixel panel as a template under this name. TestInput builds its cursor from it.
    Ogre::OverlayElement* pattern = overlays.createOverlayElement("Panel", "SdkTrays/Cursor", true);
    pattern->setParameter("metrics_mode", "pixels");
    pattern->setParameter("width", "24");
    pattern->setParameter("height", "24");
    TestInputFlags flags;
    TestScriptInfoQueue infos;
    TestCEF view(flags, infos);
    {
        TestInput input(flags);
        // Init is expected to show CursorLayer and to make Cursor from the template.
        input.Init(&m_Graphics, &view, WIDTH, HEIGHT);
        Ogre::Overlay* layer = overlays.getByName("CursorLayer");
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->isVisible());
        ASSERT_TRUE(overlays.hasOverlayElement("Cursor"));
        // The absolute position (50, 60) sets left and top; the deltas 5 and 6 play no part.
        input.OnMouseMove(5, 6, 50, 60, 0);
        Ogre::OverlayElement* cursor = overlays.getOverlayElement("Cursor");
        EXPECT_EQ(cursor->getParameter("left"), "50");
        EXPECT_EQ(cursor->getParameter("top"), "60");
    }
    // Clears overlays, then elements, then templates, so later tests find no cursor left over.
    overlays.destroyAll();
    overlays.destroyAllOverlayElements();
    overlays.destroyAllOverlayElements(true);
}

} // namespace
} // namespace ns_zarn::testplayer::test
