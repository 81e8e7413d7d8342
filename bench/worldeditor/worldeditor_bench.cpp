// The world editor's loadScene of N mesh entities against adding the same graphics
// objects directly (1,000 and 10,000); and how three operations grow with N ("Growth":
// ours is 10,000 entities, the baseline 1,000): undo plus redo of one package that
// deleted N entities, selecting all N entities and deleting them in one package, and
// one step of a band selection over them. And the particle editor: loading a
// template of three emitters and five affectors into the edit dialog (with every
// bus round trip of its pages) against adding that template's particle system
// alone, and one parameter edit plus one preview frame against one preview frame
// (the two timed in turn in one run).
// Debug lines are switched off.
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "InterleavedPair.h"
#include "QtApplication.h"
#include "SampleMeshes.h"
#include "StringHelper.h"
#include "VeltaneDataLogSystem.h"
#include "ParticleSystem.h"
#include "VeltaneObjectEngine.h"
#include "particleeditor/particlesystemeditdialog.h"
#include "messagehandler/messagehandler.h"
#include "app/singleinstancecreator.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/particlesystempreviewwidget.h"
#include "worldeditor/worldeditor.h"
#include "worldeditor/worldeditorfactory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <map>
#include <utility>
#include <memory>
#include <vector>

namespace {

using namespace ns_zarn;

constexpr unsigned int CRATE_MODEL_GROUP = 1100;

bool CopyFolder(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    for (const QFileInfo& entry : QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString destination = target + "/" + entry.fileName();
        if (!(entry.isDir() ? CopyFolder(entry.filePath(), destination) : QFile::copy(entry.filePath(), destination)))
            return false;
    }
    return true;
}

// The project file the open dialog answers with.
class ProjectAnswer : public UserDialogs {
public:
    explicit ProjectAnswer(const QString& file) : m_File(file) {}
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return m_File; }
    QMessageBox::StandardButton warning(QWidget*, const QString&, const QString&) override { return QMessageBox::Ok; }
    QMessageBox::StandardButton information(QWidget*, const QString&, const QString&) override
    {
        return QMessageBox::Ok;
    }

private:
    QString m_File;
};

// The whole editor on the Harbour sample, a world editor view, and scenes of N crates
// made on first use, under the program's one QApplication (kept to the end of the process).
class Editor {
public:
    static Editor* Get()
    {
        Application();
        static std::unique_ptr<Editor> editor(new Editor());
        return editor->m_Started ? editor.get() : nullptr;
    }

    ~Editor()
    {
        m_Factory.reset();
        SingleInstanceCreator::destroyInstance();
        UserDialogs::setCurrent(nullptr);
        ProgramFolder::setPath(QString());
    }

    GraphicsRoot& Graphics() { return *m_View->graphicsRoot(); }
    VeltaneObjectEngine& Engine() { return *VeltaneObjectEngine::GetSingletonPtr(); }
    WorldEditor& View() { return *m_View; }

