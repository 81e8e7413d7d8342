// The runtime build's gaming surface: gaming cameras steered frame by frame, walls
// with bodies, materials by resource, the main view's moves and turns, the firing
// trigger, animations by name and the sky box's turning.
#include "BaseGamingCamera.h"
#include "Character.h"
#include "CharacterController.h"
#include "ClockShift.h"
#include "CollisionTrigger.h"
#include "GamingCamera.h"
#include "GraphicsAnimationContainer.h"
#include "LogCapture.h"
#include "PhysicsBody.h"
#include "RenderFixture.h"
#include "SampleResourceRoot.h"
#include "ThdGamingCamera.h"

#include <memory>
#include <vector>

namespace ns_zarn::test {
namespace {

// Compares each component on its own, so a failure names the axis that is off; the default 1e-3
// absorbs rounding from the orientation maths.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Gaming : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // Undone by ResetClockShifts in TearDown, so no clock change from one test reaches the
        // next.
        FreezeSteadyClock();
        m_Resources = std::make_unique<SampleResourceRoot>();
        m_Window = m_Root.CreateRenderWindow("63", 0xFFFFFFB1, false, false);
        m_Root.InitialiseResource();
        // The main view starts at (0, 1, 4) looking down -Z; the expected positions in the first
        // two tests are worked from this start.
        m_Root.SetCameraTranform(0, Vector3(0.0f, 1.0f, 4.0f), Vector3(0.0f, 0.0f, -1.0f));
    }
    void TearDown() override { ResetClockShifts(); }

    // Frames of a sixtieth of a second each, with physics.
    void Play(float seconds)
    {
        // Each frame moves the clock by 17 ms but physics by 1/60 s, so the clock runs slightly
        // ahead: 60 frames give 1020 ms against one second of physics. The float sum decides
        // whether the last partial frame runs.
        for (float passed = 0.0f; passed < seconds; passed += 1.0f / 60.0f) {
            AdvanceSteadyClock(17);
            m_Root.StepPhysics(1.0f / 60.0f);
            m_Root.RenderOneFrame();
        }
    }

    // Returns null only when the added object is not a Character; a failed dressing is reported as
    // a test failure, but the character is still returned. Refresh comes after the body is written
    // into the resource data.
    GraphicsObject* AddCharacter()
    {
        const uint32_t resource = m_Root.CreateCharacterResource("hero");
        auto* character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 1)));
        if (character == nullptr)
            return nullptr;
        EXPECT_TRUE(SampleResourceRoot::DressInSampleBody(character->GetResourceData()));
        character->Refresh();
        return character;
    }

    std::unique_ptr<SampleResourceRoot> m_Resources;
    uint32_t m_Window = 0;
};

TEST_F(Gaming, AFreeGamingCameraStartsAtTheMainViewAndFliesAlongItsOwnAxes)
{
    GamingCamera* camera = m_Root.CreateGamingCamera();
    ASSERT_NE(camera, nullptr);
    ExpectNear(camera->GetPosition(), Vector3(0.0f, 1.0f, 4.0f));
    EXPECT_EQ(m_Root.GetCurrentGamingCamera(), nullptr) << "made, not yet in use";
    m_Root.UseCamera(camera);
    EXPECT_EQ(m_Root.GetCurrentGamingCamera(), camera);

    // z forward (where it looks: -Z here), x to the left, y up.
    camera->Move(Vector3(1.0f, 0.5f, 2.0f));
    // Forward is -Z and x is to the left, so (1, 0.5, 2) maps to a world step of (-1, 0.5, -2):
    // (0, 1, 4) becomes (-1, 1.5, 2).
    ExpectNear(camera->GetPosition(), Vector3(-1.0f, 1.5f, 2.0f));
    // Stop must leave the camera where the move put it.
    camera->Stop();
    ExpectNear(camera->GetPosition(), Vector3(-1.0f, 1.5f, 2.0f));

    // For no window the turn goes to the camera the main window looks through.
    const Vector3 before = -camera->GetOrientation().ZAxis();
    EXPECT_TRUE(m_Root.RotateCamera(100.0f, 0.0f, 0, false));
    const Vector3 after = -camera->GetOrientation().ZAxis();
    EXPECT_GT(after.x, before.x + 0.1f) << "the pointer going right turns the view right";

    // A plain game camera in use is no gaming camera.
    m_Root.UseCamera(dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(2))));
    EXPECT_EQ(m_Root.GetCurrentGamingCamera(), nullptr);
}

