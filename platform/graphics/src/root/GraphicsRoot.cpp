// The graphics root: start-up and shut-down, resource folders, render windows and frames.
#include "GraphicsRoot.h"

#include "AxisGizmo.h"
#include "Compositor.h"
#include "ViewCamera.h"
#include "FiniteValues.h"
#include "FrameListenerAdapter.h"
#include "GraphicsLog.h"
#include "GraphicsObject.h"
#include "GraphicsScene.h"
#include "HeapReuse.h"
#include "LightMapBakeJob.h"
#include "MaterialManager.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "OgreGuard.h"
#include "OgreResourceLoader.h"
#include "OgreSystem.h"
#include "OgreTextureLoader.h"
#include "PictureStudio.h"
#include "PluginLocator.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "RootExitGuard.h"
#include "SceneLook.h"
#include "GraphicsTerrain.h"
#include "LensFlareSet.h"
#include "SkySystem.h"
#include "TerrainSystem.h"
#include "SelectionBand.h"
#include "SelectionSet.h"
#include "ShaderManager.h"
#include "ViewPainter.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "GameCanvas.h"
#include "GameScene.h"
#include "PhysicsDebugDrawing.h"
#endif

#include <OGRE/OgreRoot.h>

#include <algorithm>
#include <chrono>

namespace ns_zarn {

// The compositor takes the look's effects and the terrain system takes the terrain manager, so
// m_Look and m_TerrainManager must be declared before the members built from them.
GraphicsRoot::GraphicsRoot()
    : m_Look(new SceneLook()),
      m_Compositor(new CompositorManager(MaterialManager::GetSingletonPtr(), &m_Look->GetEffects())),
      m_TerrainManager(new TerrainManager()), m_Terrain(new TerrainSystem(*m_TerrainManager)), m_Sky(new SkySystem()),
      m_Flares(new LensFlareSet()), m_Ogre(new OgreSystem()), m_Windows(new RenderWindowSet()),
      m_Selection(new SelectionSet()), m_Band(new SelectionBand())
{
}

GraphicsRoot::~GraphicsRoot()
{
    // This also runs after an explicit ShutDown; resetting members that are already empty does
    // nothing.
    ShutDown();
    // Drawers kept by their makers outlive the root: they do nothing from now on.
    for (WaypointLinesDrawer* drawer : m_WaypointDrawers)
        drawer->m_Root = nullptr;
}

// A second Init is refused while OGRE runs. The default size is kept at 1 x 1 or more (a width of
// 0 becomes 1), so windows made later never get a zero size. The unnamed parameters are ignored.
bool GraphicsRoot::Init(const std::string& name, int, int width, int height, bool, bool)
{
    if (m_Ogre->IsStarted()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The graphics root is initialised already");
        return false;
    }
    m_DefaultWidth = std::max(width, 1);
    m_DefaultHeight = std::max(height, 1);
    // Every frame the driver and the frame copies make and free blocks of megabytes.
    KeepFreedHeapForReuse();
    // When OGRE does not start, nothing below is built and IsInitialised stays false, so
    // CreateRenderWindow refuses to make windows.
    if (!m_Ogre->Start(name))
        return false;
    // Listeners added before Init have only their adapters; they are hooked to OGRE's root here,
    // once it exists.
    for (const auto& adapter : m_FrameListeners)
        m_Ogre->GetRoot()->addFrameListener(adapter.get());
    // The scene and everything built after it need OGRE's scene manager, which exists only once
    // Start succeeded.
    m_Scene.reset(new GraphicsScene(m_Ogre->GetSceneManager()));
#ifdef VELTANE_RUNTIME_BUILD
    m_Scene->GetGame().SetTerrains(m_TerrainManager.get());
#endif
    m_Objects.reset(new ObjectRegistry());
    m_Loader.reset(new OgreResourceLoader());
    m_Gizmo.reset(new AxisGizmo(*m_Scene, *m_Objects));
    // The gizmo is made anew on each Init, so it takes the axis mode the root kept across
    // shut-downs.
    m_Gizmo->SetMode(m_AxisMode);
    m_Look->Start(m_Ogre->GetSceneManager());
    m_Terrain->Start(m_Ogre->GetSceneManager());
    m_Sky->Start(m_Ogre->GetSceneManager());
    m_Flares->Start(m_Ogre->GetSceneManager());
    // A shader manager made elsewhere is left as it is. Only when none exists does the root make
    // and own one, loading the default plug-in when one is found; an empty path leaves the manager
    // without a plug-in.
    if (ShaderManager::GetSingletonPtr() == nullptr) {
        m_ShaderManager.reset(new ShaderManager());
        const std::string plugin = FindPluginLibrary(ShaderManager::DEFAULT_PLUGIN, ShaderManager::PLUGIN_KIND);
        if (!plugin.empty())
            m_ShaderManager->LoadShaderPlugin(plugin);
    }
    RootExitGuard::Watch(*this);
    return true;
}

void GraphicsRoot::ShutDown()
{
    RootExitGuard::Forget(*this);
    // The adapters stay in m_FrameListeners, so the next Init hooks them up again. They are
    // unhooked only while OGRE's root still exists.
    if (m_Ogre->IsStarted())
        for (const auto& adapter : m_FrameListeners)
            m_Ogre->GetRoot()->removeFrameListener(adapter.get());
    // A bake in progress keeps running on the queue; its callback is dropped.
    m_Bake.reset();
#ifdef VELTANE_RUNTIME_BUILD
    m_Canvas.reset();
    m_PhysicsDebug.reset();
#endif
    // Objects, then windows (textures and cameras), all before OGRE goes.
    m_Selection->Clear();
    m_Band->End();
    m_Gizmo.reset();
    DropWaypointLines();
    m_Objects.reset();
    m_Terrain->Stop();
    m_Sky->Stop();
    m_Flares->Stop();
    m_Studio.reset();
    m_Loader.reset();
    m_Scene.reset();
    m_Windows->Clear();
    m_Look->Stop();
    m_ShaderManager.reset();
    // A negative time makes the first AdvanceObjects after a restart record the time without
    // advancing anything.
    m_LastFrameTime = -1.0;
    m_Ogre->Stop();
}

bool GraphicsRoot::IsInitialised() const
{
    return m_Ogre->IsStarted();
}

bool GraphicsRoot::AddResourcePath(const std::string& path, const std::string& group)
{
    return m_Ogre->AddResourceLocation(path, group);
}

void GraphicsRoot::InitialiseResource()
{
    m_Ogre->InitialiseResourceGroups();
}

// Returns GRAPHICS_NONE_ID before Init, or the fallback GuardOgre gives when making the window
// fails. A new window starts at the default size set in Init; the last parameter is ignored.
uint32_t GraphicsRoot::CreateRenderWindow(const std::string& handleText, uint32_t mask, bool preview, bool)
{
    if (!m_Ogre->IsStarted()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No render window before the graphics root is initialised");
        return GRAPHICS_NONE_ID;
    }
    return GuardOgre("Creating a render window", GRAPHICS_NONE_ID, [&] {
        return m_Windows->Create(handleText, mask, preview, m_Ogre->GetSceneManager(), m_DefaultWidth, m_DefaultHeight)
            ->GetId();
    });
}

// Renders one window without firing OGRE's frame events, which its callers fire around it. It
// returns false for an unknown window, while m_Rendering is off, or when rendering fails. Objects,
// waypoint lines, gizmo and outdoor effects are prepared for this window before Render. The band
// and canvas are painted over the result before the frame goes to the view.
bool GraphicsRoot::RenderWindowFrame(uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window == nullptr || !m_Rendering)
        return false;
    m_Objects->PrepareWindow(*window, m_Windows->GetOrdinaryMasks());
    for (WaypointLinesDrawer* drawer : m_WaypointDrawers)
        drawer->PrepareWindow(window->IsPreview());
    // One gizmo serves every window, so it is moved to each window's camera just before that
    // window renders.
    m_Gizmo->Follow(ToOgre(window->GetCamera().GetPosition()));
    PrepareOutdoor(*window);
    if (!GuardOgre("Rendering a frame", false, [window] {
            window->Render();
            return true;
        }))
        return false;
    // The band is painted onto the rendered frame, and only in the window it is active in.
    if (m_Band->IsActiveIn(renderWindow))
        m_Band->Paint(window->GetFrameForDrawing());
#ifdef VELTANE_RUNTIME_BUILD
    if (m_Canvas && window == m_Windows->GetMain())
        m_Canvas->PaintOver(window->GetFrameForDrawing());
#endif
    PaintFrameOnView(window->GetHandleText(), window->GetFrame());
    return true;
}

