// The scene functions' work on a recording graphics double: what each entity kind
// makes, the raised entities, walls, the camera start, the character and its
// camera, the sky, and what a missing object or property leaves out.
#include "RecordingTestGraphics.h"
#include "TestPhysicsSwitch.h"
#include "TestPlayerFixture.h"
#include "TestScene.h"
#include "Vector4.h"
#include "VeltaneThreadManager.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace ns_zarn::testplayer::test {
namespace {

using Calls = std::vector<std::string>;

// Fixture over TestScene. Objects live in the fixture's store, and the scene is built on a
// recording graphics double and a physics switch. Each test drains the double with Take, so each
// expectation sees only the calls made since the last drain.
class SceneTest : public TestPlayerFixture {
protected:
    // Place, orientation and scale as reals.
    IObject& NewRealsEntity(const Vector3& place, const Vector4& turn, float scale)
    {
        // Each part is its own real property, which is the form LoadScene reads for scene
        // entities. The group is always MODEL_GROUP and no kind 91015 is set, so the entity is
        // treated as raised unless a test adds a kind afterwards.
        IObject& entity = NewObject();
        entity.AddProperty(Prop(91014), MODEL_GROUP);
        entity.AddProperty(Prop(91006), place.x);
        entity.AddProperty(Prop(91007), place.y);
        entity.AddProperty(Prop(91008), place.z);
        entity.AddProperty(Prop(91009), turn.x);
        entity.AddProperty(Prop(91010), turn.y);
        entity.AddProperty(Prop(91011), turn.z);
        entity.AddProperty(Prop(91012), turn.w);
        entity.AddProperty(Prop(91013), scale);
        return entity;
    }
    IObject& NewKind(unsigned int kind)
    {
        // Only the kind 91015 is set; each test adds the properties that kind reads.
        IObject& entity = NewObject();
        entity.AddProperty(Prop(91015), kind);
        return entity;
    }
    IObject& NewCameraStart(const Vector3& place, const Vector4& turn)
    {
        // Kind 7 is the camera start: 12001 holds its place as a Vector3 and 12002 its orientation
        // as a Vector4 in x, y, z, w order.
        IObject& entity = NewKind(7);
        entity.AddProperty(Prop(12001), place);
        entity.AddProperty(Prop(12002), turn);
        return entity;
    }

    RecordingTestGraphics m_Graphics;
    TestPhysicsSwitch m_Physics;
    // Declared after m_Graphics and m_Physics because it is built from references to them, and
    // members are constructed in declaration order.
    TestScene m_Scene{m_Graphics, m_Resources, m_Engine, m_Physics};
};

TEST_F(SceneTest, ASceneWithoutAnObjectWritesItsMessageAndMakesNothing)
{
    // Id 0 and an id with no object print the same message and make no graphics call. Only the
    // second leaves the "does not exist" line checked after the loop.
    for (uint32_t id : {0u, 999999u}) {
        testing::internal::CaptureStdout();
        m_Scene.LoadScene(id);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "cannot find scene object!\n");
        EXPECT_TRUE(m_Graphics.Take().empty());
    }
    EXPECT_TRUE(m_Log.Contains("Object 999999 does not exist")) << m_Log.Text();
}

