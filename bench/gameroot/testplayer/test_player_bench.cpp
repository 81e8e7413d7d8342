// The test player's two per-frame costs against plain ones: one paint of the page
// copied into the overlay's texture (against a memcpy of the same bytes), and
// "__getInfo" draining notifications into script objects (against a script loop
// building the same array).
#include "GraphicsRoot.h"
#include "QtApplication.h"
#include "TestCEF.h"
#include "TestPageNatives.h"
#include "TestScriptHost.h"
#include "TestScriptInfo.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace ns_zarn;
using namespace ns_zarn::testplayer;

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr int NOTIFICATIONS = 1000;

// A started graphics root (the QApplication first), made once.
GraphicsRoot* StartedRoot()
{
    ns_zarn::test::EnsureQtApplication();
    static GraphicsRoot root;
    static const bool started = root.Init("bench", 2, WIDTH, HEIGHT, false, false);
    return started ? &root : nullptr;
}

std::vector<uint32_t> PagePaint()
{
    std::vector<uint32_t> paint(static_cast<size_t>(WIDTH) * HEIGHT);
    for (size_t i = 0; i < paint.size(); ++i)
        paint[i] = 0x80000000u | static_cast<uint32_t>(i & 0xFFFFFF);
    return paint;
}

// One paint of the whole page into the dynamic texture, in the texture's byte order.
void PagePaint_Ours(benchmark::State& state)
{
    if (StartedRoot() == nullptr) {
        state.SkipWithError("no graphics root (no X display)");
        return;
    }
    TestInputFlags flags;
    TestScriptInfoQueue infos;
    TestCEF view(flags, infos);
    if (!view.CreateOverlay(WIDTH, HEIGHT)) {
        state.SkipWithError("no overlay");
        return;
    }
    const std::vector<uint32_t> paint = PagePaint();
    for (auto _ : state)
        view.OnPaint(PET_VIEW, paint.data(), WIDTH, HEIGHT);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(paint.size() * 4));
}
BENCHMARK(PagePaint_Ours)->Unit(benchmark::kMicrosecond);

// The same bytes copied into plain memory.
void PagePaint_Baseline(benchmark::State& state)
{
    const std::vector<uint32_t> paint = PagePaint();
    std::vector<uint32_t> texture(paint.size());
    for (auto _ : state) {
        std::memcpy(texture.data(), paint.data(), paint.size() * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(paint.size() * 4));
}
BENCHMARK(PagePaint_Baseline)->Unit(benchmark::kMicrosecond);

// "__getInfo" taking a thousand queued notifications; the queue is filled outside
// the timing.
void GetInfo_Ours(benchmark::State& state)
{
    VeltaneJsInterfaceFactory factory;
    TestScriptInfoQueue infos;
    TestScriptContext context;
    context.infos = &infos;
    TestScriptHost scripts;
    if (!scripts.Start(context)) {
        state.SkipWithError("no script host");
        return;
    }
    VeltaneJsInterface& host = *scripts.Host();
    v8::HandleScope scope(host.GetIsolate());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < NOTIFICATIONS; ++i)
            infos.Push({"ui", i, "click", "", "hello from the page", 0});
        state.ResumeTiming();
        benchmark::DoNotOptimize(host.RunScript("__getInfo().length"));
    }
    scripts.Close();
}
BENCHMARK(GetInfo_Ours)->Unit(benchmark::kMicrosecond);

// The same array of objects built by a plain script loop.
void GetInfo_Baseline(benchmark::State& state)
{
    VeltaneJsInterfaceFactory factory;
    VeltaneJsInterface* host = factory.CreateJsInterface();
    if (host == nullptr) {
        state.SkipWithError("no script host");
        return;
    }
    host->CreateContext();
    v8::HandleScope scope(host->GetIsolate());
    host->RunScript(
        "function build(count) { var infos = [];"
        " for (var i = 0; i < count; ++i)"
        "  infos.push({ module : 'ui', id : i, type : 'click', msg : 'hello from the page', callback : 0 });"
        " return infos; }");
    const std::string run = "build(" + std::to_string(NOTIFICATIONS) + ").length";
    for (auto _ : state)
        benchmark::DoNotOptimize(host->RunScript(run));
    host->Close();
}
BENCHMARK(GetInfo_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
