// The conversion of a generated FBX model (a sheet of 1,000 or 100,000 triangles)
// into mesh, material and photo resources with a rendered thumbnail, against
// assimp's import of the same file alone (read from disk, the same reader and
// post-processing). Both handle a batch of files an iteration (fewer of the large
// sheet, whose one file takes seconds). The conversions run
// as the editor's import job runs them: on a pool thread, while this thread, the
// thread of the graphics root's GL context, runs its event loop and renders the
// thumbnails handed to it; an iteration ends when the last thumbnail is stored.
// Each run starts a graphics root and a resource root of its own (OGRE keeps meshes
// by resource id); the resource root lies in memory (/dev/shm) where the machine
// has it, so that synced saves of the script measure work, not the disk.
#include "ConvertManager.h"
#include "ConvertRoot.h"
#include "FbxConvertor.h"
#include "FbxFixture.h"
#include "FbxImport.h"
#include "GraphicsRoot.h"

#include <assimp/Importer.hpp>

#include <QEventLoop>
#include <QGuiApplication>
#include <QRunnable>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>

using namespace ns_zarn;

namespace {

const int SMALL = 1000;
const int LARGE = 100000;
// Files an iteration: enough small ones to time a batch, two large ones.
int BatchOf(int triangles)
{
    return triangles == LARGE ? 2 : 8;
}

// Temporary folders in memory, where there is memory to put them in.
void InMemoryTemporaryFolders()
{
    static const bool set = [] {
        std::error_code ignored;
        return std::filesystem::is_directory("/dev/shm", ignored) && setenv("TMPDIR", "/dev/shm", 1) == 0;
    }();
    (void)set;
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "assetconvert-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

// The sheet of about that many triangles, written once.
const std::string& SheetFile(int triangles)
{
    InMemoryTemporaryFolders();
    static test::TestFolder folder;
    static std::map<int, std::string> files;
    std::string& file = files[triangles];
    if (file.empty()) {
        file = folder / ("sheet-" + std::to_string(triangles) + ".fbx");
        test::FbxFixture().AddSheet("Sheet", unsigned(triangles)).Write(file);
    }
    return file;
}

// A started graphics root and a fresh resource root the conversions register in.
struct Conversion {
    Conversion() : manager(&resources.Manager(), &graphics)
    {
        started = graphics.Init("bench", 1, 320, 240, false, false);
        // Made on this thread, the thread of the root's GL context.
        manager.AddConvertor(new FbxConvertor(), "fbx");
    }
    ~Conversion() { graphics.ShutDown(); }

    GraphicsRoot graphics;
    test::ConvertRoot resources;
    ConvertManager manager;
    bool started = false;
};

// Converts the file batch times on a pool thread while this thread takes the
// thumbnails; false when a conversion fails.
bool ConvertBatch(ConvertManager& manager, const std::string& file, int batch)
{
    bool converted = true;
    QEventLoop loop;
    QThreadPool::globalInstance()->start(QRunnable::create([&] {
        ConvertParam param;
        for (int i = 0; i < batch; ++i)
            converted = manager.Convert(file, param, "") && converted;
        // Delivered after the thumbnails handed over before it.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    }));
    loop.exec();
    QThreadPool::globalInstance()->waitForDone();
    return converted;
}

void FbxConvert_Ours(benchmark::State& state)
{
    EnsureApplication();
    InMemoryTemporaryFolders();
    const std::string& file = SheetFile(int(state.range(0)));
    Conversion conversion;
    if (!conversion.started) {
        state.SkipWithError("OGRE did not start: run under xvfb-run");
        return;
    }
    // The first thumbnail of a graphics root sets up its picture scene.
    ConvertBatch(conversion.manager, SheetFile(SMALL), BatchOf(SMALL));
    const int batch = BatchOf(int(state.range(0)));
    for (auto _ : state)
        if (!ConvertBatch(conversion.manager, file, batch)) {
            state.SkipWithError("a conversion failed");
            return;
        }
}

void FbxConvert_Baseline(benchmark::State& state)
{
    const std::string& file = SheetFile(int(state.range(0)));
    const int batch = BatchOf(int(state.range(0)));
    for (auto _ : state)
        for (int i = 0; i < batch; ++i) {
            const std::string bytes = test::ReadWholeFile(file);
            Assimp::Importer importer;
            std::string error;
            benchmark::DoNotOptimize(
                ImportFbx(importer, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error));
        }
}

void Runs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(FbxConvert_Ours)->Apply(Runs)->Arg(SMALL)->Iterations(5);
BENCHMARK(FbxConvert_Ours)->Apply(Runs)->Arg(LARGE)->Iterations(1);
BENCHMARK(FbxConvert_Baseline)->Apply(Runs)->Arg(SMALL)->Iterations(5);
BENCHMARK(FbxConvert_Baseline)->Apply(Runs)->Arg(LARGE)->Iterations(1);
