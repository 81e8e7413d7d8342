// Tests of scene streaming on a synchronous work queue: packages built from the
// scenes' objects, batches, shared resources, unloading and eviction.
#include "DataStreamLoader.h"
#include "IObject.h"
#include "ObjectPropertyFactory.h"
#include "SceneStreamPackageManager.h"
#include "SynchronousWorkQueue.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::SynchronousWorkQueue;

namespace {

// Bytes in a mebibyte; the eviction test sizes its scenes in whole multiples of it.
constexpr uint32_t MIB = 1024 * 1024;

// Resource data of declared sizes; records what is loaded and given back.
class RecordingStreams final : public ISceneResourceStreams {
public:
    // Every call is recorded, even one that fails; the failing handle returns false and leaves
    // bytes unset, while a handle with no declared size counts 1 byte, so tests can read loaded
    // bytes as a count of resources.
    bool Load(uint32_t handle, uint32_t& bytes) override
    {
        loads.push_back(handle);
        if (handle == failing)
            return false;
        auto found = sizes.find(handle);
        bytes = found != sizes.end() ? found->second : 1;
        return true;
    }
    // Records only; tests compare the content and order of these releases.
    void Unload(uint32_t handle) override { unloads.push_back(handle); }

    std::map<uint32_t, uint32_t> sizes;
    std::vector<uint32_t> loads;
    std::vector<uint32_t> unloads;
    uint32_t failing = 0;
};

// Builds one object engine, registers the scene and entity property types, and gives the recording
// streams to a controller that posts its work on a synchronous queue, so a test can check loads
// right after LoadScene returns.
class SceneStreamingTest : public ::testing::Test {
protected:
    static constexpr unsigned int CLASS_SCENE = 10001;

    SceneStreamingTest()
    {
        // Property types are registered after the engine starts and before any object is given
        // these properties.
        m_Engine.Initialize(std::string("unused-project"));
        const struct {
            uint32_t id;
            ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
        } properties[] = {{2003, PROPERTY_TYPE_STRING},     {1009, PROPERTY_TYPE_UINT}, {1010, PROPERTY_TYPE_UINT},
                          {1007, PROPERTY_TYPE_UINT_ARRAY}, {1504, PROPERTY_TYPE_UINT}, {1520, PROPERTY_TYPE_UINT},
                          {2005, PROPERTY_TYPE_UINT_ARRAY}, {4010, PROPERTY_TYPE_UINT}, {4006, PROPERTY_TYPE_UINT},
                          {5205, PROPERTY_TYPE_UINT}};
        for (const auto& property : properties)
            m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(
                property.id, ObjectPropertyFactory::PROPERTY_META_DATA{property.type});
        m_Controller.Initialize(&m_Streams);
    }
    ~SceneStreamingTest() override
    {
        // The controller is shut down before the engine, the reverse of their start.
        m_Controller.Uninitialize();
        m_Engine.Uninitialize();
    }

    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }

    IObject& NewObject()
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_SCENE), false, OBJECT_PARTY_GAME);
    }

    // An indoor scene needing the two fixed resources and the listed ones.
    uint32_t IndoorScene(uint32_t first, uint32_t second, const std::vector<unsigned int>& list,
                         const std::vector<unsigned int>& entities = {})
    {
        IObject& scene = NewObject();
        scene.AddProperty(Prop(2003), std::string("IndoorEditor"));
        scene.AddProperty(Prop(1009), first);
        scene.AddProperty(Prop(1010), second);
        // Every indoor scene gets the list property, even when it is empty; the entity list is
        // added only when one is given.
        scene.AddProperty(Prop(1007), list);
        if (!entities.empty())
            scene.AddProperty(Prop(2005), entities);
        return scene.GetId();
    }

    uint32_t Entity(uint32_t kind, uint32_t resource)
    {
        IObject& entity = NewObject();
        entity.AddProperty(Prop(4010), kind);
        entity.AddProperty(Prop(5205), resource);
        return entity.GetId();
    }

    std::vector<size_t> BatchSizes() const { return m_BatchSizes; }

    // Dereferences without a check, so it is only for scenes the controller has seen; GetPackage
    // gives nullptr for an id with no object.
    const SceneStreamPackage& Package(uint32_t scene) { return *Manager().GetPackage(scene); }
    SceneStreamPackageManager& Manager() { return *m_Controller.GetManager(); }

    VeltaneObjectEngine m_Engine;
    SynchronousWorkQueue m_Queue;
    RecordingStreams m_Streams;
    // Declared after m_Queue and m_Streams, so both exist when the controller is built with the
    // queue and then given the streams.
    LoadSceneController m_Controller{&m_Queue};
    std::vector<size_t> m_BatchSizes;
};

