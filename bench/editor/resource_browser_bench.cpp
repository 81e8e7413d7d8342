// Importing 100 small sounds through the resource panel against copying the same files,
// and building a resource tab of 10,000 records against one search per record.
#include "BenchProject.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourcemodel.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QSettings>
#include <QToolButton>

#include <vector>

namespace {

using namespace ns_zarn;

using bench::OpenProject;

constexpr int SOUNDS = 100;
// BigTab makes one tab, GROUPS groups, and RECORDS / GROUPS - 1 = 999 models per group: 1 + 10 +
// 9990 = 10001 records in all.
constexpr unsigned int GROUPS = 10;
constexpr unsigned int RECORDS = 10000;

// Chooses the sounds whenever the editor asks for files.
class SoundDialog : public bench::OpenDialog {
public:
    // Returned unchanged by every getOpenFileNames call, whatever arguments it is given.
    QStringList m_Files;
    QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return m_Files; }
};

// A folder of small WAV files.
QStringList WriteSounds(const test::TestFolder& folder)
{
    QStringList files;
    // Each file is 4096 bytes: the four bytes "RIFF" followed by 4092 filler bytes.
    const QByteArray sound = QByteArray("RIFF") + QByteArray(4092, '\x11');
    for (int i = 0; i < SOUNDS; ++i) {
        const QString path = QString::fromStdString(folder.Path()) + QStringLiteral("/sound%1.wav").arg(i);
        QFile file(path);
        // A file that fails to open is still listed, so the list always holds SOUNDS paths.
        if (file.open(QIODevice::WriteOnly))
            file.write(sound);
        files << path;
    }
    return files;
}

// The template project has no resource tree: a root linked from the project root and
// the record of the panel's "Default" tab (named "Placeable") below it, not recorded.
void AddDefaultTab()
{
    // Needs an open project, because the project root's id is read from the open project's
    // settings and the new root's id is stored on that record.
    VeltaneObjectEngine& engine = OpenProject::engine();
    engine.DisableDataRecording();
    IObject& root = engine.CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    root.SetProperty(design::RESOURCE_NODE_NAME, std::string("Resources"));
    const unsigned int projectRoot =
        ProjectManager::getInstance(nullptr)->projectSettings()->value(design::PROJECT_ROOT_KEY).toUInt();
    engine.GetIObject(projectRoot).SetProperty(design::ROOT_RESOURCE_TREE, root.GetId());
    IObject& tab = engine.CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    tab.SetProperty(design::RESOURCE_NODE_NAME, std::string("Placeable"));
    tab.SetProperty(design::RESOURCE_NODE_PARENT, root.GetId());
    engine.EnableDataRecording();
}

void SoundImport_Ours(benchmark::State& state)
{
    SoundDialog dialog;
    OpenProject project(&dialog);
    AddDefaultTab();
    test::TestFolder sounds;
    dialog.m_Files = WriteSounds(sounds);
    ResourceMaterialWidget panel;
    // Emitted only once the panel exists, so any connection the panel made in its constructor
    // receives this signal.
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    // Selects the tab at index 2, whose widget is cast to ResourceEditView after the loop to check
    // the result.
    panel.findChild<QTabWidget*>("pResourceTabWidget")->setCurrentIndex(2);
    QAction* importAudio = nullptr;
    // Finds the import entry by its visible text in the import button's menu; if several entries
    // match, the last one wins.
    for (QAction* entry : panel.findChild<QToolButton*>("pImportBtn")->menu()->actions())
        if (entry->text() == QLatin1String("Import Audio"))
            importAudio = entry;
    // Every iteration imports the same 100 paths, since the dialog returns m_Files on each call.
    for (auto _ : state)
        importAudio->trigger();
    auto* view = qobject_cast<ResourceEditView*>(panel.findChild<QTabWidget*>("pResourceTabWidget")->currentWidget());
    if (view == nullptr || !view->hasResource())
        state.SkipWithError("nothing was filed");
}
BENCHMARK(SoundImport_Ours)->Unit(benchmark::kMillisecond);

// Copies into a new numbered subfolder (0, 1, 2 and on) each iteration. QFile::copy does not
// overwrite, so a second copy into the same folder would do nothing.
void SoundImport_Baseline(benchmark::State& state)
{
    test::TestFolder sounds;
    const QStringList files = WriteSounds(sounds);
    test::TestFolder copies;
    int round = 0;
    for (auto _ : state) {
        const QString folder = QString::fromStdString(copies.Path()) + QStringLiteral("/%1").arg(round++);
        QDir().mkpath(folder);
        for (const QString& file : files)
            QFile::copy(file, folder + "/" + QFileInfo(file).fileName());
    }
}
BENCHMARK(SoundImport_Baseline)->Unit(benchmark::kMillisecond);

// A tab record with GROUPS groups sharing RECORDS records, not recorded; its id and every record's.
unsigned int BigTab(std::vector<unsigned int>& records)
{
    // Every record made through node, including the tab and the groups, is appended to records, so
    // the baseline's searches cover all 10001.
    VeltaneObjectEngine& engine = OpenProject::engine();
    engine.DisableDataRecording();
    const auto node = [&](unsigned int parent, const std::string& name, unsigned int kind) {
        IObject& record = engine.CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
        record.SetProperty(design::RESOURCE_NODE_PARENT, parent);
        record.SetProperty(design::RESOURCE_NODE_NAME, name);
        record.SetProperty(design::RESOURCE_NODE_KIND, kind);
        records.push_back(record.GetId());
        return record.GetId();
    };
    const unsigned int tab = node(design::NONE, "Big", 0);
    for (unsigned int group = 0; group < GROUPS; ++group) {
        const unsigned int groupId = node(tab, "group " + std::to_string(group), 0);
        // RECORDS / GROUPS - 1 models per group keep each group plus its models at exactly RECORDS
        // / GROUPS = 1000 records.
        for (unsigned int i = 0; i < RECORDS / GROUPS - 1; ++i)
            node(groupId, "model " + std::to_string(i), 12);
    }
    engine.EnableDataRecording();
    return tab;
}

void ResourceTabRead_Ours(benchmark::State& state)
{
    OpenProject project;
    std::vector<unsigned int> records;
    const unsigned int tab = BigTab(records);
    ResourceEditView view;
    // The first read of a project rewrites one icon and saves every document, once in
    // the project's life; the loop measures the reads after it.
    view.readResource(tab);
    for (auto _ : state) {
        // Each timed read starts from a cleared model rather than from the previous read's items.
        view.clearModel();
        view.readResource(tab);
    }
    // A built tab holds one child per group, 10 in all.
    if (view.resourceModel()->rootItem()->childCount() != static_cast<int>(GROUPS))
        state.SkipWithError("the tab was not built");
}
BENCHMARK(ResourceTabRead_Ours)->Unit(benchmark::kMillisecond);

// Builds the parent index once, outside timing, then times one Search per record for that record's
// children, leaves included.
void ResourceTabRead_Baseline(benchmark::State& state)
{
    OpenProject project;
    std::vector<unsigned int> records;
    BigTab(records);
    VeltaneObjectEngine& engine = OpenProject::engine();
    engine.BuildSearchIndex(design::RESOURCE_NODE_PARENT);
    std::vector<unsigned int> children;
    for (auto _ : state) {
        for (const unsigned int record : records) {
            // Cleared before each search, so after a round only the last record's children remain;
            // DoNotOptimize keeps that result alive.
            children.clear();
            engine.Search(design::RESOURCE_NODE_PARENT, record, children);
        }
        benchmark::DoNotOptimize(children.data());
    }
}
BENCHMARK(ResourceTabRead_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
