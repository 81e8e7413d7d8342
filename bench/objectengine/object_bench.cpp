// Objects of a class with 12 properties of mixed types: create, set every
// property once (without and with a listener), destroy; against a plain row
// store keyed by object id.
#include "IObject.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

using namespace ns_zarn;

namespace {

// Every store creates, sets and destroys this many objects in each pass, so each benchmark's time
// covers 100,000 objects.
constexpr unsigned int OBJECT_COUNT = 100000;
constexpr unsigned int CLASS_ID = 10001;
// Types of the 12 properties in order: entry i describes property Prop(i), and RowStore's defaults
// and both SetAll methods keep the same order.
const ENUM_VELTANE_OBJECT_PROPERTY_TYPE PROPERTY_TYPES[12] = {
    PROPERTY_TYPE_INT,     PROPERTY_TYPE_INT,     PROPERTY_TYPE_UINT,    PROPERTY_TYPE_REAL,
    PROPERTY_TYPE_REAL,    PROPERTY_TYPE_BOOL,    PROPERTY_TYPE_STRING,  PROPERTY_TYPE_STRING,
    PROPERTY_TYPE_VECTOR2, PROPERTY_TYPE_VECTOR3, PROPERTY_TYPE_VECTOR4, PROPERTY_TYPE_OBJECT};

// Maps a slot from 0 to 11 onto the property id index + 1, so Prop(0) is 1 and Prop(11) is 12.
ENUM_OBJECT_PROPERTY Prop(unsigned int index)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(index + 1);
}

// Adds no overrides of its own; it is registered only in the SET_WITH_LISTENER phase.
struct SilentListener : EngineDataListener {};

// An engine whose class CLASS_ID starts with the 12 properties.
struct ObjectWorld {
    ObjectWorld()
    {
        engine.Initialize(std::string("bench"));
        ObjectPropertyFactory& factory = *engine.GetObjectPropertyFactory();
        IObject* defaults = engine.GetObjectManager()->CreateDefaultObject(CLASS_ID);
        for (unsigned int i = 0; i < 12; ++i) {
            // Each property id gets its type in the factory before the default object of CLASS_ID
            // receives it as an empty property.
            factory.InsertProperyMetaData(Prop(i), {PROPERTY_TYPES[i]});
            defaults->AddEmptyProperty(Prop(i));
        }
    }

    void CreateAll()
    {
        // Clears only the id list; objects made by an earlier call stay in the engine.
        ids.clear();
        for (unsigned int i = 0; i < OBJECT_COUNT; ++i)
            ids.push_back(
                engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ID), true, OBJECT_PARTY_GAME).GetId());
    }

    void SetAll()
    {
        const std::string texts[2] = {"first text", "second text"};
        // Sets all 12 properties of each created object once, each with a value of the type
        // PROPERTY_TYPES gives it.
        for (unsigned int id : ids) {
            IObject& o = engine.GetIObject(id);
            o.SetProperty(Prop(0), static_cast<int>(id));
            o.SetProperty(Prop(1), -1);
            o.SetProperty(Prop(2), id);
            o.SetProperty(Prop(3), 0.5f);
            o.SetProperty(Prop(4), 1.5f);
            o.SetProperty(Prop(5), true);
            // Alternates the two texts: an even id gets "first text" in Prop(6) and "second text"
            // in Prop(7), an odd id the reverse.
            o.SetProperty(Prop(6), texts[id % 2]);
            o.SetProperty(Prop(7), texts[(id + 1) % 2]);
            o.SetProperty(Prop(8), Vector2(1.0f, 2.0f));
            o.SetProperty(Prop(9), Vector3(1.0f, 2.0f, 3.0f));
            o.SetProperty(Prop(10), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
            // Prop(11) is the object property; it receives id - 1 as an unsigned value.
            o.SetProperty(Prop(11), id - 1);
        }
    }

    void DestroyAll()
    {
        // Destroys only the objects listed in ids.
        for (unsigned int id : ids)
            engine.DestoryIObject(id);
    }

    VeltaneObjectEngine engine;
    std::vector<unsigned int> ids;
};

using Value = std::variant<int, unsigned int, float, bool, std::string, Vector2, Vector3, Vector4>;
using Row = std::vector<Value>;

struct RowStore {
    RowStore()
    {
        // Default values in PROPERTY_TYPES order, so a new row has the same slots as an object of
        // CLASS_ID; slot 11 holds NULL_OBJECT_ID.
        defaults = {Value(0),
                    Value(0),
                    Value(0u),
                    Value(0.0f),
                    Value(0.0f),
                    Value(false),
                    Value(std::string()),
                    Value(std::string()),
                    Value(Vector2::ZERO),
                    Value(Vector3::ZERO),
                    Value(Vector4::ZERO),
                    Value(NULL_OBJECT_ID)};
    }

