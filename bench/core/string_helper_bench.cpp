// Benchmarks of the string helpers against the standard library.
#include "StringHelper.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using ns_zarn::StringHelper;

namespace {

// Every entry ends with a separator, so the text ends with one too: a count of 2 gives
// Model/Scene0/mesh_0.mesh;Model/Scene1/mesh_7.mesh;.
std::string PathList(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Model/Scene" + std::to_string(i) + "/mesh_" + std::to_string(i * 7) + ".mesh;";
    return text;
}

void StringSplit_Ours(benchmark::State& state)
{
    std::string text = PathList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(StringHelper::Split(text, ";"));
}

void StringSplit_Baseline(benchmark::State& state)
{
    std::string text = PathList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> pieces;
        std::istringstream in(text);
        // getline yields no piece after the final separator, and the check below drops empty
        // pieces between doubled separators.
        for (std::string piece; std::getline(in, piece, ';');)
            if (!piece.empty())
                pieces.push_back(piece);
        benchmark::DoNotOptimize(pieces);
    }
}

void IntegerToText_Ours(benchmark::State& state)
{
    int64_t value = 0;
    // Multiplying the growing counter by 7919 makes the number of digits change as the iterations
    // go on.
    for (auto _ : state)
        benchmark::DoNotOptimize(StringHelper::ConvertToString(value++ * 7919, 10));
}

void IntegerToText_Baseline(benchmark::State& state)
{
    int64_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::to_string(value++ * 7919));
}

} // namespace

// The argument is the entry count handed to PathList: 16 entries, then 1,024.
BENCHMARK(StringSplit_Ours)->Arg(16)->Arg(1024);
BENCHMARK(StringSplit_Baseline)->Arg(16)->Arg(1024);
BENCHMARK(IntegerToText_Ours);
BENCHMARK(IntegerToText_Baseline);
