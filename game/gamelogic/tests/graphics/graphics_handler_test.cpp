// The graphics handler on the real graphics root: scenes, cameras, characters,
// movement, triggers and attached effects set up through messages, read back from
// the graphics objects and the completions the logic receives.
#include "CharacterStates.h"
#include "CollisionTrigger.h"
#include "GameCamera.h"
#include "GraphicsEffect.h"
#include "GraphicsHandlerFixture.h"
#include "GraphicsMovingController.h"
#include "LogCapture.h"
#include "QueuedTextBillboard.h"
#include "TextCount.h"
#include "TimelineListeners.h"

namespace ns_zarn::test {
namespace {

// The default tolerance for positions and axes read back from graphics objects.
constexpr float NEAR = 1e-3f;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = NEAR)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GraphicsHandler : public GraphicsHandlerFixture {
protected:
    // A camera entity (message 13); answers its object.
    IObject& AddCameraEntity(const Vector3& position)
    {
        IObject& entity = NewObject();
        entity.AddProperty(Prop(4010), 7u);
        entity.AddProperty(Prop(2012), position);
        entity.AddProperty(Prop(4007), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
        Send(13, static_cast<int32_t>(entity.GetId()));
        return entity;
    }
    // A dynamic_cast result of null means the entity's graphics object is missing or is no
    // GameCamera.
    GameCamera* CameraOf(const IObject& entity)
    {
        return dynamic_cast<GameCamera*>(m_Root->GetGraphicsObject(m_Logic->scene.objectGraphicsTable[entity.GetId()]));
    }
    // A descriptor for a move (message 132) of a target towards a point.
    IObject& MoveDescriptor(uint32_t target, const Vector3& destination)
    {
        // 200142 names the object to move and 200151 the point to move it to.
        IObject& descriptor = NewObject();
        descriptor.AddProperty(Prop(200142), target);
        descriptor.AddProperty(Prop(200151), destination);
        return descriptor;
    }
    // The player character of message 14.
    Character* AddPlayer()
    {
        // A fresh, empty scene object is sent with message 14, and the player's object id goes in
        // the info text. The result is null if the logic made no Character.
        IObject& player = MakePlayerObject();
        IObject& scene = NewObject();
        Send(14, static_cast<int32_t>(scene.GetId()), std::to_string(player.GetId()));
        return dynamic_cast<Character*>(m_Logic->playerGraphics);
    }
};

// The info "-1" is the one every scene message in these tests uses. The scene's vector gives the
// red, green and blue parts, and alpha is expected to be 1.
TEST_F(GraphicsHandler, SkyWithoutABoxStillSetsTheAmbientColour)
{
    IObject& scene = NewObject();
    scene.AddProperty(Prop(2013), Vector3(0.25f, 0.5f, 0.75f));
    Send(12, static_cast<int32_t>(scene.GetId()), "-1");
    const Color ambient = m_Root->GetAmbientColor();
    EXPECT_FLOAT_EQ(ambient.r, 0.25f);
    EXPECT_FLOAT_EQ(ambient.g, 0.5f);
    EXPECT_FLOAT_EQ(ambient.b, 0.75f);
    EXPECT_FLOAT_EQ(ambient.a, 1.0f);
}

// With no 4505, the entity is expected to become a plain camera with fov 60, near 1, far 10000 and
// projection type 1. It gets one camera listener, keyed by its graphics id.
TEST_F(GraphicsHandler, ACameraWithoutItsTypeIsAPlainCameraWithTheDefaultLens)
{
    IObject& entity = AddCameraEntity(Vector3(1, 2, 3));
    GameCamera* camera = CameraOf(entity);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraType(), GameCamera::GAME_CAMERA_PLAIN);
    EXPECT_FLOAT_EQ(camera->GetFov(), 60.0f);
    EXPECT_FLOAT_EQ(camera->GetNearClipDistance(), 1.0f);
    EXPECT_FLOAT_EQ(camera->GetFarClipDistance(), 10000.0f);
    EXPECT_EQ(camera->GetProjectionType(), 1);
    ExpectNear(camera->GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(m_Logic->scene.cameraListenerTable.count(camera->GetId()), 1u);

    // Message 16 sets the root's current camera and records the entity's object id in the logic.
    Send(16, static_cast<int32_t>(entity.GetId()));
    EXPECT_EQ(m_Root->GetCurrentGameCamera(), camera);
    EXPECT_EQ(m_Logic->cameraObjectId, entity.GetId());

    // With 4505 set to 3 and no position, no graphics object is made, so the table has no entry
    // for the entity.
    IObject& tracking = NewObject();
    tracking.AddProperty(Prop(4010), 7u);
    tracking.AddProperty(Prop(4505), 3u);
    Send(13, static_cast<int32_t>(tracking.GetId()));
    EXPECT_EQ(m_Logic->scene.objectGraphicsTable.count(tracking.GetId()), 0u) << "type 3 is no game camera";
}

// The move turns the box from +Z to face +X whatever the stop distance; with a stop
// at least the distance it stays where it is; a move to its own place keeps its turn.
TEST_F(GraphicsHandler, AStraightMoveTurnsAndStopsShort)
{
    // A worked case: from the origin to (10, 0, 0), a stop of 4 ends at 10 - 4 = 6. A stop of 20
    // is at least the distance of 10, so the box stays at the origin but still turns to +X.
    struct Case {
        const char* what;
        Vector3 destination;
        float stop;
        Vector3 end;
        Vector3 facing;
    } cases[] = {
        {"full move", Vector3(10, 0, 0), -1.0f, Vector3(10, 0, 0), Vector3::UNIT_X},
        {"stops short", Vector3(10, 0, 0), 4.0f, Vector3(6, 0, 0), Vector3::UNIT_X},
        {"stop beyond the distance", Vector3(10, 0, 0), 20.0f, Vector3::ZERO, Vector3::UNIT_X},
        {"no distance", Vector3::ZERO, -1.0f, Vector3::ZERO, Vector3::UNIT_Z},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case adds a new box at the origin; the boxes from earlier cases stay in the scene.
        const uint32_t box = AddBox(Vector3::ZERO);
        IObject& descriptor = MoveDescriptor(box, test.destination);
        // A stop of -1 in the table means no 200149 property is added at all.
        if (test.stop >= 0.0f)
            descriptor.AddProperty(Prop(200149), test.stop);
        descriptor.AddProperty(Prop(200150), 0.5f);
        const uint32_t descriptorId = descriptor.GetId();
        // The descriptor is destroyed once the message is handled, even though a callback with id
        // 7 was asked for.
        Send(132, static_cast<int32_t>(descriptorId), "", 7, true);
        EXPECT_FALSE(Exists(descriptorId));
        // One second of frames is expected to be enough for every case to finish its move.
        Play(1.0f);
        GraphicsObject* object = m_Root->GetGraphicsObject(box);
        ExpectNear(object->GetPosition(), test.end);
        ExpectNear(object->GetOrientation().ZAxis(), test.facing);
        EXPECT_TRUE(TakeCompletions().empty()) << "only characters have movement listeners to answer";
    }
}

// Placing turns the box to face another object; facing its own place keeps its turn.
TEST_F(GraphicsHandler, PlacingTurnsToFaceAnObjectAndTakesTheGivenPose)
{
    // The first placement faces the box itself and leaves its turn unchanged. The second faces the
    // other box, which is 5 units along -X, so the box's Z axis ends along -X.
    const uint32_t box = AddBox(Vector3::ZERO);
    const uint32_t other = AddBox(Vector3(-5, 0, 0));
    for (uint32_t face : {box, other}) {
        IObject& descriptor = NewObject();
        descriptor.AddProperty(Prop(200142), box);
        descriptor.AddProperty(Prop(200189), face);
        Send(133, static_cast<int32_t>(descriptor.GetId()));
    }
    ExpectNear(m_Root->GetGraphicsObject(box)->GetOrientation().ZAxis(), Vector3::NEGATIVE_UNIT_X);
    // Facing itself again, this time with a position, moves the box to (1, 2, 3) and keeps the -X
    // turn.
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), box);
    descriptor.AddProperty(Prop(200189), box);
    descriptor.AddProperty(Prop(200151), Vector3(1, 2, 3));
    Send(133, static_cast<int32_t>(descriptor.GetId()));
    ExpectNear(m_Root->GetGraphicsObject(box)->GetOrientation().ZAxis(), Vector3::NEGATIVE_UNIT_X);
    ExpectNear(m_Root->GetGraphicsObject(box)->GetPosition(), Vector3(1, 2, 3));
}

