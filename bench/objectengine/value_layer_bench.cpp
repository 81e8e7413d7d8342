// Interned strings against a map plus a vector, and column searches (indexed
// and walked) against an unordered_multimap from value to object id.
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyCollections.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneStringHashMap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

using namespace ns_zarn;

namespace {

// Builds count distinct texts, with the numbers spaced by 7919: for example, i = 2 gives "property
// text 15838".
std::vector<std::string> Texts(size_t count)
{
    std::vector<std::string> texts;
    texts.reserve(count);
    for (size_t i = 0; i < count; ++i)
        texts.push_back("property text " + std::to_string(i * 7919));
    return texts;
}

// Add every text, reference each again, look each up by id, release both references.
void BM_InternStrings_Ours(benchmark::State& state)
{
    // range(0) is the text count, 10,000, 50,000 or 200,000 as registered below.
    const std::vector<std::string> texts = Texts(static_cast<size_t>(state.range(0)));
    std::vector<unsigned int> ids(texts.size());
    for (auto _ : state) {
        // A fresh map in each iteration, so every pass adds each text to an empty map.
        VeltaneStringHashMap strings;
        for (size_t i = 0; i < texts.size(); ++i)
            ids[i] = strings.AddString(texts[i]);
        // Adds every text a second time, the second reference the release loop below gives back.
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(strings.AddString(text));
        size_t bytes = 0;
        for (unsigned int id : ids)
            bytes += strings.GetString(id).text.size();
        benchmark::DoNotOptimize(bytes);
        // Two releases for each id, one for each AddString of its text.
        for (unsigned int id : ids) {
            strings.ReleaseReference(id);
            strings.ReleaseReference(id);
        }
    }
}

void BM_InternStrings_Baseline(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts(static_cast<size_t>(state.range(0)));
    std::vector<uint32_t> ids(texts.size());
    for (auto _ : state) {
        // Three containers play the interned map: index from text to id, byId from id to text, and
        // counts holding each id's references.
        std::unordered_map<std::string, uint32_t> index;
        std::vector<std::string> byId;
        std::vector<int> counts;
        for (size_t i = 0; i < texts.size(); ++i) {
            // emplace keeps an existing entry, so a repeated text reuses its id; only a new text
            // appends to byId and counts, which keeps each id equal to its position in both
            // vectors.
            auto [it, added] = index.emplace(texts[i], static_cast<uint32_t>(byId.size()));
            if (added) {
                byId.push_back(texts[i]);
                counts.push_back(0);
            }
            ++counts[it->second];
            ids[i] = it->second;
        }
        // The second reference for each text, found through the hash index like a repeated
        // AddString.
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(++counts[index.find(text)->second]);
        size_t bytes = 0;
        for (uint32_t id : ids)
            bytes += byId[id].size();
        benchmark::DoNotOptimize(bytes);
        for (uint32_t id : ids) {
            // Each id drops both references at once: a count of 2 falls to 0 and the text leaves
            // index, while byId keeps its slot.
            counts[id] -= 2;
            if (counts[id] == 0)
                index.erase(byId[id]);
        }
    }
}

BENCHMARK(BM_InternStrings_Ours)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InternStrings_Baseline)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Values repeat every 1000 ids, so a column of count objects holds count / 1000 ids for each
// value, for example 100 ids at 100,000 objects.
constexpr unsigned int DISTINCT_VALUES = 1000;

// An engine with one Int and one String column over count objects.
struct SearchColumns {
    // indexed decides whether CreateIndexForSearch runs after the columns are filled; without it a
    // search walks the column.
    explicit SearchColumns(unsigned int count, bool indexed)
    {
        engine.Initialize(std::string("bench"));
        ObjectPropertyFactory& factory = *engine.GetObjectPropertyFactory();
        // Property 1 is an Int and 2 a String, registered before the collections and properties
        // with these ids are made.
        factory.InsertProperyMetaData(1, {PROPERTY_TYPE_INT});
        factory.InsertProperyMetaData(2, {PROPERTY_TYPE_STRING});
        auto& manager = *engine.GetObjectPropertyCollectionManager();
        ints = manager.CreatePropertyCollection(1, PROPERTY_TYPE_INT,
                                                ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE, false);
        texts = manager.CreatePropertyCollection(2, PROPERTY_TYPE_STRING,
                                                 ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE, false);
        // Object ids run from 0 to count - 1, and each gets one number and one text with the same
        // value id % 1000: for example, id 1234 holds 234 and "name 234".
        for (unsigned int id = 0; id < count; ++id) {
            VeltaneObjectProperty* number = factory.CreateProperty(1, false);
            number->SetProperty(static_cast<int>(id % DISTINCT_VALUES));
            ints->AddProperty(id, number);
            VeltaneObjectProperty* text = factory.CreateProperty(2, false);
            text->SetProperty("name " + std::to_string(id % DISTINCT_VALUES));
            texts->AddProperty(id, text);
        }
        if (indexed) {
            ints->CreateIndexForSearch();
            texts->CreateIndexForSearch();
        }
    }

    VeltaneObjectEngine engine;
    // Collections returned by the engine's collection manager; this struct never deletes them.
    ObjectPropertyCollection* ints = nullptr;
    ObjectPropertyCollection* texts = nullptr;
};

// The same pairs of value and id as SearchColumns' Int column, for the baseline.
std::unordered_multimap<int, unsigned int> IntMultimap(unsigned int count)
{
    std::unordered_multimap<int, unsigned int> map;
    for (unsigned int id = 0; id < count; ++id)
        map.emplace(static_cast<int>(id % DISTINCT_VALUES), id);
    return map;
}