TEST_F(SceneTest, ASceneMakesItsEntitiesByKindItsWallsAndAGamingCamera)
{
    IObject& raised = NewRealsEntity(Vector3(1, 2, 3), Vector4(0, 0, 0, 1), 2.0f);
    IObject& model = NewRealsEntity(Vector3(4, 5, 6), Vector4(0, 1, 0, 0), 0.5f);
    model.AddProperty(Prop(91015), 0u);
    IObject& light = NewRealsEntity(Vector3(7, 8, 9), Vector4(0, 0, 0, 1), 1.0f);
    light.AddProperty(Prop(91015), 4u);
    IObject& other = NewRealsEntity(Vector3(0, 0, 0), Vector4(0, 0, 0, 1), 1.0f);
    other.AddProperty(Prop(91015), 7u);
    IObject& scene = NewObject();
    // The list mixes real entities with 999999, which has no object. That id is skipped with a log
    // line and loading goes on with the next id.
    scene.AddProperty(Prop(90007),
                      std::vector<unsigned int>{raised.GetId(), 999999u, model.GetId(), light.GetId(), other.GetId()});
    // 90040 lists the wall meshes, 90025 and 90026 the two materials, and 90041 to 90043 the place
    // every wall gets: (10, 0, -10) in the expected calls.
    scene.AddProperty(Prop(90040), std::vector<unsigned int>{31, 32});
    scene.AddProperty(Prop(90025), 41u);
    scene.AddProperty(Prop(90026), 42u);
    scene.AddProperty(Prop(90041), 10.0f);
    scene.AddProperty(Prop(90042), 0.0f);
    scene.AddProperty(Prop(90043), -10.0f);
    // The expected SetCameraTranform below carries this same direction vector.
    m_Graphics.cameraDirection = Vector3(0.0f, -0.5f, -1.0f);

    m_Scene.LoadScene(scene.GetId());
    // Handles count up from 1 across the load: raised entity 1, model 2, the light 3 (though its
    // call shows no handle), walls 4 and 5, camera 6. Orientations are written w first, so (0, 0,
    // 0, 1) becomes (1, 0, 0, 0) and (0, 1, 0, 0) becomes (0, 0, 1, 0). The raised entity's y goes
    // from 2 to 12.
    EXPECT_EQ(m_Graphics.Take(), (Calls{
                                     // Without a kind: 10 higher, placed before it is turned and scaled.
                                     "AddEntityByGroup(1100, 0x81)",
                                     "SetObjectPosition(1, (1, 12, 3))",
                                     "SetObjectOritention(1, (1, 0, 0, 0))",
                                     "SetObjectScale(1, 2)",
                                     // A model: turned, scaled, then placed where it is stored.
                                     "AddEntityByGroup(1100, 0x81)",
                                     "SetObjectOritention(2, (0, 0, 1, 0))",
                                     "SetObjectScale(2, 0.5)",
                                     "SetObjectPosition(2, (4, 5, 6))",
                                     "AddPointLight((7, 8, 9))",
                                     // Walls: the first mesh with the second material, later ones the first.
                                     "AddGamingEntity(31, 0x81)",
                                     "BindMaterial(4, 42)",
                                     "SetObjectPosition(4, (10, 0, -10))",
                                     "AddGamingEntity(32, 0x81)",
                                     "BindMaterial(5, 41)",
                                     "SetObjectPosition(5, (10, 0, -10))",
                                     "SetCameraTranform(0, (0, 1, 4), (0, -0.5, -1))",
                                     "CreateGamingCamera()",
                                     "UseCamera(6)",
                                 }));
    // A skipped id inside a scene is logged with the scene-entity wording, not the single-entity
    // wording checked in the last test.
    EXPECT_TRUE(m_Log.Contains("Object 999999 does not exist: a scene entity skipped")) << m_Log.Text();
}

TEST_F(SceneTest, EntitiesAddedOneByOneByKind)
{
    // This model takes its place and turn from the Vector3 and Vector4 properties 12001 and 12002
    // instead of separate reals. Its expected calls use AddEntity rather than AddEntityByGroup,
    // fetch a material and end with the idle animation.
    IObject& model = NewKind(0);
    model.AddProperty(Prop(91014), MODEL_GROUP);
    model.AddProperty(Prop(12001), Vector3(1, 0, 2));
    model.AddProperty(Prop(12002), Vector4(0, 0, 0, 1));
    model.AddProperty(Prop(91013), 3.0f);
    model.AddProperty(Prop(910021), true);
    IObject& light = NewKind(4);
    light.AddProperty(Prop(80101), Vector3(0, 9, 0));
    // A trigger takes its place from 12001 and its size from 80205. The double keeps the object
    // each trigger was made for, which is checked after the loop.
    IObject& trigger = NewKind(8);
    trigger.AddProperty(Prop(12001), Vector3(5, 0, 5));
    trigger.AddProperty(Prop(80205), Vector3(2, 3, 4));
    // No branch handles kind 6, so adding it makes no call.
    IObject& unknown = NewKind(6);
    // Handle 4 follows from the model 1, light 2 and trigger 3 numbered before it. The raised y is
    // -1 + 10 = 9.
    IObject& raised = NewRealsEntity(Vector3(0, -1, 0), Vector4(0, 0, 0, 1), 1.0f);

    struct Case {
        IObject* entity;
        Calls calls;
    };
    const Case cases[] = {
        {&model,
         {"AddEntity(1024, true, 0x1)", "GetMaterial(1026)", "SetObjectOritention(1, (1, 0, 0, 0))",
          "SetObjectScale(1, 3)", "SetObjectPosition(1, (1, 0, 2))", "PlayAnimation(1, idle)"}},
        {&light, {"AddPointLight((0, 9, 0))"}},
        {&trigger, {"AddTrigger((5, 0, 5), (2, 3, 4))"}},
        {&unknown, {}},
        {&raised,
         {"AddEntityByGroup(1100, 0x81)", "SetObjectPosition(4, (0, 9, 0))", "SetObjectOritention(4, (1, 0, 0, 0))",
          "SetObjectScale(4, 1)"}},
    };
    // Each entity is added alone and its calls are drained at once, so a failure names a single
    // entity.
    for (const Case& item : cases) {
        m_Scene.AddEntity(item.entity->GetId());
        EXPECT_EQ(m_Graphics.Take(), item.calls) << "entity " << item.entity->GetId();
    }
    EXPECT_EQ(m_Graphics.triggerObjects, std::vector<IObject*>{&trigger}) << "a trigger carries its object";
}

