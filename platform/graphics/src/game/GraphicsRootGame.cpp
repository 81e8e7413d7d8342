// The graphics root's game surface: canvas, resource groups, game cameras, physics and screen places.
#include "GraphicsRoot.h"

#include "CollisionTrigger.h"
#include "CharacterController.h"
#include "DynamicsWorld.h"
#include "ViewCamera.h"
#include "GameCamera.h"
#include "GameCanvas.h"
#include "GameScene.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "OgreSystem.h"
#include "PhysicsDebugDrawing.h"
#include "QueuedTextBillboard.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "ResourceManager.h"
#include "ScreenProjection.h"
#include "TrackingGameCamera.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

bool GraphicsRoot::CreateCanvas(int width, int height)
{
    // Replaces any canvas already made and always succeeds.
    m_Canvas.reset(new GameCanvas(width, height));
    return true;
}

bool GraphicsRoot::UpdateCanvas(const void* pixels, int width, int height)
{
    // CreateCanvas must come first.
    if (!m_Canvas) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no canvas to update");
        return false;
    }
    return m_Canvas->Update(pixels, width, height);
}

void GraphicsRoot::DestroyCanvas()
{
    m_Canvas.reset();
}

bool GraphicsRoot::LoadResourceGroup(uint32_t group)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // A group counts as known only when the resource manager exists and the group has a non-empty
    // name.
    if (resources == nullptr || resources->GetGroupName(group).empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No resource group %u to load", group);
        return false;
    }
    std::vector<uint32_t> members;
    resources->GetResourcesOfGroup(group, false, members);
    bool loaded = true;
    for (uint32_t member : members)
        loaded = LoadResource(member) && loaded;
    return loaded;
}

uint32_t GraphicsRoot::AddQueuedTextBillboard(const std::string& font, uint32_t mask, uint32_t renderWindow)
{
    return AddMade("Adding a text billboard", [&](uint32_t id) {
        return std::make_unique<QueuedTextBillboard>(*m_Scene, id, mask, OwnerOf(renderWindow), font);
    });
}

uint32_t GraphicsRoot::AddGameCamera(int type)
{
    // Only the tracking and plain types are accepted; any other type returns GRAPHICS_NONE_ID
    // without making an object.
    if (type != GameCamera::GAME_CAMERA_TRACKING && type != GameCamera::GAME_CAMERA_PLAIN) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Game camera type %d is unknown", type);
        return GRAPHICS_NONE_ID;
    }
    return AddMade("Adding a game camera", [&](uint32_t id) -> std::unique_ptr<GraphicsObject> {
        if (type == GameCamera::GAME_CAMERA_TRACKING)
            return std::make_unique<TrackingGameCamera>(*m_Scene, id, VISIABLE_MASK_ALL);
        return std::make_unique<GameCamera>(*m_Scene, id, VISIABLE_MASK_ALL);
    });
}

void GraphicsRoot::UseCamera(GameCamera* camera)
{
    // Without a scene the request is ignored silently.
    if (HasScene())
        m_Scene->GetGame().SetGameCamera(camera);
}

GameCamera* GraphicsRoot::GetCurrentGameCamera() const
{
    return HasScene() ? m_Scene->GetGame().GetGameCamera() : nullptr;
}

bool GraphicsRoot::HasCamera() const
{
    // The camera belongs to the main window, so this is true exactly when a main window exists.
    return m_Windows->GetMain() != nullptr;
}

DynamicsWorld* GraphicsRoot::GetDynamicsWorld() const
{
    return HasScene() ? &m_Scene->GetGame().GetDynamicsWorld() : nullptr;
}

bool GraphicsRoot::StepPhysics(float seconds)
{
    DynamicsWorld* world = GetDynamicsWorld();
    // Fails when there is no scene or physics is disabled; seconds is passed on unchanged.
    if (world == nullptr || !m_PhysicsEnabled)
        return false;
    world->Step(seconds);
    return true;
}

void GraphicsRoot::ActivePhysicsDebugDrawing()
{
    // Made once and only with a scene; further calls do nothing until it is deactivated.
    if (HasScene() && !m_PhysicsDebug) {
        m_PhysicsDebug.reset(new PhysicsDebugDrawing(m_Ogre->GetSceneManager()));
        ShowTriggerShapes(true);
    }
}

