// The New Outdoor Scene dialog and the scene its OK makes, in the whole editor with the
// scene tree, a world editor view and the tool panels, on the editor's own resource
// root: with six terrain textures of 8192 x 8192 pixels ("Ours") against the shipped
// textures ("Baseline"). Each run is a child process of the program, so that every run
// meets the pictures as a designer's first New Outdoor Scene does, nothing kept from
// an earlier run by the editor or the graphics library, and its peak memory is its own.
//
// NewOutdoorSceneDialog: from the menu's choice until the dialog is shown and takes
// input. NewOutdoorScene: from OK until the scene is made and the editor takes input
// again. Counters: all_icons_ms, until every icon of the dialog, or of the terrain
// paint page, is shown; peak_mb, the highest peak resident memory of the step's runs
// above what the process held before the step.
#include "BenchProject.h"

#include "GraphicsRoot.h"
#include "app/edittoolresource.h"
#include "scenedock/scenemanagertreewidget.h"
#include "worldeditor/worldeditor.h"
#include "worldeditor/worldeditorfactory.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::bench::new_outdoor_scene {

// The Model pictures a child run uses, named in its environment.
constexpr char PICTURES_VARIABLE[] = "VELTANE_BENCH_OUTDOOR_SCENE_PICTURES";
constexpr char RUN_NAME[] = "NewOutdoorSceneRun";
constexpr int LARGE_SIDE = 8192;
constexpr int LARGE_TEXTURES = 6;
// Runs of each side: every one starts the whole editor.
constexpr int RUNS = 3;
// The longest a run waits for its pictures.
constexpr int PICTURE_BOUND_MS = 600000;

bool CopyPictures(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    for (const QFileInfo& entry : QDir(source).entryInfoList(QDir::Files))
        if (!QFile::copy(entry.filePath(), target + "/" + entry.fileName()))
            return false;
    return true;
}

