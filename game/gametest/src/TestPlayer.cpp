// The test player's start-up, frame loop and shut-down.
#include "TestPlayer.h"

#include "CollisionTriggerListener.h"
#include "FileGate.h"
#include "gameshared/GameOverlay.h"
#include "gameshared/PageWorkWatch.h"
#include "GraphicsRoot.h"
#include "HostResourcePlugins.h"
#include "PhysicsThreadWorker.h"
#include "ProcessPaths.h"
#include "ResourceManager.h"
#include "RootTestGraphics.h"
#include "ShaderManager.h"
#include "StartPageServing.h"
#include "TestCEF.h"
#include "TestInput.h"
#include "TestPlayerLog.h"
#include "TestScene.h"
#include "TestScriptHost.h"
#include "TestWebBrowser.h"
#include "TestWindow.h"
#include "VeltaneJsInterface.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneThreadManager.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreResourceGroupManager.h>

#include <QCoreApplication>

#include <cstdio>

namespace ns_zarn::testplayer {

namespace {

// Where the render window's frames may show.
constexpr uint32_t RENDER_WINDOW_MASK = 0xFFFFFFB1;
constexpr int RENDER_SYSTEM = 2;
const char* const LOADING_GROUP = "LoadFirst";
const char* const LOADING_FOLDER = "./logo";
const char* const LOADING_PICTURE = "Loading_Screen.jpg";
const char* const RESOURCE_PATHS[] = {
    "./mesh",
    "./texture/png",
    "./texture/tga",
    "./skeleton",
    "./Model/SdkTrays",
    "./Model/GLSL",
    "./Model/skybox_battle",
    "./Model",
    "./Demo/mesh",
    "./Demo/texture",
    "./Demo/models",
    "./Demo/materials",
    "./Demo/materials/programs",
    "./Demo/materials/scripts",
    "./Demo/materials/textures",
    "./Demo/materials/programs/Cg",
    "./Demo/materials/programs/GLSL",
    "./Demo/materials/programs/GLSL150",
    "./Demo/materials/programs/GLSL400",
    "./Demo/materials/programs/GLSLES",
    "./Demo/materials/programs/HLSL",
    "./Demo/SkyBox",
};
const char* const HERO_GROUPS[] = {"Hero_model_0", "Hero_model_1", "Hero_model_2", "Hero_model_3", "Hero_model_4"};

void Log(const char* text)
{
    VELTANE_LOG_INFO(TEST_PLAYER_LOGGER, "%s", text);
}

} // namespace

TestPlayer::TestPlayer(IFrameClock& clock) : m_Clock(clock), m_Pacer(clock) {}

TestPlayer::~TestPlayer()
{
    // What holds OGRE's objects goes before the graphics root; the command
    // manager goes with the input.
    m_Input.reset();
    m_Loading.reset();
    m_Browser.reset();
    m_View.reset();
    m_Window.reset();
    m_Scene.reset();
    // The thread manager is released before the worker it was given as a raw pointer in
    // StartPhysics.
    m_Threads.reset();
    m_PhysicsWorker.reset();
    m_Root.reset();
}

// Shutdown also runs after a failed start-up, so it must cope with any partly built state; a
// failed start gives exit code 1. Frames run until m_Running is false, for example after
// EndIfScriptHeapFilled.
int TestPlayer::Run()
{
    if (!Startup()) {
        Shutdown();
        return 1;
    }
    while (m_Running)
        RunFrame();
    Shutdown();
    return 0;
}

std::vector<std::string> TestPlayer::DemoFolders()
{
    // With no executable folder, nothing is served from it. Otherwise the folder and
    // DEMO_PAGE_FOLDER below it are served; for example "/opt/demo" gives "/opt/demo" and
    // "/opt/demo/" followed by DEMO_PAGE_FOLDER.
    const std::string programFolder = ExecutableFolder();
    if (programFolder.empty())
        return {};
    return {programFolder, programFolder + "/" + DEMO_PAGE_FOLDER};
}

void TestPlayer::ServeDemoFolders()
{
    for (const std::string& folder : DemoFolders())
        FileGate::Game().Serve(folder);
    // The first page is served alone, and only as a file of the working folder's own.
    ServeStartPage(FileGate::Game(), TestCEF::StartPagePath());
}

bool TestPlayer::Startup()
{
    ServeDemoFolders();
    // The resource manager is created before the first early return, so Shutdown can always
    // uninitialise it.
    m_Resources = std::make_unique<ResourceManager>();
    m_Objects = std::make_unique<VeltaneObjectEngine>();
    m_Root = std::make_unique<GraphicsRoot>();
    m_Graphics = std::make_unique<RootTestGraphics>(*m_Root);
    m_Listener = std::make_unique<CollisionTriggerListener>(*m_Graphics, m_Infos);
    m_Graphics->SetTriggerListener(m_Listener.get());

    m_ResourcePlugins = LoadHostResourcePlugins(*m_Resources);
    m_Resources->Initilize(RESOURCE_ROOT);
    // The root document's resource id seeds the object engine, and the number of matches is
    // printed on stdout and flushed at once. With no match start-up fails; with several, the first
    // is used.
    const std::vector<uint32_t> documents = m_Resources->GetResourceByName(ROOT_DOCUMENT);
    std::printf("%zu\n", documents.size());
    std::fflush(stdout);
    if (documents.empty()) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No resource \"%s\" below \"%s\": the demo does not start", ROOT_DOCUMENT,
                          RESOURCE_ROOT);
        return false;
    }
    m_Objects->Initialize(documents.front());
    // Set only after Initialize ran, so Shutdown uninitialises the engine only in that case.
    m_EngineStarted = true;

    m_Scripts = std::make_unique<TestScriptHost>();
    TestScriptContext context;
    context.infos = &m_Infos;
    context.programFolder = ExecutableFolder();
    // The run scope on the script isolate exists only when the script host started.
    if (m_Scripts->Start(context))
        m_RunScope.emplace(m_Scripts->Host()->GetIsolate());

    // A page that holds the frame loop for good, or takes its memory, ends the program.
    WatchPageWork(TEST_PLAYER_LOGGER);
    m_View = std::make_unique<TestCEF>(m_Flags, m_Infos);
    // A browser is created only when CEF started, but the browser reference is still taken and
    // handed to the scripts either way.
    if (m_View->StartCef())
        m_View->CreateBrowser();
    m_Browser = m_View->GetBrowserReference();
    m_Scripts->SetPage(m_Browser.get());
    m_Input = std::make_unique<TestInput>(m_Flags);

    // The window is opened before the graphics start because the render window is created on the
    // window's handle.
    OpenWindow();
    if (!StartGraphics()) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "The demo cannot be shown: its graphics did not start");
        return false;
    }
    // The loading picture is shown before the resource paths and the character load, and it is
    // cleared at the end of start-up.
    ShowLoadingScreen();
    m_View->CreateOverlay(WIDTH, HEIGHT);
    AddResourcePaths();
    m_Input->Init(m_Graphics.get(), m_View.get(), WIDTH, HEIGHT);
    m_Root->AddFrameListener(m_Input.get());
    LoadDemoCharacter();

    // The scene needs the graphics, resource manager and object engine built above. m_Physics is
    // passed before the physics thread exists, so a switch made by the start-up script is only
    // recorded until StartPhysics attaches.
    m_Scene = std::make_unique<TestScene>(*m_Graphics, *m_Resources, *m_Objects, m_Physics);
    m_Scripts->SetScene(m_Scene.get());
    m_Scripts->RunScriptResource(TEST_STARTUP_SCRIPT);
    // A start-up script that fills the script heap clears m_Running; start-up still returns true
    // and Run goes straight to shut-down.
    EndIfScriptHeapFilled();
    m_Pacer.Start();
    StartPhysics();
    m_Loading->ClearOverlay();
    Log("The demo runs");
    return true;
}

