// Scripts that do not return or that fill the script heap: stopped at the host's
// time limit, by its stop check or at the heap's bound, logged, and the host usable
// afterwards.
#include "HostArrayBuffer.h"
#include "LogCapture.h"
#include "ScriptTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::ScriptTestHost;

namespace {

constexpr std::chrono::milliseconds SHORT_LIMIT{200};
// Longer than any test waits: a stop seen within it is the stop check's.
constexpr std::chrono::minutes LONG_LIMIT{10};

VeltaneJsInterface* g_Host = nullptr;

// Runs its text argument as a script of the host, from inside the calling script.
v8::Local<v8::Value> RunInside(const JsArguments& args)
{
    v8::String::Utf8Value text(args.GetIsolate(), args[0]);
    g_Host->RunScript(*text ? *text : "");
    return {};
}

class ScriptWatchdogTest : public ::testing::Test {
protected:
    ScriptWatchdogTest()
    {
        g_Host = &m_Script.Host();
        m_Script.Host().SetTimeLimit(SHORT_LIMIT);
    }
    ~ScriptWatchdogTest() override { g_Host = nullptr; }

    std::string Log() const { return m_Log.Text("VeltaneJsInterface"); }
    size_t Count(const std::string& part) const
    {
        const std::string log = Log();
        size_t count = 0;
        for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
            ++count;
        return count;
    }