TEST_F(GraphicsHandler, ALoopingPathOfThreeWayPointsHasFourKeyFrames)
{
    const uint32_t box = AddBox(Vector3::ZERO);
    // The path is (0,0,0) to (4,0,0), then to (4,0,3), then back to the origin. Those legs are 4,
    // 3 and sqrt(16 + 9) = 5 units, 12 in all, and the return adds a fourth key frame.
    IObject& group = MakeWayPointGroup({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 3)});
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), box);
    descriptor.AddProperty(Prop(200188), group.GetId());
    descriptor.AddProperty(Prop(200145), 1);
    descriptor.AddProperty(Prop(200154), 1.0f);
    Send(132, static_cast<int32_t>(descriptor.GetId()));
    GraphicsMovingController* mover = m_Root->GetGraphicsObject(box)->GetMovingController();
    const std::vector<GraphicsKeyFrame>& frames = mover->GetKeyFrames();
    ASSERT_EQ(frames.size(), 4u);
    ExpectNear(frames.back().position, frames.front().position);
    EXPECT_EQ(mover->GetLoopMode(), GraphicsTimeline::LOOP_MODE_LOOP);
    EXPECT_NEAR(mover->GetLength(), 12.0f, NEAR) << "4 + 3 + 5 units at one unit a second";

    // Pause and resume use the box's graphics id directly, not a descriptor.
    Send(156, static_cast<int32_t>(box));
    EXPECT_TRUE(mover->IsPaused());
    Send(155, static_cast<int32_t>(box));
    EXPECT_FALSE(mover->IsPaused());
}

