// The runtime build's game surface: timelines and their listeners, paths, game
// cameras with their shake, the dynamics world with bodies, the canvas over the
// frame and screen places of objects.
#include "CameraShake.h"
#include "DynamicsWorld.h"
#include "GameCamera.h"
#include "GraphicsLog.h"
#include "GraphicsMovingController.h"
#include "LogCapture.h"
#include "PhysicsBody.h"
#include "RenderFixture.h"
#include "TextCount.h"

#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// Writes down what a timeline tells, as "play", "update" and "stop".
class RecordingListener : public GraphicsTimeline::IListener {
public:
    // Arguments are ignored; only the order of the calls is kept.
    void OnPlay(float) override { heard.push_back("play"); }
    void OnStop(float) override { heard.push_back("stop"); }
    void OnUpdate(float) override { heard.push_back("update"); }
    std::vector<std::string> heard;
};

TEST(GameTimeline, PlaysLoopsPausesAndTellsItsListenersOnce)
{
    // Duration 2 and three steps of 0.833333 make 2.5 seconds: played once, the timeline stops at
    // 2 after three updates; looped, it wraps to 0.5; paused straight after Play, it stays at 0
    // and hears no update, yet still reports playing.
    struct Case {
        const char* what;
        int loopMode;
        bool pauseFirst;
        float time;
        bool playing;
        std::vector<std::string> heard;
    } cases[] = {
        {"once runs to its end",
         GraphicsTimeline::LOOP_MODE_ONCE,
         false,
         2.0f,
         false,
         {"play", "update", "update", "update", "stop"}},
        {"a loop wraps round",
         GraphicsTimeline::LOOP_MODE_LOOP,
         false,
         0.5f,
         true,
         {"play", "update", "update", "update"}},
        {"a paused one holds", GraphicsTimeline::LOOP_MODE_ONCE, true, 0.0f, true, {"play"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GraphicsTimeline timeline(2.0f, test.loopMode);
        RecordingListener listener;
        timeline.AddListener(&listener);
        // The same listener is added twice and must still hear each event once.
        timeline.AddListener(&listener);
        timeline.Play();
        if (test.pauseFirst)
            timeline.Pause();
        for (int step = 0; step < 3; ++step)
            timeline.Update(0.833333f);
        EXPECT_NEAR(timeline.GetLastTime(), test.time, 1e-3f);
        EXPECT_EQ(timeline.IsPlaying(), test.playing);
        EXPECT_EQ(listener.heard, test.heard);
    }
    GraphicsTimeline timeline;
    // Loop mode 2 is refused and a default timeline stays in LOOP_MODE_ONCE.
    EXPECT_FALSE(timeline.SetLoopMode(2));
    EXPECT_EQ(timeline.GetLoopMode(), GraphicsTimeline::LOOP_MODE_ONCE);
}

// A script that asks for a loop mode there is none of in every frame writes the
// refusal once for each mode.
TEST(GameTimeline, ARefusedLoopModeIsLoggedOnceForEachMode)
{
    LogCapture log(GRAPHICS_LOGGER);
    GraphicsTimeline timeline(1.0f, GraphicsTimeline::LOOP_MODE_LOOP);
    // 600 frames of two refused modes make 1200 refusals, yet each mode must appear in the log
    // exactly once, and the mode set before stays.
    for (int frame = 0; frame < 600; ++frame)
        for (int mode : {7702, -7702})
            EXPECT_FALSE(timeline.SetLoopMode(mode));
    EXPECT_EQ(timeline.GetLoopMode(), GraphicsTimeline::LOOP_MODE_LOOP);
    const std::string text = log.Text();
    for (const char* line : {"Loop mode 7702 is refused", "Loop mode -7702 is refused"})
        EXPECT_EQ(CountOf(text, line), 1u) << line << "\n" << text;
}

class GameSurface : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // The window is created before InitialiseResource, and every test here starts with both.
        m_Window = m_Root.CreateRenderWindow("61", 0xFFFFFFB1, false, false);
        m_Root.InitialiseResource();
    }
    uint32_t m_Window = 0;
};

