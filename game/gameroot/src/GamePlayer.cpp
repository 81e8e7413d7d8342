// The game player's set-up, frame loop and shut-down.
#include "GamePlayer.h"

#include "FileGate.h"
#include "GameInput.h"
#include "GameRootLog.h"
#include "GameScriptHost.h"
#include "GameUIMessageLoop.h"
#include "GameViewOgre.h"
#include "GameWindow.h"
#include "gameshared/PageWorkWatch.h"
#include "GraphicsRoot.h"
#include "HostResourcePlugins.h"
#include "PlayerDataRoot.h"
#include "PlayerDeviceEventManager.h"
#include "ResourceManager.h"
#include "ShaderManager.h"
#include "VeltaneAudioPlayer.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneGameUI.h"
#include "VeltaneJsInterface.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltanePlayerDevice.h"
#include "VeltanePlayerDeviceManager.h"
#include "VeltaneThreadManager.h"
#include "VeltaneTimerManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ns_zarn {

namespace {

// Where the render window's frames may show, and the folders the renderer loads from.
constexpr uint32_t RENDER_WINDOW_MASK = 0xFFFFFFB1;
const char* const RESOURCE_PATHS[] = {"./Model/SdkTrays", "./Model/GLSL", "./Model"};
// The window frame the logic is told of (what a framed window adds to its client area).
constexpr int32_t FRAME_WIDTH = 16;
constexpr int32_t FRAME_HEIGHT = 38;
constexpr uint32_t NO_THREAD = 0xFFFFFFFF;

void Log(const char* text)
{
    VeltaneLogSystem::GetSingleton().LogInfo(GAME_ROOT_LOGGER, "%s", text);
}

QSize ScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

} // namespace

GamePlayer::GamePlayer(const PlayerArguments& arguments, IFrameClock& clock)
    : m_Arguments(arguments), m_Pacer(clock), m_FrameRate(clock)
{
}

GamePlayer::~GamePlayer()
{
    // The engine lives until the process ends: the graphics root (shut down by
    // then) keeps its plug-ins loaded. Only the window, the player objects and the
    // audio player (stopped by then) go with the player.
    (void)m_GraphicsRoot.release();
    (void)m_ThreadManager.release();
    (void)m_ResourceManager.release();
    (void)m_TimerManager.release();
    for (std::unique_ptr<ResourcePlugin>& plugin : m_ResourcePlugins)
        (void)plugin.release();
}

bool GamePlayer::Run()
{
    const bool started = Startup();
    while (started && m_State.running && RunFrame()) {}
    Shutdown();
    return started;
}

bool GamePlayer::Startup()
{
    ServeGameFolders();
    const QSize screen = ScreenSize();
    m_ScreenWidth = screen.width();
    m_ScreenHeight = screen.height();
    m_Canvas = CanvasSizeForScreen(m_ScreenWidth, m_ScreenHeight);
    m_FullScreen = m_Arguments.fullScreen;
    if (m_FullScreen) {
        m_State.clientWidth = m_ScreenWidth;
        m_State.clientHeight = m_ScreenHeight;
    }
    BuildEngine();
    CreatePlayerObjects();
    OpenWindow();
    if (!StartGraphics()) {
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The game cannot be shown: its graphics did not start");
        m_State.running = false;
        return false;
    }
    StartGame();
    return true;
}

void GamePlayer::ServeGameFolders()
{
    // Every reader of the game's files asks the gate, from the first read on.
    for (const std::string& folder : GameReadFolders(m_Arguments.dataRoot))
        FileGate::Game().Serve(folder);
}

void GamePlayer::BuildEngine()
{
    m_GraphicsRoot = std::make_unique<GraphicsRoot>();
    m_State.graphicsRoot = m_GraphicsRoot.get();
    m_ThreadManager = std::make_unique<VeltaneThreadManager>();
    m_ResourceManager = std::make_unique<ResourceManager>();
    m_ObjectEngine = std::make_unique<VeltaneObjectEngine>();
    m_AudioPlayer = std::make_unique<VeltaneAudioPlayer>();
    m_TimerManager = std::make_unique<VeltaneTimerManager>();
    m_AudioPlayer->Initialize(1000, 0.0f);
    m_ResourcePlugins = LoadHostResourcePlugins(*m_ResourceManager);
    // The runtime resource manager roots itself at the program's folder.
    m_ResourceManager->Initilize(std::string());
    m_ObjectEngine->Initialize(m_Arguments.dataRoot);
    m_Scripts = std::make_unique<GameScriptHost>();
    m_Scripts->Start(m_Arguments.dataRoot);
    if (m_Scripts->Host() != nullptr)
        m_RunScope.emplace(m_Scripts->Host()->GetIsolate());
}

