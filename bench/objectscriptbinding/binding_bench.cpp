// The object engine's script functions against what a script does on its own:
// a native call against an empty native registered the same way, reading an object
// of 100 properties against building the same object in script, and setting and
// reading 10,000-element arrays against copying such an array in script.
#include "FreshPageWarmUp.h"
#include "IObject.h"
#include "InterleavedPair.h"
#include "ObjectEngineV8Interface.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace ns_zarn;

namespace {

constexpr unsigned int CLASS_ID = 10001;
constexpr unsigned int PROPERTY_COUNT = 100;
constexpr unsigned int ARRAY_PROPERTY = PROPERTY_COUNT + 1;
constexpr int CALLS = 1000;
constexpr int OBJECTS = 100;
constexpr int ARRAYS = 10;

ENUM_OBJECT_PROPERTY Prop(unsigned int id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

v8::Local<v8::Value> Empty(const JsArguments&)
{
    return v8::Local<v8::Value>();
}

// Property i of the wide object has type 11 + i % 20: every type five times, arrays
// with three elements.
void FillWideObject(IObject& object)
{
    const unsigned int self = object.GetId();
    for (unsigned int id = 1; id <= PROPERTY_COUNT; ++id) {
        const auto type = static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(11 + (id - 1) % 20);
        const int n = static_cast<int>(id);
        const float f = static_cast<float>(id) + 0.5f;
        const std::string text = "text " + std::to_string(id);
        switch (type) {
        case PROPERTY_TYPE_ANY_OBJECT:
        case PROPERTY_TYPE_OBJECT:
            object.AddProperty(Prop(id), self);
            break;
        case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
        case PROPERTY_TYPE_OBJECT_ARRAY:
            object.AddProperty(Prop(id), std::vector<unsigned int>{self, NULL_OBJECT_ID, self});
            break;
        case PROPERTY_TYPE_INT:
            object.AddProperty(Prop(id), -n);
            break;
        case PROPERTY_TYPE_INT_ARRAY:
            object.AddProperty(Prop(id), std::vector<int>{n, -n, 2 * n});
            break;
        case PROPERTY_TYPE_UINT:
            object.AddProperty(Prop(id), static_cast<unsigned int>(n));
            break;
        case PROPERTY_TYPE_UINT_ARRAY:
            object.AddProperty(Prop(id), std::vector<unsigned int>{1u, 2u, 3u});
            break;
        case PROPERTY_TYPE_REAL:
            object.AddProperty(Prop(id), f);
            break;
        case PROPERTY_TYPE_REAL_ARRAY:
            object.AddProperty(Prop(id), std::vector<float>{f, -f, 0.25f});
            break;
        case PROPERTY_TYPE_STRING:
            object.AddProperty(Prop(id), text);
            break;
        case PROPERTY_TYPE_STRING_ARRAY:
            object.AddProperty(Prop(id), std::vector<std::string>{text, "a", "b"});
            break;
        case PROPERTY_TYPE_BOOL:
            object.AddProperty(Prop(id), id % 2 == 0);
            break;
        case PROPERTY_TYPE_BOOL_ARRAY:
            object.AddProperty(Prop(id), std::vector<bool>{true, false, true});
            break;
        case PROPERTY_TYPE_VECTOR2:
            object.AddProperty(Prop(id), Vector2(f, 1.0f));
            break;
        case PROPERTY_TYPE_VECTOR2_ARRAY:
            object.AddProperty(Prop(id), std::vector<Vector2>(3, Vector2(f, 1.0f)));
            break;
        case PROPERTY_TYPE_VECTOR3:
            object.AddProperty(Prop(id), Vector3(f, 1.0f, 2.0f));
            break;
        case PROPERTY_TYPE_VECTOR3_ARRAY:
            object.AddProperty(Prop(id), std::vector<Vector3>(3, Vector3(f, 1.0f, 2.0f)));
            break;
        case PROPERTY_TYPE_VECTOR4:
            object.AddProperty(Prop(id), Vector4(f, 1.0f, 2.0f, 3.0f));
            break;
        case PROPERTY_TYPE_VECTOR4_ARRAY:
            object.AddProperty(Prop(id), std::vector<Vector4>(3, Vector4(f, 1.0f, 2.0f, 3.0f)));
            break;
        }
    }
}

// The script side: loops that call the functions, and the same work in plain script.
// "sink" keeps every result alive, so the compiler cannot drop the work.
const char* const BENCH_SCRIPT = R"(
var sink;
function callGetSize(n) { for (var i = 0; i < n; ++i) sink = __getSize(HOLDER, ARRAY); }
function callEmpty(n) { for (var i = 0; i < n; ++i) sink = __empty(HOLDER, ARRAY); }

function source(v) {
  if (Array.isArray(v)) return '[' + v.map(source).join(',') + ']';
  if (v !== null && typeof v === 'object')
    return '{' + Object.keys(v).map(function (k) { return k + ':' + source(v[k]); }).join(',') + '}';
  return String(v);
}
// The same object written as one literal, and built key by key as a script fills
// an object it makes.
function keyByKey(name, v) {
  return 'var ' + name + ' = {};\n' + Object.keys(v).map(function (k) {
    return name + '[' + k + '] = ' + source(v[k]) + ';';
  }).join('\n') + '\n';
}
var wide = __getObject(WIDE);
var wideProperties = wide[3];
wide[3] = 'properties';
var buildWideLiteral = new Function('return ' + source(__getObject(WIDE)) + ';');
var buildWide = new Function(keyByKey('properties', wideProperties) + keyByKey('o', wide) + 'return o;');
var same = JSON.stringify(__getObject(WIDE));
if (JSON.stringify(buildWide()) !== same || JSON.stringify(buildWideLiteral()) !== same)
  throw new Error('the script builds another object');
function getObjects(n) { for (var i = 0; i < n; ++i) sink = __getObject(WIDE); }
function buildObjects(n) { for (var i = 0; i < n; ++i) sink = buildWide(); }
function buildObjectLiterals(n) { for (var i = 0; i < n; ++i) sink = buildWideLiteral(); }

var numbers = [];
for (var i = 0; i < 10000; ++i) numbers.push(i * 7 - 5000);
__setProperty(HOLDER, ARRAY, numbers);
function setArrays(n) { for (var i = 0; i < n; ++i) __setProperty(HOLDER, ARRAY, numbers); }
function getArrays(n) { for (var i = 0; i < n; ++i) sink = __getProperty(HOLDER, ARRAY); }
function copyArrays(n) {
  for (var i = 0; i < n; ++i) {
    var copy = [];
    for (var j = 0; j < numbers.length; ++j) copy.push(numbers[j]);
    sink = copy;
  }
}
function sliceArrays(n) { for (var i = 0; i < n; ++i) sink = numbers.slice(); }
'ready';
)";

// An engine with the wide object and a host with the binding, made once.
class BindingWorld {
public:
    BindingWorld()
    {
        // V8 doubles its young generation from 1 MB a half up to 16 MB while the
        // baseline copies arrays, each time onto fresh pages, the last time after some
        // hundred steps: started at that size, it is warm after one pass.
        v8::V8::SetFlagsFromString("--min-semi-space-size=16 --max-semi-space-size=16");
        m_Engine.Initialize(std::string("bench"));
        ObjectPropertyFactory& factory = *m_Engine.GetObjectPropertyFactory();
        for (unsigned int id = 1; id <= PROPERTY_COUNT; ++id)
            factory.InsertProperyMetaData(id, {static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(11 + (id - 1) % 20)});
        factory.InsertProperyMetaData(ARRAY_PROPERTY, {PROPERTY_TYPE_INT_ARRAY});
        m_Engine.GetObjectManager()->CreateDefaultObject(CLASS_ID);
        IObject& wide = m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ID), false, OBJECT_PARTY_GAME);
        FillWideObject(wide);
        const unsigned int holder =
            m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ID), false, OBJECT_PARTY_GAME).GetId();

        m_Host = m_Factory.CreateJsInterface();
        ObjectEngineV8Interface binding(m_Host);
        binding.RegisterObjectEngineInterface();
        m_Host->RegisterFunction("__empty", Empty);
        m_Host->CreateContext();
        v8::HandleScope scope(m_Host->GetIsolate());
        m_Ready =
            m_Host
                ->RunScript("var WIDE = " + std::to_string(wide.GetId()) + ", HOLDER = " + std::to_string(holder) +
                            ", ARRAY = " + std::to_string(ARRAY_PROPERTY) + ";\n" + BENCH_SCRIPT)
                ->IsString();
    }
    ~BindingWorld() { m_Engine.Uninitialize(); }

    // Calls the script function with the count; false when the script failed.
    bool Call(const char* function, int count)
    {
        v8::Isolate* isolate = m_Host->GetIsolate();
        v8::HandleScope scope(isolate);
        v8::Local<v8::Context> context = m_Host->GetContext();
        v8::Context::Scope inside(context);
        v8::Local<v8::Value> callee = context->Global()
                                          ->Get(context, v8::String::NewFromUtf8(isolate, function).ToLocalChecked())
                                          .ToLocalChecked();
        v8::Local<v8::Value> argument = v8::Integer::New(isolate, count);
        return m_Ready && !callee.As<v8::Function>()->Call(context, context->Global(), 1, &argument).IsEmpty();
    }

