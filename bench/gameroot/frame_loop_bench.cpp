// The frame loop's cost without rendering, and its pacing on the steady clock.
#include "gameshared/FramePacer.h"
#include "FrameRateReport.h"
#include "GameScriptHost.h"
#include "GameUIMessageLoop.h"
#include "ManualFrameClock.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneTimerManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace ns_zarn;

namespace {

// A frame's own work in the pacing runs.
constexpr auto FRAME_WORK = std::chrono::milliseconds(5);
constexpr int PACED_FRAMES = 300;

// Every step of a frame but the rendering, on a clock that never sleeps: timers,
// the pages' pump (no pages), the message queue, the frame-rate report and the
// script function "update()" of an empty game.
void FrameLoop_Ours(benchmark::State& state)
{
    VeltaneJsInterfaceFactory factory;
    VeltaneTimerManager timers;
    VeltaneGameMessageCenter center;
    center.Initialize();
    VeltaneGameLogic logic;
    GameScriptHost scripts;
    scripts.Start("/nonexistent");
    scripts.Host()->RunScript("function update() { __getMsg(); }");
    GameScriptHost::SetGameLogic(&logic);
    test::ManualFrameClock clock;
    FramePacer pacer(clock);
    FrameRateReport report(clock);
    pacer.Start();
    for (auto _ : state) {
        timers.UpdateTimer();
        GameUIDoMessageLoopWork();
        center.ProcessMsg(0);
        report.Step(logic);
        scripts.RunUpdate();
        clock.Advance(FramePacer::FRAME_MICROSECONDS);
        pacer.Pace();
    }
    GameScriptHost::SetGameLogic(nullptr);
    scripts.Close();
    center.Uninitialize();
}
BENCHMARK(FrameLoop_Ours);

// The bare loop: the same pacing and nothing else.
void FrameLoop_Baseline(benchmark::State& state)
{
    test::ManualFrameClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    for (auto _ : state) {
        clock.Advance(FramePacer::FRAME_MICROSECONDS);
        pacer.Pace();
    }
}
BENCHMARK(FrameLoop_Baseline);

// Runs 300 frames of 5 ms of work with one frame of 100 ms at frame 100 and
// reports the mean period (ms) and the frames after the slow one that ran
// without sleeping. Pace is the frame loop's pacer or, for the baseline, a
// fixed sleep of 33 ms less the frame's work as measured.
template <typename Pace>
void RunPacedFrames(benchmark::State& state, Pace&& pace)
{
    using Clock = std::chrono::steady_clock;
    double meanPeriod = 0.0;
    double catchUpFrames = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        int unslept = 0;
        bool counting = false;
        for (int frame = 0; frame < PACED_FRAMES; ++frame) {
            std::this_thread::sleep_for(frame == 100 ? std::chrono::milliseconds(100) : FRAME_WORK);
            const int64_t slept = pace();
            if (frame == 100)
                counting = true;
            else if (counting && slept == 0)
                ++unslept;
            else
                counting = false;
        }
        meanPeriod = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / PACED_FRAMES;
        catchUpFrames = unslept;
    }
    state.counters["mean_period_ms"] = meanPeriod;
    state.counters["frames_without_sleep_after_slow_frame"] = catchUpFrames;
}

void Pacing_Ours(benchmark::State& state)
{
    SteadyFrameClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    RunPacedFrames(state, [&] { return pacer.Pace(); });
}
BENCHMARK(Pacing_Ours)->Iterations(1)->Unit(benchmark::kMillisecond);

void Pacing_Baseline(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    RunPacedFrames(state, [&] {
        const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - frameStart);
        const int64_t sleep = std::max<int64_t>(0, 33 - used.count());
        if (sleep > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
        frameStart = Clock::now();
        return sleep;
    });
}
BENCHMARK(Pacing_Baseline)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
