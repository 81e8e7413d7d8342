// The editor's start up to its main window shown (off screen) against the engine
// bootstrap alone.
#include "BenchApplication.h"
#include "TestFolder.h"
#include "app/singleinstancecreator.h"
#include "app/veltanesandboxwidget.h"
#include "utilsmodule/programfolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

using namespace ns_zarn;

// A program folder with the editor's resource script and project template, used by
// both benchmarks.
class ProgramFolderForBench {
public:
    ProgramFolderForBench()
    {
        const QString folder = QString::fromStdString(m_Folder.Path());
        QFile::copy(LUMORA_SOURCE_RESOURCE_SCRIPT, folder + "/ResourceScript.script");
        QDir().mkpath(folder + "/json");
        for (const QString& name : QDir(LUMORA_SOURCE_TEMPLATE_FOLDER).entryList(QDir::Files))
            QFile::copy(QString(LUMORA_SOURCE_TEMPLATE_FOLDER) + "/" + name, folder + "/json/" + name);
        ProgramFolder::setPath(folder);
    }
    ~ProgramFolderForBench() { ProgramFolder::setPath(QString()); }

private:
    test::TestFolder m_Folder;
};

// Each start also pays for closing the editor again, untimed: both sides start this
// often, in runs repeated for a median, as one start is some tens of milliseconds.
constexpr int EDITOR_STARTS = 10;
constexpr int EDITOR_START_RUNS = 5;

void EditorStart_Ours(benchmark::State& state)
{
    bench::EnsureEditorApplication();
    ProgramFolderForBench folder;
    for (auto _ : state) {
        SingleInstanceCreator::creatorInstance();
        auto window = std::make_unique<VeltaneSandBoxWidget>(nullptr);
        window->showMaximizedSize();
        window->showMaximized();
        QCoreApplication::processEvents();
        if (!window->isVisible())
            state.SkipWithError("the main window was not shown");
        state.PauseTiming();
        window.reset();
        SingleInstanceCreator::destroyInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorStart_Ours)->Unit(benchmark::kMillisecond)->Iterations(EDITOR_STARTS)->Repetitions(EDITOR_START_RUNS);

void EditorStart_Baseline(benchmark::State& state)
{
    bench::EnsureEditorApplication();
    ProgramFolderForBench folder;
    for (auto _ : state) {
        SingleInstanceCreator::creatorInstance();
        state.PauseTiming();
        SingleInstanceCreator::destroyInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorStart_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(EDITOR_STARTS)
    ->Repetitions(EDITOR_START_RUNS);

} // namespace
