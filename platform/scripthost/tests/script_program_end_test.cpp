// A program that has its factory end it for scripts beyond reach: memory V8 cannot
// get for a running script ends it with its reason and exit code, where V8 would end
// it with a signal. Each case runs in a child process of its own: the program ends.
#include "LogErrorEcho.h"
#include "ScriptTestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>

using namespace ns_zarn;
using ns_zarn::test::ScriptTestHost;

namespace {

v8::Local<v8::Value> FailAllocation(const JsArguments&)
{
    // What V8's own containers throw when the system refuses them memory.
    throw std::bad_alloc();
}

v8::Local<v8::Value> MakeBuffer(const JsArguments& args)
{
    // V8 ends the process when it cannot make a buffer asked for here.
    return v8::ArrayBuffer::New(args.GetIsolate(), size_t{1} << 30);
}

void RunInAProgramThatEnds(const char* text)
{
    EchoLoggedErrorsToStandardError(true);
    ScriptTestHost script{[](VeltaneJsInterface& host) {
        host.RegisterFunction("__failAllocation", FailAllocation);
        host.RegisterFunction("__makeBuffer", MakeBuffer);
    }};
    VeltaneJsInterfaceFactory::GetSingleton().EndProgramOnScriptsBeyondReach();
    script.Run(text);
}

TEST(ScriptProgramEndDeathTest, MemoryV8CannotGetForARunningScriptEndsTheProgramWithItsReason)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* script;
        const char* where;
    };
    const Case cases[] = {
        {"__failAllocation();", "(std::bad_alloc, outside the script heap)"},
        {"var made = __makeBuffer();", "(v8::ArrayBuffer::New, outside the script heap)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EXIT(
            {
                RunInAProgramThatEnds(c.script);
                std::exit(0);
            },
            testing::ExitedWithCode(SCRIPT_MEMORY_EXIT_CODE),
            testing::HasSubstr(std::string("V8 could not get the memory script text \"") + c.script + "\" asked for " +
                               c.where + ", so the program ends here, without its shut-down"));
    }
}

} // namespace
