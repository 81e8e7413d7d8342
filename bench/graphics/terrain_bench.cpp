// The terrain brush against drawing a frame: one sculpt step of a size-100 brush on a
// 513 x 513 terrain (OGRE's update of the terrain included) against one 320 x 240
// frame of that scene; a snapshot and a restore of the heights of a 2049 x 2049
// terrain (after one stroke changed them) against one frame of that scene. Also the
// memory 100 strokes keep in snapshots, when every stroke keeps its before and after.
#include "GraphicsRoot.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <sys/stat.h>
#include <memory>
#include <string>

namespace {

using ns_zarn::GraphicsRoot;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// One started root with one window looking down at a terrain of the precision,
// remade when another precision is asked for.
class TerrainScene {
public:
    static TerrainScene* Get(unsigned short precision)
    {
        Application();
        static std::unique_ptr<TerrainScene> scene;
        if (!scene) {
            scene.reset(new TerrainScene());
            if (!scene->m_Started)
                return nullptr;
        }
        if (!scene->Make(precision))
            return nullptr;
        return scene.get();
    }

    GraphicsRoot root;
    uint32_t window = ns_zarn::GRAPHICS_NONE_ID;

private:
    static QApplication& Application()
    {
        static int argc = 1;
        static char name[] = "terrain_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
        return application;
    }

    TerrainScene()
    {
        m_Started = root.Init("bench", 1, WIDTH, HEIGHT, false, false);
        if (!m_Started)
            return;
        const std::string folder = "/tmp/veltane_terrain_bench";
        ::mkdir(folder.c_str(), 0755);
        QImage grass(64, 64, QImage::Format_RGB32);
        grass.fill(QColor(60, 140, 50));
        grass.save(QString::fromStdString(folder + "/grass.png"));
        root.AddResourcePath(folder);
        window = root.CreateRenderWindow("1", ns_zarn::VISIABLE_MASK_WORLD_EDITOR);
        root.InitialiseResource();
        const uint32_t sun =
            root.AddLight(0, 100, 0, ns_zarn::VISIABLE_MASK_ALL, 1, ns_zarn::Color::WHITE, ns_zarn::Color::WHITE);
        (void)sun;
    }

    bool Make(unsigned short precision)
    {
        if (precision == m_Precision)
            return true;
        const float side = float(precision - 1);
        if (!root.InitTerrain("bench", precision, side, ns_zarn::Vector4(0, -0.5f, -0.5f, 0), 1024) ||
            !root.AddTerrainLayer(3.0f, "grass.png") || !root.AddTerrainLayer(3.0f, "grass.png") ||
            !root.CreateTerrain(0, 0))
            return false;
        root.SetCameraTranform(window, ns_zarn::Vector3(0, side * 0.6f, side * 0.6f), ns_zarn::Vector3(0, -1, -1));
        root.SetTerrainBushSize(100);
        root.SetTerrainBushSpeed(0.003f);
        m_Precision = precision;
        return true;
    }

    bool m_Started = false;
    unsigned short m_Precision = 0;
};

// One raise of the ground in the middle of the view. The heights from before it are
// put back untimed, so that every step meets the same flat ground and the baseline
// draws the same scene.
void SculptStep_Ours(benchmark::State& state)
{
    TerrainScene* scene = TerrainScene::Get(513);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const uint32_t flat = scene->root.SnapShotTerrainHeight();
    scene->root.SetTerrainBushSpeed(0.003f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene->root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, scene->window));
        state.PauseTiming();
        scene->root.RestoreTerrainHeight(flat);
        state.ResumeTiming();
    }
    scene->root.ReleaseTerrainSnapshot(flat);
}
BENCHMARK(SculptStep_Ours)->Unit(benchmark::kMillisecond);

void SculptStep_Baseline(benchmark::State& state)
{
    TerrainScene* scene = TerrainScene::Get(513);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scene->root.RenderOneFrame(scene->window));
}
BENCHMARK(SculptStep_Baseline)->Unit(benchmark::kMillisecond);

// A stroke changes the heights (not timed), then the snapshot of the heights before
// it is taken back: taking it, restoring it, releasing it.
void HeightSnapshot_Ours(benchmark::State& state)
{
    TerrainScene* scene = TerrainScene::Get(2049);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    float speed = 0.003f;
    for (auto _ : state) {
        const uint32_t before = scene->root.SnapShotTerrainHeight();
        state.PauseTiming();
        scene->root.SetTerrainBushSpeed(speed);
        scene->root.UpdateTerrainHeight(0, WIDTH / 2, HEIGHT / 2, scene->window);
        speed = -speed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene->root.RestoreTerrainHeight(before));
        scene->root.ReleaseTerrainSnapshot(before);
    }
}
BENCHMARK(HeightSnapshot_Ours)->Unit(benchmark::kMillisecond);

void HeightSnapshot_Baseline(benchmark::State& state)
{
    TerrainScene* scene = TerrainScene::Get(2049);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scene->root.RenderOneFrame(scene->window));
}
BENCHMARK(HeightSnapshot_Baseline)->Unit(benchmark::kMillisecond);

// 100 strokes on the 513 terrain, each keeping its height snapshots from before and
// after (as undo keeps them): the snapshots kept and the memory they take.
void HundredStrokesKept(benchmark::State& state)
{
    TerrainScene* scene = TerrainScene::Get(513);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    std::vector<uint32_t> kept;
    for (auto _ : state) {
        for (int stroke = 0; stroke < 100; ++stroke) {
            kept.push_back(scene->root.SnapShotTerrainHeight());
            scene->root.SetTerrainBushSpeed(stroke % 2 == 0 ? 0.003f : -0.002f);
            scene->root.UpdateTerrainHeight(0, WIDTH / 2 + stroke % 7, HEIGHT / 2, scene->window);
            kept.push_back(scene->root.SnapShotTerrainHeight());
        }
        state.counters["snapshots"] = double(scene->root.GetTerrainSnapshotCount());
        state.counters["snapshot_MiB"] = double(scene->root.GetTerrainSnapshotBytes()) / (1024.0 * 1024.0);
        for (uint32_t snapshot : kept)
            scene->root.ReleaseTerrainSnapshot(snapshot);
        kept.clear();
        state.counters["after_release_MiB"] = double(scene->root.GetTerrainSnapshotBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(HundredStrokesKept)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