// Without 200150, the camera only turns and never answers, even though a callback was asked for.
// With 200150 set to 0.5, it moves all the way and answers with id 10.
TEST_F(GraphicsHandler, ACameraMoveWithoutTimeTurnsAtOnceAndNeverAnswers)
{
    IObject& entity = AddCameraEntity(Vector3::ZERO);
    GameCamera* camera = CameraOf(entity);
    ASSERT_NE(camera, nullptr);
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), entity.GetId());
    descriptor.AddProperty(Prop(200151), Vector3(10, 0, 0));
    Send(160, static_cast<int32_t>(descriptor.GetId()), "", 9, true);
    // The camera looks along its negative Z axis: towards +X.
    ExpectNear(-camera->GetOrientation().ZAxis(), Vector3::UNIT_X);
    Play(0.5f);
    // Half a second later the untimed move has still not moved the camera.
    ExpectNear(camera->GetPosition(), Vector3::ZERO);
    EXPECT_TRUE(TakeCompletions().empty());

    IObject& timed = NewObject();
    timed.AddProperty(Prop(200142), entity.GetId());
    timed.AddProperty(Prop(200151), Vector3(10, 0, 0));
    timed.AddProperty(Prop(200150), 0.5f);
    Send(160, static_cast<int32_t>(timed.GetId()), "", 10, true);
    Play(1.0f);
    ExpectNear(camera->GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(TakeCompletions(),
              (std::vector<std::pair<int32_t, int32_t>>{{10, static_cast<int32_t>(camera->GetId())}}));
}

// The path is 3 units along X, then 4 along Z: 7 units at 7 a second, so it takes one second. The
// move is finished well within the 1.5 s of play, and it answers with id 21.
TEST_F(GraphicsHandler, APlayerWalksItsWayPointsWithItsWalkAnimationAndAnswers)
{
    Character* player = AddPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetAnimationController().GetCurrentAnimation(), "Idle");
    EXPECT_EQ(m_Logic->playerAnimations.walkAnimation, "Wave");
    EXPECT_NE(player->GetCharacterController(), nullptr);
    // The player is expected to get two animation listeners when it is made.
    EXPECT_EQ(m_Logic->scene.animationListenerTable[player->GetId()].size(), 2u);

    IObject& group = MakeWayPointGroup({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 4)});
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), player->GetId());
    descriptor.AddProperty(Prop(200188), group.GetId());
    descriptor.AddProperty(Prop(200136), "Wave");
    descriptor.AddProperty(Prop(200154), 7.0f);
    Send(132, static_cast<int32_t>(descriptor.GetId()), "", 21, true);
    // The walk animation named in the descriptor starts as soon as the move is handled.
    EXPECT_EQ(player->GetAnimationController().GetCurrentAnimation(), "Wave");
    Play(0.5f);
    EXPECT_TRUE(player->GetAnimationController().IsPlaying("Wave"));
    Play(1.0f);
    ExpectNear(player->GetPosition(), Vector3(3, 0, 4));
    EXPECT_EQ(TakeCompletions(),
              (std::vector<std::pair<int32_t, int32_t>>{{21, static_cast<int32_t>(player->GetId())}}));
}