void GamePlayer::CreatePlayerObjects()
{
    m_DeviceManager = std::make_unique<VeltanePlayerDeviceManager>();
    m_Mouse = m_DeviceManager->CreateDevice(DEVICE_TYPE_MOUSE);
    m_Keyboard = m_DeviceManager->CreateDevice(DEVICE_TYPE_KEYBOARD);
    m_GameUI = std::make_unique<VeltaneGameUI>();
    m_MessageCenter = std::make_unique<VeltaneGameMessageCenter>();
    m_View = std::make_unique<GameViewOgre>(m_GraphicsRoot.get());
    m_Logic = std::make_unique<VeltaneGameLogic>(m_GraphicsRoot.get());
    m_Router = std::make_unique<PlayerDeviceEventManager>();
}

void GamePlayer::OpenWindow()
{
    m_Window = std::make_unique<GameWindow>(m_State);
    m_Window->move(0, 0);
    if (m_Arguments.fullScreen) {
        m_Window->showFullScreen();
    } else {
        m_Window->resize(m_State.clientWidth, m_State.clientHeight);
        m_Window->showNormal();
    }
    m_State.running = true;
    // Every event of the window reaches the devices first.
    m_DeviceManager->AttachWindow(m_Window->windowHandle());
    m_Window->repaint();
    // A script that does not return keeps the frame loop from the window's events:
    // the host has them handled from inside the script (its close is one of Qt's
    // input events), and a close stops the script. Timers wait for the loop.
    if (VeltaneJsInterface* host = m_Scripts->Host())
        host->SetStopCheck([this] {
            const PageWork work;
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
            return !m_State.running;
        });
    // A page that holds the frame loop for good, or takes its memory, ends the program.
    WatchPageWork(GAME_ROOT_LOGGER);
}

bool GamePlayer::StartGraphics()
{
    if (!m_GraphicsRoot->Init("anb", 1, m_State.clientWidth, m_State.clientHeight, false, false))
        return false;
    if (ShaderManager* shaders = ShaderManager::GetSingletonPtr())
        shaders->LoadDefaultShaderWriter();
    m_State.renderWindow =
        m_GraphicsRoot->CreateRenderWindow(m_Window->HandleText().toStdString(), RENDER_WINDOW_MASK, false, false);
    for (const char* path : RESOURCE_PATHS)
        m_GraphicsRoot->AddResourcePath(path);
    m_GraphicsRoot->InitialiseResource();
    return true;
}

void GamePlayer::StartGame()
{
    m_MessageCenter->Initialize();
    if (m_Mouse != nullptr)
        m_Mouse->SetEventReceiver(m_Router.get());
    if (m_Keyboard != nullptr)
        m_Keyboard->SetEventReceiver(m_Router.get());

    m_View->SetViewRect(VeltaneRect{0, 0, m_Canvas.width, m_Canvas.height});
    m_GraphicsRoot->CreateCanvas(m_Canvas.width, m_Canvas.height);
    m_GameUI->Startup(m_View.get());
    m_Logic->Initialize(m_GameUI.get());
    m_Router->Link(m_Logic.get(), m_GameUI.get(), m_Logic->gameInput.get());
    GameScriptHost::SetGameLogic(m_Logic.get());
    if (m_Logic->gameInput != nullptr) {
        m_Logic->gameInput->init(m_Logic.get(), m_GraphicsRoot.get(), m_Canvas.width, m_Canvas.height);
        m_GraphicsRoot->AddFrameListener(m_Logic->gameInput.get());
    }

    m_Logic->window.fullScreen = m_Arguments.fullScreen;
    m_Logic->window.windowHandle = static_cast<uint64_t>(m_Window->winId());
    m_Logic->window.clientWidth = m_State.clientWidth;
    m_Logic->window.clientHeight = m_State.clientHeight;
    const QSize screen = ScreenSize();
    m_Logic->window.screenWidth = screen.width();
    m_Logic->window.screenHeight = screen.height();
    m_Logic->window.frameWidth = FRAME_WIDTH;
    m_Logic->window.frameHeight = FRAME_HEIGHT;
    m_Logic->running = true;

    m_Scripts->RunStartupScripts();
    if (ScriptHeapFilled())
        m_State.running = false;

    m_Pacer.Start();
    if (m_Logic->physicsThreadId != NO_THREAD)
        m_ThreadManager->Run(m_Logic->physicsThreadId);
    m_State.splash = false;
    Log("The game runs");
}

