// Undo and redo through the object engine's recorder against writing the same
// values back directly with SetProperty (and creating and destroying directly),
// and how recording one package grows with its size.
//
// Each benchmark builds its world once; an iteration times one undo (or redo)
// run and puts the world back untimed with the opposite run, so the setup is
// not repeated for every iteration.
#include "IObject.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

constexpr unsigned int COUNT = 10000;
constexpr unsigned int CLASS_ID = 10001;
// Game ids that the benchmarks make objects under again and again: the editor
// build never hands out an id twice, and repeated runs would use them all up.
constexpr unsigned int SPARE_IDS = 300000;
const ENUM_OBJECT_PROPERTY P_REAL = static_cast<ENUM_OBJECT_PROPERTY>(1);
const ENUM_OBJECT_PROPERTY P_INT = static_cast<ENUM_OBJECT_PROPERTY>(2);
const ENUM_OBJECT_PROPERTY P_TEXT = static_cast<ENUM_OBJECT_PROPERTY>(3);

// An undo history and an engine with COUNT objects of a class with three properties.
struct World {
    explicit World(bool recording)
    {
        history.Initialize();
        sphere = history.ResigsterSphere("bench");
        engine.Initialize(std::string("bench"));
        ObjectPropertyFactory& factory = *engine.GetObjectPropertyFactory();
        factory.InsertProperyMetaData(P_REAL, {PROPERTY_TYPE_REAL});
        factory.InsertProperyMetaData(P_INT, {PROPERTY_TYPE_INT});
        factory.InsertProperyMetaData(P_TEXT, {PROPERTY_TYPE_STRING});
        IObject* defaults = engine.GetObjectManager()->CreateDefaultObject(CLASS_ID);
        defaults->AddProperty(P_REAL, 0.0f);
        defaults->AddProperty(P_INT, 1);
        defaults->AddProperty(P_TEXT, "text");
        for (unsigned int i = 0; i < COUNT; ++i)
            ids.push_back(Create());
        if (recording)
            engine.EnableDataRecording();
    }

    ~World()
    {
        history.ClearAll();
        engine.Uninitialize();
        history.Uninitialize();
    }

    unsigned int Create()
    {
        return engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ID), true, OBJECT_PARTY_GAME).GetId();
    }

    // The i-th spare id, made with the class defaults.
    unsigned int CreateSpare(unsigned int i)
    {
        return engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ID), SPARE_IDS + i, true).GetId();
    }

    void SetAll(float value)
    {
        for (unsigned int id : ids)
            engine.GetIObject(id).SetProperty(P_REAL, value);
    }

    // Creates COUNT objects with their values and destroys them again, as
    // undoing or redoing a creation and a destruction would.
    void CreateAndDestroyDirectly()
    {
        VeltaneObjectManager& objects = *engine.GetObjectManager();
        for (unsigned int i = 0; i < COUNT; ++i) {
            IObject* object = objects.CreateEmptyObject(SPARE_IDS + i, CLASS_ID);
            object->SetProperty(P_REAL, 0.0f);
            object->SetProperty(P_INT, 1);
            object->SetProperty(P_TEXT, "text");
        }
        for (unsigned int i = 0; i < COUNT; ++i)
            objects.DestoryObject(SPARE_IDS + i);
    }

    VeltaneDataLogSystem history;
    VeltaneObjectEngine engine;
    uint32_t sphere = 0;
    std::vector<unsigned int> ids;
};

// One package of COUNT changes.
void RecordOneBracket(World& w)
{
    w.history.BeginRecord();
    w.SetAll(1.0f);
    w.history.EndRecord(w.sphere, "all");
}

// COUNT packages of one change each.
void RecordManyBrackets(World& w)
{
    for (unsigned int id : w.ids) {
        w.history.BeginRecord();
        w.engine.GetIObject(id).SetProperty(P_REAL, 1.0f);
        w.history.EndRecord(w.sphere, "one");
    }
}