// With 200145 set to 0, Wave plays once. Five seconds later it is no longer playing, and
// completion 31 names the player.
TEST_F(GraphicsHandler, AnAnimationRequestArmsItsListener)
{
    Character* player = AddPlayer();
    ASSERT_NE(player, nullptr);
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), player->GetId());
    descriptor.AddProperty(Prop(200136), "Wave");
    descriptor.AddProperty(Prop(200145), 0);
    Send(131, static_cast<int32_t>(descriptor.GetId()), "", 31, true);
    EXPECT_TRUE(player->GetAnimationController().IsPlaying("Wave"));
    Play(5.0f);
    EXPECT_FALSE(player->GetAnimationController().IsPlaying("Wave")) << "loop mode 0 plays once";
    EXPECT_EQ(TakeCompletions(),
              (std::vector<std::pair<int32_t, int32_t>>{{31, static_cast<int32_t>(player->GetId())}}));
}

TEST_F(GraphicsHandler, AnAttachedEffectIsReusedForItsTargetAndDesign)
{
    const uint32_t resource = m_Root->Create2DEffect("spark");
    // The sixth number text is not a number, yet the design is still accepted.
    IObject& design = NewBoardEffectDesign(resource, {"0", "0", "1", "1", "2", "not a number"});
    const uint32_t target = AddBox(Vector3(1, 2, 3));
    // Every call sends the same target and design; only 200198 changes between calls.
    auto attach = [&](int32_t heightMode) {
        IObject& descriptor = NewObject();
        descriptor.AddProperty(Prop(200142), design.GetId());
        descriptor.AddProperty(Prop(200148), target);
        descriptor.AddProperty(Prop(200149), 0.5f);
        descriptor.AddProperty(Prop(200198), heightMode);
        const uint32_t descriptorId = descriptor.GetId();
        Send(134, static_cast<int32_t>(descriptorId));
        EXPECT_FALSE(Exists(descriptorId));
    };
    attach(0);
    ASSERT_EQ(m_Logic->scene.attachedEffects.size(), 1u);
    // The record is copied, so the checks after the second attach compare against the first
    // effect.
    const AttachedEffectRecord record = m_Logic->scene.attachedEffects.front();
    EXPECT_EQ(record.targetGraphicsId, target);
    EXPECT_EQ(record.effect, m_Root->GetGraphicsObject(record.effectGraphicsId));
    EXPECT_EQ(record.effect->GetType(), OBJECT_TYPE_BOARD_EFFECT);
    // With height mode 0, the effect sits 0.5 (its 200149) above the target at y 2, so at y 2.5.
    // With mode 3 it is expected at y 0.
    ExpectNear(record.effect->GetPosition(), Vector3(1, 2.5f, 3));
    attach(3);
    EXPECT_EQ(m_Logic->scene.attachedEffects.size(), 1u) << "the effect of the same target and design is reused";
    // The copied pointer still shows the new position, so the first effect was moved, not
    // replaced.
    ExpectNear(record.effect->GetPosition(), Vector3(1, 0, 3));

    // Without a target every request makes a new effect, and keeps no record.
    for (int round = 0; round < 2; ++round) {
        IObject& placed = NewObject();
        placed.AddProperty(Prop(200142), design.GetId());
        // An effect placed without a target takes its position and orientation from 200151 and
        // 200152.
        placed.AddProperty(Prop(200151), Vector3(5, 0, 5));
        placed.AddProperty(Prop(200152), Vector4(0, 0, 0, 1));
        Send(134, static_cast<int32_t>(placed.GetId()));
    }
    EXPECT_EQ(m_Logic->scene.attachedEffects.size(), 1u);
}

