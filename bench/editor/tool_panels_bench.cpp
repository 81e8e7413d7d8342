// The tool panels' project settings: reading 1k outer and 1k inner custom sky boxes into the sky and light page
// against reading the same arrays with plain QSettings, and storing an indoor texture choice for the last of 1k
// scenes against one plain rewrite of the 1k-element array.
#include "BenchApplication.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "toolpanels/indooreditoraction.h"
#include "toolpanels/outdoorlightskyboxwidget.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsettings.h"

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QStringList>

namespace {

using namespace ns_zarn;

constexpr int ELEMENTS = 1000;
const QString OUTER_ARRAY = "Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox";
const QString INNER_ARRAY = "Project/Outdoor/SkyBox/Material/InnerSkyBoxComboBox";
const QString MATERIAL_ARRAY = "Project/UiSetting/Indoor/Material";

// A project of settings only, open in the project manager; the object engine is
// there (uninitialised) because opening and closing look for it.
class SettingsProject {
public:
    // Writes the settings through a scoped ProjectSettings, so the file is written out when that
    // object is destroyed, before openProject reads it. An opening that fails stops the process
    // through qFatal.
    template <typename FILL>
    explicit SettingsProject(FILL&& fill)
    {
        bench::EnsureEditorApplication();
        const QString file = QString::fromStdString(m_Folder / "bench.qelproj");
        {
            ProjectSettings prepared(file, nullptr);
            // Every project starts with root node id 1 before fill adds its arrays.
            prepared.setValue("Project/Manager/RootNodeID", 1u);
            fill(prepared);
        }
        if (!ProjectManager::getInstance(nullptr)->openProject(file))
            qFatal("the bench project did not open");
    }
    // Closes the project and destroys the manager instance, so the next benchmark's
    // SettingsProject opens with a newly created manager.
    ~SettingsProject()
    {
        ProjectManager::getInstance(nullptr)->closeProject();
        ProjectManager::destroyInstance();
    }
    // Valid only while a SettingsProject holds the project open, since it reaches into the
    // manager's open project.
    static QSettings& settings() { return *ProjectManager::getInstance(nullptr)->projectSettings(); }

private:
    // The destructor body runs before m_Engine and m_Folder are destroyed, so the project is
    // closed while the engine and the folder still exist.
    test::TestFolder m_Folder;
    VeltaneObjectEngine m_Engine;
};

// Writes two arrays of ELEMENTS elements each. Each outer element has four keys, including
// createStatus false, and each inner element has three: 7000 values in all.
void FillSkyBoxes(QSettings& settings)
{
    const QStringList faces = {"rt.png", "lf.png", "up.png", "dn.png", "ft.png", "bk.png"};
    for (const QString& array : {OUTER_ARRAY, INNER_ARRAY}) {
        settings.beginWriteArray(array, ELEMENTS);
        for (int i = 0; i < ELEMENTS; ++i) {
            settings.setArrayIndex(i);
            settings.setValue("skyboxName", QString("Sky %1").arg(i));
            settings.setValue("skyboxMatrial", faces);
            settings.setValue("materialPath", "texture/png");
            if (array == OUTER_ARRAY)
                settings.setValue("createStatus", false);
        }
        settings.endArray();
    }
}

// Writes one element per scene, with object ids 100000 to 100999 and the same floor and wall names
// for every element.
void FillScenes(QSettings& settings)
{
    settings.beginWriteArray(MATERIAL_ARRAY, ELEMENTS);
    for (int i = 0; i < ELEMENTS; ++i) {
        settings.setArrayIndex(i);
        settings.setValue("sceneObjectID", 100000u + unsigned(i));
        settings.setValue("floorMaterialName", "floor_small2.png");
        settings.setValue("wallMaterialName", "wall_small2.png");
    }
    settings.endArray();
}

void SkyBoxConfigurationRead_Ours(benchmark::State& state)
{
    SettingsProject project(FillSkyBoxes);
    OutdoorLightSkyBoxWidget page;
    MessageHandler* bus = MessageHandler::getInstance();
    // Each timed step is the page's handling of openProjectComplete, after an untimed
    // closeProject.
    for (auto _ : state) {
        // Closing empties the lists and lets the next opening read again.
        state.PauseTiming();
        Q_EMIT bus->closeProject();
        state.ResumeTiming();
        Q_EMIT bus->openProjectComplete();
    }
}
BENCHMARK(SkyBoxConfigurationRead_Ours)->Unit(benchmark::kMillisecond);

void SkyBoxConfigurationRead_Baseline(benchmark::State& state)
{
    SettingsProject project(FillSkyBoxes);
    QSettings& settings = SettingsProject::settings();
    for (auto _ : state) {
        int read = 0;
        for (const QString& array : {OUTER_ARRAY, INNER_ARRAY}) {
            const int count = settings.beginReadArray(array);
            for (int i = 0; i < count; ++i) {
                settings.setArrayIndex(i);
                // read sums string lengths and list sizes so that no read can be dropped. Element
                // 0 of the outer array adds 5 for "Sky 0", 6 faces, 11 for "texture/png" and 0 for
                // createStatus false: 22 in all.
                read += settings.value("skyboxName").toString().size();
                read += settings.value("skyboxMatrial").toStringList().size();
                read += settings.value("materialPath").toString().size();
                // Inner elements have no createStatus, so it is read only for the outer array; the
                // default true would apply to a missing key.
                if (array == OUTER_ARRAY)
                    read += settings.value("createStatus", true).toBool() ? 1 : 0;
            }
            settings.endArray();
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(SkyBoxConfigurationRead_Baseline)->Unit(benchmark::kMillisecond);

void IndoorMaterialStore_Ours(benchmark::State& state)
{
    SettingsProject project(FillScenes);
    IndoorEditorAction panel;
    // Selects the last scene, 100000 + 999 = 100999, so the stored choice belongs to the final
    // element of the array.
    Q_EMIT MessageHandler::getInstance()->setCurrentIndoorSceneObjectID(100000u + ELEMENTS - 1);
    int button = IndoorEditorAction::FIRST_WALL;
    for (auto _ : state) {
        panel.onButtonClicked(button);
        // Cycles from FIRST_WALL to LAST_WALL and wraps back, so consecutive clicks use different
        // buttons.
        button = button == IndoorEditorAction::LAST_WALL ? IndoorEditorAction::FIRST_WALL : button + 1;
    }
}
BENCHMARK(IndoorMaterialStore_Ours)->Unit(benchmark::kMillisecond);

void IndoorMaterialStore_Baseline(benchmark::State& state)
{
    SettingsProject project(FillScenes);
    QSettings& settings = SettingsProject::settings();
    // Rewrites all 1000 elements each iteration, identical to what FillScenes wrote except for the
    // wall name.
    for (auto _ : state) {
        settings.beginWriteArray(MATERIAL_ARRAY, ELEMENTS);
        for (int i = 0; i < ELEMENTS; ++i) {
            settings.setArrayIndex(i);
            settings.setValue("sceneObjectID", 100000u + unsigned(i));
            settings.setValue("floorMaterialName", "floor_small2.png");
            settings.setValue("wallMaterialName", "wall_small3.png");
        }
        settings.endArray();
    }
}
BENCHMARK(IndoorMaterialStore_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
