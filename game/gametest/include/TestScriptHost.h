// TestScriptHost: the test player's script host, its natives and the data scripts
// it runs before the game starts.
#pragma once

#include "PlayerScriptHost.h"
#include "VeltaneJsInterface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ns_zarn::testplayer {

class TestBrowser;
class TestScene;
class TestScriptInfoQueue;

// The demo's pages, in the program's folder: the game's own folder for its pages.
inline const char* const DEMO_PAGE_FOLDER = "GameDemo";

// What the natives reach. Each may be missing (null): a native that needs it then
// does nothing (logged). Borrowed; the program keeps them while the host runs.
struct TestScriptContext {
    TestScriptInfoQueue* infos = nullptr;
    // The page the "__ui..." natives drive: the browser reference.
    TestBrowser* page = nullptr;
    TestScene* scene = nullptr;
    // "__loadUI" loads pages from "GameDemo" in this folder.
    std::string programFolder;
};

// The natives in the order they are registered (after the object engine's 22):
// "__log2C" writes a text and a line end to standard output; "__getInfo" drains
// the script info queue into [{module, id, type, msg, callback}, ...];
// "__loadUI" loads a page of "GameDemo" (a name that leaves the folder is refused,
// logged); "__refreshUI" reloads the page; the scene natives (TestScene);
// "__uiSetProgress" (n) runs setProgress(n) in the page; "__uiLoadScripts" does
// nothing; "__uiCallback" (id, text) runs JSInfo.callback(id,'text') with the text
// as a string literal; "__uiSendCommand" (code) runs handleCommand(code), the code
// inserted as it stands. Every native returns undefined but "__getInfo".
const JsNatives& TestScriptNatives();

// A data script: a script resource run after its prefix text, or (resource 0) a
// script text of its own.
struct TestDataScript {
    uint32_t resourceId;
    const char* text;
};
const std::vector<TestDataScript>& TestDataScripts();
inline constexpr uint32_t TEST_STARTUP_SCRIPT = 100029;

// One host at a time: its natives read the context given to Start. Runs on the
// thread of the script host factory (the frame-loop thread).
class TestScriptHost {
public:
    TestScriptHost();
    ~TestScriptHost();
    TestScriptHost(const TestScriptHost&) = delete;
    TestScriptHost& operator=(const TestScriptHost&) = delete;

    // Makes the host anew (the binding and host made before go first), registers
    // the object engine's functions and the natives, creates the context and runs
    // the data scripts, up to the first that fills the script heap. False (logged)
    // when there is no script host.
    bool Start(const TestScriptContext& context);
    // The context's parts made after the start.
    void SetPage(TestBrowser* page);
    void SetScene(TestScene* scene);
    // A script resource without a prefix (the start-up script).
    void RunScriptResource(uint32_t id);
    // The script text "update()".
    void RunUpdate();
    // Drops the host's context; the host stays for the rest of the process.
    void Close();

    VeltaneJsInterface* Host() const { return m_Scripts.Host(); }
    // True once a script filled the script heap: the host runs no more of them.
    bool HeapBoundReached() const { return Host() != nullptr && Host()->HeapBoundReached(); }

private:
    void RunDataScripts();

    PlayerScriptHost m_Scripts;
    std::unique_ptr<TestScriptContext> m_Context;
};

} // namespace ns_zarn::testplayer
