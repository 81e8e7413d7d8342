// Building the battle tree over 10,000 battles in 100 folders against 1,000, and deleting the 100 battles of one
// scene among 10,000 against searching them and destroying their records.
#include "BenchProject.h"
#include "TreeBuildPair.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/battlemanagertreewidget.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace ns_zarn;

using bench::OpenProject;

// The "Battle Scene" record with folders folders holding count battles between them;
// every hundredth battle is placed on the scene related, the others on the scene other.
struct Battles {
    unsigned int tab = 0;
    unsigned int related = 0;
    std::vector<unsigned int> relatedBattles;
};

Battles MakeBattles(const OpenProject& project, unsigned int count, unsigned int folders)
{
    VeltaneObjectEngine& engine = OpenProject::engine();
    engine.DisableDataRecording();
    Battles made;
    made.tab = project.addScene(0, design::BATTLE_SCENE_NAME);
    made.related = project.addScene(project.m_CommonScene, "related");
    const unsigned int other = project.addScene(project.m_CommonScene, "other");
    std::vector<unsigned int> folderIds;
    for (unsigned int i = 0; i < folders; ++i) {
        IObject& folder = engine.CreateIObject(design::BATTLE_NODE, true, OBJECT_PARTY_GAME);
        folder.SetProperty(design::BATTLE_NODE_NAME, "folder " + std::to_string(i));
        folder.SetProperty(design::BATTLE_NODE_PARENT, made.tab);
        folderIds.push_back(folder.GetId());
    }
    for (unsigned int i = 0; i < count; ++i) {
        IObject& battle = engine.CreateIObject(design::BATTLE_NODE, true, OBJECT_PARTY_GAME);
        battle.SetProperty(design::BATTLE_NODE_NAME, "battle " + std::to_string(i));
        battle.SetProperty(design::BATTLE_NODE_PARENT, folderIds[i % folders]);
        const bool related = i % 100 == 0;
        battle.SetProperty(design::BATTLE_RELATED_SCENE, related ? made.related : other);
        if (related)
            made.relatedBattles.push_back(battle.GetId());
    }
    engine.EnableDataRecording();
    return made;
}

// Both trees of the pair, built from one project: 10,000 battles and 1,000, each in
// 100 folders of a "Battle Scene" record of their own, each with a tree of its own.
class TreePair {
public:
    TreePair() : m_Larger(MakeBattles(m_Project, 10000, 100)), m_Smaller(MakeBattles(m_Project, 1000, 100)) {}
    void BuildLarger() { Build(m_LargerTree, m_Larger); }
    void BuildSmaller() { Build(m_SmallerTree, m_Smaller); }
    bool Built() const
    {
        return m_LargerTree.rootItem()->childCount() == 100 && m_SmallerTree.rootItem()->childCount() == 100;
    }

private:
    static void Build(BattleManagerTreeWidget& tree, const Battles& battles)
    {
        OpenProject::engine().DisableDataRecording();
        tree.loadBattleManagerTree(battles.tab);
        OpenProject::engine().EnableDataRecording();
    }

    OpenProject m_Project;
    Battles m_Larger;
    Battles m_Smaller;
    BattleManagerTreeWidget m_LargerTree;
    BattleManagerTreeWidget m_SmallerTree;
};

constexpr int TREE_BUILDS = 20;
constexpr int TREE_BUILD_REPETITIONS = 5;
bench::InterleavedPair treeBuilds;

void BattleTreeBuildGrowth_Ours(benchmark::State& state)
{
    TreePair trees;
    bench::RunLargerBuilds(state, treeBuilds, trees);
}
BENCHMARK(BattleTreeBuildGrowth_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TREE_BUILDS)
    ->Repetitions(TREE_BUILD_REPETITIONS);

void BattleTreeBuildGrowth_Baseline(benchmark::State& state)
{
    bench::RunSmallerBuilds<TreePair>(state, treeBuilds);
}
BENCHMARK(BattleTreeBuildGrowth_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TREE_BUILDS)
    ->Repetitions(TREE_BUILD_REPETITIONS);

// Every deletion is set up with 10,000 new battles, which takes many times longer than
// the deletion, and a second one in the same project would run among 20,000: each
// run deletes once in a project of its own, and each side counts with the median of
// five runs.
void OneDeletionARun(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

void RelatedBattlesDelete_Ours(benchmark::State& state)
{
    OpenProject project;
    BattleManagerTreeWidget tree;
    for (auto _ : state) {
        state.PauseTiming();
        const Battles battles = MakeBattles(project, 10000, 100);
        OpenProject::engine().DisableDataRecording();
        tree.loadBattleManagerTree(battles.tab);
        state.ResumeTiming();
        tree.deleteBattleScene(battles.related);
        state.PauseTiming();
        OpenProject::engine().EnableDataRecording();
        if (tree.itemOfRecord(battles.relatedBattles.front()) != nullptr)
            state.SkipWithError("the battles were not deleted");
        state.ResumeTiming();
    }
}
BENCHMARK(RelatedBattlesDelete_Ours)->Apply(OneDeletionARun);

void RelatedBattlesDelete_Baseline(benchmark::State& state)
{
    OpenProject project;
    for (auto _ : state) {
        state.PauseTiming();
        const Battles battles = MakeBattles(project, 10000, 100);
        OpenProject::engine().DisableDataRecording();
        state.ResumeTiming();
        std::vector<unsigned int> ids;
        OpenProject::engine().Search(design::BATTLE_RELATED_SCENE, battles.related, ids);
        for (unsigned int id : ids)
            OpenProject::engine().DestoryIObject(id);
        state.PauseTiming();
        OpenProject::engine().EnableDataRecording();
        state.ResumeTiming();
    }
}
BENCHMARK(RelatedBattlesDelete_Baseline)->Apply(OneDeletionARun);

} // namespace
