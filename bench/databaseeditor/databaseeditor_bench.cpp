// The database editor's scene-list and resource-node queries over 1,000 and 10,000
// records, against walking the same records with the object engine's Search and
// gathering the ids into the variant list that the page receives.
#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditor/databaseeditorinterface.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {
namespace {

using namespace design;

constexpr unsigned int AUDIO_GROUP_KIND = 4;
constexpr unsigned int AUDIO_ITEM_KIND = 13;
// Scene groups of ten: a group and its nine scenes; resource groups the same way.
constexpr int FAMILY = 10;

// A project opened in the object engine with a scene tree and a resource tree of the
// given number of records each, its search indexes built as a page load builds them.
class QueryProject {
public:
    explicit QueryProject(int records)
    {
        QDir().mkpath(QString::fromStdString(m_Folder / "json"));
        for (const char* document : {"0.json", "1.json", "3.json", "4.json"})
            QFile::copy(QStringLiteral(DATABASE_BENCH_TEMPLATE_FOLDER "/") + document,
                        QString::fromStdString(m_Folder / (std::string("json/") + document)));
        m_History.Initialize();
        m_Engine.Initialize(m_Folder.Path());
        ProjectManager::getInstance(nullptr)->openProject(QString::fromStdString(m_Folder / "Bench.qelproj"));
        m_Engine.DisableDataRecording();
        IObject& root = *DataBaseEditorInterface::projectRootRecord();

        const unsigned int sceneRoot = sceneNode(NONE, "Scenes");
        root.SetProperty(ROOT_SCENE_TREE, sceneRoot);
        const unsigned int common = sceneNode(sceneRoot, COMMON_SCENE_NAME);
        sceneNode(sceneRoot, "Battle Scene");
        for (int made = 0; made < records;) {
            const unsigned int group = sceneNode(common, "Group");
            for (int i = 1; i < FAMILY && ++made < records; ++i)
                sceneNode(group, "Scene");
            ++made;
        }

        m_ResourceRoot = resourceNode(NONE, NONE, 0);
        root.SetProperty(ROOT_RESOURCE_TREE, m_ResourceRoot);
        for (int made = 0; made < records;) {
            const unsigned int group = resourceNode(m_ResourceRoot, NONE, AUDIO_GROUP_KIND);
            if (m_FirstGroup == NONE)
                m_FirstGroup = group;
            for (int i = 1; i < FAMILY && ++made < records; ++i)
                resourceNode(group, 5000u + static_cast<unsigned int>(made), AUDIO_ITEM_KIND);
            ++made;
        }
        DataBaseEditorInterface::prepareSearchIndexes();
    }
    ~QueryProject()
    {
        ProjectManager::getInstance(nullptr)->closeProject();
        m_Engine.Uninitialize();
        m_History.Uninitialize();
    }

    VeltaneObjectEngine& engine() { return m_Engine; }
    unsigned int resourceRoot() const { return m_ResourceRoot; }

private:
    unsigned int sceneNode(unsigned int parent, const std::string& name)
    {
        IObject& node = m_Engine.CreateIObject(SCENE_NODE, false, OBJECT_PARTY_GAME);
        node.AddProperty(SCENE_NODE_PARENT, parent);
        node.AddProperty(SCENE_NODE_NAME, name);
        return node.GetId();
    }
    unsigned int resourceNode(unsigned int parent, unsigned int handle, unsigned int kind)
    {
        IObject& node = m_Engine.CreateIObject(RESOURCE_NODE, false, OBJECT_PARTY_WORLD_EDITOR);
        node.AddProperty(RESOURCE_NODE_PARENT, parent);
        node.AddProperty(RESOURCE_ID, handle);
        node.AddProperty(RESOURCE_NODE_KIND, kind);
        return node.GetId();
    }

    test::TestFolder m_Folder;
    VeltaneDataLogSystem m_History;
    VeltaneObjectEngine m_Engine;
    unsigned int m_ResourceRoot = NONE;
    unsigned int m_FirstGroup = NONE;
};

// The process's application and one project per size, made on first use.
QueryProject& project(int records)
{
    static int argc = 1;
    static char name[] = "databaseeditor_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Trace lines are for debugging, not part of the queries' work.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    static std::unique_ptr<QueryProject> made;
    static int madeRecords = 0;
    if (!made || madeRecords != records) {
        made.reset();
        made = std::make_unique<QueryProject>(records);
        madeRecords = records;
    }
    return *made;
}

// The baseline walk: the same Search calls, the ids gathered as the page gets them.
void walkBelow(VeltaneObjectEngine& engine, unsigned int group, QVariantList& ids)
{
    std::vector<unsigned int> children;
    engine.Search(SCENE_NODE_PARENT, group, children);
    for (unsigned int child : children) {
        ids.append(child);
        walkBelow(engine, child, ids);
    }
}

void SceneList_Ours(benchmark::State& state)
{
    project(static_cast<int>(state.range(0)));
    DataBaseEditorInterface queries;
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.getSceneList());
}