TEST_F(SceneStreamingTest, NewResourcesAreRequestedInBatchesOfTen)
{
    std::vector<unsigned int> list;
    // Handles 3..25 plus the two fixed ones make 25 new resources: batches of 10, 10 and 5, hence
    // three sends, and at 1 byte each, 25 bytes.
    for (unsigned int handle = 3; handle <= 25; ++handle)
        list.push_back(handle);
    const uint32_t scene = IndoorScene(1, 2, list);
    m_Controller.LoadScene(scene);
    ASSERT_EQ(m_Queue.Sent().size(), 3u);
    for (const SynchronousWorkQueue::SENT& sent : m_Queue.Sent()) {
        EXPECT_EQ(sent.channel, "DSL");
        EXPECT_EQ(sent.type, DATA_TYPE);
    }
    EXPECT_EQ(m_Streams.loads.size(), 25u);
    EXPECT_EQ(Manager().GetLoadedBytes(), 25u);
    EXPECT_EQ(Package(scene).GetTotalBytes(), 25u);
    // One load of a fresh scene leaves its count at 2; the other tests show it falls to 1 once
    // unused and to 0 on the unload after that.
    EXPECT_EQ(Package(scene).GetReferenceCount(), 2u);
}

TEST_F(SceneStreamingTest, ReferenceCountsFollowLoadsAndUnloads)
{
    const uint32_t scene = IndoorScene(1, 2, {});
    m_Controller.LoadScene(scene);
    // Counts run 2 after the first load and 3 after the second, then 2 and 1 as the scene is
    // unloaded.
    m_Controller.LoadScene(scene);
    EXPECT_EQ(m_Streams.loads.size(), 2u); // only the first load asks for data
    m_Controller.UnloadScene(scene);
    EXPECT_EQ(Package(scene).GetReferenceCount(), 2u);
    m_Controller.UnloadScene(scene);
    EXPECT_EQ(Package(scene).GetReferenceCount(), 1u); // loaded and unused
    EXPECT_TRUE(m_Streams.unloads.empty());
    // At count 1 both 1-byte resources stay loaded.
    EXPECT_EQ(Manager().GetLoadedBytes(), 2u);
}

TEST_F(SceneStreamingTest, SharedResourceIsLoadedOnceAndReleasedWhenNoSceneUsesIt)
{
    const uint32_t first = IndoorScene(1, 7, {}, {Entity(2, 50)});
    const uint32_t second = IndoorScene(2, 7, {}, {Entity(5, 50), Entity(3, 60)});
    m_Controller.LoadScene(first);
    m_Controller.LoadScene(second);
    // 7 and 50 once each; kind 3 adds nothing.
    std::vector<uint32_t> loads = m_Streams.loads;
    std::sort(loads.begin(), loads.end());
    EXPECT_EQ(loads, (std::vector<uint32_t>{1, 2, 7, 50}));
    EXPECT_EQ(Manager().GetResourceUsers(7), 2u);
    EXPECT_EQ(Manager().GetResourceUsers(50), 2u);

    // Unused scenes are dropped by an eviction only; unloading the package twice
    // over (count 1, then 0) releases what no other scene uses.
    m_Controller.UnloadScene(first);
    // This unload takes first's count from 1 to 0; only resource 1 is released, because 7 and 50
    // are still used by the second scene.
    m_Controller.UnloadScene(first);
    EXPECT_EQ(m_Streams.unloads, (std::vector<uint32_t>{1}));
    EXPECT_EQ(Manager().GetResourceUsers(7), 1u);
    m_Controller.UnloadScene(second);
    m_Controller.UnloadScene(second);
    std::vector<uint32_t> unloads = m_Streams.unloads;
    std::sort(unloads.begin(), unloads.end());
    EXPECT_EQ(unloads, (std::vector<uint32_t>{1, 2, 7, 50}));
    EXPECT_EQ(Manager().GetLoadedBytes(), 0u);
}