// Steps are measured on a steady clock. The first call after start or shut-down (m_LastFrameTime
// below zero) only records the time, so objects and sky get no step spanning idle time. For
// example, calls at 10.0 s and 10.016 s give a step of 0.016 s on the second call.
void GraphicsRoot::AdvanceObjects()
{
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const bool first = m_LastFrameTime < 0.0;
    const float seconds = first ? 0.0f : static_cast<float>(now - m_LastFrameTime);
    m_LastFrameTime = now;
#ifdef VELTANE_RUNTIME_BUILD
    AdvanceGame(seconds);
#endif
    if (!first) {
        // The ids Update returns are removed only after it has returned, so the registry is not
        // changed while it is being updated.
        for (uint32_t spent : m_Objects->Update(seconds))
            RemoveObject(spent);
        m_Sky->Advance(seconds);
    }
#ifdef VELTANE_RUNTIME_BUILD
    TellGameObjects();
#endif
}

// Refuses an unknown window, and any frame while a picture is being decoded through the host's
// waiter. Otherwise it advances time once and fires all three frame events, even when the window
// fails to render and false is returned.
bool GraphicsRoot::RenderOneFrame(uint32_t renderWindow)
{
    if (m_Windows->Find(renderWindow) == nullptr || PictureWaitUnderWay())
        return false;
    AdvanceObjects();
    Ogre::Root* root = m_Ogre->GetRoot();
    root->_fireFrameStarted();
    const bool rendered = RenderWindowFrame(renderWindow);
    root->_fireFrameRenderingQueued();
    root->_fireFrameEnded();
    return rendered;
}

