// The character import: one FBX part converted by the job and filed into its component against the conversion
// alone, and the confirm of a character of 3 components of 4 parts and 20 clips against its save alone.
#include "BenchProject.h"
#include "Character.h"
#include "ConvertManager.h"
#include "FbxFixture.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "roleimport/animationsettingswidget.h"
#include "roleimport/partimportsettingswidget.h"
#include "roleimport/roleimporteditor.h"
#include "utilsmodule/editorengine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {

using namespace ns_zarn;

using bench::OpenProject;

constexpr int COMPONENTS = 3;
constexpr int PARTS = 4;
constexpr int CLIPS = 20;
// Each import files new resources, and the next one costs more the more the project
// holds: both sides import this many times, so that they are timed on projects of
// the same size.
constexpr int IMPORTS = 60;
// The first imports of the process take several times as long as later ones on
// either side, whichever side runs first: each side runs this often and counts with
// its median, a run on a process that has imported before.
constexpr int RUNS = 3;

// Chooses the part file whenever the dialog asks for files.
class PartDialog : public bench::OpenDialog {
public:
    QStringList m_Files;
    QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return m_Files; }
};

// Three meshes, the puppet's skeleton and its two clips.
std::string WritePart(const test::TestFolder& folder)
{
    const std::string path = folder / "part.fbx";
    test::FbxFixture()
        .AddBox("First", 1.0f, {0, 1, 0})
        .AddBox("Second", 1.0f, {0, 0, 1}, 2.0f)
        .AddPuppet("Third", true)
        .Write(path);
    return path;
}

// A new character named in the dialog, with its first component row.
void NameCharacter(RoleImportEditor& dialog, const char* name)
{
    dialog.showRoleImportEditor(0xFFFFFFFF);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("pRoleNameEdit"));
    field->setText(QString::fromLatin1(name));
    Q_EMIT field->returnPressed();
}

// Ends an event loop while the last of the calls a conversion job queues onto the GUI
// thread (one per converted file and a closing one) is being delivered.
class JobCallWatch : public QObject {
public:
    JobCallWatch(QEventLoop& loop, int calls) : m_Loop(loop), m_CallsLeft(calls)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~JobCallWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (target == QCoreApplication::instance() && event->type() == QEvent::MetaCall && --m_CallsLeft == 0)
            m_Loop.quit();
        return false;
    }

private:
    QEventLoop& m_Loop;
    int m_CallsLeft;
};

// Clicks the row's import and runs the event loop, as the editor does, until the job's
// results are filed. Waiting on the job's progress instead kept the GUI thread busy
// (the job reports 1 twice for one file, so the wait let through at once and the
// thread then polled the pool for its whole conversion), which took a core from the
// conversion on a loaded machine. QThreadPool::waitForDone would end the pool's
// threads, so that every import paid for a new thread, which the editor never does.
void ImportPart(RoleImportEditor& dialog)
{
    QEventLoop loop;
    const JobCallWatch watch(loop, 2);
    // Ends a wait for a job that queued fewer calls; the caller sees nothing filed.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    auto* row = qobject_cast<PartImportSettingsWidget*>(dialog.partManager()->settingsWidgetAt(0));
    row->findChild<QPushButton*>(QStringLiteral("pImportBtn"))->click();
    loop.exec();
}

void CharacterPartImport_Ours(benchmark::State& state)
{
    PartDialog files;
    OpenProject project(&files);
    test::TestFolder folder;
    files.m_Files = QStringList{QString::fromStdString(WritePart(folder))};
    RoleImportEditor dialog(nullptr);
    NameCharacter(dialog, "Sailor");
    for (auto _ : state)
        ImportPart(dialog);
    if (dialog.character() == nullptr || dialog.character()->GetResourceData().GetComponent("0") == nullptr)
        state.SkipWithError("no part was filed");
}
BENCHMARK(CharacterPartImport_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(IMPORTS)
    ->Repetitions(RUNS);

void CharacterPartImport_Baseline(benchmark::State& state)
{
    OpenProject project;
    test::TestFolder folder;
    const std::string file = WritePart(folder);
    ConvertManager* convertor = EditorEngine::current()->convertManager();
    ConvertParam param;
    param.isCharacterPart = true;
    for (auto _ : state)
        if (!convertor->Convert(file, param, std::string()))
            state.SkipWithError("the conversion failed");
}
BENCHMARK(CharacterPartImport_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(IMPORTS)
    ->Repetitions(RUNS);

// The dialog with a character of 3 components of 4 parts and 20 clip rows.
void BuildLargeCharacter(RoleImportEditor& dialog)
{
    NameCharacter(dialog, "Crowd");
    ImportPart(dialog);
    // The puppet's part brings the skeleton and its clips.
    const uint32_t puppet = dialog.character()->GetResourceData().GetComponent("0")->GetPart("Third")->photoGroup;
    dialog.componentPartSelectChanged(QStringLiteral("0"), puppet, QStringLiteral("Third"));
    for (int component = 0; component < COMPONENTS; ++component)
        for (int part = 0; part < PARTS; ++part)
            dialog.addPartResourceToCurrentComponent(QString::number(component), puppet,
                                                     QStringLiteral("part %1").arg(part));
    auto* add = dialog.findChild<QPushButton*>(QStringLiteral("pAnimationAddBtn"));
    for (int rows = dialog.animationManager()->settingsWidgetCount(); rows > 0 && rows < CLIPS; ++rows)
        add->click();
}

// The project and the dialog with its large character, made before the timing starts.
struct LargeCharacter {
    LargeCharacter() : project(&files)
    {
        files.m_Files = QStringList{QString::fromStdString(WritePart(folder))};
        BuildLargeCharacter(dialog);
    }
    bool complete() const { return dialog.animationManager()->settingsWidgetCount() == CLIPS; }

    PartDialog files;
    OpenProject project;
    test::TestFolder folder;
    RoleImportEditor dialog{nullptr};
};

void CharacterConfirm_Ours(benchmark::State& state)
{
    LargeCharacter large;
    auto* confirm = large.dialog.findChild<QPushButton*>(QStringLiteral("pConfirmImportBtn"));
    for (auto _ : state)
        confirm->click();
    if (!large.complete())
        state.SkipWithError("the character lacks its clips");
}
BENCHMARK(CharacterConfirm_Ours)->Unit(benchmark::kMillisecond);

void CharacterConfirm_Baseline(benchmark::State& state)
{
    LargeCharacter large;
    if (!large.complete())
        state.SkipWithError("the character lacks its clips");
    Character* character = large.dialog.character();
    for (auto _ : state)
        if (!character->SaveResource())
            state.SkipWithError("the save failed");
}
BENCHMARK(CharacterConfirm_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
