// A benchmark pair whose two sides are timed in one run, step by step in turn, so that
// a change of the machine's load between two runs cannot tilt the pair's ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace ns_zarn::bench {

// Register both sides with UseManualTime() and the same Iterations(n). The "_Ours"
// benchmark calls RunOurs, which times our step and the baseline step alternately and
// reports ours; the "_Baseline" benchmark calls RunBaseline, which reports the baseline
// steps timed in that run. Run without its partner (a filter), the baseline times its
// own steps.
class InterleavedPair {
public:
    template <class Ours, class Baseline>
    void RunOurs(benchmark::State& state, Ours&& ours, Baseline&& baseline)
    {
        m_BaselineSeconds.clear();
        m_BaselineSeconds.reserve(static_cast<std::size_t>(state.max_iterations));
        bool oursFirst = true;
        for (auto _ : state) {
            // Each side goes first every other step: neither always follows the other.
            if (oursFirst) {
                state.SetIterationTime(Seconds(ours));
                m_BaselineSeconds.push_back(Seconds(baseline));
            } else {
                m_BaselineSeconds.push_back(Seconds(baseline));
                state.SetIterationTime(Seconds(ours));
            }
            oursFirst = !oursFirst;
        }
    }

    template <class Baseline>
    void RunBaseline(benchmark::State& state, Baseline&& baseline)
    {
        const bool timedWithOurs = m_BaselineSeconds.size() == static_cast<std::size_t>(state.max_iterations);
        std::size_t step = 0;
        for (auto _ : state)
            state.SetIterationTime(timedWithOurs ? m_BaselineSeconds[step++] : Seconds(baseline));
        m_BaselineSeconds.clear();
    }

private:
    template <class Step>
    static double Seconds(Step& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<double> m_BaselineSeconds;
};

} // namespace ns_zarn::bench