// An effect started at a place plays its effect time once and is let go at its end,
// however many a script starts; an effect of a target stays for the target's next
// request.
TEST_F(GraphicsHandler, EffectsStartedAtAPlaceAreLetGoOnceTheyHavePlayed)
{
    // The effect's resource holds no time of its own: it plays for a second.
    const uint32_t resource = m_Root->Create2DEffect("burst");
    IObject& design = NewBoardEffectDesign(resource, {"0", "0", "1", "1", "2", "1"});
    IObject& onTarget = NewObject();
    onTarget.AddProperty(Prop(200142), design.GetId());
    onTarget.AddProperty(Prop(200148), AddBox(Vector3(1, 0, 1)));
    Send(134, static_cast<int32_t>(onTarget.GetId()));
    ASSERT_EQ(m_Logic->scene.attachedEffects.size(), 1u);
    // The graphics id of the target's effect, checked after the placed effects have been let go.
    const uint32_t targetsEffect = m_Logic->scene.attachedEffects.front().effectGraphicsId;

    // Graphics ids are handed out in order: the placed effects lie between two boxes.
    const uint32_t before = AddBox(Vector3::ZERO);
    constexpr uint32_t PLACED = 40;
    for (uint32_t round = 0; round < PLACED; ++round) {
        IObject& placed = NewObject();
        placed.AddProperty(Prop(200142), design.GetId());
        placed.AddProperty(Prop(200151), Vector3(float(round), 0, 5));
        placed.AddProperty(Prop(200152), Vector4(0, 0, 0, 1));
        Send(134, static_cast<int32_t>(placed.GetId()));
    }
    const uint32_t after = AddBox(Vector3::ZERO);
    // This counts the graphics effects with ids strictly between before and after, which holds
    // only the 40 placed effects.
    const auto effectsHeld = [&] {
        uint32_t held = 0;
        for (uint32_t id = before + 1; id < after; ++id)
            if (dynamic_cast<GraphicsEffect*>(m_Root->GetGraphicsObject(id)) != nullptr)
                ++held;
        return held;
    };
    EXPECT_EQ(effectsHeld(), PLACED);
    Play(0.5f);
    EXPECT_EQ(effectsHeld(), PLACED) << "half way through their time they still play";
    // 0.5 + 0.6 = 1.1 s of play, past the one second the effects play for.
    Play(0.6f);
    EXPECT_EQ(effectsHeld(), 0u) << "played to their end, they are let go";
    EXPECT_NE(m_Root->GetGraphicsObject(targetsEffect), nullptr) << "the target's effect stays";
    EXPECT_EQ(m_Logic->scene.attachedEffects.size(), 1u);
}

// An attach request whose design is no 2D effect, or names no object, attaches
// nothing, destroys its descriptor and says why once, however often it comes.
TEST_F(GraphicsHandler, AnAttachOfADesignThatIsNoEffectIsSaidOnce)
{
    // Captures the logic's log, so the test can count how often each reason is reported.
    LogCapture log("VeltaneGameLogic");
    IObject& mesh = NewObject();
    // The logged text reports this 5206 value of 3 as the design's kind.
    mesh.AddProperty(Prop(5205), SampleResourceRoot::BOX_MESH);
    mesh.AddProperty(Prop(5206), 3u);
    const uint32_t missing = 7654321;
    const uint32_t target = AddBox(Vector3::ZERO);
    // 20 rounds of both designs make 40 requests; each must destroy its descriptor, and each
    // reason must be logged exactly once.
    for (int round = 0; round < 20; ++round)
        for (uint32_t designId : {mesh.GetId(), missing}) {
            IObject& descriptor = NewObject();
            descriptor.AddProperty(Prop(200142), designId);
            descriptor.AddProperty(Prop(200148), target);
            const uint32_t descriptorId = descriptor.GetId();
            Send(134, static_cast<int32_t>(descriptorId));
            EXPECT_FALSE(Exists(descriptorId));
        }
    EXPECT_TRUE(m_Logic->scene.attachedEffects.empty());
    const std::string text = log.Text();
    // CountOf counts how often each full sentence appears in the captured text.
    EXPECT_EQ(CountOf(text, "The effect design " + std::to_string(mesh.GetId()) +
                                " is of kind 3, no 2D effect: an attach request for it attaches nothing"),
              1u)
        << text;
    EXPECT_EQ(CountOf(text, "The effect design " + std::to_string(missing) +
                                " names no object: an attach request for it attaches nothing"),
              1u)
        << text;
}