// Like the single-window form, with one time step and one set of frame events for all windows. A
// window that fails does not stop the others and does not change the result, which is true
// whenever OGRE has started.
bool GraphicsRoot::RenderOneFrame()
{
    if (!m_Ogre->IsStarted() || PictureWaitUnderWay())
        return false;
    AdvanceObjects();
    Ogre::Root* root = m_Ogre->GetRoot();
    root->_fireFrameStarted();
    for (RenderWindow* window : m_Windows->GetAll())
        RenderWindowFrame(window->GetId());
    root->_fireFrameRenderingQueued();
    root->_fireFrameEnded();
    return true;
}

bool GraphicsRoot::StartRendering(bool)
{
    // The flag is ignored: exactly one frame is rendered, and further frames come only from
    // further calls.
    return RenderOneFrame();
}

QImage GraphicsRoot::GetFrameImage(uint32_t renderWindow) const
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    return window != nullptr ? window->GetFrame() : QImage();
}

// The first two values are ignored; the no-window id resizes the main window.
bool GraphicsRoot::Resize(int, int, int width, int height, uint32_t renderWindow)
{
    RenderWindow* window = WindowOrMain(renderWindow);
    return window != nullptr && GuardOgre("Resizing a window", false, [&] {
               window->Resize(width, height);
               return true;
           });
}

bool GraphicsRoot::SetWindowBackground(const Color& colour, uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    // A colour with a non-finite component is refused, and the old background stays.
    if (window == nullptr || !AcceptFinite("The background of window", renderWindow, colour))
        return false;
    window->SetBackground(colour);
    return true;
}

Color GraphicsRoot::GetWindowBackground(uint32_t renderWindow) const
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    // Black is what an unknown window reports.
    return window != nullptr ? window->GetBackground() : Color::BLACK;
}

bool GraphicsRoot::SetOverlayEnable(bool enable, uint32_t renderWindow)
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    if (window == nullptr)
        return false;
    window->SetOverlayEnable(enable);
    return true;
}

bool GraphicsRoot::GetOverlayEnable(uint32_t renderWindow) const
{
    RenderWindow* window = m_Windows->Find(renderWindow);
    return window != nullptr && window->GetOverlayEnable();
}

// This is an index into the set's order, not a window id; an index past the end gives an empty
// text.
std::string GraphicsRoot::GetWindowHandle(uint32_t index) const
{
    const std::vector<RenderWindow*>& windows = m_Windows->GetAll();
    return index < windows.size() ? windows[index]->GetHandleText() : std::string();
}

// A null listener, or one already added, is ignored. The new adapter is hooked to OGRE at once
// when it runs, otherwise by the next Init.
void GraphicsRoot::AddFrameListener(IFrameListener* listener)
{
    if (listener == nullptr)
        return;
    for (const auto& adapter : m_FrameListeners)
        if (adapter->GetListener() == listener)
            return;
    m_FrameListeners.emplace_back(new FrameListenerAdapter(listener));
    if (m_Ogre->IsStarted())
        m_Ogre->GetRoot()->addFrameListener(m_FrameListeners.back().get());
}

// An unknown listener changes nothing. The adapter is unhooked from OGRE before it is destroyed,
// so OGRE's root keeps no pointer to a freed adapter.
void GraphicsRoot::RemoveFrameListener(IFrameListener* listener)
{
    auto found = std::find_if(m_FrameListeners.begin(), m_FrameListeners.end(),
                              [listener](const auto& adapter) { return adapter->GetListener() == listener; });
    if (found == m_FrameListeners.end())
        return;
    if (m_Ogre->IsStarted())
        m_Ogre->GetRoot()->removeFrameListener(found->get());
    m_FrameListeners.erase(found);
}

MaterialManager* GraphicsRoot::GetMaterialManager() const
{
    return MaterialManager::GetSingletonPtr();
}

} // namespace ns_zarn
