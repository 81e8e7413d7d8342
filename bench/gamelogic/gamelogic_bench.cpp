// Message 13 for 100 and 10,000 model-group entities against the same adders called
// directly with the same values; one physics step of the graphics root (the world's
// lock, Bullet's step and the trigger comparison) against Bullet's stepSimulation of
// the same world alone, with 100 and 1,000 falling bodies over the same 300 steps.
#include "DynamicsWorld.h"
#include "GameLogicMessageHandlers.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "ObjectPropertyFactory.h"
#include "QtApplication.h"
#include "SampleResourceRoot.h"
#include "VeltaneGameLogic.h"
#include "VeltaneObjectEngine.h"

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

using namespace ns_zarn;
using ns_zarn::test::SampleResourceRoot;

// Class id for every entity MakeEntities creates; it is cast to ENUM_OBJECT_CLASS at creation.
constexpr uint32_t OBJECT_CLASS = 10001;
// Both physics benchmarks use this as their fixed iteration count, so each repetition steps the
// same dropped bodies exactly this many times.
constexpr int PHYSICS_STEPS = 300;

// One root with the sample resources, an object engine and a game logic for one
// benchmark run.
class World {
public:
    // The Qt application comes before the root's Init. If Init fails, nothing else is made and
    // m_Started stays false, so the destructor tears nothing down.
    World()
    {
        test::EnsureQtApplication();
        m_Started = root.Init("bench", 1, 320, 240, false, false);
        if (!m_Started)
            return;
        resources.reset(new SampleResourceRoot());
        root.CreateRenderWindow("71", 0xFFFFFFB1, false, false);
        root.InitialiseResource();
        engine.Initialize(std::string("unused-project"));
        // Each id here is one that MakeEntities sets. Its type matches the value passed there:
        // 4006 a group id, 4005 a float, 2012 a Vector3, 4007 a Vector4.
        const std::pair<uint32_t, ENUM_VELTANE_OBJECT_PROPERTY_TYPE> properties[] = {{4006, PROPERTY_TYPE_UINT},
                                                                                     {4005, PROPERTY_TYPE_REAL},
                                                                                     {2012, PROPERTY_TYPE_VECTOR3},
                                                                                     {4007, PROPERTY_TYPE_VECTOR4}};
        for (const auto& [id, type] : properties)
            engine.GetObjectPropertyFactory()->InsertProperyMetaData(id,
                                                                     ObjectPropertyFactory::PROPERTY_META_DATA{type});
        // The logic is made last, after the engine is initialised and the property metadata is in
        // place.
        logic.reset(new VeltaneGameLogic(&root));
        logic->Initialize(nullptr);
    }
    ~World()
    {
        if (!m_Started)
            return;
        // Clean goes through logic->graphicsHandler, so it must run before logic.reset().
        Clean();
        logic.reset();
        engine.Uninitialize();
        // Objects hold OGRE meshes made from the resources: the root goes first.
        root.ShutDown();
        resources.reset();
    }
    bool Started() const { return m_Started; }

    GraphicsRoot root;
    VeltaneObjectEngine engine;
    std::unique_ptr<SampleResourceRoot> resources;
    std::unique_ptr<VeltaneGameLogic> logic;

    // Entity objects of the box's model group in a row.
    std::vector<uint32_t> MakeEntities(int count)
    {
        std::vector<uint32_t> ids;
        for (int index = 0; index < count; ++index) {
            // Every entity gets the same four properties, with only the position changing by
            // index. The ids come back in creation order, and the benchmark sends message 13 for
            // each of them.
            IObject& entity =
                engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(OBJECT_CLASS), false, OBJECT_PARTY_GAME);
            entity.AddProperty(Prop(4006), SampleResourceRoot::BOX_GROUP);
            entity.AddProperty(Prop(2012), Position(index));
            entity.AddProperty(Prop(4007), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
            entity.AddProperty(Prop(4005), 1.0f);
            ids.push_back(entity.GetId());
        }
        return ids;
    }
    // Lays out 100 entities per row, 2 units apart. For example, index 250 gives (50 * 2, 0, 2 *
    // 2) = (100, 0, 4).
    static Vector3 Position(int index) { return Vector3(float(index % 100) * 2.0f, 0.0f, float(index / 100) * 2.0f); }
    // Sends message 6 to the graphics handler. The benchmarks call it between passes with timing
    // paused, DropBodies calls it before adding bodies, and the destructor calls it before the
    // logic goes.
    void Clean()
    {
        GAME_MSG clean;
        clean.type = 6;
        logic->graphicsHandler->HandleMessage(clean);
    }

private:
    // Turns a numeric property id into ENUM_OBJECT_PROPERTY for AddProperty.
    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }

    // Becomes true only when the root's Init succeeds; the destructor uses it to decide whether to
    // tear down.
    bool m_Started = false;
};