TEST_F(Gaming, TheMainViewMovesInItsOwnFrameWithoutAGameCamera)
{
    // Unlike the gaming camera, x is not flipped here: -10 along x goes to world x = -10, and 10
    // forward along -Z takes z from 4 to -6.
    EXPECT_TRUE(m_Root.MoveCamera(-10.0f, 0.0f, 10.0f, 0));
    ExpectNear(m_Root.GetCameraPosition(), Vector3(-10.0f, 1.0f, -6.0f));
    const Vector3 direction = m_Root.GetCameraDirection();
    EXPECT_TRUE(m_Root.RotateCamera(40.0f, 0.0f, 0, false));
    EXPECT_GT((m_Root.GetCameraDirection() - direction).Length(), 0.05f) << "no game camera: the window's turns";
}

TEST_F(Gaming, AThirdPersonCameraStandsAtItsCharacterViewsItFromBehindAndWalksIt)
{
    // Without a character there is no third-person camera.
    EXPECT_EQ(m_Root.CreateThdGamingCamera(nullptr), nullptr);
    GraphicsObject* character = AddCharacter();
    ASSERT_NE(character, nullptr);
    ThdGamingCamera* camera = m_Root.CreateThdGamingCamera(character);
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(character->GetCharacterController(), nullptr) << "made a character to walk";
    m_Root.UseCamera(camera);
    EXPECT_EQ(m_Root.GetCurrentGamingCamera(), camera);

    // Placing the camera places the character, and the camera reports the character's spot.
    camera->SetPosition(Vector3(2.0f, 0.0f, 3.0f));
    ExpectNear(character->GetPosition(), Vector3(2.0f, 0.0f, 3.0f));
    ExpectNear(camera->GetPosition(), Vector3(2.0f, 0.0f, 3.0f));
    camera->SetDirection(Vector3(1.0f, 0.0f, 0.0f));
    // A zero direction is ignored, so the +X set just before it stays.
    camera->SetDirection(Vector3::ZERO);
    ExpectNear(-camera->GetOrientation().ZAxis(), Vector3(1.0f, 0.0f, 0.0f));
    // Looking along +X, the view stands DISTANCE back along -X and HEIGHT up, with z unchanged.
    ExpectNear(camera->GetViewPosition(), Vector3(2.0f - ThdGamingCamera::DISTANCE, ThdGamingCamera::HEIGHT, 3.0f));

    // Moves walk the character where the camera looks (+X here); the camera follows.
    Play(0.2f);
    const Vector3 start = character->GetPosition();
    for (int frame = 0; frame < 30; ++frame) {
        // A forward move is given every frame for about one second; walking goes along +X because
        // the camera looks that way.
        m_Root.GetCurrentGamingCamera()->Move(Vector3(0.0f, 0.0f, 0.1f));
        Play(1.0f / 30.0f);
    }
    // Stop and a further 0.2 s let the character come to rest before the positions are compared.
    m_Root.GetCurrentGamingCamera()->Stop();
    Play(0.2f);
    EXPECT_GT(character->GetPosition().x, start.x + 1.0f);
    EXPECT_NEAR(character->GetPosition().z, start.z, 0.2f);
    ExpectNear(camera->GetPosition(), character->GetPosition());

    m_Root.GetCurrentGamingCamera()->Jump();
    Play(0.1f);
    EXPECT_TRUE(character->GetCharacterController()->IsInAir());
}

TEST_F(Gaming, AGamingEntityIsAStaticBodyAndMaterialsComeByResource)
{
    // The capture is opened before the entity is added so that its messages are seen.
    LogCapture log("Graphics");
    const uint32_t wall = m_Root.AddGamingEntity(SampleResourceRoot::BOX_MESH, true, true, true, 0x81);
    GraphicsObject* object = m_Root.GetGraphicsObject(wall);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetPhysicsBody(), nullptr);
    EXPECT_FALSE(object->GetPhysicsBody()->IsDynamic());
    // An unknown mesh resource gives id 0 and no object.
    EXPECT_EQ(m_Root.AddGamingEntity(99999, true, true, true, 0x81), 0u);
    // A mesh without a skeleton asks for none; "none" is no resource of its own.
    EXPECT_FALSE(log.Contains("is no skeleton")) << log.Text();

    EXPECT_NE(m_Root.GetMaterial(SampleResourceRoot::RED_MATERIAL), nullptr);
    EXPECT_EQ(m_Root.GetMaterial(99999), nullptr);
}