private:
    VeltaneObjectEngine m_Engine;
    VeltaneJsInterfaceFactory m_Factory;
    VeltaneJsInterface* m_Host = nullptr;
    bool m_Ready = false;
};

BindingWorld& World()
{
    static BindingWorld world;
    return world;
}

void RunScriptLoop(benchmark::State& state, const char* function, int count)
{
    BindingWorld& world = World();
    if (!world.Call(function, count)) { // also warms the compiler up
        state.SkipWithError("the benchmark script failed");
        return;
    }
    for (auto _ : state)
        world.Call(function, count);
    state.SetItemsProcessed(state.iterations() * count);
}

// The pairs of calls and of objects alternate both sides in one run (see
// InterleavedPair): the machine swings between a fast and a slow state from run to
// run, which moves both sides alike.
constexpr int STEPS = 2000;
constexpr int REPETITIONS = 5;
bench::InterleavedPair nativeCalls;
bench::InterleavedPair objectReads;

// Ours of a pair, each step calling ours and baseline count times in turn; both
// scripts run once first (which also warms them up).
void RunPairOurs(benchmark::State& state, bench::InterleavedPair& pair, const char* ours, const char* baseline,
                 int count)
{
    BindingWorld& world = World();
    if (!world.Call(ours, count) || !world.Call(baseline, count)) {
        state.SkipWithError("the benchmark script failed");
        return;
    }
    pair.RunOurs(
        state, [&] { world.Call(ours, count); }, [&] { world.Call(baseline, count); });
    state.SetItemsProcessed(state.iterations() * count);
}

