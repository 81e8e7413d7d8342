// A benchmark pair whose two sides are timed in one run, step by step in turn, so that
// a change of the machine's load between two runs cannot tilt the pair's ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace ns_zarn::bench {

// Register both sides with UseManualTime() and the same Iterations(n) and
// Repetitions(r). Each repetition of the "_Ours" benchmark calls RunOurs, which times
// our step and the baseline step alternately and reports ours; the repetitions of the
// "_Baseline" benchmark call RunBaseline, which reports the baseline steps timed in
// the matching repetition of ours. Run without its partner (a filter), the baseline
// times its own steps. scripts/bench.sh compares the medians of the repetitions. A
// baseline step may come with an untimed clean-up that runs after it, and so may ours.
class InterleavedPair {
public:
    template <class Ours, class Baseline>
    void RunOurs(benchmark::State& state, Ours&& ours, Baseline&& baseline)
    {
        RunOurs(state, ours, baseline, [] {});
    }

    template <class Ours, class Baseline, class CleanUp>
    void RunOurs(benchmark::State& state, Ours&& ours, Baseline&& baseline, CleanUp&& cleanUp)
    {
        RunOurs(
            state, ours, [] {}, baseline, cleanUp);
    }

    template <class Ours, class OursCleanUp, class Baseline, class CleanUp>
    void RunOurs(benchmark::State& state, Ours&& ours, OursCleanUp&& oursCleanUp, Baseline&& baseline,
                 CleanUp&& cleanUp)
    {
        RunOursWarm(
            state, [] {}, ours, oursCleanUp, [] {}, baseline, cleanUp);
    }

    // The same, each side's step coming right after an untimed warm-up of its own, as
    // when a side runs alone again and again: neither meets the caches the other left.
    template <class OursWarmUp, class Ours, class OursCleanUp, class BaselineWarmUp, class Baseline, class CleanUp>
    void RunOursWarm(benchmark::State& state, OursWarmUp&& oursWarmUp, Ours&& ours, OursCleanUp&& oursCleanUp,
                     BaselineWarmUp&& baselineWarmUp, Baseline&& baseline, CleanUp&& cleanUp)
    {
        std::vector<double>& baselineSeconds = m_BaselineRuns.emplace_back();
        baselineSeconds.reserve(static_cast<std::size_t>(state.max_iterations));
        const auto runOurs = [&] {
            oursWarmUp();
            state.SetIterationTime(Seconds(ours));
            oursCleanUp();
        };
        const auto runBaseline = [&] {
            baselineWarmUp();
            baselineSeconds.push_back(Seconds(baseline));
            cleanUp();
        };
        bool oursFirst = true;
        for (auto _ : state) {
            // Each side goes first every other step: neither always follows the other.
            if (oursFirst) {
                runOurs();
                runBaseline();
            } else {
                runBaseline();
                runOurs();
            }
            oursFirst = !oursFirst;
        }
    }

    template <class Baseline>
    void RunBaseline(benchmark::State& state, Baseline&& baseline)
    {
        RunBaseline(state, baseline, [] {});
    }

    template <class Baseline, class CleanUp>
    void RunBaseline(benchmark::State& state, Baseline&& baseline, CleanUp&& cleanUp)
    {
        RunBaselineWarm(
            state, [] {}, baseline, cleanUp);
    }

    // The partner of RunOursWarm: run alone, each step comes after its warm-up.
    template <class WarmUp, class Baseline, class CleanUp>
    void RunBaselineWarm(benchmark::State& state, WarmUp&& warmUp, Baseline&& baseline, CleanUp&& cleanUp)
    {
        std::vector<double> timed;
        if (!m_BaselineRuns.empty()) {
            timed = std::move(m_BaselineRuns.front());
            m_BaselineRuns.pop_front();
        }
        const bool timedWithOurs = timed.size() == static_cast<std::size_t>(state.max_iterations);
        std::size_t step = 0;
        for (auto _ : state) {
            if (timedWithOurs) {
                state.SetIterationTime(timed[step++]);
                continue;
            }
            warmUp();
            state.SetIterationTime(Seconds(baseline));
            cleanUp();
        }
    }

private:
    template <class Step>
    static double Seconds(Step& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The baseline steps of each repetition of ours, oldest first.
    std::deque<std::vector<double>> m_BaselineRuns;
};

} // namespace ns_zarn::bench