void SceneList_Baseline(benchmark::State& state)
{
    VeltaneObjectEngine& engine = project(static_cast<int>(state.range(0))).engine();
    for (auto _ : state) {
        QVariantList ids;
        const unsigned int sceneRoot = (*DataBaseEditorInterface::projectRootRecord())[ROOT_SCENE_TREE].AsUint32();
        std::vector<unsigned int> tops;
        engine.Search(SCENE_NODE_PARENT, sceneRoot, tops);
        for (unsigned int top : tops)
            if (engine.GetIObject(top)[SCENE_NODE_NAME].AsString() == COMMON_SCENE_NAME)
                walkBelow(engine, top, ids);
        benchmark::DoNotOptimize(ids);
    }
}

void ResourceGroups_Ours(benchmark::State& state)
{
    project(static_cast<int>(state.range(0)));
    DataBaseEditorInterface queries;
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.getResourceGroupListByType(AUDIO_GROUP_KIND));
}

// The baseline of the node-kind queries: one Search, the kept ids gathered.
template <typename KEEP>
void keepNodesOfKind(benchmark::State& state, unsigned int kind, KEEP keep)
{
    VeltaneObjectEngine& engine = project(static_cast<int>(state.range(0))).engine();
    for (auto _ : state) {
        std::vector<unsigned int> found;
        engine.Search(RESOURCE_NODE_KIND, kind, found);
        QVariantList kept;
        kept.reserve(static_cast<int>(found.size()));
        for (unsigned int id : found)
            if (keep(engine.GetIObject(id)))
                kept.append(id);
        benchmark::DoNotOptimize(kept);
    }
}

void ResourceGroups_Baseline(benchmark::State& state)
{
    keepNodesOfKind(state, AUDIO_GROUP_KIND, [](const IObject& node) {
        return node[RESOURCE_ID].AsUint32() == NONE && node.GetClass() != MATERIAL_NODE;
    });
}

void ResourceItems_Ours(benchmark::State& state)
{
    project(static_cast<int>(state.range(0)));
    DataBaseEditorInterface queries;
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.getResourceItemListByType(AUDIO_ITEM_KIND));
}

void ResourceItems_Baseline(benchmark::State& state)
{
    keepNodesOfKind(state, AUDIO_ITEM_KIND, [](const IObject& node) { return node[RESOURCE_ID].AsUint32() != NONE; });
}

// From 1,000 to 10,000 records the root's children go from 100 to 1,000 and the
// time grows by more than ten, ours and the baseline alike: a Qt 5 variant list
// keeps each element in its own small heap block, and once the list's array (and
// the search's ids) are large requests glibc first merges the freed blocks of the
// previous list and then serves the new ones off its slow path. Run with
// GLIBC_TUNABLES=glibc.malloc.tcache_count=4000 the growth is ten.
void ResourceChildren_Ours(benchmark::State& state)
{
    QueryProject& tree = project(static_cast<int>(state.range(0)));
    DataBaseEditorInterface queries;
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.getResourceListByGroup(tree.resourceRoot()));
}

void ResourceChildren_Baseline(benchmark::State& state)
{
    QueryProject& tree = project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<unsigned int> children;
        tree.engine().Search(RESOURCE_NODE_PARENT, tree.resourceRoot(), children);
        QVariantList ids;
        ids.reserve(static_cast<int>(children.size()));
        for (unsigned int child : children)
            ids.append(child);
        benchmark::DoNotOptimize(ids);
    }
}

// Each size in turn, ours beside its baseline, so that one project serves every pair
// of that size.
#define DATABASE_QUERY_BENCHMARK(NAME, RECORDS)                                                                        \
    BENCHMARK(NAME)->Arg(RECORDS)->Repetitions(5)->ReportAggregatesOnly(true)
#define DATABASE_QUERY_PAIRS(RECORDS)                                                                                  \
    DATABASE_QUERY_BENCHMARK(SceneList_Ours, RECORDS);                                                                 \
    DATABASE_QUERY_BENCHMARK(SceneList_Baseline, RECORDS);                                                             \
    DATABASE_QUERY_BENCHMARK(ResourceGroups_Ours, RECORDS);                                                            \
    DATABASE_QUERY_BENCHMARK(ResourceGroups_Baseline, RECORDS);                                                        \
    DATABASE_QUERY_BENCHMARK(ResourceItems_Ours, RECORDS);                                                             \
    DATABASE_QUERY_BENCHMARK(ResourceItems_Baseline, RECORDS);                                                         \
    DATABASE_QUERY_BENCHMARK(ResourceChildren_Ours, RECORDS);                                                          \
    DATABASE_QUERY_BENCHMARK(ResourceChildren_Baseline, RECORDS)
DATABASE_QUERY_PAIRS(1000);
DATABASE_QUERY_PAIRS(10000);

} // namespace
} // namespace ns_zarn