TEST_F(SceneTest, TheCameraStartLooksAlongMinusZTurnedByItsOrientation)
{
    // Each case is a unit quaternion (x, y, z, w), and the expected direction is -Z turned by it.
    // (0, √½, 0, √½) is a quarter turn about y and sends -Z to -X; (0, 1, 0, 0) is a half turn
    // that sends it to +Z; (√½, 0, 0, √½) is a quarter turn about x that sends it to +Y.
    const float half = std::sqrt(0.5f);
    struct Case {
        Vector4 turn;
        Vector3 direction;
    };
    const Case cases[] = {
        {Vector4(0, 0, 0, 1), Vector3(0, 0, -1)},
        {Vector4(0, half, 0, half), Vector3(-1, 0, 0)},
        {Vector4(0, 1, 0, 0), Vector3(0, 0, 1)},
        {Vector4(half, 0, 0, half), Vector3(0, 1, 0)},
    };
    for (const Case& item : cases) {
        // A fresh camera start is added each round and the getters report the latest one; all use
        // the same place.
        IObject& start = NewCameraStart(Vector3(1, 2, 3), item.turn);
        m_Scene.AddEntity(start.GetId());
        const Vector3 direction = m_Scene.GetCameraStartDirection();
        EXPECT_NEAR(direction.x, item.direction.x, 1e-5f);
        EXPECT_NEAR(direction.y, item.direction.y, 1e-5f);
        EXPECT_NEAR(direction.z, item.direction.z, 1e-5f);
        EXPECT_EQ(m_Scene.GetCameraStartPosition(), Vector3(1, 2, 3));
    }
    EXPECT_TRUE(m_Graphics.Take().empty()) << "nothing is made for a camera start";
}

TEST_F(SceneTest, WallsOfAnObjectStartWithAPlainEntity)
{
    IObject& walls = NewObject();
    // Added directly, the first mesh becomes a plain AddEntity bound to the second material 42.
    // Meshes after it use AddGamingEntity with the first material 41, and all take the place in
    // 11004.
    walls.AddProperty(Prop(90040), std::vector<unsigned int>{31, 32, 33});
    walls.AddProperty(Prop(90025), 41u);
    walls.AddProperty(Prop(90026), 42u);
    walls.AddProperty(Prop(11004), Vector3(0, 1, 0));
    m_Scene.AddWall(walls.GetId());
    EXPECT_EQ(m_Graphics.Take(),
              (Calls{"AddEntity(31, true, 0x1)", "BindMaterial(1, 42)", "SetObjectPosition(1, (0, 1, 0))",
                     "AddGamingEntity(32, 0x81)", "BindMaterial(2, 41)", "SetObjectPosition(2, (0, 1, 0))",
                     "AddGamingEntity(33, 0x81)", "BindMaterial(3, 41)", "SetObjectPosition(3, (0, 1, 0))"}));
    // An empty mesh list makes no call, even though both materials and the place are present.
    IObject& none = NewObject();
    none.AddProperty(Prop(90040), std::vector<unsigned int>{});
    none.AddProperty(Prop(90025), 41u);
    none.AddProperty(Prop(90026), 42u);
    none.AddProperty(Prop(11004), Vector3(0, 1, 0));
    m_Scene.AddWall(none.GetId());
    EXPECT_TRUE(m_Graphics.Take().empty());
}

