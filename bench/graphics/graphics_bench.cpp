// RenderOneFrame with the frame painted onto a Qt view, against OGRE's own
// renderOneFrame of the same scene into the same target with the frame copied into
// memory (the frame is only there to be shown once it is copied out; the cost of
// rendering alone is measured too); 640 x 480, 100 and 10,000 boxes. PickObject
// and one band step against 1,000 and 10,000 boxes, and how their cost grows from
// the one to the other ("Growth": ours is 10,000 boxes, the baseline 1,000).
#include "GraphicsRoot.h"
#include "QtApplication.h"
#include "SampleMeshes.h"

#include <benchmark/benchmark.h>

#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreRoot.h>

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using ns_zarn::GraphicsRoot;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// A view that renders its window in its paint event, as the editor's views do.
class View : public QWidget {
public:
    View(GraphicsRoot& root) : m_Root(root) { resize(WIDTH, HEIGHT); }
    uint32_t window = ns_zarn::GRAPHICS_NONE_ID;
    int frames = 0;

protected:
    void paintEvent(QPaintEvent*) override { frames += m_Root.RenderOneFrame(window) ? 1 : 0; }

private:
    GraphicsRoot& m_Root;
};

// One root, one view and a grid of boxes, made on first use and rebuilt when the
// number of boxes asked for changes.
class Scene {
public:
    static Scene* Get(int boxes)
    {
        // The application is made first so that it is gone only after the scene.
        Application();
        static std::unique_ptr<Scene> scene;
        if (!scene)
            scene.reset(new Scene());
        // Every later benchmark too: without a display the root never starts.
        if (!scene->m_Started)
            return nullptr;
        scene->Fill(boxes);
        return scene.get();
    }

    GraphicsRoot root;
    std::unique_ptr<View> view;
    uint32_t window = ns_zarn::GRAPHICS_NONE_ID;

    // The window's render texture, found among OGRE's render targets by its size.
    Ogre::RenderTarget* Target() const
    {
        auto targets = Ogre::Root::getSingleton().getRenderSystem()->getRenderTargetIterator();
        while (targets.hasMoreElements()) {
            Ogre::RenderTarget* target = targets.getNext();
            if (dynamic_cast<Ogre::RenderTexture*>(target) != nullptr && target->getWidth() == WIDTH &&
                target->getHeight() == HEIGHT)
                return target;
        }
        return nullptr;
    }

private:
    static QApplication& Application() { return ns_zarn::test::EnsureQtApplication(); }

    Scene()
    {
        m_Started = root.Init("bench", 1, WIDTH, HEIGHT, false, false);
        if (!m_Started)
            return;
        const std::string folder = "/tmp/veltane_graphics_bench";
        ::mkdir(folder.c_str(), 0755);
        ns_zarn::samples::WriteSampleMeshes(folder);
        root.AddResourcePath(folder);
        view.reset(new View(root));
        view->show();
        QApplication::processEvents();
        window = root.CreateRenderWindow(std::to_string(view->winId()), ns_zarn::VISIABLE_MASK_WORLD_EDITOR);
        view->window = window;
        root.InitialiseResource();
        root.AddLight(0, 10, 10, ns_zarn::VISIABLE_MASK_ALL, 0, ns_zarn::Color::WHITE, ns_zarn::Color::WHITE);
    }

    // A square grid of small boxes on the ground, all in view.
    void Fill(int boxes)
    {
        if (boxes == m_Boxes)
            return;
        root.CleanScene();
        root.AddLight(0, 10, 10, ns_zarn::VISIABLE_MASK_ALL, 0, ns_zarn::Color::WHITE, ns_zarn::Color::WHITE);
        const int side = static_cast<int>(std::ceil(std::sqrt(double(boxes))));
        const float spacing = 12.0f / float(side);
        for (int i = 0; i < boxes; ++i) {
            const uint32_t box =
                root.AddObject(ns_zarn::samples::BOX_FILE, 0, 0, 0, ns_zarn::VISIABLE_MASK_SCENE_ENTITY, "");
            root.SetObjectPosition(box, (float(i % side) - side * 0.5f) * spacing, 0.0f,
                                   (float(i / side) - side * 0.5f) * spacing);
            root.SetObjectScale(box, spacing * 0.6f);
        }
        m_Boxes = boxes;
    }

