// Benchmarks of the paged id tables against a map keyed by id.
#include "HandleTable.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace ns_zarn;

namespace {

// Both paged tables are built with these same sizes, so the pair differs only in type; the map
// baseline takes no sizes.
constexpr uint16_t PAGE_SLOTS = 1024;
constexpr uint8_t LEVELS = 2;

// The tables behind one interface: each hands out the ids itself.
struct OursHandleTable {
    HandleTable<void> table{PAGE_SLOTS, LEVELS};
    uint32_t Add(void* value) { return table.Add(value); }
    void* Get(uint32_t id) const { return table.Get(id); }
    void* Remove(uint32_t id) { return table.Remove(id); }
    void Clear() { table.Clear(); }
};

struct OursLinkedHandleTable {
    LinkedHandleTable<void> table{PAGE_SLOTS, LEVELS};
    // LinkedHandleTable hands out ids through Alloc rather than Add, so the benchmarks can call
    // one Add on every table.
    uint32_t Add(void* value) { return table.Alloc(value); }
    void* Get(uint32_t id) const { return table.Get(id); }
    void* Remove(uint32_t id) { return table.Remove(id); }
    void Clear() { table.Clear(); }
};

// The baseline: a hash map doing the same work, released ids reused first.
struct MapTable {
    std::unordered_map<uint32_t, void*> map;
    std::vector<uint32_t> freeIds;
    uint32_t next = 0;

    // Released ids come back last-released first, before the counter grows: after adding 0, 1 and
    // 2 and removing 1 then 2, the next three adds get 2, 1 and then 3.
    uint32_t Add(void* value)
    {
        uint32_t id = next;
        if (freeIds.empty()) {
            ++next;
        } else {
            id = freeIds.back();
            freeIds.pop_back();
        }
        map.emplace(id, value);
        return id;
    }
    void* Get(uint32_t id) const
    {
        auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }
    // An id that is not in the map returns nullptr and is not pushed to freeIds, so removing an id
    // twice puts it on the free list only once.
    void* Remove(uint32_t id)
    {
        auto found = map.find(id);
        if (found == map.end())
            return nullptr;
        void* value = found->second;
        map.erase(found);
        freeIds.push_back(id);
        return value;
    }
    // Resetting next lets the refill in Remove hand out 0 to count-1 again on every iteration.
    void Clear()
    {
        map.clear();
        freeIds.clear();
        next = 0;
    }
};

// Only the sixteen distinct addresses matter; the ints behind them are never read or written.
int g_Values[16];
void* ValueFor(size_t i)
{
    return &g_Values[i % 16];
}

// The ids come back in the order they were handed out; callers that want a random order shuffle
// them afterwards.
template <typename Table>
std::vector<uint32_t> Fill(Table& table, size_t count)
{
    std::vector<uint32_t> ids(count);
    for (size_t i = 0; i < count; ++i)
        ids[i] = table.Add(ValueFor(i));
    return ids;
}

void Shuffle(std::vector<uint32_t>& ids)
{
    // The fixed seed gives the same order on every run and on both sides of a pair.
    std::mt19937 random(12345);
    std::shuffle(ids.begin(), ids.end(), random);
}

template <typename Table>
void Add(benchmark::State& state)
{
    const size_t count = static_cast<size_t>(state.range(0));
    Table table;
    for (auto _ : state) {
        // Clear runs inside the timed loop, so each iteration's time includes emptying the table
        // before count adds.
        table.Clear();
        for (size_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(table.Add(ValueFor(i)));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

template <typename Table, bool RANDOM>
void Get(benchmark::State& state)
{
    Table table;
    std::vector<uint32_t> ids = Fill(table, static_cast<size_t>(state.range(0)));
    if (RANDOM)
        Shuffle(ids);
    for (auto _ : state) {
        // Summed, so that the lookups are not separated by compiler barriers.
        uintptr_t sum = 0;
        for (uint32_t id : ids)
            sum += reinterpret_cast<uintptr_t>(table.Get(id));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ids.size()));
}

template <typename Table, bool RANDOM>
void Remove(benchmark::State& state)
{
    const size_t count = static_cast<size_t>(state.range(0));
    Table table;
    for (auto _ : state) {
        // Refilling and shuffling are left out of the time, so only the count removals are
        // measured.
        state.PauseTiming();
        table.Clear();
        std::vector<uint32_t> ids = Fill(table, count);
        if (RANDOM)
            Shuffle(ids);
        state.ResumeTiming();
        for (uint32_t id : ids)
            benchmark::DoNotOptimize(table.Remove(id));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

// A full table where ids keep being released at random and handed out again.
template <typename Table>
void Churn(benchmark::State& state)
{
    Table table;
    std::vector<uint32_t> live = Fill(table, static_cast<size_t>(state.range(0)));
    std::mt19937 random(777);
    // The 4096 positions are drawn once, before timing, and may repeat, so every iteration replays
    // the same remove and add sequence.
    std::vector<size_t> positions(4096);
    for (size_t& position : positions)
        position = random() % live.size();
    size_t step = 0;
    for (auto _ : state) {
        for (size_t position : positions) {
            benchmark::DoNotOptimize(table.Remove(live[position]));
            live[position] = table.Add(ValueFor(step++));
            // The lookup hits a second slot, often not the one just replaced: with 1,000 live ids,
            // position 300 reads slot 2100 % 1000 = 100.
            benchmark::DoNotOptimize(table.Get(live[(position * 7) % live.size()]));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * positions.size()));
}

template <typename Table>
void RegisterFor(const std::string& name, const std::string& side)
{
    // RangeMultiplier(10) over 1000 to 1000000 runs each benchmark at 1,000, 10,000, 100,000 and
    // 1,000,000 ids.
    auto sizes = [](benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(1000, 1000000); };
    sizes(benchmark::RegisterBenchmark((name + "Add" + side).c_str(), Add<Table>));
    sizes(benchmark::RegisterBenchmark((name + "GetSequential" + side).c_str(), Get<Table, false>));
    sizes(benchmark::RegisterBenchmark((name + "GetRandom" + side).c_str(), Get<Table, true>));
    sizes(benchmark::RegisterBenchmark((name + "RemoveSequential" + side).c_str(), Remove<Table, false>));
    sizes(benchmark::RegisterBenchmark((name + "RemoveRandom" + side).c_str(), Remove<Table, true>));
    sizes(benchmark::RegisterBenchmark((name + "Churn" + side).c_str(), Churn<Table>));
}

// Registration runs during static initialisation, before the benchmark main lists the benchmarks;
// MapTable is registered under both names so each paged table gets a baseline with its own prefix.
const bool g_Registered = [] {
    RegisterFor<OursHandleTable>("HandleTable", "_Ours");
    RegisterFor<MapTable>("HandleTable", "_Baseline");
    RegisterFor<OursLinkedHandleTable>("LinkedHandleTable", "_Ours");
    RegisterFor<MapTable>("LinkedHandleTable", "_Baseline");
    return true;
}();

} // namespace
