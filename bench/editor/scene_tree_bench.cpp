// Building the scene tree over 10,000 nested scenes against 1,000 (and 50,000 against
// 10,000), and deleting a scene of 10,000 entities against destroying the same records
// in one undo package.
#include "BenchProject.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "TreeBuildPair.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "scenedock/scenemanagertreewidget.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/programfolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QFile>

#include <string>
#include <vector>

namespace {

using namespace ns_zarn;

using bench::OpenProject;

// Ten chains of nested scenes, count in all, below a scene of their own; its id.
unsigned int AddChains(const OpenProject& project, unsigned int count, const std::string& name)
{
    const unsigned int top = project.addScene(project.m_CommonScene, name);
    std::vector<unsigned int> chains(10, top);
    for (unsigned int i = 0; i < count; ++i)
        chains[i % 10] = project.addScene(chains[i % 10], name + " " + std::to_string(i));
    return top;
}

// Both trees of a pair, built from one project: the larger set of chains and the set
// a tenth (or a fifth) of its size, each with a tree of its own.
class TreePair {
public:
    TreePair(unsigned int larger, unsigned int smaller)
    {
        OpenProject::engine().DisableDataRecording();
        m_LargerTop = AddChains(m_Project, larger, "large");
        m_SmallerTop = AddChains(m_Project, smaller, "small");
        OpenProject::engine().EnableDataRecording();
    }
    void BuildLarger() { m_Larger.loadProjectComplete(m_LargerTop); }
    void BuildSmaller() { m_Smaller.loadProjectComplete(m_SmallerTop); }
    bool Built() const { return m_Larger.rootItem()->childCount() == 10 && m_Smaller.rootItem()->childCount() == 10; }

private:
    OpenProject m_Project;
    unsigned int m_LargerTop = 0;
    unsigned int m_SmallerTop = 0;
    SceneManagerTreeWidget m_Larger;
    SceneManagerTreeWidget m_Smaller;
};

unsigned int SmallerSize(unsigned int larger)
{
    return larger / (larger == 10000 ? 10 : 5);
}

bench::InterleavedPair treeBuilds;

void SceneTreeBuildGrowth_Ours(benchmark::State& state)
{
    const auto larger = static_cast<unsigned int>(state.range(0));
    TreePair trees(larger, SmallerSize(larger));
    bench::RunLargerBuilds(state, treeBuilds, trees);
}

void SceneTreeBuildGrowth_Baseline(benchmark::State& state)
{
    const auto larger = static_cast<unsigned int>(state.range(0));
    bench::RunSmallerBuilds<TreePair>(state, treeBuilds, larger, SmallerSize(larger));
}

BENCHMARK(SceneTreeBuildGrowth_Ours)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);
BENCHMARK(SceneTreeBuildGrowth_Baseline)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);
BENCHMARK(SceneTreeBuildGrowth_Ours)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6)
    ->Repetitions(5);
BENCHMARK(SceneTreeBuildGrowth_Baseline)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6)
    ->Repetitions(5);

// A scene with entities entities, not recorded; its id and the entities.
unsigned int SceneWithEntities(const OpenProject& project, unsigned int entities, std::vector<unsigned int>& ids)
{
    OpenProject::engine().DisableDataRecording();
    const unsigned int scene = project.addScene(project.m_CommonScene, "crowded");
    ids.clear();
    for (unsigned int i = 0; i < entities; ++i) {
        IObject& entity = OpenProject::engine().CreateIObject(design::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
        entity.SetProperty(design::ENTITY_SCENE, scene);
        ids.push_back(entity.GetId());
    }
    OpenProject::engine().GetIObject(scene).SetProperty(design::SCENE_ENTITIES, ids);
    OpenProject::engine().EnableDataRecording();
    return scene;
}

void SceneDelete_Ours(benchmark::State& state)
{
    OpenProject project;
    SceneManagerTreeWidget tree;
    tree.resize(300, 300);
    tree.show();
    std::vector<unsigned int> ids;
    for (auto _ : state) {
        state.PauseTiming();
        const unsigned int scene = SceneWithEntities(project, static_cast<unsigned int>(state.range(0)), ids);
        tree.loadProjectComplete(project.m_CommonScene);
        // A press on the scene's item, as before its menu opens.
        const QPoint at = tree.visualItemRect(tree.itemOfScene(scene)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tree.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &press);
        state.ResumeTiming();
        // The delete of the scene item's menu.
        tree.sceneItemMenu()->actions().at(6)->trigger();
    }
}
BENCHMARK(SceneDelete_Ours)->Arg(10000)->Unit(benchmark::kMillisecond);

void SceneDelete_Baseline(benchmark::State& state)
{
    OpenProject project;
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    const uint32_t sphere = history->ResigsterSphere("bench");
    std::vector<unsigned int> ids;
    for (auto _ : state) {
        state.PauseTiming();
        const unsigned int scene = SceneWithEntities(project, static_cast<unsigned int>(state.range(0)), ids);
        state.ResumeTiming();
        history->BeginRecord();
        for (unsigned int id : ids)
            OpenProject::engine().DestoryIObject(id);
        OpenProject::engine().DestoryIObject(scene);
        history->EndRecord(sphere, "");
    }
}
BENCHMARK(SceneDelete_Baseline)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
