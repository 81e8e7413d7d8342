// Tests of the script host: scripts, natives and the errors they raise.
#include "LogCapture.h"
#include "ScriptTestHost.h"

#include <gtest/gtest.h>

#include <string>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::ScriptTestHost;

namespace {

v8::Local<v8::Value> Sum(const JsArguments& args)
{
    double sum = 0;
    for (int i = 0; i < args.Length(); ++i)
        sum += args[i]->NumberValue(args.GetIsolate()->GetCurrentContext()).FromMaybe(0);
    return v8::Number::New(args.GetIsolate(), sum);
}

v8::Local<v8::Value> Nothing(const JsArguments&)
{
    return v8::Local<v8::Value>();
}

// Makes the global a script function around the native, compiled in the fresh
// context: it multiplies the native's result by ten and names a missing one.
v8::MaybeLocal<v8::Function> TimesTen(v8::Local<v8::Context> context, v8::Local<v8::Function> native)
{
    v8::Isolate* isolate = context->GetIsolate();
    const char* const source =
        "(function (native) {\n"
        "  return function (a, b) { var r = native(a, b); return r === undefined ? 'none' : r * 10; };\n"
        "})";
    v8::Local<v8::Value> maker;
    v8::Local<v8::Value> made;
    v8::Local<v8::Value> argument = native;
    if (!v8::Script::Compile(context, v8::String::NewFromUtf8(isolate, source).ToLocalChecked())
             .ToLocalChecked()
             ->Run(context)
             .ToLocal(&maker) ||
        !maker.As<v8::Function>()->Call(context, v8::Undefined(isolate), 1, &argument).ToLocal(&made))
        return v8::MaybeLocal<v8::Function>();
    return made.As<v8::Function>();
}

// Refuses an argument that is not a number with a script error, once it has read it.
v8::Local<v8::Value> Half(const JsArguments& args)
{
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    const v8::Maybe<double> value = args[0]->NumberValue(context);
    if (value.IsNothing())
        return {};
    if (!args[0]->IsNumber()) {
        RaiseScriptError(args, "__half wants a number");
        return v8::Number::New(args.GetIsolate(), -1);
    }
    return v8::Number::New(args.GetIsolate(), value.FromJust() / 2);
}

v8::MaybeLocal<v8::Function> MakesNothing(v8::Local<v8::Context>, v8::Local<v8::Function>)
{
    return v8::MaybeLocal<v8::Function>();
}

class ScriptHostTest : public ::testing::Test {
protected:
    std::string Log() const { return m_Log.Text("VeltaneJsInterface"); }

    LogCapture m_Log{"VeltaneJsInterface"};
};

} // namespace

TEST_F(ScriptHostTest, NativesBecomeGlobalFunctionsBeforeAndAfterTheContextIsMade)
{
    ScriptTestHost script([](VeltaneJsInterface& host) {
        host.RegisterFunction("__sum", Sum);
        host.RegisterFunction("__nothing", Nothing);
    });
    script.Host().RegisterFunction("__late", Sum);

    EXPECT_EQ(script.Show("__sum(1, 2, 3.5)"), "6.5");
    EXPECT_EQ(script.Show("__sum()"), "0");
    EXPECT_EQ(script.Show("__nothing(1)"), "undefined");
    EXPECT_EQ(script.Show("__late(40, 2)"), "42");
    EXPECT_EQ(Log(), "");
}

// A native may be installed as a script function made from it in each context: made
// before and after the context, made again in a new context, and still calling the
// native through the host's adapter, which keeps a throwing argument from the script.
TEST_F(ScriptHostTest, NativesWrappedInScriptFunctionsMadeInEachContext)
{
    ScriptTestHost script([](VeltaneJsInterface& host) {
        host.RegisterFunction("__sumTimesTen", Sum, TimesTen);
        host.RegisterFunction("__nothingTimesTen", Nothing, TimesTen);
        host.RegisterFunction("__unmade", Sum, MakesNothing);
    });
    script.Host().RegisterFunction("__lateTimesTen", Sum, TimesTen);
    EXPECT_NE(Log().find("Native function __unmade could not be installed"), std::string::npos) << Log();

    struct Case {
        const char* expression;
        const char* shown;
    };
    const Case cases[] = {
        {"__sumTimesTen(1, 2.5)", "35"},
        {"__nothingTimesTen(1)", "\"none\""},
        {"__lateTimesTen(4, 0.2)", "42"},
        {"typeof __unmade", "\"undefined\""},
        {"[__sumTimesTen(1, {valueOf: function () { throw new Error('no number'); }}), 'after']",
         "[\"none\",\"after\"]"},
    };
    for (int context = 0; context < 2; ++context) {
        for (const Case& c : cases)
            EXPECT_EQ(script.Show(c.expression), c.shown) << c.expression << " in context " << context;
        script.Host().Close();
        script.Host().CreateContext();
        script.Run("function show(v) { return JSON.stringify(v) === undefined ? String(v) : JSON.stringify(v); }");
    }
    EXPECT_NE(Log().find("A native function's argument raised an exception: Error: no number"), std::string::npos)
        << Log();
}