TEST_F(SceneTest, TheCharacterStartsAtItsStartAndItsCameraAtTheCameraStart)
{
    // Asked for before the character, the camera is left out (logged).
    m_Scene.AddCamera(0);
    // Asked for before any character exists, the camera makes no call.
    EXPECT_TRUE(m_Graphics.Take().empty());
    EXPECT_TRUE(m_Log.Contains("No character to follow yet")) << m_Log.Text();

    // The character's start is another object: 80300 on the player holds its id, and the start's
    // 12001 is the place passed to SetObjectPosition.
    IObject& start = NewObject();
    start.AddProperty(Prop(12001), Vector3(3, 0, -2));
    IObject& player = NewObject();
    player.AddProperty(Prop(80300), start.GetId());
    m_Scene.AddCharacter(player.GetId());
    EXPECT_EQ(m_Graphics.Take(),
              (Calls{"AddCharacter(10000, 0x1)", "SetObjectPosition(1, (3, 0, -2))", "PlayAnimation(1, idle)"}));

    // Before any camera start the camera gets zero vectors.
    m_Scene.AddCamera(0);
    // The third-person camera is made for character handle 1 and gets handle 2. With no camera
    // start yet, its position and direction are both zero vectors.
    EXPECT_EQ(m_Graphics.Take(), (Calls{"CreateThdGamingCamera(1)", "UseCamera(2)",
                                        "SetThdCameraPosition(2, (0, 0, 0))", "SetThdCameraDirection(2, (0, 0, 0))"}));
    // Once a camera start exists, a new AddCamera makes another camera, handle 3, from the start's
    // place and its -Z direction; GetCamera reports this latest one.
    m_Scene.AddEntity(NewCameraStart(Vector3(1, 0, 1), Vector4(0, 0, 0, 1)).GetId());
    m_Scene.AddCamera(0);
    EXPECT_EQ(m_Graphics.Take(), (Calls{"CreateThdGamingCamera(1)", "UseCamera(3)",
                                        "SetThdCameraPosition(3, (1, 0, 1))", "SetThdCameraDirection(3, (0, 0, -1))"}));
    EXPECT_EQ(m_Scene.GetCamera(), 3u);

    // Moving the character to an object only moves the camera, to that object's 12001. An id with
    // no object adds no call.
    m_Scene.SetCharacterPositionByObject(start.GetId());
    m_Scene.SetCharacterPositionByObject(999999);
    EXPECT_EQ(m_Graphics.Take(), (Calls{"SetThdCameraPosition(3, (3, 0, -2))"}));

    // A character whose start is missing is made where it is.
    m_Scene.AddCharacter(999999);
    // With 999999 as the player there is no start, so no SetObjectPosition appears; the new
    // character gets handle 4.
    EXPECT_EQ(m_Graphics.Take(), (Calls{"AddCharacter(10000, 0x1)", "PlayAnimation(4, idle)"}));
}

TEST_F(SceneTest, SkyTerrainHdrAndCleaning)
{
    IObject& turning = NewObject();
    // Only an object carrying 90055 gives SetSkyBoxRotate, with that value; the still sky box gets
    // SetSkyBox alone. Calls appear in the order the methods run.
    turning.AddProperty(Prop(90055), 2.5f);
    IObject& still = NewObject();
    m_Scene.AddSkyBox(static_cast<int32_t>(turning.GetId()), 7);
    m_Scene.AddSkyBox(static_cast<int32_t>(still.GetId()), 8);
    m_Scene.AddTerrain(9);
    m_Scene.SetHDR(true);
    m_Scene.CleanScene();
    EXPECT_EQ(m_Graphics.Take(), (Calls{"SetSkyBox(7, 1000)", "SetSkyBoxRotate(true, 2.5)", "SetSkyBox(8, 1000)",
                                        "LoadTerrain(9)", "EnablePostRenderingEffect(5, true)", "CleanScene()"}));
}

