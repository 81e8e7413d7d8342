// Giving objects whose owning reference is null an object to own, one write each:
// twice the objects against the objects, so that the ratio tells how the writes grow
// (2 for linear growth, 4 when each write pays for every other null reference).
#include "IObject.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ns_zarn;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

constexpr unsigned int OWNERS = 20000;
constexpr auto HOLDER_CLASS = static_cast<ENUM_OBJECT_CLASS>(10001);
constexpr auto OWNED = static_cast<ENUM_OBJECT_PROPERTY>(2);

// A project without objects whose class 10001 has the owning reference 2.
class OwningProject {
public:
    OwningProject()
    {
        std::filesystem::create_directory(m_Folder.Path() + "/json");
        WriteWholeFile(m_Folder.Path() + "/json/4.json", R"({ "Root" : { "MetaData" : "0.json" } })");
        WriteWholeFile(m_Folder.Path() + "/json/0.json", R"({
  "Property" : { "2" : { "id" : 2, "type" : 23, "default" : null, "own" : true } },
  "ObjectClass" : { "Holder" : { "id" : 10001, "properties" : [ 2 ] } }
})");
    }
    std::string Path() const { return m_Folder.Path(); }

private:
    TestFolder m_Folder;
};

void OwnOneEach(benchmark::State& state, unsigned int count)
{
    static const OwningProject project;
    VeltaneObjectEngine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Initialize(project.Path());
        std::vector<unsigned int> owners;
        std::vector<unsigned int> owned;
        for (unsigned int i = 0; i < count; ++i) {
            IObject& owner = engine.CreateIObject(HOLDER_CLASS, false, OBJECT_PARTY_GAME);
            owner.AddProperty(OWNED, NULL_OBJECT_ID);
            owners.push_back(owner.GetId());
            owned.push_back(engine.CreateIObject(HOLDER_CLASS, false, OBJECT_PARTY_GAME).GetId());
        }
        state.ResumeTiming();
        for (unsigned int i = 0; i < count; ++i)
            engine.GetIObject(owners[i]).SetProperty(OWNED, owned[i]);
        state.PauseTiming();
        if (engine.GetIObject(owners.back())[OWNED].AsUint32() != owned.back())
            state.SkipWithError("the owning reference was not written");
        engine.Uninitialize();
        state.ResumeTiming();
    }
}

void OwnOneEachDoubled_Ours(benchmark::State& state)
{
    OwnOneEach(state, 2 * OWNERS);
}

void OwnOneEachDoubled_Baseline(benchmark::State& state)
{
    OwnOneEach(state, OWNERS);
}

} // namespace

BENCHMARK(OwnOneEachDoubled_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OwnOneEachDoubled_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);
