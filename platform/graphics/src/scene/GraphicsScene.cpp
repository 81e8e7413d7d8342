// The shared scene context of the scene objects.
#include "GraphicsScene.h"

#include "CameraObject.h"
#include "SceneMaterials.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "GameScene.h"
#endif

#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

// The marker meshes are built through the same scene manager. The scene materials are created
// here, before any object can ask for them, and the ambient light is set to a dim grey.
GraphicsScene::GraphicsScene(Ogre::SceneManager* manager) : m_Manager(manager), m_Markers(manager)
{
#ifdef VELTANE_RUNTIME_BUILD
    m_Game.reset(new GameScene());
#endif
    SceneMaterials::Create();
    m_Manager->setAmbientLight(Ogre::ColourValue(0.35f, 0.35f, 0.35f));
}

GraphicsScene::~GraphicsScene() = default;

std::string GraphicsScene::MakeName(uint32_t id, const char* part)
{
    // For example, id 3 and part "waypointlines" give "zarn/object/3/waypointlines".
    return "zarn/object/" + std::to_string(id) + "/" + part;
}

void GraphicsScene::SetShownCamera(CameraObject* camera)
{
    // Passing the camera already shown does nothing. Passing null hides the current view and
    // leaves none shown.
    if (m_ShownCamera == camera)
        return;
    CameraObject* before = m_ShownCamera;
    // The new camera is stored before the old one is told to hide, and this call does not tell the
    // new camera to show its view.
    m_ShownCamera = camera;
    if (before != nullptr)
        before->ShowCameraView(false);
}

} // namespace ns_zarn
