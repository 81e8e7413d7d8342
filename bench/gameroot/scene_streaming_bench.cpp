// Scene streaming against loading the same resources' data directly.
#include "DataStreamLoader.h"
#include "IObject.h"
#include "JsoncppResourcePlugin.h"
#include "ObjectPropertyFactory.h"
#include "ResourceManager.h"
#include "SceneStreamPackageManager.h"
#include "SynchronousWorkQueue.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"
#include "VeltaneObjectEngine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

// Together these give resource ids 5000 to 5499. Scene s owns the ten ids from 5000 + 10 * s to
// 5000 + 10 * s + 9.
constexpr uint32_t SCENES = 50;
constexpr uint32_t RESOURCES_PER_SCENE = 10;
constexpr uint32_t FIRST_RESOURCE = 5000;

// A resource root of 500 files of 16 KiB, its resource manager, and 50 indoor
// scenes of ten resources each.
class StreamingWorld {
public:
    StreamingWorld()
    {
        // Writes 500 text files of 16,384 bytes under the test folder's data directory. It also
        // builds one JSON entry per file; the entry's type 4 is the "text" resource type declared
        // in the script below.
        std::filesystem::create_directories(m_Root / "data");
        std::string resources;
        const std::string content(16 * 1024, 'x');
        for (uint32_t i = 0; i < SCENES * RESOURCES_PER_SCENE; ++i) {
            const std::string id = std::to_string(FIRST_RESOURCE + i);
            test::WriteWholeFile(m_Root / ("data/" + id + ".txt"), content);
            // A comma goes before every entry except the first. For i = 0 this gives "5000" : {
            // "id" : 5000, "name" : "r5000", "path" : "data/5000.txt", "type" : 4 }.
            resources += std::string(resources.empty() ? "" : ",") + "\"" + id + "\" : { \"id\" : " + id +
                         ", \"name\" : \"r" + id + "\", \"path\" : \"data/" + id + ".txt\", \"type\" : 4 }";
        }
        test::WriteWholeFile(m_Root / "ResourceScript.script",
                             "{ \"GroupType\" : { \"model\" : 0 }, \"ResourceType\" : { \"Resource_manager_script\" "
                             ": 0, \"json\" : 3, \"text\" : 4 }, \"Resource\" : { " +
                                 resources +
                                 " }, \"Group\" : {}, \"ResourceFileSystem\" : { \"permanent\" : { \"text\" : "
                                 "\"data\" } } }");
        // The JSON and text plugins are loaded before Initilize reads the resource script.
        m_Resources.LoadPlugin(&m_Json);
        m_Resources.LoadPlugin(&m_Text);
        // Initilize gets the test folder as a path relative to the running executable's folder,
        // which is read from /proc/self/exe.
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        m_Resources.Initilize(std::filesystem::relative(m_Root.Path(), programFolder).string());

        m_Engine.Initialize(std::string("unused-project"));
        // Registers 1009 and 1010 as uint and 1007 as a uint array before any scene object sets
        // them.
        for (uint32_t property : {1009u, 1010u})
            m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(
                property, ObjectPropertyFactory::PROPERTY_META_DATA{PROPERTY_TYPE_UINT});
        m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(
            1007, ObjectPropertyFactory::PROPERTY_META_DATA{PROPERTY_TYPE_UINT_ARRAY});
        for (uint32_t scene = 0; scene < SCENES; ++scene) {
            const uint32_t first = FIRST_RESOURCE + scene * RESOURCES_PER_SCENE;
            std::vector<unsigned int> list;
            // Each scene takes its first id as 1009, the next as 1010, and the remaining eight as
            // 1007. For example, scene 3 gives 5030, 5031 and 5032 to 5039.
            for (uint32_t i = 2; i < RESOURCES_PER_SCENE; ++i)
                list.push_back(first + i);
            IObject& object = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), false, OBJECT_PARTY_GAME);
            object.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(1009), first);
            object.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(1010), first + 1);
            object.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(1007), list);
            m_Scenes.push_back(object.GetId());
        }
    }
    ~StreamingWorld()
    {
        // The engine is uninitialised before the resource manager that the scenes' resources were
        // loaded through.
        m_Engine.Uninitialize();
        m_Resources.Uninitilize(true);
    }

    const std::vector<uint32_t>& Scenes() const { return m_Scenes; }
    ResourceManager& Resources() { return m_Resources; }

private:
    // Declared first, so the folder exists before the constructor body writes into it and is
    // destroyed after everything else.
    test::TestFolder m_Root;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    ResourceManager m_Resources;
    VeltaneObjectEngine m_Engine;
    std::vector<uint32_t> m_Scenes;
};

// Each scene loaded, then unloaded until its data is released.
void SceneStreaming_Ours(benchmark::State& state)
{
    StreamingWorld world;
    test::SynchronousWorkQueue queue;
    // The controller runs on a synchronous work queue, so the work that LoadScene and UnloadScene
    // start is part of each timed pass.
    LoadSceneController controller(&queue);
    controller.Initialize();
    for (auto _ : state) {
        for (uint32_t scene : world.Scenes())
            controller.LoadScene(scene);
        // Every pass loads all 50 scenes, then calls UnloadScene twice for each of them.
        for (uint32_t scene : world.Scenes()) {
            controller.UnloadScene(scene);
            controller.UnloadScene(scene);
        }
    }
    // Once all passes end, any bytes still counted as loaded mark the run as failed.
    if (controller.GetManager()->GetLoadedBytes() != 0)
        state.SkipWithError("data left loaded");
    controller.Uninitialize();
}
BENCHMARK(SceneStreaming_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same resources' data streams loaded and released directly.
void SceneStreaming_Baseline(benchmark::State& state)
{
    StreamingWorld world;
    ResourceManager& resources = world.Resources();
    const uint32_t count = SCENES * RESOURCES_PER_SCENE;
    for (auto _ : state) {
        // Loads all 500 ids in order and then releases each one; DoNotOptimize keeps each load's
        // result from being discarded.
        for (uint32_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(resources.LoadDataStream(FIRST_RESOURCE + i));
        for (uint32_t i = 0; i < count; ++i)
            resources.UnloadDataStream(FIRST_RESOURCE + i);
    }
}
BENCHMARK(SceneStreaming_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
