// The light-map bake: its callback comes exactly once, through the work queue's
// responses, also when nothing is baked; baked maps are texture resources that show
// where the light falls.
#include "GraphicsResourceTypes.h"
#include "LightMapGenerator.h"
#include "Resource.h"
#include "SceneFixture.h"
#include "ThreadWorkQueue.h"

#include <QImage>

#include <chrono>
#include <thread>

namespace ns_zarn::test {
namespace {

class Bake : public SceneFixture {
protected:
    ~Bake() override
    {
        // As the editor does: the root shuts down while the queue still runs.
        m_Root.ShutDown();
        if (m_Queue)
            m_Queue->ShutDown();
    }
    void UseQueue()
    {
        m_Queue.reset(new ThreadWorkQueue(1));
        m_Queue->Startup();
        m_Generator.SetWorkQueue(m_Queue.get());
    }
    // Starts a bake whose callback counts its calls and keeps its maps.
    void StartBake(int& calls, std::vector<unsigned>& maps)
    {
        m_Root.BakeLightMap([&calls, &maps](std::vector<unsigned> made) {
            ++calls;
            maps = std::move(made);
        });
    }
    // Hands the queue's responses over until the calls arrived (or a minute passed).
    bool WaitFor(const int& calls, int wanted)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (calls < wanted && std::chrono::steady_clock::now() < deadline) {
            m_Queue->ProcessResponses(0);
            std::this_thread::yield();
        }
        return calls >= wanted;
    }
    uint32_t FlaggedBox(float x, float y, float z)
    {
        const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
        m_Root.SetObjectPosition(box, x, y, z);
        m_Root.SetBakeLightMap(true, box);
        return box;
    }

    LightMapGenerator m_Generator;
    std::unique_ptr<ThreadWorkQueue> m_Queue;
};

TEST_F(Bake, WithoutAQueueTheCallbackComesAtOnce)
{
    int calls = 0;
    std::vector<unsigned> maps{42};
    StartBake(calls, maps);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(maps.empty()) << "nothing is marked for light maps";
}

TEST_F(Bake, AFailedBakeStillCallsBackOnceThroughTheQueue)
{
    UseQueue();
    FlaggedBox(0, 0.5f, 0); // marked, but no light-map method is loaded
    int calls = 0;
    std::vector<unsigned> maps{42};
    StartBake(calls, maps);
    EXPECT_EQ(calls, 0) << "the callback waits for the queue's responses";
    ASSERT_TRUE(WaitFor(calls, 1));
    EXPECT_TRUE(maps.empty());
    m_Queue->ProcessResponses(0);
    EXPECT_EQ(calls, 1) << "exactly once";
}

TEST_F(Bake, MarkedObjectsGetMapsAsTextureResources)
{
    UseQueue();
    ASSERT_TRUE(m_Generator.LoadLightMapPlugin(GPU_LIGHTMAPPER_PATH));
    const uint32_t ground = m_Root.AddEntity(SampleResourceRoot::GROUND_MESH, true, false, 0x281, true);
    m_Root.SetBakeLightMap(true, ground);
    FlaggedBox(0, 0.5f, 0);
    m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 0x281, 0); // not marked
    const uint32_t sun = m_Root.AddLight(0, 10, 0, VISIABLE_MASK_ALL, 1, Color::WHITE, Color::WHITE);
    m_Root.SetObjectOritention(sun, Quaternion(Radian(0.3f), Vector3::UNIT_X));
    int calls = 0, busyCalls = 0;
    std::vector<unsigned> maps, busyMaps{42};
    StartBake(calls, maps);
    StartBake(busyCalls, busyMaps); // while the first runs: makes nothing, still calls back
    ASSERT_TRUE(WaitFor(calls, 1));
    ASSERT_TRUE(WaitFor(busyCalls, 1));
    EXPECT_TRUE(busyMaps.empty());
    ASSERT_EQ(maps.size(), 2u);
    for (unsigned map : maps) {
        ResourceManager& resources = m_Resources->Manager();
        EXPECT_EQ(resources.GetResourceTypeName(resources.GetResourceType(map)), RESOURCE_TYPE_TEXTURE_PNG);
        EXPECT_TRUE(PathExists(resources.GetResource(map)->GetFileAbsolutePath()));
    }
    m_Queue->ProcessResponses(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(busyCalls, 1);
}

// The ground plane's light map spans the whole map: x from -10 to 10 runs left to
// right, z from -10 to 10 top to bottom. A point light low over its right half
// lights that half far more steeply than the left.
TEST_F(Bake, ALitPlaneIsBrighterWhereTheLightFalls)
{
    UseQueue();
    ASSERT_TRUE(m_Generator.LoadLightMapPlugin(GPU_LIGHTMAPPER_PATH));
    const uint32_t ground = m_Root.AddEntity(SampleResourceRoot::GROUND_MESH, true, false, 0x281, true);
    m_Root.SetBakeLightMap(true, ground);
    m_Root.AddLight(7, 2, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    int calls = 0;
    std::vector<unsigned> maps;
    StartBake(calls, maps);
    ASSERT_TRUE(WaitFor(calls, 1));
    ASSERT_EQ(maps.size(), 1u);
    const QImage map(QString::fromStdString(m_Resources->Manager().GetResource(maps[0])->GetFileAbsolutePath()));
    ASSERT_FALSE(map.isNull());
    auto brightness = [&map](float u, float v) {
        return qGray(map.pixel(int(u * float(map.width() - 1)), int(v * float(map.height() - 1))));
    };
    const int under = brightness(0.85f, 0.5f); // x = 7, z = 0: right under the light
    const int far = brightness(0.15f, 0.5f);   // x = -7
    const int aside = brightness(0.85f, 0.1f); // x = 7, z = -8
    EXPECT_GT(under, 15) << "the light falls here";
    EXPECT_GT(under, 3 * far) << "far from the light the plane is darker";
    EXPECT_GT(under, 2 * aside) << "and beside it too";
    const int between = brightness(0.5f, 0.5f);
    EXPECT_GT(between, far);
    EXPECT_LT(between, under);
}

} // namespace
} // namespace ns_zarn::test
