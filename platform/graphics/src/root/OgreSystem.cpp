// Starting and stopping OGRE with the OpenGL render system and a hidden window.
#include "OgreSystem.h"

#include "GatedArchive.h"
#include "GlLibraryPin.h"
#include "GraphicsLog.h"
#include "OgreLogBridge.h"
#include "XDisplayHold.h"

#include <exception>
#include <string>

#include <OGRE/OgreArchiveManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreWorkQueue.h>
#ifdef VELTANE_RUNTIME_BUILD
#include <OGRE/Overlay/OgreOverlaySystem.h>
#endif

namespace ns_zarn {

namespace {
const char* const PLUGINS[] = {"RenderSystem_GL", "Plugin_ParticleFX", "Codec_STBI"};
// OGRE's background work (a terrain's derived data) needs no thread per core: each of
// its threads takes a stack and a heap arena of address space, which a program under
// an address-space limit may not have room for.
constexpr size_t OGRE_WORKER_THREADS = 2;
} // namespace

OgreSystem::OgreSystem() = default;

OgreSystem::~OgreSystem()
{
    Stop();
}

bool OgreSystem::Start(const std::string& name)
{
    if (IsStarted()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE is started already");
        return false;
    }
    if (!HoldXDisplay()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE cannot start: there is no X display");
        return false;
    }
    // The log comes first so that OGRE writes nothing to the console.
    m_LogManager.reset(new Ogre::LogManager());
    m_LogBridge.reset(new OgreLogBridge());
    m_LogManager->createLog(name + ".ogre.log", true, false, true)->addListener(m_LogBridge.get());
    // What failed is stopped only once the exception is gone: it may come from a plug-in
    // (the render system's, when it cannot reach the X display) that stopping unloads,
    // and its destructor with it.
    std::string failure;
    bool failed = true;
    try {
        m_Root.reset(new Ogre::Root("", "", ""));
        m_Folders.reset(new GatedArchiveFactory());
        Ogre::ArchiveManager::getSingleton().addArchiveFactory(m_Folders.get());
#ifdef VELTANE_RUNTIME_BUILD
        m_Overlays.reset(new Ogre::OverlaySystem());
#endif
        if (!LoadPlugins()) {
            Stop();
            return false;
        }
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(m_Root->getWorkQueue()))
            queue->setWorkerThreadCount(OGRE_WORKER_THREADS);
        m_Root->initialise(false);
        Ogre::NameValuePairList parameters;
        parameters["hidden"] = "true";
        m_HiddenWindow = m_Root->createRenderWindow(name, 1, 1, false, &parameters);
        m_HiddenWindow->setAutoUpdated(false);
        PinGlLibraries();
        m_Scene = m_Root->createSceneManager();
#ifdef VELTANE_RUNTIME_BUILD
        m_Scene->addRenderQueueListener(m_Overlays.get());
#endif
        failed = false;
    } catch (const Ogre::Exception& error) {
        failure = error.getFullDescription();
    } catch (const std::exception& error) {
        // The system refused OGRE a thread or memory (an address-space limit).
        failure = error.what();
    }
    if (!failed)
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE cannot start: %s", failure.c_str());
    Stop();
    return false;
}

bool OgreSystem::LoadPlugins()
{
    for (const char* plugin : PLUGINS)
        m_Root->loadPlugin(std::string(VELTANE_OGRE_PLUGIN_DIR) + "/" + plugin);
    const Ogre::RenderSystemList& systems = m_Root->getAvailableRenderers();
    if (systems.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "OGRE has no render system");
        return false;
    }
    m_Root->setRenderSystem(systems.front());
    return true;
}

void OgreSystem::Stop()
{
    if (m_Root) {
        if (m_Scene != nullptr)
            m_Root->destroySceneManager(m_Scene);
        m_Scene = nullptr;
        m_HiddenWindow = nullptr; // the root destroys its windows
#ifdef VELTANE_RUNTIME_BUILD
        m_Overlays.reset();
#endif
        m_Root.reset();
    }
    m_Folders.reset();
    // The log goes last: the root writes to it while it shuts down.
    if (m_LogManager) {
        m_LogManager->getDefaultLog()->removeListener(m_LogBridge.get());
        m_LogManager.reset();
    }
    m_LogBridge.reset();
}

bool OgreSystem::AddResourceLocation(const std::string& path, const std::string& group)
{
    if (!IsStarted())
        return false;
    try {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(path, GatedArchiveFactory::TYPE,
                                                                       group.empty() ? Ogre::RGN_DEFAULT : group);
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource folder %s refused: %s", path.c_str(),
                          error.getDescription().c_str());
        return false;
    }
    return true;
}

void OgreSystem::InitialiseResourceGroups()
{
    if (!IsStarted())
        return;
    try {
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource groups not initialised: %s", error.getDescription().c_str());
    }
}

} // namespace ns_zarn