void RunPairBaseline(benchmark::State& state, bench::InterleavedPair& pair, const char* baseline, int count)
{
    BindingWorld& world = World();
    pair.RunBaseline(state, [&] { world.Call(baseline, count); });
    state.SetItemsProcessed(state.iterations() * count);
}

void NativeCall_Ours(benchmark::State& state)
{
    RunPairOurs(state, nativeCalls, "callGetSize", "callEmpty", CALLS);
}
void NativeCall_Baseline(benchmark::State& state)
{
    RunPairBaseline(state, nativeCalls, "callEmpty", CALLS);
}

void GetObject100_Ours(benchmark::State& state)
{
    RunPairOurs(state, objectReads, "getObjects", "buildObjects", OBJECTS);
}
void GetObject100_Baseline(benchmark::State& state)
{
    RunPairBaseline(state, objectReads, "buildObjects", OBJECTS);
}
void GetObject100Literal(benchmark::State& state)
{
    RunScriptLoop(state, "buildObjectLiterals", OBJECTS);
}

// The array pairs alternate both sides in one run (see InterleavedPair), and each side
// first runs untimed until its steps take no fresh memory: that start, not the array
// work, decided the ratio. Each set of ours hands the binding's reading helper a 40 KB
// buffer that only V8's collector frees, once some 30 MB of them have piled up (about
// 85 steps): until then every set faults ten new pages in and runs ten times slower.
// The baseline's copies fill the young generation (see BindingWorld). The medians of
// nine repetitions are compared: the machine's load moves single ones.
constexpr int ARRAY_STEPS = 500;
constexpr int ARRAY_REPETITIONS = 9;
constexpr int QUIET_STEPS = 20;
constexpr int MAX_WARM_UP_STEPS = 2000;
const char* const ARRAY_BASELINE = "copyArrays";
bench::InterleavedPair arraySets;
bench::InterleavedPair arrayReads;

