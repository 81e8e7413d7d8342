// GraphicsScene: what the scene objects share.
#pragma once

#include "MarkerMeshes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre {
class SceneManager;
}

namespace ns_zarn {

class CameraObject;
#ifdef VELTANE_RUNTIME_BUILD
class GameScene;
#endif

// What scene objects share: OGRE's scene manager, the marker meshes, names for
// OGRE objects, and the one camera object whose view is shown.
class GraphicsScene {
public:
    explicit GraphicsScene(Ogre::SceneManager* manager);
    ~GraphicsScene();
    GraphicsScene(const GraphicsScene&) = delete;
    GraphicsScene& operator=(const GraphicsScene&) = delete;

    Ogre::SceneManager* GetManager() const { return m_Manager; }
    MarkerMeshes& GetMarkers() { return m_Markers; }
    // A name no other OGRE object of the scene has, e.g. "zarn/object/12/light".
    static std::string MakeName(uint32_t id, const char* part);

    // At most one camera object shows its view; showing one hides the one before.
    void SetShownCamera(CameraObject* camera);
    CameraObject* GetShownCamera() const { return m_ShownCamera; }

#ifdef VELTANE_RUNTIME_BUILD
    // What the game's objects share (runtime build).
    GameScene& GetGame() const
    {
        return *m_Game;
    }
#endif

private:
    Ogre::SceneManager* m_Manager;
    MarkerMeshes m_Markers;
    CameraObject* m_ShownCamera = nullptr;
#ifdef VELTANE_RUNTIME_BUILD
    std::unique_ptr<GameScene> m_Game;
#endif
};

} // namespace ns_zarn
