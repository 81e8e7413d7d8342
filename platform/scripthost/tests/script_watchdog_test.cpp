// Scripts that do not return: stopped at the host's time limit or by its stop check,
// logged, and the context usable afterwards.
#include "LogCapture.h"
#include "ScriptTestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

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

} // namespace
