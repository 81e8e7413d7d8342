// Start-up, save and group loading of the resource manager against doing the
// same work with JsonCpp directly.
#include "InterleavedPair.h"
#include "JsoncppResourcePlugin.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace ns_zarn;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

const int RESOURCE_COUNT = 10000;
const int GROUP_COUNT = 1000;
const uint32_t FIRST_HANDLE = 1024;
const uint32_t FIRST_GROUP = 1024;
// Group FIRST_GROUP holds the 1,000 JSON resources with files.
const int LOADED_COUNT = 1000;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A resource root with a script of 10,000 resources in 1,000 groups, and the
// files of the first 1,000 resources.
class GeneratedRoot {
public:
    GeneratedRoot()
    {
        std::filesystem::create_directories(m_Path + "/json");
        Json::Value script;
        script["GroupType"]["model"] = 0;
        script["ResourceType"]["json"] = 3;
        script["ResourceFileSystem"]["permanent"]["json"] = "json";
        for (int i = 0; i < RESOURCE_COUNT; ++i) {
            const uint32_t handle = FIRST_HANDLE + static_cast<uint32_t>(i);
            Json::Value& entry = script["Resource"][std::to_string(handle)];
            entry["id"] = handle;
            entry["name"] = "resource" + std::to_string(i);
            entry["path"] = "json/" + std::to_string(handle) + ".json";
            entry["type"] = 3;
        }
        for (int g = 0; g < GROUP_COUNT; ++g) {
            const uint32_t groupId = FIRST_GROUP + static_cast<uint32_t>(g);
            Json::Value& entry = script["Group"][std::to_string(groupId)];
            entry["id"] = groupId;
            entry["type"] = 0;
            entry["name"] = "group" + std::to_string(g);
            const int perGroup = g == 0 ? LOADED_COUNT : RESOURCE_COUNT / GROUP_COUNT;
            const int first = g == 0 ? 0 : g * (RESOURCE_COUNT / GROUP_COUNT);
            for (int i = 0; i < perGroup; ++i)
                entry["members"]["resources"].append(FIRST_HANDLE + static_cast<uint32_t>(first + i));
        }
        m_Script = Json::StyledWriter().write(script);
        WriteWholeFile(m_Path + "/ResourceScript.script", m_Script);
        for (int i = 0; i < LOADED_COUNT; ++i) {
            const uint32_t handle = FIRST_HANDLE + static_cast<uint32_t>(i);
            WriteWholeFile(FilePath(handle),
                           "{ \"index\" : " + std::to_string(i) + ", \"tags\" : [ \"a\", \"b\" ] }\n");
        }
    }
    const std::string& Path() const { return m_Path; }
    const std::string& Script() const { return m_Script; }
    std::string FilePath(uint32_t handle) const { return m_Path + "/json/" + std::to_string(handle) + ".json"; }

private:
    TestFolder m_Folder;
    std::string m_Path = m_Folder.Path();
    std::string m_Script;
};

GeneratedRoot& Root()
{
    static GeneratedRoot root;
    return root;
}

Json::Value ParseText(const std::string& text)
{
    Json::Value document;
    Json::Reader(Json::Features::all()).parse(text, document, true);
    return document;
}

// Start-up: both sides alternate in one run (see InterleavedPair), so that a change of
// the machine's load moves both alike.
constexpr int STEPS = 10;
constexpr int REPETITIONS = 5;
bench::InterleavedPair startups;

std::string ScriptPath()
{
    return Root().Path() + "/ResourceScript.script";
}

void ParseScript()
{
    Json::Value document = ParseText(ReadFile(ScriptPath()));
    benchmark::DoNotOptimize(document);
}

void Startup_Ours(benchmark::State& state)
{
    // The root is written, and each side runs once, before the clock runs: the root's
    // 1,001 files are not the start-up, and a process's first large allocations fault
    // its heap in, which a side timed later in the process would not pay.
    const std::string& root = Root().Path();
    ResourceManager manager;
    manager.Initilize(root);
    manager.Uninitilize(true);
    ParseScript();
    startups.RunOurs(
        state, [&] { manager.Initilize(root); }, [&] { manager.Uninitilize(true); }, ParseScript, [] {});
}

void Startup_Baseline(benchmark::State& state)
{
    startups.RunBaseline(state, ParseScript);
}

// A save writes through the disk: its two sides run apart, as the syncs of one would
// otherwise also flush what the other wrote.
void Save_Ours(benchmark::State& state)
{
    ResourceManager manager;
    manager.Initilize(Root().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.Save());
    manager.Uninitilize(true);
}

void Save_Baseline(benchmark::State& state)
{
    const Json::Value document = ParseText(Root().Script());
    const std::string path = Root().Path() + "/baseline.script";
    for (auto _ : state)
        WriteWholeFile(path, Json::StyledWriter().write(document));
}

void LoadGroup_Ours(benchmark::State& state)
{
    ResourceManager manager;
    JsoncppResourcePlugin json;
    manager.LoadPlugin(&json);
    manager.Initilize(Root().Path());
    for (auto _ : state) {
        manager.LoadResourceByGroup(FIRST_GROUP, false, false, 1);
        manager.UnloadResourceByGroup(FIRST_GROUP, false);
    }
    manager.Uninitilize(true);
}

void LoadGroup_Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Json::Value*> documents;
        for (int i = 0; i < LOADED_COUNT; ++i)
            documents.push_back(new Json::Value(ParseText(ReadFile(Root().FilePath(FIRST_HANDLE + i)))));
        for (Json::Value* document : documents)
            delete document;
    }
}

// The alternated pair: its steps and the repetitions whose medians are compared.
void Alternated(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(STEPS)->Repetitions(REPETITIONS);
}

} // namespace

BENCHMARK(Startup_Ours)->Apply(Alternated);
BENCHMARK(Startup_Baseline)->Apply(Alternated);
BENCHMARK(Save_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGroup_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGroup_Baseline)->Unit(benchmark::kMillisecond);
