// Scripts that call the object engine's script functions with arguments of every
// kind, made from the input: each call takes one byte for the function, one for the
// number of arguments (0 to 5) and one per argument, chosen from a table of values
// (ids of the sample project's objects and properties, numbers at the edges, texts
// with NUL, arrays, array-likes, getters and valueOf that throw or call the
// functions again, a sparse array, earlier results). A byte of 255 repeats the
// next call 10 times. Every input runs in a fresh script context on a freshly
// loaded sample project: nothing may crash, leak or run without end.
//
// One V8 isolate serves every input (making one per input is fifty times slower).
// V8 keeps part of its bookkeeping in memory the leak checker does not scan, so the
// per-input leak check of libFuzzer would report the live isolate; it is turned
// off, and the leak check at exit, after the isolate is disposed, finds real leaks.
#include "IObjectEngineJsInterface.h"
#include "ObjectEngineV8Interface.h"
#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneObjectEngine.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ns_zarn;

const char* const FUNCTIONS[] = {
    "__addDefaultProperty",
    "__createDefaultObject",
    "__createObject",
    "__deleteProperty",
    "__destroyObject",
    "__erase",
    "__getArrayProperty",
    "__getArrayPropertyString",
    "__getClass",
    "__getObject",
    "__getProperty",
    "__getPropertyString",
    "__getSetting",
    "__getSize",
    "__haveObject",
    "__insert",
    "__popback",
    "__pushback",
    "__setArrayProperty",
    "__setAtomicTypeNull",
    "__setProperty",
    "__setSetting",
};

const char* const ARGUMENTS[] = {
    // objects, classes and property ids of the sample project, and ones it lacks
    "100001",
    "100002",
    "100003",
    "100004",
    "100005",
    "200001",
    "200002",
    "424242",
    "10001",
    "10002",
    "10003",
    "10006",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "11",
    "12",
    "13",
    "14",
    "15",
    "16",
    "17",
    "18",
    "19",
    "20",
    "21",
    "269",
    "999",
    // numbers at the edges
    "0",
    "-1",
    "4294967295",
    "2147483648",
    "1048576",
    "70000",
    "0.5",
    "-0",
    "NaN",
    "Infinity",
    "1e300",
    // other primitives
    "null",
    "undefined",
    "true",
    "false",
    "''",
    "'ab\\0cd'",
    "'12'",
    "'text'",
    "'\\ud800'",
    "Symbol()",
    "10n",
    // arrays and objects
    "[]",
    "[1, 2, 3]",
    "[-1, 0.5, '7']",
    "[[1, 2], [3, 4]]",
    "[[1, 2, 3, 4], 5]",
    "[null, 100001, 200002]",
    "['a', 'b']",
    "[1, 'a', null]",
    "[, 4]",
    "[true, 0, '']",
    "{0: 1, 1: 2, 2: 3}",
    "{length: 5}",
    "function () {}",
    "new String('s')",
    "[1, Symbol(), 3]",
    "({valueOf: function () { return 7; }})",
    "({valueOf: function () { throw new Error('valueOf'); }})",
    "({valueOf: function () { __destroyObject(100001); return 2; }})",
    "({get 0() { throw new Error('getter'); }, length: 1})",
    "[{get 0() { __setProperty(100001, 14, [9]); return 1; }}]",
    "(function () { var a = [1]; a.length = 100000; return a; })()",
    // object descriptions
    "{1: 2, 2: 10001, 3: {1: 'named', 2: 5, 14: [1, 2], 999: 1}}",
    "{2: 10002, 3: 7}",
    "{2: 10003, 3: {5: [1, 2], 10: [[1, 2]], 20: null, 21: [100001]}}",
    "{2: 10006, 3: {get 12() { return __getObject(100001); }}}",
    // earlier results
    "r[r.length - 1]",
    "r[0]",
    "(r[r.length - 1] || {})[3]",
    "r",
};

constexpr size_t FUNCTION_COUNT = sizeof(FUNCTIONS) / sizeof(FUNCTIONS[0]);
constexpr size_t ARGUMENT_COUNT = sizeof(ARGUMENTS) / sizeof(ARGUMENTS[0]);
constexpr uint8_t REPEAT = 255;

std::string ScriptFrom(const uint8_t* data, size_t size)
{
    std::string script = "var r = [];\n";
    size_t at = 0;
    const auto next = [&]() -> unsigned int { return at < size ? data[at++] : 0; };
    while (at < size) {
        const bool repeat = data[at] == REPEAT;
        if (repeat)
            ++at;
        std::string call = std::string("r.push(") + FUNCTIONS[next() % FUNCTION_COUNT] + "(";
        const unsigned int count = next() % 6;
        for (unsigned int i = 0; i < count; ++i)
            call += (i ? ", " : "") + std::string(ARGUMENTS[next() % ARGUMENT_COUNT]);
        call += "));\n";
        script += repeat ? "for (var i = 0; i < 10; ++i) " + call : call;
    }
    return script;
}

// The sample project copied to a temporary folder, and the script-host factory.
class FuzzWorld {
public:
    FuzzWorld()
    {
        char pattern[] = "/tmp/object-script-fuzz-XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            m_Project = made;
            std::error_code failed;
            std::filesystem::copy(OBJECT_SCRIPT_FUZZ_PROJECT, m_Project, std::filesystem::copy_options::recursive,
                                  failed);
        }
    }
    ~FuzzWorld()
    {
        std::error_code ignored;
        if (!m_Project.empty())
            std::filesystem::remove_all(m_Project, ignored);
    }

    void Run(const std::string& script)
    {
        IObjectEngineJsInterface::JS_INT32_NULL_VALUE = 0;
        IObjectEngineJsInterface::JS_UINT32_NULL_VALUE = 0;
        IObjectEngineJsInterface::JS_REAL_NULL_VALUE = 0.0f;
        IObjectEngineJsInterface::JS_STRING_NULL_VALUE.clear();
        IObjectEngineJsInterface::JS_BOOL_NULL_VALUE = false;
        IObjectEngineJsInterface::JS_VECTOR2_NULL_VALUE = Vector2(0, 0);
        IObjectEngineJsInterface::JS_VECTOR3_NULL_VALUE = Vector3(0, 0, 0);
        IObjectEngineJsInterface::JS_VECTOR4_NULL_VALUE = Vector4(0, 0, 0, 0);
        VeltaneObjectEngine engine;
        engine.Initialize(m_Project);
        if (VeltaneJsInterface* host = m_Factory.CreateJsInterface()) {
            ObjectEngineV8Interface(host).RegisterObjectEngineInterface();
            host->CreateContext();
            v8::HandleScope scope(host->GetIsolate());
            host->RunScript(script);
            host->Close();
            m_Factory.DestroyInterface(host);
        }
        engine.Uninitialize();
    }

private:
    std::string m_Project;
    VeltaneJsInterfaceFactory m_Factory;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<char*> arguments((*argv), (*argv) + *argc);
    static char noPerInputLeakCheck[] = "-detect_leaks=0";
    arguments.push_back(noPerInputLeakCheck);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzWorld world;
    world.Run(ScriptFrom(data, size));
    return 0;
}