    void CreateAll()
    {
        ids.clear();
        for (unsigned int i = 0; i < OBJECT_COUNT; ++i) {
            // next keeps counting across calls: the first call makes ids 100001 to 200000, and a
            // further call on the same store would go on from 200001.
            const unsigned int id = 100001 + next++;
            // Each row starts as a copy of defaults, the counterpart of an object created from the
            // class's default object.
            rows.emplace(id, defaults);
            ids.push_back(id);
        }
    }

    void SetAll()
    {
        const std::string texts[2] = {"first text", "second text"};
        for (unsigned int id : ids) {
            // Looks each id up again, as the engine side does with GetIObject; the id must be in
            // rows, since find's end is not checked.
            Row& row = rows.find(id)->second;
            row[0] = static_cast<int>(id);
            row[1] = -1;
            row[2] = id;
            row[3] = 0.5f;
            row[4] = 1.5f;
            row[5] = true;
            row[6] = texts[id % 2];
            row[7] = texts[(id + 1) % 2];
            row[8] = Vector2(1.0f, 2.0f);
            row[9] = Vector3(1.0f, 2.0f, 3.0f);
            row[10] = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
            row[11] = id - 1;
        }
    }

    void DestroyAll()
    {
        for (unsigned int id : ids)
            rows.erase(id);
    }

    Row defaults;
    std::unordered_map<uint32_t, Row> rows;
    std::vector<unsigned int> ids;
    unsigned int next = 0;
};

enum Phase { CREATE, SET, SET_WITH_LISTENER, DESTROY };

// Times one phase; the phases before it run untimed on a fresh store.
template <typename STORE>
void RunPhase(benchmark::State& state, Phase phase)
{
    // Each iteration builds a fresh store untimed, so every phase starts from an empty engine or
    // map.
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<STORE>();
        SilentListener listener;
        // if constexpr keeps the engine member out of the RowStore instantiation, which has none.
        if constexpr (std::is_same_v<STORE, ObjectWorld>) {
            if (phase == SET_WITH_LISTENER)
                store->engine.AddEngineDataListener(&listener);
        }
        state.ResumeTiming();
        // For every phase but CREATE, the creation runs with the clock paused.
        if (phase != CREATE)
            state.PauseTiming();
        store->CreateAll();
        if (phase != CREATE)
            state.ResumeTiming();
        // Only DESTROY pauses around SetAll, so SET and SET_WITH_LISTENER time SetAll alone,
        // DESTROY times DestroyAll alone, and CREATE never runs SetAll.
        if (phase == DESTROY)
            state.PauseTiming();
        if (phase != CREATE)
            store->SetAll();
        if (phase == DESTROY) {
            state.ResumeTiming();
            store->DestroyAll();
        }
        state.PauseTiming();
        // Destroying the store here also removes the engine that holds &listener before listener
        // leaves scope at the end of the iteration.
        store.reset();
        state.ResumeTiming();
    }
}

void BM_ObjectsCreate_Ours(benchmark::State& state)
{
    RunPhase<ObjectWorld>(state, CREATE);
}
void BM_ObjectsCreate_Baseline(benchmark::State& state)
{
    RunPhase<RowStore>(state, CREATE);
}
void BM_ObjectsSet_Ours(benchmark::State& state)
{
    RunPhase<ObjectWorld>(state, SET);
}
void BM_ObjectsSet_Baseline(benchmark::State& state)
{
    RunPhase<RowStore>(state, SET);
}
void BM_ObjectsSetWithListener_Ours(benchmark::State& state)
{
    RunPhase<ObjectWorld>(state, SET_WITH_LISTENER);
}
void BM_ObjectsSetWithListener_Baseline(benchmark::State& state)
{
    // The row store has no listener, so its counterpart runs the plain SET phase.
    RunPhase<RowStore>(state, SET);
}
void BM_ObjectsDestroy_Ours(benchmark::State& state)
{
    RunPhase<ObjectWorld>(state, DESTROY);
}
void BM_ObjectsDestroy_Baseline(benchmark::State& state)
{
    RunPhase<RowStore>(state, DESTROY);
}

BENCHMARK(BM_ObjectsCreate_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsCreate_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSet_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSet_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSetWithListener_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSetWithListener_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsDestroy_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsDestroy_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
