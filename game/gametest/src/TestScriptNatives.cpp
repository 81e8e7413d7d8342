// The test player's natives: console, notifications, the page and the scene.
#include "TestScriptNatives.h"

#include "gameshared/JavaScriptText.h"
#include "ResourcePath.h"
#include "TestBrowser.h"
#include "TestPlayerLog.h"
#include "TestScene.h"
#include "TestScriptHost.h"
#include "TestScriptInfo.h"
#include "TestScriptInfoArray.h"
#include "VeltaneFileSystem.h"
#include "VeltaneJSDataAdapter.h"

#include <QString>

#include <cstdio>
#include <utility>

namespace ns_zarn::testplayer {

namespace {

using Adapter = VeltaneJSDataAdapter;
using Value = v8::Local<v8::Value>;

// Set only through UseScriptContext and null until then, so every native that reads it checks it
// first.
TestScriptContext* g_Context = nullptr;

// Argument i, undefined when the call has fewer.
Value Argument(const JsArguments& args, int index)
{
    // A missing argument reads as undefined, so the adapter conversions always get a value; for
    // example, __uiSetProgress() with no arguments still converts one.
    return index < args.Length() ? args[index] : v8::Undefined(args.GetIsolate()).As<v8::Value>();
}

std::string Text(const JsArguments& args, int index)
{
    std::string text;
    Adapter::ConvertToString(Argument(args, index), text);
    return text;
}

uint32_t Unsigned(const JsArguments& args, int index)
{
    return Adapter::ConvertToUint32(Argument(args, index));
}

int32_t Signed(const JsArguments& args, int index)
{
    return Adapter::ConvertToInt32(Argument(args, index));
}

void WriteLine(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    // Flushing after each line makes the text appear at once even when stdout is a pipe or a file,
    // where it would otherwise stay buffered.
    std::fflush(stdout);
}

// Logs under the native's name when there is no page and returns null, and callers then skip their
// work; Scene follows the same pattern.
TestBrowser* Page(const char* native)
{
    TestBrowser* page = g_Context != nullptr ? g_Context->page : nullptr;
    if (page == nullptr)
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "%s: there is no page", native);
    return page;
}

void RunInPage(const char* native, const std::string& script)
{
    if (TestBrowser* page = Page(native))
        page->ExecuteJavaScript(script);
}

TestScene* Scene(const char* native)
{
    TestScene* scene = g_Context != nullptr ? g_Context->scene : nullptr;
    if (scene == nullptr)
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "%s: there is no scene yet", native);
    return scene;
}

Value Log2C(const JsArguments& args)
{
    // Texts are UTF-8 on this system: the console takes them as they are.
    WriteLine(Text(args, 0));
    return {};
}

Value GetInfo(const JsArguments& args)
{
    v8::Isolate* isolate = args.GetIsolate();
    // Without a context or queue, an empty array is returned and nothing is taken from any queue.
    if (g_Context == nullptr || g_Context->infos == nullptr)
        return v8::Array::New(isolate);
    // Drain takes everything queued so far. After the records are made, the drained list goes back
    // through Recycle, which keeps the longer of it and the spent list so that later pushes free
    // it one element at a time.
    std::deque<TestScriptInfo> drained = g_Context->infos->Drain();
    const v8::Local<v8::Array> records = ScriptInfoArray(isolate, drained);
    g_Context->infos->Recycle(std::move(drained));
    return records;
}

Value LoadUI(const JsArguments& args)
{
    const std::string page = Text(args, 0);
    const std::string folder = g_Context != nullptr ? g_Context->programFolder : std::string();
    WriteLine(folder);
    // The page name is checked before any path is built; a refused page is logged and nothing
    // loads.
    if (!ResourcePath::IsInsideRoot(page)) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "Page \"%s\" refused: pages load from the folder \"%s\" only",
                          page.c_str(), DEMO_PAGE_FOLDER);
        return {};
    }
    std::string path;
    VeltaneFileSystem::NormalizeFilePath(folder.c_str(), path);
    if (TestBrowser* browser = Page("__loadUI"))
        browser->LoadURL(path + "/" + DEMO_PAGE_FOLDER + "/" + page);
    return {};
}

Value RefreshUI(const JsArguments&)
{
    if (TestBrowser* page = Page("__refreshUI"))
        page->ReloadIgnoreCache();
    return {};
}

Value UISetProgress(const JsArguments& args)
{
    // The argument is converted to a signed integer and written in decimal, so only a number
    // reaches the page's script.
    RunInPage("__uiSetProgress", "setProgress(" + std::to_string(Signed(args, 0)) + ")");
    return {};
}

Value UILoadScripts(const JsArguments&)
{
    return {};
}