// A value of /proc/self/status in kB (VmRSS: the resident memory now; VmHWM: its peak).
long StatusValue(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

// A step's peak resident memory above what the process held before it.
class PeakMemory {
public:
    PeakMemory()
    {
        // Writing 5 resets the peak to the memory held now (Linux 4.0 and later).
        std::ofstream("/proc/self/clear_refs") << "5";
        m_Before = StatusValue("VmRSS");
    }
    double AboveMegabytes() const { return double(StatusValue("VmHWM") - m_Before) / 1024.0; }

private:
    long m_Before;
};

// Delivers events until done says so; false after the bound.
bool WaitUntil(const std::function<bool()>& done, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > boundMs)
            return false;
        QEventLoop pause;
        QTimer::singleShot(5, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}

double MillisecondsOf(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// What one run measured.
struct Run {
    double dialogShownMs = 0;
    double dialogIconsMs = 0;
    double dialogPeakMb = 0;
    double sceneMadeMs = 0;
    double sceneIconsMs = 0;
    double scenePeakMb = 0;
};

bool AllIconsShown(const QComboBox& textures)
{
    for (int item = 0; item < textures.count(); ++item)
        if (textures.itemIcon(item).isNull())
            return false;
    return true;
}

// The five layer slots and twelve spares of the terrain paint page.
bool PaintPageShown(const QWidget& tools)
{
    for (int slot = 0; slot < 5; ++slot) {
        const auto* button = tools.findChild<QAbstractButton*>(QStringLiteral("pSelectedMatBtn%1").arg(slot));
        if (button == nullptr || button->icon().isNull())
            return false;
    }
    for (int spare = 1; spare <= 12; ++spare) {
        const auto* button = tools.findChild<QAbstractButton*>(QStringLiteral("pMaterialBtn%1").arg(spare));
        if (button == nullptr || button->icon().isNull())
            return false;
    }
    return true;
}

// The dialogs of a run: the new scene dialog is shown, measured, named and accepted.
class RunDialogs : public OpenDialog {
public:
    explicit RunDialogs(Run& run) : m_Run(run) {}

    int execDialog(QDialog& dialog) override
    {
        auto* textures = dialog.findChild<QComboBox*>(QStringLiteral("textureCombo"));
        if (textures == nullptr)
            return QDialog::Rejected;
        dialog.show();
        WaitUntil([&dialog] { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); },
                  PICTURE_BOUND_MS);
        QCoreApplication::processEvents();
        m_Run.dialogShownMs = MillisecondsOf(m_Clock);
        WaitUntil([textures] { return AllIconsShown(*textures); }, PICTURE_BOUND_MS);
        m_Run.dialogIconsMs = MillisecondsOf(m_Clock);
        m_Run.dialogPeakMb = m_Peak->AboveMegabytes();
        dialog.findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->setText(QStringLiteral("Dunes"));
        Start();
        dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        return QDialog::Accepted;
    }

    // Chooses the new outdoor scene in the scene tree's menu.
    QAction* runMenu(QMenu& menu, const QPoint&) override
    {
        for (QAction* entry : menu.actions()) {
            if (entry->text() == QLatin1String("New Outdoor Scene...")) {
                entry->trigger();
                return entry;
            }
        }
        return nullptr;
    }

    // Starts the clock and the peak of a step.
    void Start()
    {
        m_Peak = std::make_unique<PeakMemory>();
        m_Clock.start();
    }
    double SinceStartMs() const { return MillisecondsOf(m_Clock); }
    double PeakMb() const { return m_Peak->AboveMegabytes(); }

private:
    Run& m_Run;
    QElapsedTimer m_Clock;
    std::unique_ptr<PeakMemory> m_Peak;
};

// One run, in a child process: a project open on the editor's resource root, whose
// Model pictures are those of the folder given.
bool RunOnce(const QString& pictures, Run& run)
{
    RunDialogs dialogs(run);
    OpenProject project(&dialogs);
    if (!CopyPictures(pictures, ProgramFolder::path() + "/Model") ||
        !SingleInstanceCreator::creatorInstance()->graphicsRoot()->IsInitialised())
        return false;
    WorldEditorFactory factory;
    QWidget window;
    window.setLayout(new QVBoxLayout());
    auto* tree = new SceneManagerTreeWidget(&window);
    window.layout()->addWidget(tree);
    window.layout()->addWidget(factory.createEditor(WORLD_EDITOR));
    auto* tools = new EditToolResource(&window);
    window.layout()->addWidget(tools);
    window.resize(900, 900);
    window.show();
    OpenProject::engine().DisableDataRecording();
    tree->loadProjectComplete(project.m_CommonScene);
    OpenProject::engine().EnableDataRecording();
    QCoreApplication::processEvents();

    // A right click on the tree's root opens its menu, which the dialogs answer.
    const QPoint root = tree->visualItemRect(tree->rootItem()).center();
    QMouseEvent press(QEvent::MouseButtonPress, root, tree->viewport()->mapToGlobal(root), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, root, tree->viewport()->mapToGlobal(root), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    dialogs.Start();
    QCoreApplication::sendEvent(tree->viewport(), &press);
    QCoreApplication::sendEvent(tree->viewport(), &release);
    QCoreApplication::processEvents();
    run.sceneMadeMs = dialogs.SinceStartMs();
    const bool shown =
        WaitUntil([tools] { return tools->toolPage() == 1 && PaintPageShown(*tools); }, PICTURE_BOUND_MS);
    run.sceneIconsMs = dialogs.SinceStartMs();
    run.scenePeakMb = dialogs.PeakMb();
    return shown && tools->toolPage() == 1;
}

// The child's benchmark, registered only in a child: it prints what the run measured.
void NewOutdoorSceneRun(benchmark::State& state)
{
    const QString pictures = qEnvironmentVariable(PICTURES_VARIABLE);
    for (auto _ : state) {
        Run run;
        if (!RunOnce(pictures, run)) {
            state.SkipWithError("the new outdoor scene was not made");
            return;
        }
        std::printf("RUN %f %f %f %f %f %f\n", run.dialogShownMs, run.dialogIconsMs, run.dialogPeakMb, run.sceneMadeMs,
                    run.sceneIconsMs, run.scenePeakMb);
        std::fflush(stdout);
    }
}
[[maybe_unused]] const bool RUN_REGISTERED =
    qEnvironmentVariableIsSet(PICTURES_VARIABLE) &&
    benchmark::RegisterBenchmark(RUN_NAME, NewOutdoorSceneRun)->Iterations(1) != nullptr;

// The Model pictures of each side, made once: the shipped ones, and the same with the
// first six terrain textures replaced by pictures of 8192 x 8192 pixels of one colour
// (a few hundred kilobytes each on disk).
class Pictures {
public:
    static Pictures& Get()
    {
        static Pictures pictures;
        return pictures;
    }
    QString Shipped() const { return m_Folder.path() + "/shipped"; }
    QString Large() const { return m_Folder.path() + "/large"; }
    bool Made() const { return m_Made; }

private:
    Pictures()
    {
        m_Made = CopyPictures(QStringLiteral(LUMORA_SOURCE_MODEL_PICTURES), Shipped()) &&
                 CopyPictures(QStringLiteral(LUMORA_SOURCE_MODEL_PICTURES), Large());
        QImage picture(LARGE_SIDE, LARGE_SIDE, QImage::Format_RGB32);
        picture.fill(QColor(96, 128, 64));
        const QString first = Large() + "/outdoorterrain_0.png";
        m_Made = m_Made && QFile::remove(first) && picture.save(first, "PNG");
        for (int texture = 1; m_Made && texture < LARGE_TEXTURES; ++texture) {
            const QString file = Large() + QStringLiteral("/outdoorterrain_%1.png").arg(texture);
            m_Made = QFile::remove(file) && QFile::copy(first, file);
        }
    }

    QTemporaryDir m_Folder;
    bool m_Made = false;
};

// The runs of a side, made at the first benchmark that asks for them; empty, with the
// reason, when they could not be.
const std::vector<Run>& RunsOf(bool large, std::string& error)
{
    static std::map<bool, std::vector<Run>> made;
    static std::map<bool, std::string> failures;
    auto found = made.find(large);
    if (found != made.end()) {
        error = failures[large];
        return found->second;
    }
    std::vector<Run>& runs = made[large];
    std::string& failure = failures[large];
    EnsureEditorApplication();
    Pictures& pictures = Pictures::Get();
    if (!pictures.Made())
        failure = "the pictures could not be written";
    for (int attempt = 0; failure.empty() && attempt < RUNS; ++attempt) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(PICTURES_VARIABLE, large ? pictures.Large() : pictures.Shipped());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--benchmark_filter=^%1").arg(QLatin1String(RUN_NAME))});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            failure = "a run ended with exit code " + std::to_string(child.exitCode());
            break;
        }
        const size_t before = runs.size();
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            Run run;
            if (std::sscanf(line.constData(), "RUN %lf %lf %lf %lf %lf %lf", &run.dialogShownMs, &run.dialogIconsMs,
                            &run.dialogPeakMb, &run.sceneMadeMs, &run.sceneIconsMs, &run.scenePeakMb) == 6)
                runs.push_back(run);
        }
        if (runs.size() != before + 1)
            failure = "a run made no new outdoor scene";
    }
    if (!failure.empty())
        runs.clear();
    error = failure;
    return runs;
}