void TestPlayer::OpenWindow()
{
    // The window gets m_Running by reference.
    m_Window = std::make_unique<TestWindow>(m_Running, WIDTH, HEIGHT);
    m_Window->show();
    m_Window->repaint();
    // A script that does not return keeps the frame loop from the window's events:
    // the host has them handled from inside the script, and a close stops it.
    if (VeltaneJsInterface* host = m_Scripts->Host())
        host->SetStopCheck([this] {
            // Window events, with timers excluded, are handled while a PageWork is alive. The
            // check answers true once the player has stopped running.
            const PageWork work;
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
            return !m_Running;
        });
}

bool TestPlayer::StartGraphics()
{
    // The window handle is read before the root starts. A failed Init ends start-up before any
    // render window is created.
    const std::string handle = m_Window->HandleText().toStdString();
    if (!m_Root->Init("anb", RENDER_SYSTEM, WIDTH, HEIGHT, false, false))
        return false;
    // The default shader writer is loaded only when a shader manager exists after Init.
    if (ShaderManager* shaders = ShaderManager::GetSingletonPtr())
        shaders->LoadDefaultShaderWriter();
    m_RenderWindow = m_Root->CreateRenderWindow(handle, RENDER_WINDOW_MASK);
    m_Window->ShowFrames(m_Root.get(), m_RenderWindow);
    return true;
}

