// The test player's graphics requests as calls of the graphics root.
#include "RootTestGraphics.h"

#include "BaseGamingCamera.h"
#include "Color.h"
#include "GamingCamera.h"
#include "GraphicsAnimationContainer.h"
#include "GraphicsRoot.h"
#include "ThdGamingCamera.h"

namespace ns_zarn::testplayer {

namespace {
// The light type AddLight receives from AddPointLight.
constexpr int POINT_LIGHT = 0;
}

// Keeps a reference only, so the root must outlive this object.
RootTestGraphics::RootTestGraphics(GraphicsRoot& root) : m_Root(root) {}

std::string RootTestGraphics::GetWindowHandle(uint32_t index)
{
    return m_Root.GetWindowHandle(index);
}

void RootTestGraphics::CleanScene()
{
    m_Root.CleanScene();
}

void RootTestGraphics::EnablePostRenderingEffect(int effect, bool on)
{
    m_Root.EnablePostRenderingEffect(effect, on);
}

void RootTestGraphics::SetSkyBox(uint32_t resource, float distance)
{
    m_Root.SetSkyBox(resource, distance);
}

void RootTestGraphics::SetSkyBoxRotate(bool on, float speed)
{
    m_Root.SetSkyBoxRotate(on, speed);
}

void RootTestGraphics::LoadTerrain(uint32_t resource)
{
    m_Root.LoadTerrain(resource);
}

uint32_t RootTestGraphics::AddEntityByGroup(uint32_t group, uint32_t mask)
{
    return m_Root.AddEntityByGroup(group, mask);
}

uint32_t RootTestGraphics::AddEntity(uint32_t mesh, bool castShadow, uint32_t mask)
{
    // The caller can't choose the third and fifth arguments; they are fixed here as false and
    // true.
    return m_Root.AddEntity(mesh, castShadow, false, mask, true);
}

uint32_t RootTestGraphics::AddGamingEntity(uint32_t mesh, uint32_t mask)
{
    // Every flag but the mask is fixed at true.
    return m_Root.AddGamingEntity(mesh, true, true, true, mask);
}

uint32_t RootTestGraphics::AddPointLight(const Vector3& position)
{
    // The light is white in both colour arguments. Its shadow is turned off by id right after it
    // is created.
    const uint32_t id =
        m_Root.AddLight(position.x, position.y, position.z, LIGHT_MASK, POINT_LIGHT, Color::WHITE, Color::WHITE);
    m_Root.SetCastShadow(false, id);
    return id;
}

uint32_t RootTestGraphics::AddTrigger(const Vector3& position, const Vector3& size, IObject* attached)
{
    const uint32_t id = m_Root.AddTrigger(TRIGGER_SHAPE, TRIGGER_MASK);
    // If the new object isn't a CollisionTrigger, its id is returned with no setup, size, listener
    // or attached object.
    auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(id));
    if (trigger == nullptr)
        return id;
    // Setup runs before the position, size and listener are given, in this order.
    trigger->Setup();
    m_Root.SetObjectPosition(id, position);
    trigger->SetSize(size);
    // The same m_Listener is added to every trigger set up here.
    trigger->AddListener(m_Listener);
    trigger->SetAttachedObject(attached);
    return id;
}

uint32_t RootTestGraphics::AddCharacter(uint32_t resource, uint32_t mask)
{
    return m_Root.AddCharacter(resource, mask);
}

void RootTestGraphics::GetMaterial(uint32_t material)
{
    m_Root.GetMaterial(material);
}

void RootTestGraphics::BindMaterial(uint32_t object, uint32_t material)
{
    m_Root.BindMaterial(object, material);
}

void RootTestGraphics::SetObjectPosition(uint32_t object, const Vector3& position)
{
    m_Root.SetObjectPosition(object, position);
}

void RootTestGraphics::SetObjectOritention(uint32_t object, const Quaternion& orientation)
{
    m_Root.SetObjectOritention(object, orientation);
}

void RootTestGraphics::SetObjectScale(uint32_t object, float scale)
{
    m_Root.SetObjectScale(object, scale);
}