TEST_F(SceneTest, AnObjectWithoutAPropertyItNeedsIsLeftOutAndLogged)
{
    // Each object lacks exactly one property its kind needs, and the log line names that property
    // and what was skipped.
    IObject& noGroup = NewKind(0);
    noGroup.AddProperty(Prop(12001), Vector3(1, 0, 2));
    noGroup.AddProperty(Prop(12002), Vector4(0, 0, 0, 1));
    noGroup.AddProperty(Prop(91013), 1.0f);
    IObject& noSize = NewKind(8);
    noSize.AddProperty(Prop(12001), Vector3(5, 0, 5));
    IObject& noPlace = NewKind(4);
    IObject& noTurn = NewKind(7);
    noTurn.AddProperty(Prop(12001), Vector3(1, 1, 1));
    IObject& wallsWithoutPlace = NewObject();
    wallsWithoutPlace.AddProperty(Prop(90040), std::vector<unsigned int>{31});
    wallsWithoutPlace.AddProperty(Prop(90025), 41u);
    wallsWithoutPlace.AddProperty(Prop(90026), 42u);

    struct Case {
        std::function<void()> call;
        std::string logged;
    };
    const Case cases[] = {
        {[&] { m_Scene.AddEntity(noGroup.GetId()); }, "has no property 91014: a model skipped"},
        {[&] { m_Scene.AddEntity(noSize.GetId()); }, "has no property 80205: a trigger skipped"},
        {[&] { m_Scene.AddEntity(noPlace.GetId()); }, "has no property 80101: a light skipped"},
        {[&] { m_Scene.AddEntity(noTurn.GetId()); }, "has no property 12002: the camera start skipped"},
        {[&] { m_Scene.AddWall(wallsWithoutPlace.GetId()); }, "has no property 11004: the walls skipped"},
        {[&] { m_Scene.AddEntity(999999); }, "Object 999999 does not exist: the entity skipped"},
        {[&] { m_Scene.AddWall(999998); }, "Object 999998 does not exist: the walls skipped"},
    };
    for (const Case& item : cases) {
        item.call();
        // A skipped object must make no graphics call at all, not only log.
        EXPECT_TRUE(m_Graphics.Take().empty()) << item.logged;
        EXPECT_TRUE(m_Log.Contains(item.logged)) << item.logged << "\n" << m_Log.Text();
    }
    // The camera start without 12002 is rejected whole: its 12001 place is not kept either, so the
    // start position stays zero.
    EXPECT_EQ(m_Scene.GetCameraStartPosition(), Vector3::ZERO);
}

// A thread that goes round until it is stopped.
class SpinningWorker : public ThreadBaseWorker {
public:
    bool Prepare() override { return true; }
    // Each round counts itself and sleeps 1 ms, and it always returns true, so only a stop ends
    // it.
    bool OneLoop() override
    {
        ++rounds;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    // Atomic because the test thread reads it while the worker thread increments it.
    std::atomic<int> rounds{0};
};

TEST_F(SceneTest, PhysicsSwitchedOffBeforeItsThreadExistsStartsPaused)
{
    // Asked before the worker is made (the start-up script runs first): no wait.
    m_Scene.SetPhysics(false);
    // With no thread attached, switching off only records the state.
    EXPECT_FALSE(m_Physics.IsOn());

    VeltaneThreadManager threads;
    SpinningWorker worker;
    const uint32_t id = threads.RegisterWorkerThread(&worker, "Physics worker", false);
    m_Physics.Attach(&threads, id);
    // Registered but not running: the pause does not wait either.
    m_Scene.SetPhysics(false);
    // After Run the worker is found paused without a single round, so the earlier off request
    // carried over to the new thread.
    threads.Run(id);
    threads.WaitPaused(id, 1);
    EXPECT_TRUE(threads.GetThread(id)->IsPaused());
    EXPECT_EQ(worker.rounds.load(), 0) << "it never ran a step";

    // Switching on resumes it. The loop waits for at least one round so the next off meets a
    // running worker.
    m_Scene.SetPhysics(true);
    while (worker.rounds.load() == 0)
        std::this_thread::yield();
    // Off while it runs: back only once it has paused.
    m_Scene.SetPhysics(false);
    // SetPhysics(false) returns only after the worker has paused, so IsPaused holds at once
    // without polling.
    EXPECT_TRUE(threads.GetThread(id)->IsPaused());
    // Stop is asked before Resume, so the woken worker finds the stop set when it resumes;
    // WaitExit then waits for it to end.
    threads.Stop(id);
    threads.Resume(id);
    threads.WaitExit(id);
    // The switch is detached before the thread is unregistered, so it keeps no id of a removed
    // thread.
    m_Physics.Attach(nullptr, 0);
    threads.UnregisterWorkerThread(id);
}

} // namespace
} // namespace ns_zarn::testplayer::test