TEST_F(SceneStreamingTest, UnloadingWhatIsNotLoadedIsHarmless)
{
    const uint32_t scene = IndoorScene(1, 2, {});
    m_Controller.UnloadScene(scene);  // never parsed
    m_Controller.UnloadScene(999999); // no object at all
    m_Controller.LoadScene(999999);
    m_Controller.LoadScene(scene);
    m_Controller.UnloadScene(scene);
    m_Controller.UnloadScene(scene);
    m_Controller.UnloadScene(scene); // already at 0
    EXPECT_EQ(Package(scene).GetReferenceCount(), 0u);
    // Only the unload that took the count to 0 released the two resources; the unloads before any
    // load and the one at 0 release nothing.
    EXPECT_EQ(m_Streams.unloads.size(), 2u);
    EXPECT_EQ(Manager().GetLoadedBytes(), 0u);
    // Loading an id that has no object creates no package.
    EXPECT_EQ(Manager().GetPackage(999999), nullptr);
}

TEST_F(SceneStreamingTest, OutdoorSceneTakesOnlyItsPresentResources)
{
    IObject& scene = NewObject();
    scene.AddProperty(Prop(2003), std::string("OutdoorEditor"));
    scene.AddProperty(Prop(1504), 40u);
    scene.AddProperty(Prop(1009), 41u);
    m_Controller.LoadScene(scene.GetId());
    // Of the two handles set on the outdoor scene, only the one under property 1504 is requested.
    EXPECT_EQ(m_Streams.loads, (std::vector<uint32_t>{40}));
}

TEST_F(SceneStreamingTest, LoadPastTheBudgetEvictsLeastRecentlyLoadedUnusedScenes)
{
    // Six unused scenes of 80 MiB each (480 MiB loaded), the i-th loaded from
    // nothing i + 1 times.
    std::vector<uint32_t> scenes;
    // Each pass after the first drops the count from 1 to 0, releasing the resource, and then
    // loads it from nothing again; every pass ends at count 1. For i = 1: load to 2, unload to 1,
    // unload to 0, load to 2, unload to 1.
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t handle = 100 + i;
        m_Streams.sizes[handle] = 80 * MIB;
        // Both fixed handles are the same, so each scene holds one 80 MiB resource.
        scenes.push_back(IndoorScene(handle, handle, {}));
        for (uint32_t load = 0; load <= i; ++load) {
            if (load > 0)
                m_Controller.UnloadScene(scenes.back());
            m_Controller.LoadScene(scenes.back());
            m_Controller.UnloadScene(scenes.back());
        }
    }
    ASSERT_EQ(Manager().GetLoadedBytes(), 480 * MIB);
    // Guards the premise that scene 0 has been loaded less often than scene 1 before the eviction.
    ASSERT_LT(Package(scenes[0]).GetFrequency(), Package(scenes[1]).GetFrequency());

    m_Streams.unloads.clear();
    m_Streams.sizes[200] = 10 * MIB;
    // Bytes afterwards: 480 − 2 × 80 + 10 = 330 MiB. The evicted scenes drop to count 0 and the
    // others stay at 1.
    m_Controller.LoadScene(IndoorScene(200, 200, {}));
    // 128 MiB freed: the two least frequently loaded go, nothing else.
    EXPECT_EQ(m_Streams.unloads, (std::vector<uint32_t>{100, 101}));
    EXPECT_EQ(Package(scenes[0]).GetReferenceCount(), 0u);
    EXPECT_EQ(Package(scenes[2]).GetReferenceCount(), 1u);
    EXPECT_EQ(Manager().GetLoadedBytes(), 330 * MIB);
}

TEST_F(SceneStreamingTest, FailedBatchLeavesCountersAndMayBeRequestedAgain)
{
    // A failure of handle 2 sinks its batch, so neither the manager nor the package counts bytes
    // for handle 1 either.
    m_Streams.failing = 2;
    const uint32_t scene = IndoorScene(1, 2, {});
    m_Controller.LoadScene(scene);
    EXPECT_EQ(Manager().GetLoadedBytes(), 0u);
    EXPECT_EQ(Package(scene).GetTotalBytes(), 0u);
    m_Controller.UnloadScene(scene);
    // Two unloads take the count from 2 to 0 before the retry, which then asks for both handles
    // again.
    m_Controller.UnloadScene(scene);
    m_Streams.failing = 0;
    m_Streams.loads.clear();
    m_Controller.LoadScene(scene);
    EXPECT_EQ(m_Streams.loads.size(), 2u);
    EXPECT_EQ(Manager().GetLoadedBytes(), 2u);
}

} // namespace