    // A scene of N crates on a grid, with an undo sphere of its own; each use (a
    // different key) has a scene of its own.
    unsigned int Scene(int crates, int use = 0)
    {
        const std::pair<int, int> key(crates, use);
        auto found = m_Scenes.find(key);
        if (found != m_Scenes.end())
            return found->second;
        VeltaneObjectEngine& engine = Engine();
        engine.DisableDataRecording();
        std::vector<unsigned int> entities;
        const int side = 100;
        for (int i = 0; i < crates; ++i) {
            IObject& crate = engine.CreateIObject(design::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
            crate.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_MESH));
            crate.SetProperty(design::ENTITY_NAME, std::string("Crate"));
            crate.SetProperty(design::ENTITY_MODEL_GROUP, CRATE_MODEL_GROUP);
            crate.SetProperty(design::POSITION, Vector3(float(i % side), 0.5f, float(i / side)));
            crate.SetProperty(design::ENTITY_SCALE, 0.5f);
            crate.SetProperty(design::ENTITY_BAKE_LIGHT_MAP, false);
            crate.SetProperty(design::ENTITY_RUNTIME_PHYSICS, false);
            entities.push_back(crate.GetId());
        }
        IObject& scene = engine.CreateIObject(design::CLASS(10002), true, OBJECT_PARTY_GAME);
        scene.SetProperty(design::SCENE_ENTITIES, entities);
        const unsigned int sphere = VeltaneDataLogSystem::GetSingletonPtr()->ResigsterSphere("bench");
        scene.SetProperty(design::SCENE_SPHERE, sphere);
        DataSphereManager::getInstance()->registerSphere(sphere, CONTENT_SPHERE);
        engine.EnableDataRecording();
        m_Scenes[key] = scene.GetId();
        return scene.GetId();
    }

    // Shows the scene unless it is shown already.
    void Show(unsigned int sceneId)
    {
        if (AbstractImpliment::currentSceneID() == sceneId)
            return;
        m_View->clearScene();
        m_View->loadScene(sceneId);
    }

    // The scene shown with every entity deleted in one package of its sphere.
    unsigned int SceneWithDeletion(int crates)
    {
        const unsigned int sceneId = Scene(crates);
        if (AbstractImpliment::currentSceneID() != sceneId) {
            m_View->clearScene();
            m_View->loadScene(sceneId);
        }
        if (m_Deleted[crates])
            return AbstractImpliment::currentSphereID();
        IObject& scene = Engine().GetIObject(sceneId);
        std::vector<unsigned int> entities;
        const VeltaneObjectProperty& listed = scene[design::SCENE_ENTITIES];
        for (auto it = listed.Begin(); it != listed.End(); ++it)
            entities.push_back(it->AsUint32());
        VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
        history->BeginRecord();
        scene.ClearArray(design::SCENE_ENTITIES);
        for (unsigned int id : entities)
            Engine().DestoryIObject(id);
        history->EndRecord(AbstractImpliment::currentSphereID(), StringHelper::BLANK);
        // The entities leave the view as the editor's deletion takes them out.
        m_View->deleteEntityByRedoUndoOperation(AbstractImpliment::currentSphereID(),
                                                QList<unsigned int>(entities.begin(), entities.end()));
        m_Deleted[crates] = true;
        return AbstractImpliment::currentSphereID();
    }

private:
    static QApplication& Application()
    {
        // The editor's debug lines would time the terminal, not the editor.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        return test::EnsureQtApplication();
    }

    Editor() : m_Dialogs(m_Folder.path() + "/project/Harbour/Harbour.qelproj")
    {
        const QString program = m_Folder.path() + "/program";
        CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/resources"), program);
        CopyFolder(QStringLiteral(LUMORA_TEMPLATE_FOLDER), program + "/json");
        QDir(program).mkpath("mesh");
        ProgramFolder::setPath(program);
        UserDialogs::setCurrent(&m_Dialogs);
        SingleInstanceCreator* creator = SingleInstanceCreator::creatorInstance();
        if (!creator->graphicsRoot()->IsInitialised())
            return;
        samples::WriteSampleMeshes((program + "/mesh").toStdString());
        const QString project = m_Folder.path() + "/project/Harbour";
        CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/json"), project + "/json");
        QFile::copy(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/Harbour.qelproj"), project + "/Harbour.qelproj");
        if (!ProjectManager::getInstance(nullptr)->openProject())
            return;
        m_Factory = std::make_unique<WorldEditorFactory>();
        m_View = static_cast<WorldEditor*>(m_Factory->createEditor(WORLD_EDITOR));
        m_View->resize(320, 240);
        m_Started = true;
    }

    QTemporaryDir m_Folder;
    ProjectAnswer m_Dialogs;
    std::unique_ptr<WorldEditorFactory> m_Factory;
    WorldEditor* m_View = nullptr;
    std::map<std::pair<int, int>, unsigned int> m_Scenes;
    std::map<int, bool> m_Deleted;
    bool m_Started = false;
};

