// The growth pairs of the editor's trees: ours builds a tree over the larger set of
// records, the baseline over the smaller, both sets in one project. Trees holds both
// trees and offers BuildLarger(), BuildSmaller() and Built().
//
// A build's time swings between two levels for seconds at a time, on both sides alike
// (a 10k-scene build 15 or 21 ms, a 1k one 1.3 or 1.9 ms): the sides alternate in one
// run (see InterleavedPair), each after an untimed build of its own, as when a side
// runs alone again and again, so that both meet the same states of the machine.
#pragma once

#include "InterleavedPair.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace ns_zarn::bench {

template <class Trees>
void RunLargerBuilds(benchmark::State& state, InterleavedPair& pair, Trees& trees)
{
    const auto larger = [&] { trees.BuildLarger(); };
    const auto smaller = [&] { trees.BuildSmaller(); };
    pair.RunOursWarm(
        state, larger, larger, [] {}, smaller, smaller, [] {});
    if (!trees.Built())
        state.SkipWithError("the trees were not built");
}

// Timed with ours, the baseline only reports; run alone it makes its own trees from
// the arguments.
template <class Trees, class... Arguments>
void RunSmallerBuilds(benchmark::State& state, InterleavedPair& pair, const Arguments&... arguments)
{
    std::optional<Trees> trees;
    pair.RunBaselineWarm(
        state,
        [&] {
            if (!trees)
                trees.emplace(arguments...);
            trees->BuildSmaller();
        },
        [&] { trees->BuildSmaller(); }, [] {});
}

} // namespace ns_zarn::bench
