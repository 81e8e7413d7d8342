// The entity lists: filling them from 10,000 placements against 1,000, and a view selection of 10,000
// entities against selecting the same items straight through the selection model.
#include "BenchApplication.h"
#include "GraphicsRoot.h"
#include "InterleavedPair.h"
#include "entitypanel/resourcemanagewidget.h"
#include "entitypanel/sceneentitymanagerstackedwidget.h"
#include "entitypanel/sceneentitymanagertreewidget.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/editorengine.h"

#include <benchmark/benchmark.h>

#include <QItemSelection>
#include <QItemSelectionModel>

#include <memory>
#include <vector>

namespace {

using namespace ns_zarn;

// A started graphics root holding lights (the cheapest scene objects), lent to the
// panels as the editor engine's, and an entity panel listening on the bus.
class LightScene : public EditorEngine {
public:
    explicit LightScene(int lights)
    {
        bench::EnsureEditorApplication();
        if (!m_Root.Init("bench", 1, 320, 240))
            qFatal("the graphics root did not start");
        for (int i = 0; i < lights; ++i)
            m_Lights.push_back(m_Root.AddLight(0, 0, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE));
        m_Panel = std::make_unique<ResourceManageWidget>();
    }
    ~LightScene() override
    {
        m_Panel.reset();
        m_Root.ShutDown();
    }
    GraphicsRoot* graphicsRoot() const override { return const_cast<GraphicsRoot*>(&m_Root); }
    ConvertManager* convertManager() const override { return nullptr; }
    VeltaneWorkQueue* backedThread() const override { return nullptr; }
    SequenceRecordCommandManager* seqRecordCmdManager() const override { return nullptr; }

    void place(int count) const
    {
        MessageHandler* bus = MessageHandler::getInstance();
        const QString name = QStringLiteral("Light");
        for (int i = 0; i < count; ++i)
            Q_EMIT bus->dragEntityIntoEditor(name, m_Lights[i], m_Lights[i]);
    }
    SceneEntityManagerTreeWidget& lightList() const { return *m_Panel->entityLists()->list(2); }

    GraphicsRoot m_Root;
    std::vector<unsigned int> m_Lights;
    std::unique_ptr<ResourceManageWidget> m_Panel;
};

constexpr int SCENE_LIGHTS = 10000;

// Both sides place from the same scene, so the graphics library's look-ups cost the
// same, and alternate in one run (see InterleavedPair): a fill's time swings with the
// machine's load, for seconds at a time, far more than the growth the pair measures.
constexpr int FILLS = 72;
constexpr int FILL_REPETITIONS = 5;
bench::InterleavedPair fills;

void EntityListFillGrowth_Ours(benchmark::State& state)
{
    LightScene scene(SCENE_LIGHTS);
    const auto clear = [&] { scene.lightList().clearEntityItems(); };
    fills.RunOurs(
        state, [&] { scene.place(10000); }, clear, [&] { scene.place(1000); }, clear);
}
BENCHMARK(EntityListFillGrowth_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(FILLS)
    ->Repetitions(FILL_REPETITIONS);

void EntityListFillGrowth_Baseline(benchmark::State& state)
{
    // Timed with ours, the baseline only reports; run alone it fills its own scene.
    LightScene scene(SCENE_LIGHTS);
    fills.RunBaseline(
        state, [&] { scene.place(1000); }, [&] { scene.lightList().clearEntityItems(); });
}
BENCHMARK(EntityListFillGrowth_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(FILLS)
    ->Repetitions(FILL_REPETITIONS);

constexpr int SELECTED = SCENE_LIGHTS;

void SelectAllInLists_Ours(benchmark::State& state)
{
    LightScene scene(SELECTED);
    scene.place(SELECTED);
    const QList<unsigned int> ids(scene.m_Lights.begin(), scene.m_Lights.end());
    for (auto _ : state) {
        Q_EMIT MessageHandler::getInstance()->entitySelectedInSceneEditor(ids, 0);
        state.PauseTiming();
        scene.lightList().clearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(SelectAllInLists_Ours)->Unit(benchmark::kMillisecond);

void SelectAllInLists_Baseline(benchmark::State& state)
{
    LightScene scene(SELECTED);
    scene.place(SELECTED);
    SceneEntityManagerTreeWidget& list = scene.lightList();
    QAbstractItemModel* model = list.model();
    for (auto _ : state) {
        QItemSelection selection;
        for (int row = 0; row < model->rowCount(); ++row)
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        list.selectionModel()->select(selection, QItemSelectionModel::Select);
        state.PauseTiming();
        list.clearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(SelectAllInLists_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