// The pixel region is divided by the 64 x 32 texture: an offset of 16 / 64 = 0.25 and 8 / 32 =
// 0.25, an extent of 32 / 64 = 0.5 and 16 / 32 = 0.5.
TEST_F(GraphicsHandler, AnEffectsOffsetAndExtentArePixelsOfItsTexture)
{
    // An effect resource with the 64 x 32 picture; its design asks for the region of
    // pixels (16, 8) to (48, 24).
    const uint32_t resource = m_Root->Create2DEffect("window");
    // A temporary effect gives the resource the picture and saves it, and is then removed.
    const uint32_t maker = m_Root->AddBoardShapeEffect(resource, 1, 1, 0, 0, 1, 1, 0x81, 0);
    auto* made = dynamic_cast<GraphicsEffect*>(m_Root->GetGraphicsObject(maker));
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->SetTexture(PICTURE));
    ASSERT_TRUE(made->SaveResource());
    m_Root->RemoveObject(maker);
    const IObject& design = NewBoardEffectDesign(resource, {"16", "8", "32", "16", "2", "1"});
    IObject& descriptor = NewObject();
    descriptor.AddProperty(Prop(200142), design.GetId());
    descriptor.AddProperty(Prop(200148), AddBox(Vector3(0, 0, 0)));
    Send(134, static_cast<int32_t>(descriptor.GetId()));

    ASSERT_EQ(m_Logic->scene.attachedEffects.size(), 1u);
    const GraphicsEffect* effect = dynamic_cast<GraphicsEffect*>(m_Logic->scene.attachedEffects.front().effect);
    ASSERT_NE(effect, nullptr);
    float u = 0, v = 0;
    effect->GetTextureOffset(u, v);
    EXPECT_FLOAT_EQ(u, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    effect->GetTextureExtent(u, v);
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(GraphicsHandler, ATriggerHearsABodyEnterOnceAndLeaveOnce)
{
    // The world object's position and 4605 size shape the trigger. The holder names the world
    // object through 200066, and message 144 takes the holder's id as its info text.
    IObject& world = NewObject();
    world.AddProperty(Prop(2012), Vector3(0, 0, 0));
    world.AddProperty(Prop(4605), Vector3(2, 2, 2));
    IObject& holder = NewObject();
    holder.AddProperty(Prop(200066), world.GetId());
    Send(144, 0, std::to_string(holder.GetId()));
    auto* trigger =
        dynamic_cast<CollisionTrigger*>(m_Root->GetGraphicsObject(m_Logic->scene.objectGraphicsTable[world.GetId()]));
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsSetUp());
    EXPECT_EQ(trigger->GetAttachedObject(), &world);
    EXPECT_FALSE(holder.HaveProperty(200190u)) << "no connected object: the holder is left alone";

    const uint32_t box = AddBox(Vector3(10, 0, 0));
    // A moving body: static ones do not set triggers off.
    ASSERT_TRUE(
        m_Root->GetGraphicsObject(box)->CreatePhysicsBody(m_Root->GetDynamicsWorld(), PHYSICS_SHAPE_BOX, 1.0f, 1));
    // Physics is stepped in every frame, so the trigger sees the box move in to the origin and
    // then back out to x 10.
    Play(0.1f, true);
    m_Root->SetObjectPosition(box, Vector3(0, 0, 0));
    Play(0.2f, true);
    m_Root->SetObjectPosition(box, Vector3(10, 0, 0));
    Play(0.2f, true);
    // The trigger events are read from scriptMessages directly, because TakeCompletions keeps only
    // completions.
    m_Center.ProcessMsg(0);
    std::vector<std::pair<int32_t, std::string>> events;
    for (const GAME_MSG& message : m_Logic->scriptMessages)
        if (message.type == GAME_MSG_TRIGGER_ENTER || message.type == GAME_MSG_TRIGGER_LEAVE)
            events.emplace_back(message.type, message.info);
    const std::string boxId = std::to_string(box);
    // Each event's info text carries the graphics id of the box.
    EXPECT_EQ(events, (std::vector<std::pair<int32_t, std::string>>{{GAME_MSG_TRIGGER_ENTER, boxId},
                                                                    {GAME_MSG_TRIGGER_LEAVE, boxId}}));
}