TEST_F(ScriptHostTest, GlobalsOfOneRunStayVisibleToTheNext)
{
    ScriptTestHost script;
    script.Run("var kept = 41; function next(v) { return v + 1; }");
    EXPECT_EQ(script.Show("next(kept)"), "42");
}

TEST_F(ScriptHostTest, ScriptErrorsAreLoggedWithTheirLineAndTheHostGoesOn)
{
    struct Case {
        const char* script;
        const char* logged;
    };
    const Case cases[] = {
        {"var a = 1 +;", "Script text failed at line 1: SyntaxError: Unexpected token ';'"},
        {"var a = 1;\nvar b = 2;\nthrow new Error('boom');", "Script text failed at line 3: Error: boom"},
        {"\n\nmissingFunction();", "Script text failed at line 3: ReferenceError: missingFunction is not defined"},
        {"throw 7;", "Script text failed at line 1: 7"},
    };
    ScriptTestHost script;
    for (const Case& c : cases) {
        v8::HandleScope scope(script.Isolate());
        EXPECT_TRUE(script.Host().RunScript(c.script)->IsUndefined()) << c.script;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << c.script << "\n" << Log();
    }
    EXPECT_EQ(script.Show("'still running'"), "\"still running\"");
}

// A native reads its arguments with conversions that may run script code; what that
// code throws is logged and never reaches the calling script.
TEST_F(ScriptHostTest, AnExceptionWhileANativeReadsItsArgumentsStaysOutOfTheScript)
{
    ScriptTestHost script([](VeltaneJsInterface& host) { host.RegisterFunction("__sum", Sum); });
    script.Run("var after = 0;\n"
               "var got = __sum(1, { valueOf: function () { throw new Error('no number'); } }, 2);\n"
               "after = 1;");
    EXPECT_EQ(script.Show("[after, got]"), "[1,undefined]");
    EXPECT_NE(Log().find("A native function's argument raised an exception: Error: no number"), std::string::npos)
        << Log();
}

// A script that repeats such a call in a loop writes a bounded number of lines: the
// first ones, then one saying that later ones are not written. A new context counts anew.
TEST_F(ScriptHostTest, ExceptionsOfNativesArgumentsInALoopWriteABoundedLog)
{
    const std::string line = "A native function's argument raised an exception: Error: no number";
    const auto count = [](const std::string& text, const std::string& part) {
        size_t found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    };
    ScriptTestHost script([](VeltaneJsInterface& host) { host.RegisterFunction("__sum", Sum); });
    const char* const loop = "for (var i = 0; i < 2000; ++i)\n"
                             "  __sum({ valueOf: function () { throw new Error('no number'); } });";
    script.Run(loop);
    EXPECT_EQ(count(Log(), line), 100u);
    EXPECT_EQ(count(Log(), "later ones are kept from the scripts without a word"), 1u);
    script.Host().Close();
    script.Host().CreateContext();
    script.Run(loop);
    EXPECT_EQ(count(Log(), line), 200u);
}