// With the speed flag the key frames are reached in proportion to their distances;
// without it at even steps; an empty path stops the movement where it is.
TEST_F(GameSurface, PathsReachTheirKeyFramesByDistanceOrByEvenSteps)
{
    // A way point serves as a plain movable object with its own moving controller.
    GraphicsObject* marker = m_Root.GetGraphicsObject(m_Root.AddWayPoint());
    ASSERT_NE(marker, nullptr);
    GraphicsMovingController& mover = *marker->GetMovingController();
    // Segments of 1 and 3 make a 4-unit path, run over 4 seconds below.
    const std::vector<GraphicsKeyFrame> path = {
        {Vector3(0, 0, 0), Quaternion()}, {Vector3(1, 0, 0), Quaternion()}, {Vector3(4, 0, 0), Quaternion()}};
    mover.StartPath(path, 4.0f, true);
    mover.Update(1.0f);
    // By distance, 1 second covers 1 of 4 units, reaching the second key frame at x = 1.
    EXPECT_NEAR(marker->GetPosition().x, 1.0f, 1e-4f);
    mover.StartPath(path, 4.0f, false);
    mover.Update(1.0f);
    // By even steps each segment takes 2 seconds, so 1 second is halfway along the first: x = 0.5.
    EXPECT_NEAR(marker->GetPosition().x, 0.5f, 1e-4f);
    RecordingListener listener;
    // Added only now, the listener hears nothing of the earlier paths.
    mover.AddTimelineListener(&listener);
    mover.StartPath({}, 0.0f, false);
    EXPECT_FALSE(mover.IsPlaying());
    // The empty path reports only a stop and leaves the object where the last path put it.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"stop"}));
    EXPECT_NEAR(marker->GetPosition().x, 0.5f, 1e-4f);
    mover.StartPath(path, 0.0f, false);
    mover.Update(0.01f);
    EXPECT_NEAR(marker->GetPosition().x, 4.0f, 1e-4f) << "a path of no time ends with the next step";
    // Removed while the local listener is still alive.
    mover.RemoveTimelineListener(&listener);
}

TEST_F(GameSurface, GameCamerasRefuseBadLensesAndShakeForTheirDuration)
{
    auto* camera = dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(2)));
    ASSERT_NE(camera, nullptr);
    // Type 3 gives id 0, which marks a refused camera.
    EXPECT_EQ(m_Root.AddGameCamera(3), 0u);
    // Refused: near past far (5 > 1), a zero near, a 180-degree field and projection type 2; 45
    // degrees is accepted and read back.
    EXPECT_FALSE(camera->SetClipDistance(5.0f, 1.0f));
    EXPECT_FALSE(camera->SetClipDistance(0.0f, 1.0f));
    EXPECT_FALSE(camera->SetFov(180.0f));
    EXPECT_FALSE(camera->SetProjectionType(2));
    EXPECT_TRUE(camera->SetFov(45.0f));
    EXPECT_FLOAT_EQ(camera->GetFov(), 45.0f);

    m_Root.UseCamera(camera);
    EXPECT_EQ(m_Root.GetCurrentGameCamera(), camera);
    // Shake along Y for 0.4 seconds: after 0.05 it has an offset, after a further 0.5 (0.55 in
    // all) it is over and the view position is the camera's own again.
    camera->SetShakingAmplitude(0.5f);
    camera->SetShakingDirection(Vector3::UNIT_Y);
    camera->SetShakingDuration(0.4f);
    camera->SetShakingTimes(2);
    camera->Shake();
    camera->Update(0.05f);
    EXPECT_GT(camera->GetShake().GetOffset().Length(), 0.0f);
    camera->Update(0.5f);
    EXPECT_FALSE(camera->GetShake().IsShaking());
    EXPECT_EQ(camera->GetViewPosition(), camera->GetPosition());
    m_Root.RemoveObject(camera->GetId());
    // Removing the camera in use clears the current game camera.
    EXPECT_EQ(m_Root.GetCurrentGameCamera(), nullptr) << "a camera that leaves is no longer used";
}

TEST_F(GameSurface, ABodyFallsOntoTheGroundWhilePhysicsIsOn)
{
    GraphicsObject* marker = m_Root.GetGraphicsObject(m_Root.AddWayPoint());
    ASSERT_NE(marker, nullptr);
    // A sphere of mass 1 starts at height 5.
    marker->SetPosition(Vector3(0, 5, 0));
    ASSERT_TRUE(marker->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_SPHERE, 1.0f, 1));
    EXPECT_TRUE(marker->GetPhysicsBody()->IsDynamic());
    m_Root.SetPhysicsEnabled(false);
    // With physics off a step is refused.
    EXPECT_FALSE(m_Root.StepPhysics(0.1f));
    m_Root.SetPhysicsEnabled(true);
    // 180 steps of 1/60 make 3 seconds of simulation; the body must then lie below 2 but not under
    // the ground.
    for (int step = 0; step < 180; ++step)
        ASSERT_TRUE(m_Root.StepPhysics(1.0f / 60.0f));
    m_Root.RenderOneFrame();
    EXPECT_LT(marker->GetPosition().y, 2.0f);
    EXPECT_GT(marker->GetPosition().y, -0.01f) << "the ground holds it";
    // The body's attached id leads back to the marker.
    EXPECT_EQ(DynamicsWorld::GetAttachedObjectId(marker->GetPhysicsBody()->GetBody()), marker->GetId());
}

