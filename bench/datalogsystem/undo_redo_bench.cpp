// Undo and redo through the object engine's recorder against writing the same
// values back directly with SetProperty (and creating and destroying directly).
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

    void SetAll(float value)
    {
        for (unsigned int id : ids)
            engine.GetIObject(id).SetProperty(P_REAL, value);
    }

    VeltaneDataLogSystem history;
    VeltaneObjectEngine engine;
    uint32_t sphere = 0;
    std::vector<unsigned int> ids;
};

// Runs prepare untimed, then times run, on a fresh world each iteration.
template <typename PREPARE, typename RUN>
void Timed(benchmark::State& state, bool recording, PREPARE&& prepare, RUN&& run)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(recording);
        prepare(*world);
        state.ResumeTiming();
        run(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

void BM_UndoRedoOneBracket_Ours(benchmark::State& state)
{
    Timed(
        state, true,
        [](World& w) {
            w.history.BeginRecord();
            w.SetAll(1.0f);
            w.history.EndRecord(w.sphere, "all");
        },
        [](World& w) {
            w.history.Undo(w.sphere, 1);
            w.history.Redo(w.sphere, 1);
        });
}

void BM_UndoRedoOneBracket_Baseline(benchmark::State& state)
{
    Timed(
        state, false, [](World& w) { w.SetAll(1.0f); },
        [](World& w) {
            w.SetAll(0.0f);
            w.SetAll(1.0f);
        });
}

void BM_UndoRedoManyBrackets_Ours(benchmark::State& state)
{
    Timed(
        state, true,
        [](World& w) {
            for (unsigned int id : w.ids) {
                w.history.BeginRecord();
                w.engine.GetIObject(id).SetProperty(P_REAL, 1.0f);
                w.history.EndRecord(w.sphere, "one");
            }
        },
        [](World& w) {
            w.history.Undo(w.sphere, COUNT);
            w.history.Redo(w.sphere, COUNT);
        });
}

void BM_UndoRedoManyBrackets_Baseline(benchmark::State& state)
{
    BM_UndoRedoOneBracket_Baseline(state);
}

void BM_UndoRedoCreateDestroy_Ours(benchmark::State& state)
{
    Timed(
        state, true,
        [](World& w) {
            std::vector<unsigned int> made;
            w.history.BeginRecord();
            for (unsigned int i = 0; i < COUNT; ++i)
                made.push_back(w.Create());
            w.history.EndRecord(w.sphere, "create");
            w.history.BeginRecord();
            for (unsigned int id : made)
                w.engine.DestoryIObject(id);
            w.history.EndRecord(w.sphere, "destroy");
        },
        [](World& w) {
            w.history.Undo(w.sphere, 2);
            w.history.Redo(w.sphere, 2);
        });
}

// The same work done directly: recreate the destroyed objects with their values,
// destroy them again (undo), then create them and destroy them (redo).
void BM_UndoRedoCreateDestroy_Baseline(benchmark::State& state)
{
    Timed(
        state, false, [](World&) {},
        [](World& w) {
            VeltaneObjectManager& objects = *w.engine.GetObjectManager();
            std::vector<unsigned int> made;
            for (int pass = 0; pass < 2; ++pass) {
                made.clear();
                for (unsigned int i = 0; i < COUNT; ++i) {
                    IObject* object = objects.CreateEmptyObject(CLASS_ID, OBJECT_PARTY_GAME);
                    object->SetProperty(P_REAL, 0.0f);
                    object->SetProperty(P_INT, 1);
                    object->SetProperty(P_TEXT, "text");
                    made.push_back(object->GetId());
                }
                for (unsigned int id : made)
                    objects.DestoryObject(id);
            }
        });
}

BENCHMARK(BM_UndoRedoOneBracket_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoOneBracket_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoManyBrackets_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoManyBrackets_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoCreateDestroy_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoCreateDestroy_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