TEST_F(GraphicsHandler, ASpawnedCharacterGetsItsCaptionIconsAndWatchersAndAnswersWithItsId)
{
    IObject& spawn = NewObject();
    // The spawn descriptor gives the resource, position (200134) and orientation (200135).
    // Completion 41 carries the new character's graphics id as its objId.
    spawn.AddProperty(Prop(200118), MakeCharacterResource());
    spawn.AddProperty(Prop(200134), Vector3(2, 0, 1));
    spawn.AddProperty(Prop(200135), Vector4(0, 0, 0, 1));
    const uint32_t spawnId = spawn.GetId();
    Send(129, static_cast<int32_t>(spawnId), "", 41, true);
    EXPECT_FALSE(Exists(spawnId));
    const auto completions = TakeCompletions();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].first, 41);
    auto* character = dynamic_cast<Character*>(m_Root->GetGraphicsObject(static_cast<uint32_t>(completions[0].second)));
    ASSERT_NE(character, nullptr);
    ExpectNear(character->GetPosition(), Vector3(2, 0, 1));
    EXPECT_EQ(character->GetQueryFlags() & GraphicsObject::SCENE_QUERY_PICK, 0u) << "without a template: not picked";
    EXPECT_EQ(m_Logic->scene.movementListenerTable.count(character->GetId()), 1u);
    ASSERT_EQ(m_Logic->scene.captionTable.count(character->GetId()), 1u);
    // Spawned characters are expected to get state icons of size 0.3, set 1.2 above the character.
    EXPECT_FLOAT_EQ(character->GetCharacterStates()->GetSize(), 0.3f);
    ExpectNear(character->GetCharacterStates()->GetOffset(), Vector3(0, 1.2f, 0));

    // Floating texts: the caption above the character, red once a text is critical.
    IObject& texts = NewObject();
    // The two lists pair up by index: "12" is normal and "30" is critical.
    texts.AddProperty(Prop(200140), std::vector<std::string>{"12", "30"});
    texts.AddProperty(Prop(200141), std::vector<std::string>{"normal", "critical"});
    texts.AddProperty(Prop(200142), character->GetId());
    Send(123, static_cast<int32_t>(texts.GetId()));
    auto* caption =
        dynamic_cast<QueuedTextBillboard*>(m_Root->GetGraphicsObject(m_Logic->scene.captionTable[character->GetId()]));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsShowing());
    // The first text is shown and the second waits in the queue. The caption sits 2 above the
    // character, which is at (2, 0, 1).
    EXPECT_EQ(caption->GetShownText(), "12");
    EXPECT_EQ(caption->GetShownColor(), Vector4(1, 0, 0, 1)) << "a critical text turns the whole queue red";
    EXPECT_EQ(caption->GetDefaultColor(), Vector4(1, 1, 0, 1));
    EXPECT_EQ(caption->GetQueuedCount(), 1u);
    ExpectNear(caption->GetPosition(), Vector3(2, 2, 1));

    // State icons: two states show icons 0 and 1 and hide the rest.
    IObject& first = NewObject();
    IObject& second = NewObject();
    IObject& holder = NewObject();
    holder.AddProperty(Prop(200121), character->GetId());
    holder.AddProperty(Prop(200030), std::vector<unsigned int>{first.GetId(), second.GetId()});
    // Icon 4 is shown first, so the test can prove that message 177 hides icons beyond the listed
    // states.
    character->GetCharacterStates()->SetStateVisible(4, true);
    Send(177, static_cast<int32_t>(holder.GetId()));
    // Only icons 0 and 1 are visible, one for each listed state object.
    for (uint32_t index = 0; index < CharacterStates::STATE_COUNT; ++index)
        EXPECT_EQ(character->GetCharacterStates()->GetStateVisible(index), index < 2) << index;
}

TEST_F(GraphicsHandler, MarksAndVisibilityFollowTheirExactWords)
{
    Character* player = AddPlayer();
    ASSERT_NE(player, nullptr);
    const int32_t id = static_cast<int32_t>(player->GetId());
    Send(106, id);
    EXPECT_TRUE(player->GetGraphicsActive());
    // Message 122 is expected to select only with the exact lowercase "true".
    Send(122, id, "TRUE");
    EXPECT_FALSE(player->GetGraphicsSelect()) << "only the exact word selects";
    Send(122, id, "true");
    EXPECT_TRUE(player->GetGraphicsSelect());
    IObject& list = NewObject();
    // The list also holds 0 and an unknown id, which must not stop the player getting its cursor
    // mark.
    list.AddProperty(Prop(200139), std::vector<unsigned int>{player->GetId(), 0u, 4242u});
    Send(120, static_cast<int32_t>(list.GetId()));
    EXPECT_TRUE(player->GetGraphicsCursor());
    Send(183, id, "false");
    EXPECT_FALSE(player->GetVisiable());
    // Showing the player again is expected to clear its active, cursor and select marks.
    Send(183, id, "true");
    EXPECT_TRUE(player->GetVisiable());
    EXPECT_FALSE(player->GetGraphicsActive());
    EXPECT_FALSE(player->GetGraphicsCursor());
    EXPECT_FALSE(player->GetGraphicsSelect());
}