TEST_F(GameSurface, ARoomsFloorHoldsWhatFallsOnItsTriangles)
{
    std::vector<uint32_t> out;
    // The 4 × 4 hall with walls 1 high gives five ids, the first of them the floor this test
    // raises; out stays empty.
    const std::vector<uint32_t> room = m_Root.CreateWall("Hall", {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 1.0f, 1, 1, out);
    ASSERT_EQ(room.size(), 5u);
    EXPECT_TRUE(out.empty()) << "no resource manager to keep the meshes in";
    GraphicsObject* floor = m_Root.GetGraphicsObject(room[0]);
    floor->SetPosition(Vector3(0, 2, 0));
    // The floor is raised to y = 2 before its triangle body is built; the falling sphere must then
    // settle above 1.9 and below 3.
    ASSERT_TRUE(floor->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_TRIANGLES, -1.0f, 4));
    GraphicsObject* marker = m_Root.GetGraphicsObject(m_Root.AddWayPoint());
    marker->SetPosition(Vector3(0, 5, 0));
    ASSERT_TRUE(marker->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_SPHERE, 1.0f, 1));
    for (int step = 0; step < 180; ++step)
        ASSERT_TRUE(m_Root.StepPhysics(1.0f / 60.0f));
    m_Root.RenderOneFrame();
    EXPECT_GT(marker->GetPosition().y, 1.9f) << "the raised floor holds it";
    EXPECT_LT(marker->GetPosition().y, 3.0f);
}

TEST_F(GameSurface, TheCanvasIsDrawnOverTheFrameAndObjectsHaveScreenPlaces)
{
    // Without a canvas an update is refused.
    EXPECT_FALSE(m_Root.UpdateCanvas(nullptr, 4, 4)) << "no canvas yet";
    ASSERT_TRUE(m_Root.CreateCanvas(WIDTH, HEIGHT));
    // A 20 × 20 green block in the top-left corner of an otherwise zero canvas; pixel (10, 10)
    // lies inside it and (100, 100) outside.
    std::vector<uint32_t> pixels(WIDTH * HEIGHT, 0u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            pixels[y * WIDTH + x] = 0xFF00FF00u; // opaque green, BGRA in memory
    // A null buffer is refused even once a canvas exists.
    EXPECT_FALSE(m_Root.UpdateCanvas(nullptr, WIDTH, HEIGHT));
    ASSERT_TRUE(m_Root.UpdateCanvas(pixels.data(), WIDTH, HEIGHT));
    ASSERT_TRUE(m_Root.RenderOneFrame());
    const QImage frame = m_Root.GetFrameImage(m_Window);
    EXPECT_TRUE(Near(PixelAt(frame, 10, 10), 0, 255, 0, 8));
    EXPECT_FALSE(Near(PixelAt(frame, 100, 100), 0, 255, 0, 8));
    m_Root.DestroyCanvas();

    auto* camera = dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(2)));
    ASSERT_NE(camera, nullptr);
    m_Root.UseCamera(camera);
    // With the game camera in use and a frame rendered, a point 10 ahead on −z must land at the
    // middle of the frame within a pixel; a null object gives Vector2::ZERO.
    GraphicsObject* ahead = m_Root.GetGraphicsObject(m_Root.AddWayPoint());
    ahead->SetPosition(Vector3(0, 0, -10));
    m_Root.RenderOneFrame();
    const Vector2 place = m_Root.GetScreenCoord(ahead);
    EXPECT_NEAR(place.x, WIDTH / 2.0f, 1.0f);
    EXPECT_NEAR(place.y, HEIGHT / 2.0f, 1.0f);
    EXPECT_EQ(m_Root.GetScreenCoord(nullptr), Vector2::ZERO);
}

} // namespace
} // namespace ns_zarn::test