// Reports the runs of a side, one an iteration: the time the step kept the editor from
// its input, with the time until its pictures were all shown and its peak memory.
void Report(benchmark::State& state, bool large, double Run::*taken, double Run::*pictures, double Run::*peak)
{
    std::string error;
    const std::vector<Run>& runs = RunsOf(large, error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double allPictures = 0;
    double highest = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Run& run = runs[next++ % runs.size()];
        state.SetIterationTime(run.*taken / 1000.0);
        allPictures += run.*pictures;
        highest = std::max(highest, run.*peak);
    }
    state.counters["all_icons_ms"] = benchmark::Counter(allPictures, benchmark::Counter::kAvgIterations);
    state.counters["peak_mb"] = highest;
}

void NewOutdoorSceneDialog_Ours(benchmark::State& state)
{
    Report(state, true, &Run::dialogShownMs, &Run::dialogIconsMs, &Run::dialogPeakMb);
}
BENCHMARK(NewOutdoorSceneDialog_Ours)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

void NewOutdoorSceneDialog_Baseline(benchmark::State& state)
{
    Report(state, false, &Run::dialogShownMs, &Run::dialogIconsMs, &Run::dialogPeakMb);
}
BENCHMARK(NewOutdoorSceneDialog_Baseline)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

void NewOutdoorScene_Ours(benchmark::State& state)
{
    Report(state, true, &Run::sceneMadeMs, &Run::sceneIconsMs, &Run::scenePeakMb);
}
BENCHMARK(NewOutdoorScene_Ours)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

void NewOutdoorScene_Baseline(benchmark::State& state)
{
    Report(state, false, &Run::sceneMadeMs, &Run::sceneIconsMs, &Run::scenePeakMb);
}
BENCHMARK(NewOutdoorScene_Baseline)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

} // namespace ns_zarn::bench::new_outdoor_scene