bool RootTestGraphics::PlayAnimation(uint32_t object, const std::string& name)
{
    // Each step may yield null. The result is false when the object, its animation container or
    // the control is missing, or when Play(true) fails. A new control is asked for on each call.
    GraphicsObject* graphics = m_Root.GetGraphicsObject(object);
    GraphicsAnimationContainer* animations = graphics != nullptr ? graphics->GetAnimationContainer() : nullptr;
    GraphicsAnimationCtrl* control = animations != nullptr ? animations->CreateAnimCtrl(name) : nullptr;
    return control != nullptr && control->Play(true);
}

void RootTestGraphics::SetCameraTranform(uint32_t camera, const Vector3& position, const Vector3& direction)
{
    m_Root.SetCameraTranform(camera, position, direction);
}

Vector3 RootTestGraphics::GetCameraDirection()
{
    return m_Root.GetCameraDirection();
}

void RootTestGraphics::MoveCamera(float x, float y, float z, uint32_t camera)
{
    m_Root.MoveCamera(x, y, z, camera);
}

void RootTestGraphics::RotateCamera(float dx, float dy, uint32_t camera, bool smooth)
{
    m_Root.RotateCamera(dx, dy, camera, smooth);
}

uint32_t RootTestGraphics::CreateGamingCamera()
{
    GamingCamera* camera = m_Root.CreateGamingCamera();
    // 0 stands for no camera made. Callers can't tell it from a camera whose id is 0.
    return camera != nullptr ? camera->GetId() : 0;
}

uint32_t RootTestGraphics::CreateThdGamingCamera(uint32_t character)
{
    // An unknown character id passes a null object to CreateThdGamingCamera.
    ThdGamingCamera* camera = m_Root.CreateThdGamingCamera(m_Root.GetGraphicsObject(character));
    return camera != nullptr ? camera->GetId() : 0;
}

void RootTestGraphics::UseCamera(uint32_t camera)
{
    // Ids that don't name a GameCamera are ignored without a sign.
    if (auto* game = dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(camera)))
        m_Root.UseCamera(game);
}

void RootTestGraphics::SetThdCameraPosition(uint32_t camera, const Vector3& position)
{
    // Ids that aren't third-person cameras are ignored, as in SetThdCameraDirection.
    if (auto* third = dynamic_cast<ThdGamingCamera*>(m_Root.GetGraphicsObject(camera)))
        third->SetPosition(position);
}

void RootTestGraphics::SetThdCameraDirection(uint32_t camera, const Vector3& direction)
{
    if (auto* third = dynamic_cast<ThdGamingCamera*>(m_Root.GetGraphicsObject(camera)))
        third->SetDirection(direction);
}

bool RootTestGraphics::HasGamingCamera()
{
    // TestInput calls this each frame to choose between gaming-camera moves and free-camera moves.
    return m_Root.GetCurrentGamingCamera() != nullptr;
}

void RootTestGraphics::MoveGamingCamera(const Vector3& move)
{
    // The gaming-camera calls here and below do nothing when there is no current gaming camera.
    if (BaseGamingCamera* camera = m_Root.GetCurrentGamingCamera())
        camera->Move(move);
}

void RootTestGraphics::StopGamingCamera()
{
    if (BaseGamingCamera* camera = m_Root.GetCurrentGamingCamera())
        camera->Stop();
}

void RootTestGraphics::JumpGamingCamera()
{
    if (BaseGamingCamera* camera = m_Root.GetCurrentGamingCamera())
        camera->Jump();
}

bool RootTestGraphics::GetFiringTrigger(uint32_t& trigger, IObject*& attached)
{
    // The firing trigger is read from CollisionTrigger itself, not from the root. On false, both
    // outputs are left untouched.
    const CollisionTrigger* firing = CollisionTrigger::GetFiringTrigger();
    if (firing == nullptr)
        return false;
    trigger = firing->GetId();
    attached = firing->GetAttachedObject();
    return true;
}

} // namespace ns_zarn::testplayer