bool GamePlayer::RunFrame()
{
    m_TimerManager->UpdateTimer();
    // The pages' work and the window's own events (input, close requests).
    GameUIDoMessageLoopWork();
    m_GraphicsRoot->RenderOneFrame();
    m_Window->repaint();
    m_MessageCenter->ProcessMsg(0);
    ApplyWindowMode();
    m_FrameRate.Step(*m_Logic);
    m_Scripts->RunUpdate();
    m_Pacer.Pace();
    m_State.running = m_Logic->running && m_State.running && !ScriptHeapFilled();
    return m_State.running;
}

bool GamePlayer::ScriptHeapFilled() const
{
    if (!m_Scripts->HeapBoundReached())
        return false;
    Log("The game ends: its scripts filled the script heap");
    return true;
}

void GamePlayer::ApplyWindowMode()
{
    const bool fullScreen = m_Logic->window.fullScreen;
    const int32_t width = m_Logic->window.clientWidth;
    const int32_t height = m_Logic->window.clientHeight;
    if (width <= 0 || height <= 0)
        return;
    if (fullScreen == m_FullScreen && (fullScreen || (width == m_State.clientWidth && height == m_State.clientHeight)))
        return;
    m_FullScreen = fullScreen;
    if (fullScreen) {
        m_Window->showFullScreen();
        m_State.clientWidth = m_ScreenWidth;
        m_State.clientHeight = m_ScreenHeight;
        return;
    }
    // Centred by the client size, as the game asks for it.
    m_State.clientWidth = width;
    m_State.clientHeight = height;
    m_Window->showNormal();
    m_Window->resize(width, height);
    m_Window->move((m_ScreenWidth - width) / 2, (m_ScreenHeight - height) / 2);
}

void GamePlayer::Shutdown()
{
    Log("Shut-down: the physics thread stops");
    if (m_Logic->physicsThreadId != NO_THREAD)
        m_ThreadManager->Stop(m_Logic->physicsThreadId);
    Log("Shut-down: the game logic");
    GameScriptHost::SetGameLogic(nullptr);
    m_Router->Link(nullptr, nullptr, nullptr);
    if (m_Logic->gameInput != nullptr)
        m_GraphicsRoot->RemoveFrameListener(m_Logic->gameInput.get());
    m_Logic->Uninitialize();
    Log("Shut-down: the game user interface");
    m_GameUI->Shutdown();
    Log("Shut-down: the canvas");
    m_GraphicsRoot->DestroyCanvas();
    Log("Shut-down: the mouse and the keyboard");
    if (m_Mouse != nullptr)
        m_Mouse->Release();
    if (m_Keyboard != nullptr)
        m_Keyboard->Release();
    m_Mouse = nullptr;
    m_Keyboard = nullptr;
    Log("Shut-down: the message center");
    m_MessageCenter->Uninitialize();
    // Music plays on libVLC's threads, which must not outlive the process's exit:
    // the libraries they call into are torn down by then.
    Log("Shut-down: the audio player");
    m_AudioPlayer->Uninitialize();
    Log("Shut-down: the script host");
    // The check looks at this player, which goes before the host.
    if (VeltaneJsInterface* host = m_Scripts->Host())
        host->SetStopCheck({});
    m_RunScope.reset();
    m_Scripts->Close();
    Log("Shut-down: the object engine");
    m_ObjectEngine->Uninitialize();
    // The renderer goes now, while the application and the GL driver are still
    // there, not from an exit handler after them.
    Log("Shut-down: the graphics root");
    m_GraphicsRoot->ShutDown();
    Log("Shut-down: done");
}

} // namespace ns_zarn
