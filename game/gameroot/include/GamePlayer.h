// The game player: builds the engine around a game's data root, opens the
// window, runs the paced frame loop and shuts the engine down in order.
#pragma once

#include "CanvasSize.h"
#include "gameshared/FramePacer.h"
#include "FrameRateReport.h"
#include "PlayerArguments.h"
#include "PlayerState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <v8.h>

namespace ns_zarn {

class GameScriptHost;
class GameViewOgre;
class GameWindow;
class GraphicsRoot;
class PlayerDeviceEventManager;
class ResourceManager;
class ResourcePlugin;
class VeltaneAudioPlayer;
class VeltaneGameLogic;
class VeltaneGameMessageCenter;
class VeltaneGameUI;
class VeltaneObjectEngine;
class VeltanePlayerDevice;
class VeltanePlayerDeviceManager;
class VeltaneThreadManager;
class VeltaneTimerManager;

// Needs a QApplication and the script host factory on the calling thread, which
// runs everything: set-up, the loop and shut-down. The engine's objects live as
// long as the player; it deletes them in the reverse order of their making.
class GamePlayer {
public:
    GamePlayer(const PlayerArguments& arguments, IFrameClock& clock);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Set-up, the frame loop while the window is open and the game runs, shut-down.
    // False when the game could not be started (its graphics did not start; the reason
    // is logged).
    bool Run();

    // The steps, for a host that drives them itself. Startup is false when the game
    // cannot be shown; the host then shuts down without running a frame.
    [[nodiscard]] bool Startup();
    // One frame; false when the loop is to end.
    bool RunFrame();
    void Shutdown();

    const PlayerState& State() const { return m_State; }
    const CanvasSize& Canvas() const { return m_Canvas; }
    VeltaneGameLogic* Logic() const { return m_Logic.get(); }
    GameWindow* Window() const { return m_Window.get(); }

private:
    // Serves the game's folders in FileGate::Game(), before any of its files is read.
    void ServeGameFolders();
    void BuildEngine();
    void CreatePlayerObjects();
    void OpenWindow();
    [[nodiscard]] bool StartGraphics();
    void StartGame();
    // The logic's window mode and client size (message 158 changes them) on the
    // window, when they differ from what it shows.
    void ApplyWindowMode();
    // True (logged) once the game's scripts filled their heap: what they hold stays
    // and no script runs any more, so the game ends as when its window closes.
    bool ScriptHeapFilled() const;

    PlayerArguments m_Arguments;
    FramePacer m_Pacer;
    FrameRateReport m_FrameRate;
    PlayerState m_State;
    CanvasSize m_Canvas;
    int32_t m_ScreenWidth = 0;
    int32_t m_ScreenHeight = 0;
    bool m_FullScreen = false; // what the window shows

    // In the order of making; deleted in reverse.
    std::unique_ptr<GraphicsRoot> m_GraphicsRoot;
    std::unique_ptr<VeltaneThreadManager> m_ThreadManager;
    std::vector<std::unique_ptr<ResourcePlugin>> m_ResourcePlugins;
    std::unique_ptr<ResourceManager> m_ResourceManager;
    std::unique_ptr<VeltaneObjectEngine> m_ObjectEngine;
    std::unique_ptr<VeltaneAudioPlayer> m_AudioPlayer;
    std::unique_ptr<VeltaneTimerManager> m_TimerManager;
    std::unique_ptr<GameScriptHost> m_Scripts;
    std::optional<v8::HandleScope> m_RunScope;
    std::unique_ptr<VeltanePlayerDeviceManager> m_DeviceManager;
    VeltanePlayerDevice* m_Mouse = nullptr;    // kept by the device manager
    VeltanePlayerDevice* m_Keyboard = nullptr; // kept by the device manager
    std::unique_ptr<VeltaneGameUI> m_GameUI;
    std::unique_ptr<VeltaneGameMessageCenter> m_MessageCenter;
    std::unique_ptr<GameViewOgre> m_View;
    std::unique_ptr<VeltaneGameLogic> m_Logic;
    std::unique_ptr<PlayerDeviceEventManager> m_Router;
    std::unique_ptr<GameWindow> m_Window;
};

} // namespace ns_zarn