    bool m_Started = false;
    int m_Boxes = -1;
};

void RenderOneFrame_Ours(benchmark::State& state)
{
    Scene* scene = Scene::Get(static_cast<int>(state.range(0)));
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const int before = scene->view->frames;
    for (auto _ : state)
        scene->view->repaint();
    if (scene->view->frames - before < static_cast<int>(state.iterations()))
        state.SkipWithError("the view was not painted");
}
// A frame of 10,000 objects takes tens of milliseconds: half a second gives enough of
// them for the ratio wherever the run is started.
BENCHMARK(RenderOneFrame_Ours)->Arg(100)->Arg(10000)->MinWarmUpTime(1.0)->MinTime(0.5)->Unit(benchmark::kMillisecond);

void RenderOneFrame_Baseline(benchmark::State& state)
{
    Scene* scene = Scene::Get(static_cast<int>(state.range(0)));
    Ogre::RenderTarget* target = scene != nullptr ? scene->Target() : nullptr;
    if (target == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    target->setAutoUpdated(true);
    std::vector<uint8_t> frame(size_t(WIDTH) * HEIGHT * 4);
    const Ogre::PixelBox box(WIDTH, HEIGHT, 1, Ogre::PF_BYTE_BGRA, frame.data());
    for (auto _ : state) {
        Ogre::Root::getSingleton().renderOneFrame();
        target->copyContentsToMemory(Ogre::Box(0, 0, WIDTH, HEIGHT), box);
    }
    target->setAutoUpdated(false);
}
BENCHMARK(RenderOneFrame_Baseline)
    ->Arg(100)
    ->Arg(10000)
    ->MinWarmUpTime(1.0)
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// OGRE's renderOneFrame alone: the frame is still being drawn when it returns.
void RenderOneFrameWithoutCopy(benchmark::State& state)
{
    Scene* scene = Scene::Get(static_cast<int>(state.range(0)));
    Ogre::RenderTarget* target = scene != nullptr ? scene->Target() : nullptr;
    if (target == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    target->setAutoUpdated(true);
    for (auto _ : state)
        Ogre::Root::getSingleton().renderOneFrame();
    target->setAutoUpdated(false);
}
BENCHMARK(RenderOneFrameWithoutCopy)->Arg(100)->Arg(10000)->MinWarmUpTime(1.0)->Unit(benchmark::kMillisecond);

void Pick(benchmark::State& state, int boxes)
{
    Scene* scene = Scene::Get(boxes);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scene->root.PickObject(WIDTH / 2, HEIGHT / 2, scene->window));
}

void Band(benchmark::State& state, int boxes)
{
    Scene* scene = Scene::Get(boxes);
    if (scene == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    scene->root.MultiSelectionStart(WIDTH / 4, HEIGHT / 4, scene->window);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene->root.MultiSelectionMoving(WIDTH * 3 / 4, HEIGHT * 3 / 4, scene->window));
    scene->root.MultiSelectionEnd(WIDTH * 3 / 4, HEIGHT * 3 / 4, scene->window);
}

void PickObject(benchmark::State& state)
{
    Pick(state, static_cast<int>(state.range(0)));
}
BENCHMARK(PickObject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BandStep(benchmark::State& state)
{
    Band(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BandStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Growth pairs: the ratio printed is time(10,000 boxes) / time(1,000 boxes).
void PickObjectGrowth_Ours(benchmark::State& state)
{
    Pick(state, 10000);
}
BENCHMARK(PickObjectGrowth_Ours)->Unit(benchmark::kMicrosecond);

void PickObjectGrowth_Baseline(benchmark::State& state)
{
    Pick(state, 1000);
}
BENCHMARK(PickObjectGrowth_Baseline)->Unit(benchmark::kMicrosecond);

void BandStepGrowth_Ours(benchmark::State& state)
{
    Band(state, 10000);
}
BENCHMARK(BandStepGrowth_Ours)->Unit(benchmark::kMicrosecond);

void BandStepGrowth_Baseline(benchmark::State& state)
{
    Band(state, 1000);
}
BENCHMARK(BandStepGrowth_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