void SceneEntities_Ours(benchmark::State& state)
{
    World started;
    if (!started.Started())
        return state.SkipWithError("OGRE did not start: is there an X display?");
    World* world = &started;
    // The entities are made once, outside the timing; range(0) is 100 or 10,000.
    const std::vector<uint32_t> entities = world->MakeEntities(static_cast<int>(state.range(0)));
    GAME_MSG message;
    message.type = 13;
    for (auto _ : state) {
        for (uint32_t entity : entities) {
            // One message is reused, and only its objId changes per entity.
            message.objId = static_cast<int32_t>(entity);
            world->logic->graphicsHandler->HandleMessage(message);
        }
        // The clean-up runs untimed, so a pass measures only the message handling for every
        // entity.
        state.PauseTiming();
        world->Clean();
        state.ResumeTiming();
    }
}

// Each pass makes the same graphics-root calls once per entity directly: group load, entity add,
// orientation, position and a scale of 1.
void SceneEntities_Baseline(benchmark::State& state)
{
    World started;
    if (!started.Started())
        return state.SkipWithError("OGRE did not start: is there an X display?");
    World* world = &started;
    const int count = static_cast<int>(state.range(0));
    GraphicsRoot& root = world->root;
    for (auto _ : state) {
        for (int index = 0; index < count; ++index) {
            root.LoadResourceGroup(SampleResourceRoot::BOX_GROUP);
            const uint32_t id = root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 641, 0);
            root.SetObjectOritention(id, Quaternion());
            root.SetObjectPosition(id, World::Position(index));
            root.SetObjectScale(id, 1.0f);
        }
        state.PauseTiming();
        world->Clean();
        state.ResumeTiming();
    }
}

// Falling bodies on a grid, dropped afresh for each run.
void DropBodies(World& world, int count)
{
    // Cleans first, then adds one waypoint marker per body, each with a sphere body of mass-like
    // value 1.0 in the root's dynamics world.
    world.Clean();
    for (int index = 0; index < count; ++index) {
        GraphicsObject* marker = world.root.GetGraphicsObject(world.root.AddWayPoint());
        // The height is staggered by index % 7. For example, index 10 starts at Position(10) + (0,
        // 3 + 3, 0) = (20, 6, 0).
        marker->SetPosition(World::Position(index) + Vector3(0.0f, 3.0f + float(index % 7), 0.0f));
        marker->CreatePhysicsBody(world.root.GetDynamicsWorld(), PHYSICS_SHAPE_SPHERE, 1.0f, 1);
    }
}

void PhysicsStep_Ours(benchmark::State& state)
{
    World started;
    if (!started.Started())
        return state.SkipWithError("OGRE did not start: is there an X display?");
    World* world = &started;
    // Bodies are dropped once before timing, so each iteration is one further step of the same
    // falling set.
    DropBodies(*world, static_cast<int>(state.range(0)));
    for (auto _ : state)
        world->root.StepPhysics(DynamicsWorld::FIXED_STEP);
    world->Clean();
}

void PhysicsStep_Baseline(benchmark::State& state)
{
    World started;
    if (!started.Started())
        return state.SkipWithError("OGRE did not start: is there an X display?");
    World* world = &started;
    DropBodies(*world, static_cast<int>(state.range(0)));
    // The same step length, sub-step limit and fixed sub-step are given straight to Bullet's
    // world, starting from the same drop.
    btDiscreteDynamicsWorld* bullet = world->root.GetDynamicsWorld()->GetBulletWorld();
    for (auto _ : state)
        bullet->stepSimulation(DynamicsWorld::FIXED_STEP, DynamicsWorld::MAX_SUB_STEPS, DynamicsWorld::FIXED_STEP);
    world->Clean();
}

BENCHMARK(SceneEntities_Ours)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(SceneEntities_Baseline)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
// Each repetition calls the function again, so it builds a new World, drops the bodies afresh and
// steps exactly PHYSICS_STEPS times.
BENCHMARK(PhysicsStep_Ours)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(PHYSICS_STEPS)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);
BENCHMARK(PhysicsStep_Baseline)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(PHYSICS_STEPS)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

} // namespace