Value UICallback(const JsArguments& args)
{
    // The text goes in as a string literal: no text can end it and run as code.
    const QString literal = JavaScriptStringLiteral(QString::fromStdString(Text(args, 1)), QLatin1Char('\''));
    // Builds JSInfo.callback(id,'text'), with the id in decimal and the text quoted with single
    // quotes.
    RunInPage("__uiCallback", "JSInfo.callback(" + std::to_string(Signed(args, 0)) + "," + literal.toStdString() + ")");
    return {};
}

Value UISendCommand(const JsArguments& args)
{
    // The command is script code by design: the host's scripts write it.
    RunInPage("__uiSendCommand", "handleCommand(" + Text(args, 0) + ")");
    return {};
}

// The scene natives: each hands its arguments to the scene.
template <typename CALL>
Value WithScene(const char* native, CALL&& call)
{
    // The call runs only when there is a scene; either way the native gives undefined to the
    // script.
    if (TestScene* scene = Scene(native))
        call(*scene);
    return {};
}

Value LoadScene(const JsArguments& args)
{
    return WithScene("__loadScene", [&](TestScene& scene) { scene.LoadScene(Unsigned(args, 0)); });
}

Value CleanScene(const JsArguments&)
{
    return WithScene("__cleanScene", [](TestScene& scene) { scene.CleanScene(); });
}

Value GameOptionSetHDR(const JsArguments& args)
{
    return WithScene("__gameOptionSetHDR",
                     [&](TestScene& scene) { scene.SetHDR(Adapter::ConvertToBoolean(Argument(args, 0))); });
}

Value SceneSetPhysics(const JsArguments& args)
{
    return WithScene("__sceneSetPhysics",
                     [&](TestScene& scene) { scene.SetPhysics(Adapter::ConvertToBoolean(Argument(args, 0))); });
}

Value SceneAddEntity(const JsArguments& args)
{
    return WithScene("__sceneAddEntity", [&](TestScene& scene) { scene.AddEntity(Unsigned(args, 0)); });
}

Value SceneAddWall(const JsArguments& args)
{
    return WithScene("__sceneAddWall", [&](TestScene& scene) { scene.AddWall(Unsigned(args, 0)); });
}

Value SceneAddCharacter(const JsArguments& args)
{
    return WithScene("__sceneAddCharacter", [&](TestScene& scene) { scene.AddCharacter(Unsigned(args, 0)); });
}

Value SceneAddSkyBox(const JsArguments& args)
{
    // Both arguments are converted to signed integers and passed in their order.
    return WithScene("__sceneAddSkyBox", [&](TestScene& scene) { scene.AddSkyBox(Signed(args, 0), Signed(args, 1)); });
}

Value SceneAddTerrain(const JsArguments& args)
{
    return WithScene("__sceneAddTerrain", [&](TestScene& scene) { scene.AddTerrain(Signed(args, 0)); });
}

Value SceneAddCamera(const JsArguments& args)
{
    return WithScene("__sceneAddCamera", [&](TestScene& scene) { scene.AddCamera(Unsigned(args, 0)); });
}

Value SceneSetCharacterPositionByObject(const JsArguments& args)
{
    return WithScene("__sceneSetCharacterPositionByObject",
                     [&](TestScene& scene) { scene.SetCharacterPositionByObject(Unsigned(args, 0)); });
}

} // namespace

// The host sets this on Start and clears it with null in its destructor.
void UseScriptContext(TestScriptContext* context)
{
    g_Context = context;
}

const JsNatives& TestScriptNatives()
{
    // Built once; each entry maps the name scripts call to its native. The name each native passes
    // to Page or Scene for its log matches its entry here, so a rename should change both.
    static const JsNatives natives = {
        {"__log2C", &Log2C},
        {"__getInfo", &GetInfo},
        {"__loadUI", &LoadUI},
        {"__refreshUI", &RefreshUI},
        {"__loadScene", &LoadScene},
        {"__cleanScene", &CleanScene},
        {"__gameOptionSetHDR", &GameOptionSetHDR},
        {"__sceneSetPhysics", &SceneSetPhysics},
        {"__sceneAddEntity", &SceneAddEntity},
        {"__sceneAddWall", &SceneAddWall},
        {"__sceneAddCharacter", &SceneAddCharacter},
        {"__sceneAddSkyBox", &SceneAddSkyBox},
        {"__sceneAddTerrain", &SceneAddTerrain},
        {"__sceneAddCamera", &SceneAddCamera},
        {"__sceneSetCharacterPositionByObject", &SceneSetCharacterPositionByObject},
        {"__uiSetProgress", &UISetProgress},
        {"__uiLoadScripts", &UILoadScripts},
        {"__uiCallback", &UICallback},
        {"__uiSendCommand", &UISendCommand},
    };
    return natives;
}

} // namespace ns_zarn::testplayer