// A game's frame script that fails in every frame ("update" missing, or throwing) logs
// its failure once; failures in ever new words log a bounded number of lines, then one
// saying later ones are not logged. A new context names them anew.
TEST_F(ScriptHostTest, AFailureRepeatedInEveryFrameIsLoggedOnce)
{
    const auto count = [](const std::string& text, const std::string& part) {
        size_t found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    };
    struct Case {
        const char* what;
        const char* setUp;
        const char* line;
        size_t times;
    };
    const Case cases[] = {
        {"no update function", "", "Script text failed at line 1: ReferenceError: update is not defined", 1},
        {"an update that throws", "function update() { throw new Error('no rule'); }",
         "Script text failed at line 1: Error: no rule", 1},
        {"an update that throws in new words each frame",
         "var frame = 0;\nfunction update() { throw new Error('frame ' + ++frame); }",
         "Script text failed at line 2: Error: frame ", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string silence = "Scripts failed in more than 100 ways: later failures are not logged";
        const size_t before = count(Log(), c.line);
        const size_t silencesBefore = count(Log(), silence);
        ScriptTestHost script;
        script.Run(c.setUp);
        for (int frame = 0; frame < 300; ++frame) {
            v8::HandleScope scope(script.Isolate());
            script.Host().RunScript("update()");
        }
        EXPECT_EQ(count(Log(), c.line) - before, c.times) << Log();
        EXPECT_EQ(count(Log(), silence) - silencesBefore, c.times == 100 ? 1u : 0u) << Log();
        script.Host().Close();
        script.Host().CreateContext();
        script.Run(c.setUp);
        v8::HandleScope scope(script.Isolate());
        script.Host().RunScript("update()");
        EXPECT_EQ(count(Log(), c.line) - before, c.times + 1) << "a new context names it anew";
    }
}

// The script error a native raises itself reaches the script, which may catch it;
// uncaught, it ends the run as any script error does. What the arguments' own code
// throws stays out of the script all the same.
TEST_F(ScriptHostTest, AScriptErrorANativeRaisesReachesTheScript)
{
    ScriptTestHost script([](VeltaneJsInterface& host) { host.RegisterFunction("__half", Half); });
    EXPECT_EQ(script.Show("(function () { try { return __half('x'); } catch (e) { return e.message; } })()"),
              "\"__half wants a number\"");
    script.Run("var after = 0;\n__half('x');\nafter = 1;");
    EXPECT_NE(Log().find("failed at line 2: Error: __half wants a number"), std::string::npos) << Log();
    EXPECT_EQ(script.Show("[after, __half(8)]"), "[0,4]");
    script.Run("var got = __half({ valueOf: function () { throw new Error('no number'); } });");
    EXPECT_EQ(script.Show("typeof got"), "\"undefined\"");
    EXPECT_NE(Log().find("A native function's argument raised an exception: Error: no number"), std::string::npos)
        << Log();
}

TEST_F(ScriptHostTest, ScriptsNeedAContextAndAHostMakesOnlyOne)
{
    VeltaneJsInterfaceFactory factory;
    VeltaneJsInterface* host = factory.CreateJsInterface();
    ASSERT_NE(host, nullptr);
    v8::HandleScope scope(host->GetIsolate());
    EXPECT_TRUE(host->GetContext().IsEmpty());
    EXPECT_TRUE(host->RunScript("1")->IsUndefined());
    EXPECT_NE(Log().find("Script text: the script host has no context"), std::string::npos) << Log();

    host->CreateContext();
    host->RunScript("var kept = 5;");
    host->CreateContext();
    EXPECT_NE(Log().find("The script host already has a context"), std::string::npos) << Log();
    EXPECT_EQ(host->RunScript("kept")->Int32Value(host->GetContext()).FromJust(), 5);

    host->Close();
    EXPECT_TRUE(host->GetContext().IsEmpty());
    EXPECT_TRUE(host->RunScript("kept")->IsUndefined());
}

TEST_F(ScriptHostTest, HostsKeepTheirOwnGlobalsAndTheFactoryDestroysThem)
{
    auto factory = std::make_unique<VeltaneJsInterfaceFactory>();
    EXPECT_EQ(VeltaneJsInterfaceFactory::GetSingletonPtr(), factory.get());
    VeltaneJsInterface* first = factory->CreateJsInterface();
    VeltaneJsInterface* second = factory->CreateJsInterface();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->GetIsolate(), second->GetIsolate());
    first->CreateContext();
    second->CreateContext();
    {
        v8::HandleScope scope(first->GetIsolate());
        first->RunScript("var mine = 'first';");
        EXPECT_TRUE(second->RunScript("typeof mine")
                        ->StrictEquals(v8::String::NewFromUtf8Literal(first->GetIsolate(), "undefined")));
    }
    factory->DestroyInterface(second);
    factory->DestroyInterface(second); // no longer a host of the factory: ignored
    factory.reset();                   // destroys the first host with it
    EXPECT_EQ(VeltaneJsInterfaceFactory::GetSingletonPtr(), nullptr);
}

// A result handed to a caller that has no handle scope of its own still lives.
TEST_F(ScriptHostTest, AResultNeedsNoHandleScopeOfTheCaller)
{
    VeltaneJsInterfaceFactory factory;
    VeltaneJsInterface* host = factory.CreateJsInterface();
    host->CreateContext();
    v8::Local<v8::Value> result = host->RunScript("6 * 7");
    v8::HandleScope scope(host->GetIsolate());
    EXPECT_EQ(result->Int32Value(host->GetContext()).FromJust(), 42);
}
