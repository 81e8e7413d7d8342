// Loading a game document that holds a chain of owners, each record owning the
// next: twice the records against the records, so that the ratio tells how the load
// grows (2 for linear growth, 4 for quadratic).
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"

#include <benchmark/benchmark.h>
#include <json/value.h>
#include <json/writer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace ns_zarn;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

constexpr unsigned int CHAIN_RECORDS = 10000;

const char* const CHAIN_META_TEXT = R"({
  "Property" : {
    "1" : { "id" : 1, "type" : 19, "default" : "" },
    "2" : { "id" : 2, "type" : 23, "default" : null, "own" : true }
  },
  "ObjectClass" : { "Link" : { "id" : 10001, "properties" : [ 1, 2 ] } }
})";

// A project whose game document holds count records, 100001 owning 100002 and so on;
// kept for the whole run.
class ChainProject {
public:
    explicit ChainProject(unsigned int count)
    {
        std::filesystem::create_directory(m_Folder.Path() + "/json");
        WriteWholeFile(JsonPath("4.json"), R"({ "Root" : { "MetaData" : "0.json", "GameObjectData" : "3.json" } })");
        WriteWholeFile(JsonPath("0.json"), CHAIN_META_TEXT);
        Json::Value game(Json::objectValue);
        for (unsigned int i = 0; i < count; ++i) {
            const unsigned int id = 100001 + i;
            Json::Value& record = game[std::to_string(id)];
            record["id"] = id;
            record["class"] = 10001;
            record["setting"] = 0;
            record["propertyData"]["1"] = "link " + std::to_string(i);
            record["propertyData"]["2"] = i + 1 < count ? Json::Value(id + 1) : Json::Value();
        }
        WriteWholeFile(JsonPath("3.json"), Json::StyledWriter().write(game));
    }
    std::string Path() const { return m_Folder.Path(); }

private:
    std::string JsonPath(const std::string& name) const { return m_Folder.Path() + "/json/" + name; }

    TestFolder m_Folder;
};

const ChainProject& ChainOf(unsigned int count)
{
    static std::map<unsigned int, std::unique_ptr<ChainProject>> projects;
    auto& project = projects[count];
    if (!project)
        project = std::make_unique<ChainProject>(count);
    return *project;
}

void LoadChain(benchmark::State& state, unsigned int count)
{
    const ChainProject& project = ChainOf(count);
    VeltaneObjectEngine engine;
    // Once before the clock: the first load in a process also pays for a fresh heap.
    engine.Initialize(project.Path());
    engine.Uninitialize();
    for (auto _ : state) {
        engine.Initialize(project.Path());
        state.PauseTiming();
        engine.Uninitialize();
        state.ResumeTiming();
    }
}

void ChainLoadDoubled_Ours(benchmark::State& state)
{
    LoadChain(state, 2 * CHAIN_RECORDS);
}

void ChainLoadDoubled_Baseline(benchmark::State& state)
{
    LoadChain(state, CHAIN_RECORDS);
}

} // namespace

BENCHMARK(ChainLoadDoubled_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChainLoadDoubled_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);
