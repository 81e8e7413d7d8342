// OgreSystem: OGRE itself, its root, render system, plug-ins and hidden window.
#pragma once

#include <memory>
#include <string>

namespace Ogre {
class LogManager;
#ifdef VELTANE_RUNTIME_BUILD
class OverlaySystem;
#endif
class RenderWindow;
class Root;
class SceneManager;
} // namespace Ogre

namespace ns_zarn {

class GatedArchiveFactory;
class OgreLogBridge;

// OGRE itself: its log, the root with the OpenGL render system, ParticleFX and the
// image codec, the hidden window that owns the GL context, and the one scene. The
// runtime build also runs OGRE's overlay system over the scene.
class OgreSystem {
public:
    OgreSystem();
    ~OgreSystem();
    OgreSystem(const OgreSystem&) = delete;
    OgreSystem& operator=(const OgreSystem&) = delete;

    // False (logged) when OGRE cannot start; everything made so far is gone then.
    bool Start(const std::string& name);
    void Stop();
    bool IsStarted() const { return m_Scene != nullptr; }

    Ogre::Root* GetRoot() const { return m_Root.get(); }
    Ogre::SceneManager* GetSceneManager() const { return m_Scene; }

    // Adds a folder OGRE finds resources in by name. Its files are read only as the
    // game's file gate allows (GatedArchive.h), within the bounds of their kinds.
    // In the default group when group is empty.
    bool AddResourceLocation(const std::string& path, const std::string& group);
    void InitialiseResourceGroups();

private:
    bool LoadPlugins();

    std::unique_ptr<Ogre::LogManager> m_LogManager;
    std::unique_ptr<OgreLogBridge> m_LogBridge;
    // Outlives the root, whose archive manager destroys the folders through it.
    std::unique_ptr<GatedArchiveFactory> m_Folders;
    std::unique_ptr<Ogre::Root> m_Root;
#ifdef VELTANE_RUNTIME_BUILD
    // Goes before the root (the other order crashes).
    std::unique_ptr<Ogre::OverlaySystem> m_Overlays;
#endif
    Ogre::RenderWindow* m_HiddenWindow = nullptr;
    Ogre::SceneManager* m_Scene = nullptr;
};

} // namespace ns_zarn