// The graphics objects a scene of crates has, added without the editor (a function of
// its own, so that instruction counts can be taken of it alone).
[[gnu::noinline]] void AddCratesDirectly(GraphicsRoot& root, int crates)
{
    const int side = 100;
    const Vector4 identity(0.0f, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < crates; ++i) {
        const uint32_t crate = root.AddEntityByGroup(CRATE_MODEL_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
        root.SetObjectPosition(crate, Vector3(float(i % side), 0.5f, float(i / side)));
        root.SetObjectOritention(crate, identity);
        root.SetObjectScale(crate, 0.5f);
        root.SetBakeLightMap(false, crate);
        root.SetRuntimePhysics(false, crate);
    }
}

// The two sides alternate in one run (see InterleavedPair), each load after the
// untimed clearing of the last, so that both meet the same states of the machine;
// medians of five runs.
constexpr int SCENE_LOADS = 10;
constexpr int SCENE_LOAD_REPETITIONS = 5;
ns_zarn::bench::InterleavedPair sceneLoads;

void SceneLoads(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(SCENE_LOADS)
        ->Repetitions(SCENE_LOAD_REPETITIONS);
}

void LoadScene_Ours(benchmark::State& state)
{
    Editor* editor = Editor::Get();
    if (editor == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const int crates = static_cast<int>(state.range(0));
    const unsigned int scene = editor->Scene(crates);
    WorldEditor& view = editor->View();
    const auto clear = [&] { view.clearScene(); };
    // One untimed load of each side first: the first N objects of a process fault
    // their heap in, which is not the load.
    clear();
    view.loadScene(scene);
    clear();
    AddCratesDirectly(editor->Graphics(), crates);
    clear();
    sceneLoads.RunOurs(
        state, [&] { view.loadScene(scene); }, clear, [&] { AddCratesDirectly(editor->Graphics(), crates); }, clear);
    view.loadScene(scene);
    if (view.generalImpliment()->entityObjects().size() != crates)
        state.SkipWithError("the scene did not load");
}
BENCHMARK(LoadScene_Ours)->Apply(SceneLoads);

void LoadScene_Baseline(benchmark::State& state)
{
    Editor* editor = Editor::Get();
    if (editor == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const int crates = static_cast<int>(state.range(0));
    sceneLoads.RunBaseline(
        state, [&] { AddCratesDirectly(editor->Graphics(), crates); }, [&] { editor->View().clearScene(); });
}
BENCHMARK(LoadScene_Baseline)->Apply(SceneLoads);

void UndoRedoDeletion(benchmark::State& state, int crates)
{
    Editor* editor = Editor::Get();
    if (editor == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const unsigned int sphere = editor->SceneWithDeletion(crates);
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    for (auto _ : state) {
        history->Undo(sphere, 1);
        history->Redo(sphere, 1);
    }
    if (!editor->View().generalImpliment()->entityObjects().isEmpty())
        state.SkipWithError("the entities were not removed again");
}

void UndoRedoDeletionGrowth_Ours(benchmark::State& state)
{
    UndoRedoDeletion(state, 10000);
}
BENCHMARK(UndoRedoDeletionGrowth_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void UndoRedoDeletionGrowth_Baseline(benchmark::State& state)
{
    UndoRedoDeletion(state, 1000);
}
BENCHMARK(UndoRedoDeletionGrowth_Baseline)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Select all and Delete, timed together; undo brings the entities back between runs.
void SelectAllAndDelete(benchmark::State& state, int crates)
{
    Editor* editor = Editor::Get();
    if (editor == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    editor->Show(editor->Scene(crates, 1));
    const unsigned int sphere = AbstractImpliment::currentSphereID();
    GeneralImpliment* general = editor->View().generalImpliment();
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    for (auto _ : state) {
        general->selectAllEntity();
        general->deleteSelectEntity();
        state.PauseTiming();
        // The entities come back; the history starts afresh, so that the next deletion
        // does not also pay for dropping this redo step.
        history->Undo(sphere, 1);
        history->Clear(sphere);
        state.ResumeTiming();
    }
    if (general->entityObjects().size() != crates)
        state.SkipWithError("undo did not bring the entities back");
}

void SelectAllDeleteGrowth_Ours(benchmark::State& state)
{
    SelectAllAndDelete(state, 10000);
}
BENCHMARK(SelectAllDeleteGrowth_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void SelectAllDeleteGrowth_Baseline(benchmark::State& state)
{
    SelectAllAndDelete(state, 1000);
}
BENCHMARK(SelectAllDeleteGrowth_Baseline)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// One move of a left drag that draws the band: the view's handling with the library's
// MultiSelectionMoving over every entity.
void BandStep(benchmark::State& state, int crates)
{
    Editor* editor = Editor::Get();
    if (editor == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    editor->Show(editor->Scene(crates, 2));
    WorldEditor& view = editor->View();
    const QPoint corner(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, corner, view.mapToGlobal(corner), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    int step = 0;
    for (auto _ : state) {
        const QPoint to(200 + (step++ & 1), 150);
        QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, corner, view.mapToGlobal(corner), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    view.generalImpliment()->clearSelection();
}

void BandStepGrowth_Ours(benchmark::State& state)
{
    BandStep(state, 10000);
}
BENCHMARK(BandStepGrowth_Ours)->Unit(benchmark::kMicrosecond);

void BandStepGrowth_Baseline(benchmark::State& state)
{
    BandStep(state, 1000);
}
BENCHMARK(BandStepGrowth_Baseline)->Unit(benchmark::kMicrosecond);

// The particle edit dialog on the editor's project, with two templates of three emitters
// and five affectors, so that each load is of another template. The second differs from
// the first in most values the dialog shows, as two effects do; positions, durations
// and repeat delays keep their defaults in both, as they mostly do.
class ParticleEditing {
public:
    static ParticleEditing* Get()
    {
        Editor* editor = Editor::Get();
        if (editor == nullptr)
            return nullptr;
        // Kept to the end of the process: the dialog's view must not outlive the
        // graphics root the editor shuts down at exit.
        static ParticleEditing* editing = new ParticleEditing(editor->Graphics());
        return editing;
    }

    GraphicsRoot& Graphics() const { return m_Root; }
    ParticleSystemEditDialog& Dialog() { return m_Dialog; }
    ParticleSystemPreviewWidget& Preview() const
    {
        return *m_Dialog.findChild<ParticleSystemPreviewWidget*>(QStringLiteral("pParticleSyPreview"));
    }
    unsigned int Template(int which) const { return m_Templates[which & 1]; }

private:
    explicit ParticleEditing(GraphicsRoot& root) : m_Root(root), m_Dialog(nullptr)
    {
        m_Templates[0] = BusyTemplate("Busy A", false);
        m_Templates[1] = BusyTemplate("Busy B", true);
        m_Dialog.show();
    }
    unsigned int BusyTemplate(const std::string& name, bool changed) const
    {
        const unsigned int id = m_Root.CreateParticleSystemTemplateResource(name);
        const unsigned int object = m_Root.AddParticleSystem(id, VISIABLE_MASK_PARTICLE_SCENE, 0);
        auto* system = dynamic_cast<ParticleSystem*>(m_Root.GetGraphicsObject(object));
        system->AddEmitter("wide", "Box");
        system->AddEmitter("ring", "Ring");
        for (const char* type : {"Scaler", "Rotator", "LinearForce", "DirectionRandomiser"})
            system->AddAffector(type);
        if (changed)
            Change(*system);
        system->SaveResource();
        m_Root.RemoveObject(object);
        return id;
    }
    static void Change(ParticleSystem& system)
    {
        for (const auto& [name, value] : {std::pair{"quota", "300"},
                                          {"particle_width", "0.5"},
                                          {"particle_height", "0.6"},
                                          {"iteration_interval", "0.1"}})
            system.SetParticleSystemParameter(name, value);
        // Attributes an emitter or affector type lacks are refused and left out.
        for (const uint32_t emitter : system.GetAllEmitterIds())
            for (const auto& [name, value] : {std::pair{"angle", "25"},
                                              {"colour", "0.9 0.6 0.2 1"},
                                              {"colour_range_start", "0.8 0.5 0.1 1"},
                                              {"colour_range_end", "1 0.7 0.3 0.5"},
                                              {"direction", "0 0.8 0.6"},
                                              {"emission_rate", "55"},
                                              {"velocity", "3"},
                                              {"time_to_live", "4"},
                                              {"width", "20"},
                                              {"height", "30"},
                                              {"depth", "40"},
                                              {"inner_width", "0.3"},
                                              {"inner_height", "0.4"}})
                system.SetEmitterParameter(emitter, name, value);
        for (const uint32_t affector : system.GetAllAffectorIds())
            for (const auto& [name, value] : {std::pair{"red", "-0.1"},
                                              {"green", "-0.2"},
                                              {"rate", "-0.2"},
                                              {"rotation_speed_range_start", "10"},
                                              {"rotation_range_end", "90"},
                                              {"force_vector", "0 -50 0"},
                                              {"randomness", "3"},
                                              {"scope", "0.5"}})
                system.SetAffectorParameter(affector, name, value);
    }

    GraphicsRoot& m_Root;
    ParticleSystemEditDialog m_Dialog;
    unsigned int m_Templates[2] = {};
};

// The two sides alternate in one run (see InterleavedPair), as the machine's load
// drifts between runs. The baseline's removal of what it added is not timed.
constexpr int DIALOG_LOADS = 500;
constexpr int DIALOG_LOAD_REPETITIONS = 5;
ns_zarn::bench::InterleavedPair dialogLoads;

void ParticleDialogLoad_Ours(benchmark::State& state)
{
    ParticleEditing* editing = ParticleEditing::Get();
    if (editing == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    GraphicsRoot& root = editing->Graphics();
    const unsigned int window = editing->Preview().renderWindowId();
    unsigned int added = 0;
    int which = 0;
    dialogLoads.RunOurs(
        state, [&] { editing->Dialog().setCurrentParticleSystem(QStringLiteral("Busy"), editing->Template(++which)); },
        [&] { added = root.AddParticleSystem(editing->Template(0), VISIABLE_MASK_PARTICLE_PREVIEW, window); },
        [&] { root.RemoveObject(added); });
    if (editing->Preview().getCurrentParticleEmitterIDList().size() != 3)
        state.SkipWithError("the template did not load");
}
BENCHMARK(ParticleDialogLoad_Ours)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(DIALOG_LOADS)
    ->Repetitions(DIALOG_LOAD_REPETITIONS);

void ParticleDialogLoad_Baseline(benchmark::State& state)
{
    ParticleEditing* editing = ParticleEditing::Get();
    if (editing == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    GraphicsRoot& root = editing->Graphics();
    const unsigned int window = editing->Preview().renderWindowId();
    unsigned int added = 0;
    dialogLoads.RunBaseline(
        state, [&] { added = root.AddParticleSystem(editing->Template(0), VISIABLE_MASK_PARTICLE_PREVIEW, window); },
        [&] { root.RemoveObject(added); });
}
BENCHMARK(ParticleDialogLoad_Baseline)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(DIALOG_LOADS)
    ->Repetitions(DIALOG_LOAD_REPETITIONS);

// Both sides alternate in one run (see InterleavedPair): a preview frame takes
// milliseconds and its time drifts with the machine's load far more than an edit costs.
constexpr int PARTICLE_EDIT_FRAMES = 500;
constexpr int EDIT_FRAME_REPETITIONS = 5;
ns_zarn::bench::InterleavedPair particleEditFrames;

bool ShowBusyTemplate(ParticleEditing* editing, benchmark::State& state)
{
    if (editing == nullptr) {
        state.SkipWithError("no X display");
        return false;
    }
    editing->Dialog().setCurrentParticleSystem(QStringLiteral("Busy"), editing->Template(0));
    return true;
}

void ParticleEditFrame_Ours(benchmark::State& state)
{
    ParticleEditing* editing = ParticleEditing::Get();
    if (!ShowBusyTemplate(editing, state))
        return;
    const unsigned int window = editing->Preview().renderWindowId();
    GraphicsRoot& root = editing->Graphics();
    MessageHandler* bus = MessageHandler::getInstance();
    const QString widths[2] = {QStringLiteral("0.30"), QStringLiteral("0.40")};
    int step = 0;
    particleEditFrames.RunOurs(
        state,
        [&] {
            Q_EMIT bus->setParticleBasicParameter(QStringLiteral("particle_width"), widths[++step & 1]);
            root.RenderOneFrame(window);
        },
        [&] { root.RenderOneFrame(window); });
}
BENCHMARK(ParticleEditFrame_Ours)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(PARTICLE_EDIT_FRAMES)
    ->Repetitions(EDIT_FRAME_REPETITIONS);

void ParticleEditFrame_Baseline(benchmark::State& state)
{
    ParticleEditing* editing = ParticleEditing::Get();
    if (!ShowBusyTemplate(editing, state))
        return;
    const unsigned int window = editing->Preview().renderWindowId();
    GraphicsRoot& root = editing->Graphics();
    particleEditFrames.RunBaseline(state, [&] { root.RenderOneFrame(window); });
}
BENCHMARK(ParticleEditFrame_Baseline)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(PARTICLE_EDIT_FRAMES)
    ->Repetitions(EDIT_FRAME_REPETITIONS);

} // namespace