void GraphicsRoot::DeactivePhysicsDebugDrawing()
{
    // The drawing goes even without a scene; ShowTriggerShapes then returns early.
    m_PhysicsDebug.reset();
    ShowTriggerShapes(false);
}

void GraphicsRoot::ShowTriggerShapes(bool shown)
{
    if (!HasScene())
        return;
    m_Scene->GetGame().SetTriggerShapesShown(shown);
    // Every object in the registry is checked, and only CollisionTriggers redraw their shape from
    // the flag just set.
    for (const auto& entry : m_Objects->GetAll())
        if (auto* trigger = dynamic_cast<CollisionTrigger*>(entry.second.get()))
            trigger->RefreshShape();
}

bool GraphicsRoot::MakeAsCharacter(GraphicsObject* object)
{
    if (object == nullptr || !HasScene()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No object to make a character of");
        return false;
    }
    // Physics walks a character over the ground from above: one starting beneath it
    // (a start place under a sculpted hill) would stay buried.
    const Vector3 place = object->GetPosition();
    float ground = 0.0f;
    // The object is lifted only when the ground is found and lies above it. Example: ground at 5
    // moves an object at y = 2 to y = 5 and leaves one at y = 7 where it is.
    if (m_Scene->GetGame().GroundHeight(place.x, place.z, ground) && place.y < ground)
        object->SetPosition(Vector3(place.x, ground, place.z));
    // The old controller is dropped before the new one is built, so the object never has two
    // controllers at once.
    object->SetCharacterController(nullptr);
    object->SetCharacterController(
        std::make_unique<CharacterController>(m_Scene->GetGame().GetDynamicsWorld(), *object));
    return true;
}

Vector2 GraphicsRoot::GetScreenCoord(GraphicsObject* object) const
{
    RenderWindow* window = m_Windows->GetMain();
    if (object == nullptr || window == nullptr)
        return Vector2::ZERO;
    Ogre::Vector2 pixel;
    if (!ScreenProjection(*window).ToPixel(ToOgre(object->GetPosition()), pixel))
        return Vector2(float(window->GetWidth()) * 0.5f, float(window->GetHeight()) * 0.5f);
    return Vector2(pixel.x, pixel.y);
}

void GraphicsRoot::AdvanceGame(float seconds)
{
    // A scene is required; m_Scene is used unchecked. Moved objects are synced into the world
    // before paths advance.
    GameScene& game = m_Scene->GetGame();
    game.GetDynamicsWorld().SyncMovedObjects();
    game.AdvancePaths(seconds);
}

void GraphicsRoot::TellGameObjects()
{
    // Trigger events go out first, then the debug lines are redrawn when debug drawing is active,
    // and the game camera is last.
    m_Scene->GetGame().GetDynamicsWorld().DispatchTriggerEvents();
    if (m_PhysicsDebug)
        m_PhysicsDebug->Draw(m_Scene->GetGame().GetDynamicsWorld().CollectDebugLines());
    ApplyGameCamera();
}

void GraphicsRoot::ApplyGameCamera()
{
    GameCamera* camera = m_Scene->GetGame().GetGameCamera();
    RenderWindow* window = m_Windows->GetMain();
    if (camera == nullptr || window == nullptr)
        return;
    // The game camera's pose and lens settings are copied to the main window's view on each call.
    ViewCamera& view = window->GetCamera();
    view.SetPose(camera->GetViewPosition(), camera->GetOrientation());
    Ogre::Camera* lens = view.GetOgreCamera();
    lens->setNearClipDistance(camera->GetNearClipDistance());
    lens->setFarClipDistance(camera->GetFarClipDistance());
    lens->setFOVy(Ogre::Degree(camera->GetFov()));
    // The projection type is cast straight to Ogre's enum, so GameCamera's values must match
    // Ogre::ProjectionType.
    lens->setProjectionType(static_cast<Ogre::ProjectionType>(camera->GetProjectionType()));
}

} // namespace ns_zarn