TEST_F(GraphicsHandler, ATriggerConnectsTheObjectItsWorldObjectNames)
{
    IObject& camera = AddCameraEntity(Vector3::ZERO);
    IObject& world = NewObject();
    world.AddProperty(Prop(2012), Vector3(0, 0, 0));
    world.AddProperty(Prop(4605), Vector3(1, 1, 1));
    // 4603 names the camera entity. The trigger is expected to connect its camera graphics object
    // and to write the camera's object id into the holder's 200190.
    world.AddProperty(Prop(4603), camera.GetId());
    IObject& holder = NewObject();
    holder.AddProperty(Prop(200066), world.GetId());
    Send(144, 0, std::to_string(holder.GetId()));
    auto* trigger =
        dynamic_cast<CollisionTrigger*>(m_Root->GetGraphicsObject(m_Logic->scene.objectGraphicsTable[world.GetId()]));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetConnectedObj(), CameraOf(camera));
    ASSERT_TRUE(holder.HaveProperty(200190u));
    EXPECT_EQ(holder[200190u].AsUint32(), camera.GetId());
}

TEST_F(GraphicsHandler, CleaningTheSceneEmptiesTheTablesAfterTheScene)
{
    IObject& camera = AddCameraEntity(Vector3::ZERO);
    Send(16, static_cast<int32_t>(camera.GetId()));
    Character* player = AddPlayer();
    ASSERT_NE(player, nullptr);
    const uint32_t playerId = player->GetId();
    // Message 6 removes the player and the current camera and empties every table checked below.
    Send(6);
    EXPECT_EQ(m_Root->GetGraphicsObject(playerId), nullptr);
    EXPECT_EQ(m_Root->GetCurrentGameCamera(), nullptr);
    EXPECT_EQ(m_Logic->playerGraphics, nullptr);
    EXPECT_TRUE(m_Logic->scene.objectGraphicsTable.empty());
    EXPECT_TRUE(m_Logic->scene.movementListenerTable.empty());
    EXPECT_TRUE(m_Logic->scene.cameraListenerTable.empty());
    EXPECT_TRUE(m_Logic->scene.animationListenerTable.empty());
    Play(0.1f); // no timeline is left to call a deleted listener
}

// Requests naming nothing change nothing, destroy their descriptors and answer
// the callbacks that the requests asked for.
TEST_F(GraphicsHandler, RequestsForMissingThingsAreSkipped)
{
    const int32_t missing = 987654;
    // Each of these message types is sent with the missing id as both objId and info text, and
    // with a callback asked for. None may answer.
    for (int32_t type : {11,  12,  13,  14,  15,  16,  106, 107, 119, 120, 122, 123,
                         133, 134, 144, 145, 154, 155, 156, 158, 160, 177, 179, 183})
        Send(type, missing, std::to_string(missing), 1, true);
    EXPECT_TRUE(TakeCompletions().empty());

    // 131 and 132 name the graphics id 4242, which nothing has. They still destroy their
    // descriptors and answer, each with its own type as id and 4242 as objId.
    for (int32_t type : {131, 132}) {
        IObject& descriptor = NewObject();
        descriptor.AddProperty(Prop(200142), 4242u);
        const uint32_t descriptorId = descriptor.GetId();
        Send(type, static_cast<int32_t>(descriptorId), "", type, true);
        EXPECT_FALSE(Exists(descriptorId));
    }
    // A spawn whose descriptor is missing answers with objId 0.
    Send(129, missing, "", 129, true);
    // The completions arrive in the order the requests were sent.
    EXPECT_EQ(TakeCompletions(), (std::vector<std::pair<int32_t, int32_t>>{{131, 4242}, {132, 4242}, {129, 0}}));
    // Frames must still run after all the skipped requests.
    Play(0.1f);
}

} // namespace
} // namespace ns_zarn::test