void TestPlayer::ShowLoadingScreen()
{
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    // A failure to add or initialise the loading group is only logged, and the overlay is still
    // made with the picture.
    try {
        if (groups != nullptr && m_Root->AddResourcePath(LOADING_FOLDER, LOADING_GROUP))
            groups->initialiseResourceGroup(LOADING_GROUP);
    } catch (const Ogre::Exception& failure) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No loading screen: %s", failure.getDescription().c_str());
    }
    m_Loading = std::make_unique<GameOverlay>();
    m_Loading->AddOverlay(LOADING_PICTURE, 0, 0, WIDTH, HEIGHT);
    // Rendering is started once and the window repainted, as RunFrame does each frame, so the
    // picture can show during the loads that follow.
    m_Root->StartRendering(false);
    m_Window->repaint();
}

void TestPlayer::AddResourcePaths()
{
    // All paths are added before the single InitialiseResource call.
    for (const char* path : RESOURCE_PATHS)
        m_Root->AddResourcePath(path);
    m_Root->InitialiseResource();
}

void TestPlayer::LoadDemoCharacter()
{
    m_Root->LoadResource(TestScene::DEMO_CHARACTER);
    // Each hero group is loaded by its first match, and a name with no group is skipped without a
    // log line.
    for (const char* name : HERO_GROUPS) {
        const std::vector<uint32_t> groups = m_Resources->GetGroupByName(name);
        if (!groups.empty())
            m_Resources->LoadResourceByGroup(groups.front(), true, false, TestScene::LOAD_PRIORITY);
    }
}

void TestPlayer::StartPhysics()
{
    // The worker is made before the manager that runs it. Attach comes before Run, so a switch-off
    // recorded during start-up reaches the manager before the thread is run.
    m_PhysicsWorker = std::make_unique<PhysicsThreadWorker>(m_Root.get());
    m_Threads = std::make_unique<VeltaneThreadManager>();
    m_PhysicsThread = m_Threads->RegisterWorkerThread(m_PhysicsWorker.get(), "Physics worker", false);
    m_Physics.Attach(m_Threads.get(), m_PhysicsThread);
    m_Threads->Run(m_PhysicsThread);
}

void TestPlayer::RunFrame()
{
    // The page's work and the window's own events (input, the close request).
    TestDoMessageLoopWork();
    m_Root->StartRendering(false);
    m_Window->repaint();
    // The scripts' update runs after the frame is drawn, and its heap check can end the loop
    // before pacing.
    m_Scripts->RunUpdate();
    EndIfScriptHeapFilled();
    m_Pacer.Pace();
}

void TestPlayer::EndIfScriptHeapFilled()
{
    // Checking m_Running first means the message is logged at most once.
    if (!m_Running || !m_Scripts->HeapBoundReached())
        return;
    Log("The demo ends: its scripts filled the script heap");
    m_Running = false;
}

void TestPlayer::Shutdown()
{
    if (m_Threads) {
        Log("Shut-down: the physics thread stops");
        // Detaching first turns any later SetPhysics call into a record that touches no thread.
        m_Physics.Attach(nullptr, 0);
        // A paused thread sees the stop only once it runs again.
        m_Threads->Stop(m_PhysicsThread);
        m_Threads->Resume(m_PhysicsThread);
        m_Threads->WaitExit(m_PhysicsThread);
    }
    if (m_Browser) {
        Log("Shut-down: the page");
        m_Browser->CloseBrowser(false);
    }
    if (m_Scripts) {
        Log("Shut-down: the script host");
        // The check looks at this player, which goes before the host.
        if (VeltaneJsInterface* host = m_Scripts->Host())
            host->SetStopCheck({});
        m_Scripts->Close();
    }
    // The run scope goes only after the script host has closed.
    m_RunScope.reset();
    if (m_EngineStarted) {
        Log("Shut-down: the object engine");
        m_Objects->Uninitialize();
    }
    Log("Shut-down: the resource manager");
    // The resource manager is released last, and always, because start-up creates it before any
    // failure can occur.
    m_Resources->Uninitilize(true);
    Log("Shut-down: done");
}

} // namespace ns_zarn::testplayer
