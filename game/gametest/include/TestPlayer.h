// TestPlayer: the test player's start-up, frame loop and shut-down.
#pragma once

#include "gameshared/FramePacer.h"
#include "TestPageNatives.h"
#include "TestPhysicsSwitch.h"
#include "TestScriptInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <v8.h>

namespace ns_zarn {
class GameOverlay;
class GraphicsRoot;
class PhysicsThreadWorker;
class ResourceManager;
class ResourcePlugin;
class VeltaneObjectEngine;
class VeltaneThreadManager;
} // namespace ns_zarn

namespace ns_zarn::testplayer {

class CollisionTriggerListener;
class RootTestGraphics;
class TestBrowser;
class TestCEF;
class TestInput;
class TestScene;
class TestScriptHost;
class TestWindow;

// The demo player: it builds the engine (resource plug-ins, the resource root
// "x86/Release" below the program's folder, the object engine on the root object
// document "world_edit_root"), runs the scripts, opens its window with the 3D
// view and the page over it, runs the demo's start-up script and its physics
// thread, then renders a frame paced to 33 ms on the steady clock until the
// window is asked to close or its scripts fill the script heap, and shuts down in
// order. Needs a QApplication and the script host factory on the calling thread,
// which runs everything.
class TestPlayer {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;
    static constexpr const char* RESOURCE_ROOT = "x86/Release";
    static constexpr const char* ROOT_DOCUMENT = "world_edit_root";

    explicit TestPlayer(IFrameClock& clock);
    ~TestPlayer();
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;

    // The demo's folders: the program's folder and its page folder (none when the
    // program's folder cannot be told). The game's file gate serves these and the
    // kernel lets the player read them; its first page (TestCEF::StartPagePath) is
    // the working folder's, a single file beside them.
    static std::vector<std::string> DemoFolders();

    // Start-up, the frame loop while the window is open, shut-down. Answers the
    // exit code: 0, or 1 when the resource root names no "world_edit_root" (then
    // only the resource manager was started).
    int Run();

    // The steps, for a host that drives them itself. Startup answers false for a
    // start-up that ended early (the exit code 1).
    bool Startup();
    void RunFrame();
    void Shutdown();
    bool IsRunning() const { return m_Running; }

private:
    // Serves the demo's folders in FileGate::Game(), before any of its files is read.
    void ServeDemoFolders();
    void OpenWindow();
    [[nodiscard]] bool StartGraphics();
    void ShowLoadingScreen();
    void AddResourcePaths();
    void LoadDemoCharacter();
    void StartPhysics();
    // Ends the loop (logged) once the scripts filled their heap: what they hold stays.
    void EndIfScriptHeapFilled();

    IFrameClock& m_Clock;
    FramePacer m_Pacer;
    bool m_Running = false;
    bool m_EngineStarted = false;

    TestScriptInfoQueue m_Infos;
    TestInputFlags m_Flags;
    TestPhysicsSwitch m_Physics;
    // In the order of making; gone in reverse.
    std::vector<std::unique_ptr<ResourcePlugin>> m_ResourcePlugins;
    std::unique_ptr<ResourceManager> m_Resources;
    std::unique_ptr<VeltaneObjectEngine> m_Objects;
    std::unique_ptr<GraphicsRoot> m_Root;
    std::unique_ptr<CollisionTriggerListener> m_Listener;
    std::unique_ptr<RootTestGraphics> m_Graphics;
    std::unique_ptr<TestScriptHost> m_Scripts;
    std::optional<v8::HandleScope> m_RunScope;
    std::unique_ptr<TestCEF> m_View;
    std::shared_ptr<TestBrowser> m_Browser;
    std::unique_ptr<TestInput> m_Input;
    std::unique_ptr<TestWindow> m_Window;
    uint32_t m_RenderWindow = 0;
    std::unique_ptr<GameOverlay> m_Loading;
    std::unique_ptr<TestScene> m_Scene;
    std::unique_ptr<PhysicsThreadWorker> m_PhysicsWorker;
    std::unique_ptr<VeltaneThreadManager> m_Threads;
    uint32_t m_PhysicsThread = 0;
};

} // namespace ns_zarn::testplayer
