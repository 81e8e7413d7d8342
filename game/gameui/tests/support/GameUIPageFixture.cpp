// The fixture of the tests that run real pages.
#include "GameUIPageFixture.h"

#include "GameUIMessageLoop.h"
#include "QtApplication.h"

#include <chrono>

namespace ns_zarn::test {

// The Qt application is made before anything else, and the center is initialized and the logic
// handler added before ui.Startup, so the handler is already registered by the time a page can
// send its first message.
GameUIPageTest::GameUIPageTest()
{
    // Pages need the QApplication.
    EnsureQtApplication();
    center = std::make_unique<VeltaneGameMessageCenter>();
    center->Initialize();
    // The handler records types 0 to 200 plus LOADED_TYPE (999), so message types such as 14 or 50
    // that tests send from scripts reach the received list along with the load message.
    std::vector<unsigned> types;
    for (unsigned type = 0; type <= 200; ++type)
        types.push_back(type);
    types.push_back(LOADED_TYPE);
    logic = std::make_unique<RecordingMessageHandler>("logic", MODULE_LOGIC, types, received);
    center->AddMessageHandler(logic.get());
    ui.Startup(&view);
}

// Teardown runs in the reverse order of the constructor: the UI is shut down before its messages
// lose their handler and the center is uninitialized.
GameUIPageTest::~GameUIPageTest()
{
    ui.Shutdown();
    center->RemoveMessageHandler(logic.get());
    center->Uninitialize();
}

bool GameUIPageTest::LoadPage(const std::string& body, const std::string& name)
{
    const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + body +
                             "<script>window.addEventListener(\"load\", function () { __sendInfo(0, " +
                             std::to_string(LOADED_TYPE) + ", \"" + name + "\", 0); });</script></body></html>";
    if (!WriteWholeFile(folder / name, page))
        return false;
    // Only a load message newer than this count ends the wait, so loading a page a second time
    // waits for its own load.
    const size_t before = Received(LOADED_TYPE).size();
    ui.LoadUI(folder / name);
    return FramesUntil([&] { return Received(LOADED_TYPE).size() > before; });
}

void GameUIPageTest::Frame()
{
    GameUIDoMessageLoopWork();
    center->ProcessMsg(0);
}

bool GameUIPageTest::FramesUntil(const std::function<bool()>& condition)
{
    // A guard against a page that never answers, not a measure of speed: some of
    // WebKit's work waits for its timers.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is checked before each frame, so one that already holds returns true without
    // running a frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        Frame();
    }
    return true;
}

GAME_MSG GameUIPageTest::Reply(const std::string& script, int32_t type)
{
    const size_t before = Received(type).size();
    ui.RunScript(script);
    // On timeout the test is marked failed but keeps going with a zero message.
    if (!FramesUntil([&] { return Received(type).size() > before; })) {
        ADD_FAILURE() << "no message of type " << type << " after: " << script;
        return GAME_MSG();
    }
    return Received(type).back();
}

// Copies come out in arrival order, so back() is the newest message of the type.
std::vector<GAME_MSG> GameUIPageTest::Received(int32_t type) const
{
    std::vector<GAME_MSG> messages;
    for (const ReceivedMessage& message : received) {
        if (message.message.type == type)
            messages.push_back(message.message);
    }
    return messages;
}

} // namespace ns_zarn::test