void ArrayPair(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(ARRAY_STEPS)->Repetitions(ARRAY_REPETITIONS);
}

// False when the step's script failed; a warm-up that did not settle is said in the
// benchmark's label (a repetition skipped with an error would end the program).
bool WarmUp(benchmark::State& state, BindingWorld& world, const char* function)
{
    bool ran = true;
    if (!bench::WarmUntilNoFreshPages([&] { ran = world.Call(function, ARRAYS) && ran; }, QUIET_STEPS,
                                      MAX_WARM_UP_STEPS))
        state.SetLabel(std::string(function) + " still takes fresh memory");
    return ran;
}

void RunArrayPairOurs(benchmark::State& state, bench::InterleavedPair& pair, const char* ours)
{
    BindingWorld& world = World();
    if (!WarmUp(state, world, ours) || !WarmUp(state, world, ARRAY_BASELINE)) {
        state.SkipWithError("the benchmark script failed");
        return;
    }
    pair.RunOurs(
        state, [&] { world.Call(ours, ARRAYS); }, [&] { world.Call(ARRAY_BASELINE, ARRAYS); });
    state.SetItemsProcessed(state.iterations() * ARRAYS);
}

void SetArray10000_Ours(benchmark::State& state)
{
    RunArrayPairOurs(state, arraySets, "setArrays");
}
void SetArray10000_Baseline(benchmark::State& state)
{
    RunPairBaseline(state, arraySets, ARRAY_BASELINE, ARRAYS);
}
void GetArray10000_Ours(benchmark::State& state)
{
    RunArrayPairOurs(state, arrayReads, "getArrays");
}
void GetArray10000_Baseline(benchmark::State& state)
{
    RunPairBaseline(state, arrayReads, ARRAY_BASELINE, ARRAYS);
}
void SliceArray10000(benchmark::State& state)
{
    RunScriptLoop(state, "sliceArrays", ARRAYS);
}

} // namespace

BENCHMARK(NativeCall_Ours)->UseManualTime()->Iterations(STEPS)->Repetitions(REPETITIONS);
BENCHMARK(NativeCall_Baseline)->UseManualTime()->Iterations(STEPS)->Repetitions(REPETITIONS);
BENCHMARK(GetObject100_Ours)->UseManualTime()->Iterations(STEPS)->Repetitions(REPETITIONS);
BENCHMARK(GetObject100_Baseline)->UseManualTime()->Iterations(STEPS)->Repetitions(REPETITIONS);
BENCHMARK(GetObject100Literal);
BENCHMARK(SetArray10000_Ours)->Apply(ArrayPair);
BENCHMARK(SetArray10000_Baseline)->Apply(ArrayPair);
BENCHMARK(GetArray10000_Ours)->Apply(ArrayPair);
BENCHMARK(GetArray10000_Baseline)->Apply(ArrayPair);
BENCHMARK(SliceArray10000);