    LogCapture m_Log{"VeltaneJsInterface"};
    ScriptTestHost m_Script{[](VeltaneJsInterface& host) { host.RegisterFunction("__runInside", RunInside); }};
};

TEST_F(ScriptWatchdogTest, ScriptsPastTheTimeLimitAreStoppedLoggedOnceAndTheContextGoesOn)
{
    struct Case {
        const char* what;
        const char* script;
        const char* logged; // the text the log names the run by
    };
    const Case cases[] = {
        {"an endless loop", "var before = 1; while (true) {}", "var before = 1; while (true) {}"},
        // JavaScript cannot catch the stop, and what follows the loop does not run.
        {"a loop inside try", "try { while (true) {} } catch (e) {} after = 1;",
         "try { while (true) {} } catch (e) {} after = 1;"},
        {"a function called each frame", "function update() { for (;;) {} }\nupdate();",
         "function update() { for (;;) {} }"},
        // A run made by a native inside another is part of it: the outer one stops.
        {"a script run from inside another", "__runInside('while (true) {}'); after = 2;",
         "__runInside('while (true) {}'); after = 2;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Count("ran longer than 200 ms and was stopped");
        m_Script.Run(c.script);
        EXPECT_EQ(Count("ran longer than 200 ms and was stopped"), before + 1) << Log();
        EXPECT_NE(Log().find(std::string("Script text \"") + c.logged + "\" ran longer than 200 ms"), std::string::npos)
            << Log();
        EXPECT_EQ(m_Script.Show("typeof after"), "\"undefined\"");
        EXPECT_EQ(m_Script.Show("40 + 2"), "42") << "later runs go on";
    }
    EXPECT_EQ(m_Script.Show("before"), "1") << "globals made before the stop stay";
    EXPECT_EQ(Log().find("failed at line"), std::string::npos) << "a stop is no script error";
}

TEST_F(ScriptWatchdogTest, TheStopCheckIsAskedOnTheHostsThreadAndStopsTheScript)
{
    m_Script.Host().SetTimeLimit(LONG_LIMIT);
    const std::thread::id hostThread = std::this_thread::get_id();
    int asked = 0;
    bool onHostThread = true;
    m_Script.Host().SetStopCheck([&] {
        onHostThread = onHostThread && std::this_thread::get_id() == hostThread;
        return ++asked == 3;
    });
    m_Script.Run("var spins = 0; while (true) { spins++; }");
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(onHostThread);
    EXPECT_NE(Log().find("Script text \"var spins = 0; while (true) { spins++; }\" was stopped: its host asked it to "
                         "stop"),
              std::string::npos)
        << Log();
    EXPECT_NE(m_Script.Show("spins"), "0");

    // A check that answers false lets a script that ends run to its end.
    m_Script.Host().SetStopCheck([] { return false; });
    EXPECT_EQ(m_Script.Show("(function () { var n = 0; for (var i = 0; i < 1e6; i++) n += i; return n; })()"),
              "499999500000");
    m_Script.Host().SetStopCheck({});
    EXPECT_EQ(m_Script.Show("1 + 1"), "2");
}

TEST_F(ScriptWatchdogTest, ShortRunsAreNeverStopped)
{
    // Many short runs, as a frame loop makes them: none is stopped.
    m_Script.Run("var frames = 0; function update() { frames++; }");
    for (int frame = 0; frame < 2000; ++frame)
        m_Script.Run("update()");
    EXPECT_EQ(m_Script.Show("frames"), "2000");
    EXPECT_EQ(Log(), "");
}

// A bound small enough that the tests fill it in a moment; runs are given time
// enough to fill it on a loaded machine.
constexpr size_t SMALL_HEAP_BOUND = size_t{64} * 1024 * 1024;

TEST(ScriptHeapBoundTest, AScriptThatFillsTheHeapIsStoppedAtItsBoundAndTheHostRunsNoMoreUntilClosed)
{
    struct Case {
        const char* what;
        const char* script;
        size_t bound = SMALL_HEAP_BOUND;
    };
    const Case cases[] = {
        {"arrays of numbers", "var hoard = []; while (true) hoard.push(new Array(1000000).fill(1.5));"},
        {"strings", "var texts = []; for (;;) texts.push(('x'.repeat(1 << 20) + texts.length).toUpperCase());"},
        {"small objects",
         "var nodes = []; for (;;) nodes.push({ at: nodes.length, before: nodes[nodes.length - 1] });"},
        // One object larger than the room V8 is given past the bound.
        {"large arrays", "var big = []; while (true) big.push(new Array(10000000).fill(1.5));"},
        // A run made by a native inside another is part of it: the outer one stops.
        {"a script run from inside another",
         "__runInside('var inner = []; while (true) inner.push(new Array(100000).fill(0.5));'); after = 1;"},
        // Array buffers live outside the heap and count against its bound all the same.
        {"typed arrays", "var buffers = []; while (true) buffers.push(new Float64Array(1 << 20));"},
        {"array buffers whose refusal the script catches",
         "var held = [], refused = 0; for (;;) { try { held.push(new ArrayBuffer(4 << 20)); } catch (e) { ++refused; } "
         "}"},
        // Past the bound inside one of V8's functions, which never looks for the stop:
        // the run ends first, and is stopped all the same.
        {"one array made in one call", "var big = new Array(10000000).fill(1.5);"},
        // The same, where the room past the bound must hold many more objects made in
        // that call, each larger than the last.
        {"a sparse array filled in one call", "var sparse = []; sparse[1e8] = 0; sparse.fill(1.5, 0, 1500000);",
         size_t{16} * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log{"VeltaneJsInterface"};
        ScriptTestHost script{[](VeltaneJsInterface& host) { host.RegisterFunction("__runInside", RunInside); },
                              c.bound};
        script.Host().SetTimeLimit(LONG_LIMIT);
        g_Host = &script.Host();
        script.Run(c.script);
        g_Host = nullptr;
        const std::string named = std::string("Script text \"") + std::string(c.script).substr(0, 60) + "\"";
        const std::string stopped =
            named + " filled the script heap to its bound of " + std::to_string(c.bound >> 20) + " MiB and was stopped";
        std::string logged = log.Text("VeltaneJsInterface");
        EXPECT_NE(logged.find(stopped), std::string::npos) << logged;
        EXPECT_EQ(logged.find("filled the script heap", logged.find(stopped) + stopped.size()), std::string::npos)
            << "logged once: " << logged;
        EXPECT_TRUE(script.Host().HeapBoundReached());

        // What the stopped script holds stays with its context: the host runs nothing more.
        script.Run("var later = 1;");
        logged = log.Text("VeltaneJsInterface");
        EXPECT_NE(logged.find("Script text \"var later = 1;\" not run: an earlier script filled the script heap"),
                  std::string::npos)
            << logged;

        // A context made anew runs scripts again.
        script.Host().Close();
        EXPECT_FALSE(script.Host().HeapBoundReached());
        script.Host().CreateContext();
        v8::HandleScope scope(script.Isolate());
        const v8::Local<v8::Value> sum = script.Evaluate("typeof hoard === 'undefined' ? 40 + 2 : -1");
        EXPECT_TRUE(sum->IsNumber() && sum.As<v8::Number>()->Value() == 42);
    }
}

TEST(ScriptHeapBoundTest, GarbageBeyondTheBoundIsNoStop)
{
    struct Case {
        const char* what;
        const char* expression;
    };
    // Four times the bound in all, little of it held at once.
    const Case cases[] = {
        {"arrays", "(function () { var made = 0; for (var i = 0; i < 320; i++) "
                   "made += new Array(100000).fill(0.5).length; return made; })()"},
        {"typed arrays", "(function () { var made = 0; for (var i = 0; i < 32; i++) "
                         "made += new Float64Array(1000000).fill(0.5).length; return made; })()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log{"VeltaneJsInterface"};
        ScriptTestHost script{{}, SMALL_HEAP_BOUND};
        script.Host().SetTimeLimit(LONG_LIMIT);
        EXPECT_EQ(script.Show(c.expression), "32000000");
        EXPECT_FALSE(script.Host().HeapBoundReached());
        EXPECT_EQ(log.Text("VeltaneJsInterface"), "");
    }
}

TEST(ScriptHeapBoundTest, ScriptsHaveNoWebAssemblyWhoseMemoryNoBoundCounts)
{
    ScriptTestHost script;
    EXPECT_EQ(script.Show("typeof WebAssembly"), "\"undefined\"");
}

// "[<item>,<item>,...]" of about the bytes given.
std::string JsonList(const std::string& item, size_t bytes)
{
    std::string text = "[";
    text.reserve(bytes + item.size() + 2);
    while (text.size() < bytes)
        text += item + ",";
    text.back() = ']';
    return text;
}

// A document of megabytes that makes millions of objects in the heap, several times
// its bound, in one call of V8's parser, which never looks for a stop: the parse is
// stopped when it ends, named with the reason, and what it made is dropped, so that
// the host runs scripts on.
TEST(ScriptHeapBoundTest, JsonThatFillsTheHeapIsRefusedAndDroppedAndTheHostRunsOn)
{
    constexpr size_t BOUND = size_t{16} * 1024 * 1024;
    const char* const items[] = {"[]", "{}"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        LogCapture log{"VeltaneJsInterface"};
        ScriptTestHost script{{}, BOUND};
        script.Host().SetTimeLimit(LONG_LIMIT);
        script.Run("var before = 1;");
        {
            v8::HandleScope scope(script.Isolate());
            v8::Local<v8::Value> parsed;
            std::string error = "unset";
            EXPECT_FALSE(script.Host().ParseJson(JsonList(item, size_t{4} << 20), "a large list", parsed, error));
            EXPECT_TRUE(parsed.IsEmpty());
            EXPECT_EQ(error, "") << "the host names the stop itself";
        }
        const std::string stopped =
            "Script JSON.parse of a large list filled the script heap to its bound of 16 MiB and was stopped";
        const std::string logged = log.Text("VeltaneJsInterface");
        EXPECT_NE(logged.find(stopped), std::string::npos) << logged;
        EXPECT_EQ(logged.find("filled the script heap", logged.find(stopped) + stopped.size()), std::string::npos)
            << "logged once: " << logged;

        // Nothing holds what the parse made: the heap is back under its bound.
        EXPECT_FALSE(script.Host().HeapBoundReached());
        v8::HeapStatistics heap;
        script.Isolate()->GetHeapStatistics(&heap);
        EXPECT_LT(heap.used_heap_size(), BOUND);
        EXPECT_EQ(script.Show("before + 41"), "42");
        EXPECT_EQ(script.Show("new Array(100000).fill(0.5).length"), "100000");
        v8::HandleScope scope(script.Isolate());
        v8::Local<v8::Value> parsed;
        std::string error;
        ASSERT_TRUE(script.Host().ParseJson(R"({"a": [1, {"b": "c"}]})", "a small object", parsed, error));
        EXPECT_EQ(script.Show(parsed), R"({a:[1,{b:"c"}]})");
    }
}

// A parse that outlasts the host's time limit is refused as a run past it is; one
// that is not JSON gives the parser's reason to the caller, and the host logs nothing.
TEST(ScriptJsonTest, JsonIsParsedInTheHostsContextUnlessItFailsOrOutlastsTheTimeLimit)
{
    struct Case {
        const char* what;
        std::string text;
        std::chrono::milliseconds limit;
        const char* shown;  // empty: refused
        const char* error;  // the start of the reason the caller is given
        const char* logged; // the host's log
    };
    const Case cases[] = {
        {"an object", R"({"100001": {"propertyData": {"2": 41}}})", LONG_LIMIT, "{100001:{propertyData:{2:41}}}", "",
         ""},
        {"a number", "42", LONG_LIMIT, "42", "", ""},
        {"a script", "x = 1", LONG_LIMIT, "", "SyntaxError: ", ""},
        {"text cut short", R"({"a": )", LONG_LIMIT, "", "SyntaxError: Unexpected end of JSON input", ""},
        // Millions of numbers take far longer to parse than a millisecond.
        {"a parse past the time limit", JsonList("7", size_t{20} << 20), std::chrono::milliseconds(1), "", "",
         "Script JSON.parse of the document ran longer than 1 ms and was stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log{"VeltaneJsInterface"};
        ScriptTestHost script;
        script.Host().SetTimeLimit(c.limit);
        v8::HandleScope scope(script.Isolate());
        v8::Local<v8::Value> parsed;
        std::string error;
        const bool shown = script.Host().ParseJson(c.text, "the document", parsed, error);
        EXPECT_EQ(shown, *c.shown != 0);
        if (shown) {
            EXPECT_EQ(script.Show(parsed), c.shown);
        }
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.empty(), *c.error == 0) << error;
        const std::string logged = log.Text("VeltaneJsInterface");
        if (*c.logged == 0)
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        script.Host().SetTimeLimit(LONG_LIMIT);
        EXPECT_EQ(script.Show("typeof JSON.parse('[1]')"), "\"object\"") << "later runs go on";
    }
}

// A native's buffer for its own data is made whatever room the scripts' buffers left.
v8::Local<v8::Value> HostBuffer(const JsArguments& args)
{
    const double bytes = args[0]->NumberValue(args.GetIsolate()->GetCurrentContext()).FromMaybe(0);
    v8::Local<v8::ArrayBuffer> buffer;
    if (!NewHostArrayBuffer(args.GetIsolate(), static_cast<size_t>(bytes)).ToLocal(&buffer))
        return {};
    return buffer;
}

TEST(ScriptHeapBoundTest, ANativesOwnBufferTakesNothingFromTheScriptsRoom)
{
    LogCapture log{"VeltaneJsInterface"};
    ScriptTestHost script{[](VeltaneJsInterface& host) { host.RegisterFunction("__hostBuffer", HostBuffer); },
                          SMALL_HEAP_BOUND};
    script.Run("var held = []; for (var i = 0; i < 48; i++) held.push(new ArrayBuffer(1 << 20));");
    // Past the room the scripts' buffers have left, where V8 would end the process.
    EXPECT_EQ(script.Show("__hostBuffer(32 << 20).byteLength"), "33554432");
    EXPECT_EQ(script.Show("held.push(new ArrayBuffer(8 << 20))"), "49");
    EXPECT_EQ(log.Text("VeltaneJsInterface"), "");
}

// Set once the held action heard of a run.
std::atomic<bool> g_HeldHeard{false};

// A native of ours that works past the script's stop without looking for it, as a
// save writing a large file does: until the held action heard of it, or at most its
// argument times the time limit.
v8::Local<v8::Value> SlowWrite(const JsArguments& args)
{
    const double limits = args[0]->NumberValue(args.GetIsolate()->GetCurrentContext()).FromMaybe(0);
    const auto until = std::chrono::steady_clock::now() + limits * SHORT_LIMIT;
    while (!g_HeldHeard && std::chrono::steady_clock::now() < until) {}
    return {};
}

// A run inside one of V8's functions or a native of ours, neither of which looks for
// a stop, goes on past it; the factory's held action hears of it once, with the
// native it is held in, and of no run that takes its stop.
class HeldRunTest : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds GRACE{100};

    HeldRunTest()
    {
        m_Factory.SetHeldRun(
            [this](const std::string& stopped, const std::string& native) {
                const std::lock_guard<std::mutex> lock(m_Lock);
                m_Held.push_back(stopped + (native.empty() ? "" : " in " + native));
                g_HeldHeard = true;
            },
            GRACE);
        m_Host = m_Factory.CreateJsInterface();
        m_Host->RegisterFunction("__slowWrite", SlowWrite);
        m_Host->RegisterFunction("__runInside", RunInside);
        m_Host->CreateContext();
        m_Host->SetTimeLimit(SHORT_LIMIT);
        g_Host = m_Host;
        g_HeldHeard = false;
    }
    ~HeldRunTest() override { g_Host = nullptr; }

    void Run(const std::string& script)
    {
        v8::HandleScope scope(m_Host->GetIsolate());
        m_Host->RunScript(script);
    }
    std::vector<std::string> Held()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Held;
    }

    VeltaneJsInterfaceFactory m_Factory;
    VeltaneJsInterface* m_Host = nullptr;
    std::mutex m_Lock;
    std::vector<std::string> m_Held;
};

TEST_F(HeldRunTest, ARunHeldPastItsStopIsReportedOnce)
{
    // Seconds of work in one call that never looks for the stop.
    const std::string fill = "var sparse = []; sparse[1e8] = 0; sparse.fill(1.5, 0, 1000000);";
    Run(fill);
    EXPECT_EQ(Held(), std::vector<std::string>{"Script text \"" + fill.substr(0, 60) +
                                               "\" ran longer than 200 ms and was stopped"});
}

TEST_F(HeldRunTest, ARunHeldInANativeOfOursNamesIt)
{
    Run("var before = 1;\n__slowWrite(150);");
    EXPECT_EQ(Held(), std::vector<std::string>{"Script text \"var before = 1;\" ran longer than 200 ms and was "
                                               "stopped in __slowWrite"});
}

// A native that runs a script (a page's call, a nested run) is not what holds the
// thread when that script sits in one of V8's functions; once the native returned,
// a run held after it is V8's again.
TEST_F(HeldRunTest, ARunHeldInV8InsideANativeOrAfterOneIsNotTheNatives)
{
    // Past the limit and the grace, in one call that never looks for the stop.
    const std::string fill = "var sparse = []; sparse[1e8] = 0; sparse.fill(1.5, 0, 1000000);";
    Run("__runInside('" + fill + "');");
    Run("__slowWrite(0); " + fill);
    const std::vector<std::string> held = Held();
    ASSERT_EQ(held.size(), 2u);
    for (const std::string& line : held) {
        const std::string end = "was stopped";
        EXPECT_EQ(line.compare(line.size() - std::min(line.size(), end.size()), end.size(), end), 0) << line;
    }
}

// V8's JSON parser never looks for a stop, but ends on its own: a parse past its stop
// is refused when it ends, never held.
TEST_F(HeldRunTest, AParsePastItsStopIsNeverHeld)
{
    v8::HandleScope scope(m_Host->GetIsolate());
    v8::Local<v8::Value> parsed;
    std::string error;
    // A limit any parse passes, whatever the machine's speed; the list's parse takes
    // longer than the limit and the grace together.
    m_Host->SetTimeLimit(std::chrono::milliseconds(1));
    EXPECT_FALSE(m_Host->ParseJson(JsonList("[]", size_t{4} << 20), "a long list", parsed, error));
    EXPECT_EQ(Held(), std::vector<std::string>{});
}

TEST_F(HeldRunTest, RunsThatTakeTheirStopAreNeverHeld)
{
    Run("while (true) {}");
    // The host's check, longer than the grace, holds the thread itself when the time
    // limit passes: the stop is taken once it returns.
    m_Host->SetStopCheck([] {
        const auto until = std::chrono::steady_clock::now() + 3 * GRACE;
        while (std::chrono::steady_clock::now() < until) {}
        return false;
    });
    Run("for (;;) {}");
    m_Host->SetStopCheck({});
    EXPECT_EQ(Held(), std::vector<std::string>{});
}

} // namespace