// A package creating COUNT objects, then one destroying them.
void RecordCreateDestroy(World& w)
{
    w.history.BeginRecord();
    for (unsigned int i = 0; i < COUNT; ++i)
        w.CreateSpare(i);
    w.history.EndRecord(w.sphere, "create");
    w.history.BeginRecord();
    for (unsigned int i = 0; i < COUNT; ++i)
        w.engine.DestoryIObject(SPARE_IDS + i);
    w.history.EndRecord(w.sphere, "destroy");
}

// Times undoing (or redoing) packages packages; the opposite run restores the world untimed.
template <typename RECORD>
void TimeReplay(benchmark::State& state, RECORD&& record, uint32_t packages, bool undo)
{
    World world(true);
    record(world);
    if (!undo)
        world.history.Undo(world.sphere, packages);
    for (auto _ : state) {
        if (undo)
            world.history.Undo(world.sphere, packages);
        else
            world.history.Redo(world.sphere, packages);
        state.PauseTiming();
        if (undo)
            world.history.Redo(world.sphere, packages);
        else
            world.history.Undo(world.sphere, packages);
        state.ResumeTiming();
    }
}

// Times writing every object's value back; the next iteration writes the other value.
void TimeReapplying(benchmark::State& state)
{
    World world(false);
    world.SetAll(1.0f);
    float value = 0.0f;
    for (auto _ : state) {
        world.SetAll(value);
        value = 1.0f - value;
    }
}

void BM_UndoOneBracket_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordOneBracket, 1, true);
}
void BM_UndoOneBracket_Baseline(benchmark::State& state)
{
    TimeReapplying(state);
}
void BM_RedoOneBracket_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordOneBracket, 1, false);
}
void BM_RedoOneBracket_Baseline(benchmark::State& state)
{
    TimeReapplying(state);
}
void BM_UndoManyBrackets_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordManyBrackets, COUNT, true);
}
void BM_UndoManyBrackets_Baseline(benchmark::State& state)
{
    TimeReapplying(state);
}
void BM_RedoManyBrackets_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordManyBrackets, COUNT, false);
}
void BM_RedoManyBrackets_Baseline(benchmark::State& state)
{
    TimeReapplying(state);
}

void TimeCreateAndDestroyDirectly(benchmark::State& state)
{
    World world(false);
    for (auto _ : state)
        world.CreateAndDestroyDirectly();
}

void BM_UndoCreateDestroy_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordCreateDestroy, 2, true);
}
void BM_UndoCreateDestroy_Baseline(benchmark::State& state)
{
    TimeCreateAndDestroyDirectly(state);
}
void BM_RedoCreateDestroy_Ours(benchmark::State& state)
{
    TimeReplay(state, RecordCreateDestroy, 2, false);
}
void BM_RedoCreateDestroy_Baseline(benchmark::State& state)
{
    TimeCreateAndDestroyDirectly(state);
}

// Records one package of count creations and count changes; the objects made
// are destroyed and the history cleared untimed.
void TimeRecordingOnePackage(benchmark::State& state, unsigned int count)
{
    World world(true);
    for (auto _ : state) {
        world.history.BeginRecord();
        for (unsigned int i = 0; i < count; ++i)
            world.engine.GetIObject(world.CreateSpare(i)).SetProperty(P_REAL, 2.0f);
        world.history.EndRecord(world.sphere, "made");
        state.PauseTiming();
        world.history.ClearAll();
        for (unsigned int i = 0; i < count; ++i)
            world.engine.DestoryIObject(SPARE_IDS + i);
        state.ResumeTiming();
    }
}

// The ratio of this pair is time(10,000) / time(1,000): how recording one
// package grows when the package grows tenfold (10 for linear growth).
void BM_RecordOnePackageTenfold_Ours(benchmark::State& state)
{
    TimeRecordingOnePackage(state, COUNT);
}
void BM_RecordOnePackageTenfold_Baseline(benchmark::State& state)
{
    TimeRecordingOnePackage(state, COUNT / 10);
}

BENCHMARK(BM_UndoOneBracket_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoOneBracket_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoOneBracket_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoOneBracket_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoManyBrackets_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoManyBrackets_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoManyBrackets_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoManyBrackets_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoCreateDestroy_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoCreateDestroy_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoCreateDestroy_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoCreateDestroy_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordOnePackageTenfold_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordOnePackageTenfold_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
