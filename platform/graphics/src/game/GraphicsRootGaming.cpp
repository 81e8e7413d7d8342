// The graphics root's gaming surface: gaming cameras, walls with bodies, materials by
// resource, the main view's moves and turns, and the sky box's turning.
#include "GraphicsRoot.h"

#include "ViewCamera.h"
#include "GameScene.h"
#include "GamingCamera.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "MaterialManager.h"
#include "ObjectRegistry.h"
#include "OgreSystem.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "ThdGamingCamera.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace ns_zarn {

namespace {
// How far the game camera turns for a pixel of the pointer's move.
constexpr float RADIANS_PER_PIXEL = 0.005f;
// Walls stand in this collision group.
constexpr int PHYSICS_WALL_GROUP = 4;

// A new camera looks where the main window looks now.
void TakeMainView(GameCamera& camera, RenderWindow* main)
{
    if (main == nullptr)
        return;
    ViewCamera& view = main->GetCamera();
    camera.SetPosition(view.GetPosition());
    const Ogre::Quaternion orientation = view.GetOgreCamera()->getDerivedOrientation();
    camera.SetOrientation(Quaternion(orientation.w, orientation.x, orientation.y, orientation.z));
}
} // namespace

GamingCamera* GraphicsRoot::CreateGamingCamera()
{
    const uint32_t id = AddMade("Adding a gaming camera", [&](uint32_t newId) {
        return std::make_unique<GamingCamera>(*m_Scene, newId, VISIABLE_MASK_ALL);
    });
    auto* camera = HasScene() ? m_Objects->FindAs<GamingCamera>(id) : nullptr;
    if (camera != nullptr)
        TakeMainView(*camera, m_Windows->GetMain());
    return camera;
}

ThdGamingCamera* GraphicsRoot::CreateThdGamingCamera(GraphicsObject* character)
{
    if (character == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A third-person camera needs a character to follow");
        return nullptr;
    }
    const uint32_t id = AddMade("Adding a third-person camera", [&](uint32_t newId) {
        return std::make_unique<ThdGamingCamera>(*m_Scene, newId, VISIABLE_MASK_ALL);
    });
    auto* camera = HasScene() ? m_Objects->FindAs<ThdGamingCamera>(id) : nullptr;
    if (camera == nullptr)
        return nullptr;
    TakeMainView(*camera, m_Windows->GetMain());
    if (character->GetCharacterController() == nullptr)
        MakeAsCharacter(character);
    camera->SetTargetObject(character);
    return camera;
}

BaseGamingCamera* GraphicsRoot::GetCurrentGamingCamera() const
{
    return dynamic_cast<BaseGamingCamera*>(GetCurrentGameCamera());
}

bool GraphicsRoot::MoveCamera(float x, float y, float z, uint32_t renderWindow)
{
    RenderWindow* window = WindowOrMain(renderWindow);
    if (window != nullptr)
        window->GetCamera().Fly(Vector3(x, y, z));
    return window != nullptr;
}

bool GraphicsRoot::TurnGameCamera(float dx, float dy)
{
    GameCamera* camera = GetCurrentGameCamera();
    if (camera == nullptr)
        return false;
    // Pointer right turns the view right; pointer down tilts it down.
    camera->Rotate(-dx * RADIANS_PER_PIXEL, Vector3::UNIT_Y, false);
    camera->Rotate(-dy * RADIANS_PER_PIXEL, Vector3::UNIT_X, true);
    return true;
}

uint32_t GraphicsRoot::AddGamingEntity(uint32_t meshResource, bool, bool, bool, uint32_t mask)
{
    const uint32_t id = AddEntity(meshResource, true, false, mask, true);
    GraphicsObject* wall = GetGraphicsObject(id);
    if (wall != nullptr)
        wall->CreatePhysicsBody(GetDynamicsWorld(), PHYSICS_SHAPE_TRIANGLES, 0.0f, PHYSICS_WALL_GROUP);
    return id;
}

Material* GraphicsRoot::GetMaterial(uint32_t materialResource)
{
    if (!LoadResource(materialResource))
        return nullptr;
    return MaterialManager::GetSingleton().GetMaterial(materialResource);
}

} // namespace ns_zarn