template <typename KEY>
void SearchMultimap(benchmark::State& state, const std::unordered_multimap<KEY, unsigned int>& map,
                    const std::vector<KEY>& keys)
{
    std::vector<unsigned int> ids;
    size_t next = 0;
    for (auto _ : state) {
        ids.clear();
        // next cycles through keys, so successive iterations search different values; ids is
        // cleared but keeps its capacity.
        auto range = map.equal_range(keys[next++ % keys.size()]);
        for (auto it = range.first; it != range.second; ++it)
            ids.push_back(it->second);
        benchmark::DoNotOptimize(ids.data());
    }
}

template <typename KEY>
void SearchColumn(benchmark::State& state, const ObjectPropertyCollection* column, const std::vector<KEY>& keys)
{
    std::vector<unsigned int> ids;
    size_t next = 0;
    for (auto _ : state) {
        ids.clear();
        // ids is cleared first, as in SearchMultimap, so it holds only this search's results.
        column->Search(keys[next++ % keys.size()], ids);
        benchmark::DoNotOptimize(ids.data());
    }
}

std::vector<int> IntKeys()
{
    std::vector<int> keys;
    // Every 37th value, 0, 37, ... up to 999, gives 28 keys, each held in every column of at least
    // 1000 objects.
    for (unsigned int v = 0; v < DISTINCT_VALUES; v += 37)
        keys.push_back(static_cast<int>(v));
    return keys;
}

std::vector<std::string> TextKeys()
{
    std::vector<std::string> keys;
    for (unsigned int v = 0; v < DISTINCT_VALUES; v += 37)
        keys.push_back("name " + std::to_string(v));
    return keys;
}

void BM_SearchInt_Ours(benchmark::State& state)
{
    SearchColumns columns(static_cast<unsigned int>(state.range(0)), true);
    SearchColumn(state, columns.ints, IntKeys());
}

void BM_SearchInt_Baseline(benchmark::State& state)
{
    SearchMultimap(state, IntMultimap(static_cast<unsigned int>(state.range(0))), IntKeys());
}

void BM_SearchText_Ours(benchmark::State& state)
{
    SearchColumns columns(static_cast<unsigned int>(state.range(0)), true);
    SearchColumn(state, columns.texts, TextKeys());
}

void BM_SearchText_Baseline(benchmark::State& state)
{
    // Built here as IntMultimap builds the ints, from the texts of SearchColumns' String column.
    std::unordered_multimap<std::string, unsigned int> map;
    const auto count = static_cast<unsigned int>(state.range(0));
    for (unsigned int id = 0; id < count; ++id)
        map.emplace("name " + std::to_string(id % DISTINCT_VALUES), id);
    SearchMultimap(state, map, TextKeys());
}

// Without an index a search walks the whole column.
void BM_SearchIntWalked_Ours(benchmark::State& state)
{
    SearchColumns columns(static_cast<unsigned int>(state.range(0)), false);
    SearchColumn(state, columns.ints, IntKeys());
}

void BM_SearchIntWalked_Baseline(benchmark::State& state)
{
    // The multimap search uses the same hash lookup either way, so each walked benchmark reuses
    // its indexed baseline.
    BM_SearchInt_Baseline(state);
}

void BM_SearchTextWalked_Ours(benchmark::State& state)
{
    SearchColumns columns(static_cast<unsigned int>(state.range(0)), false);
    SearchColumn(state, columns.texts, TextKeys());
}

void BM_SearchTextWalked_Baseline(benchmark::State& state)
{
    BM_SearchText_Baseline(state);
}

// One value held by every object of the column: how a search grows with the number
// of ids it returns (a sorted run up to a thousand holders, a bit set beyond).
void BM_SearchAllHolders(benchmark::State& state)
{
    // The columns start empty and indexed; the ids below are added after the index is created.
    SearchColumns columns(0, true);
    ObjectPropertyFactory& factory = *columns.engine.GetObjectPropertyFactory();
    // Every id from 0 to range(0) - 1 holds 7, so the single key 7 returns all of them in each
    // search.
    for (unsigned int id = 0; id < static_cast<unsigned int>(state.range(0)); ++id) {
        VeltaneObjectProperty* number = factory.CreateProperty(1, false);
        number->SetProperty(7);
        columns.ints->AddProperty(id, number);
    }
    SearchColumn(state, columns.ints, std::vector<int>{7});
}
// Five repetitions, of which only the aggregates are reported.
BENCHMARK(BM_SearchAllHolders)->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

// Appended after each BENCHMARK(...) to chain the three sizes onto it.
#define SEARCH_SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)
BENCHMARK(BM_SearchInt_Ours) SEARCH_SIZES;
BENCHMARK(BM_SearchInt_Baseline) SEARCH_SIZES;
BENCHMARK(BM_SearchText_Ours) SEARCH_SIZES;
BENCHMARK(BM_SearchText_Baseline) SEARCH_SIZES;
BENCHMARK(BM_SearchIntWalked_Ours) SEARCH_SIZES;
BENCHMARK(BM_SearchIntWalked_Baseline) SEARCH_SIZES;
BENCHMARK(BM_SearchTextWalked_Ours) SEARCH_SIZES;
BENCHMARK(BM_SearchTextWalked_Baseline) SEARCH_SIZES;

} // namespace