// Writes down the trigger each event is told by.
class FiringWitness : public CollisionTrigger::IListener {
public:
    // The trigger is read at the moment each event is told. OnStay records nothing, so the vector
    // holds one entry per entry into the trigger and one per leaving.
    void OnEnter(void*) override { firing.push_back(CollisionTrigger::GetFiringTrigger()); }
    void OnStay(void*) override {}
    void OnLeave(void*) override { firing.push_back(CollisionTrigger::GetFiringTrigger()); }
    std::vector<CollisionTrigger*> firing;
};

TEST_F(Gaming, TheFiringTriggerIsNamedWhileItsListenersAreTold)
{
    auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(m_Root.AddTrigger(1, 0x81)));
    ASSERT_NE(trigger, nullptr);
    // Setup is called before the size is given.
    trigger->Setup();
    trigger->SetSize(Vector3(2.0f, 2.0f, 2.0f));
    FiringWitness witness;
    trigger->AddListener(&witness);
    m_Root.LoadResourceGroup(SampleResourceRoot::BOX_GROUP);
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 0x81);
    // The box starts 10 m away, outside the 2 m trigger. Moving it to the origin and back yields
    // one enter and one leave, hence two entries.
    m_Root.SetObjectPosition(box, Vector3(10.0f, 0.0f, 0.0f));
    ASSERT_TRUE(
        m_Root.GetGraphicsObject(box)->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_BOX, 1.0f, 1));
    Play(0.1f);
    m_Root.SetObjectPosition(box, Vector3(0.0f, 0.0f, 0.0f));
    Play(0.1f);
    m_Root.SetObjectPosition(box, Vector3(10.0f, 0.0f, 0.0f));
    Play(0.1f);
    EXPECT_EQ(witness.firing, (std::vector<CollisionTrigger*>{trigger, trigger}));
    // Once the listeners have been told, no trigger is named.
    EXPECT_EQ(CollisionTrigger::GetFiringTrigger(), nullptr) << "outside the telling";
}

TEST_F(Gaming, AnimationsAreHandedOutByName)
{
    GraphicsObject* character = AddCharacter();
    ASSERT_NE(character, nullptr);
    GraphicsAnimationContainer* animations = character->GetAnimationContainer();
    ASSERT_NE(animations, nullptr);
    GraphicsAnimationCtrl* idle = animations->CreateAnimCtrl("Idle");
    ASSERT_NE(idle, nullptr);
    // Asking again by the same name returns the same controller, not a second one.
    EXPECT_EQ(animations->CreateAnimCtrl("Idle"), idle);
    EXPECT_EQ(animations->CreateAnimCtrl("idle"), nullptr) << "names are exact";
    EXPECT_TRUE(idle->Play(true));
    EXPECT_TRUE(idle->IsPlaying());
    EXPECT_TRUE(idle->Stop());
    EXPECT_FALSE(idle->IsPlaying());

    GraphicsObject* marker = m_Root.GetGraphicsObject(m_Root.AddWayPoint());
    ASSERT_NE(marker, nullptr);
    // A way point has no animation container.
    EXPECT_EQ(marker->GetAnimationContainer(), nullptr);
}

TEST_F(Gaming, TheSkyBoxTurnsWhileItsRotationIsOn)
{
    Play(0.1f);
    // Frames played before rotation is turned on leave the angle at 0.
    EXPECT_FLOAT_EQ(m_Root.GetSkyBoxAngle(), 0.0f);
    ASSERT_TRUE(m_Root.SetSkyBoxRotate(true, 1.0f));
    EXPECT_TRUE(m_Root.GetSkyBoxRotate());
    Play(1.0f);
    const float turned = m_Root.GetSkyBoxAngle();
    // With rate 1.0, one second played should turn about 1.0. The 0.1 tolerance covers the 17 ms
    // frames (60 × 17 = 1020 ms) and the rounding of the frame count.
    EXPECT_NEAR(turned, 1.0f, 0.1f);
    m_Root.SetSkyBoxRotate(false, 1.0f);
    Play(0.5f);
    // Once rotation is off, further frames must leave the angle exactly as it was.
    EXPECT_FLOAT_EQ(m_Root.GetSkyBoxAngle(), turned);
}

} // namespace
} // namespace ns_zarn::test
