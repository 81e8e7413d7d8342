// The game logic's graphics through the graphics root of the player.
#include "RootGameGraphics.h"

#include "Character.h"
#include "CharacterController.h"
#include "DynamicsWorld.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "PhysicsThreadWorker.h"
#include "TrackingGameCamera.h"

namespace ns_zarn {

std::string RootGameGraphics::GetWindowHandle(uint32_t index)
{
    // Without a root the handle is an empty string.
    return m_Root ? m_Root->GetWindowHandle(index) : std::string();
}

GraphicsObject* RootGameGraphics::GetGraphicsObject(uint32_t graphicsId)
{
    return m_Root ? m_Root->GetGraphicsObject(graphicsId) : nullptr;
}

bool RootGameGraphics::GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation)
{
    if (!object)
        return false;
    // The quaternion is copied into the Vector4 as x, y, z, w. The call fails only for a null
    // object.
    position = object->GetPosition();
    const Quaternion rotation = object->GetOrientation();
    orientation = Vector4(rotation.x, rotation.y, rotation.z, rotation.w);
    return true;
}

void RootGameGraphics::PlayAnimation(GraphicsObject* object, const std::string& name, bool loop)
{
    // Objects that are not Character are ignored without error.
    if (Character* character = dynamic_cast<Character*>(object))
        character->GetAnimationController().PlayAnimation(name, loop);
}

uint32_t RootGameGraphics::PickObject(int32_t x, int32_t y)
{
    // Window 0: the main window.
    return m_Root ? m_Root->PickObject(x, y, 0) : NO_PICK;
}

std::unique_ptr<ThreadBaseWorker> RootGameGraphics::CreatePhysicsWorker()
{
    // With no root, no worker is made and a null pointer is returned.
    return m_Root ? std::make_unique<PhysicsThreadWorker>(m_Root) : nullptr;
}

void RootGameGraphics::SetPhysicsEnabled(bool enabled)
{
    if (m_Root)
        m_Root->SetPhysicsEnabled(enabled);
}

Vector2 RootGameGraphics::GetScreenCoord(GraphicsObject* object)
{
    // An object with no root reports the zero vector.
    return m_Root ? m_Root->GetScreenCoord(object) : Vector2::ZERO;
}

uint32_t RootGameGraphics::GetAttachedGraphicsId(void* body)
{
    // Answered from the dynamics world's attachment, so it does not need a root.
    return DynamicsWorld::GetAttachedObjectId(body);
}

bool RootGameGraphics::HasCamera()
{
    return m_Root && m_Root->HasCamera();
}

bool RootGameGraphics::HasGameCamera()
{
    // True when the root has a current game camera.
    return m_Root && m_Root->GetCurrentGameCamera();
}

int32_t RootGameGraphics::GetGameCameraType()
{
    GameCamera* camera = m_Root ? m_Root->GetCurrentGameCamera() : nullptr;
    // Type 0 is returned when there is no root or no game camera.
    return camera ? camera->GetCameraType() : 0;
}

void RootGameGraphics::RotateGameCamera(float radians, const Vector3& axis, bool local)
{
    if (GameCamera* camera = m_Root ? m_Root->GetCurrentGameCamera() : nullptr)
        camera->Rotate(radians, axis, local);
}

CharacterController* RootGameGraphics::CameraCharacter() const
{
    GameCamera* camera = m_Root ? m_Root->GetCurrentGameCamera() : nullptr;
    // A tracking camera is asked through its own accessor; any other camera through GameCamera's.
    if (auto* tracking = dynamic_cast<TrackingGameCamera*>(camera))
        return tracking->GetCharacterController();
    return camera ? camera->GetCharacterController() : nullptr;
}

void RootGameGraphics::MoveCameraCharacter(const Vector3& move)
{
    GameCamera* camera = m_Root ? m_Root->GetCurrentGameCamera() : nullptr;
    // A tracking camera moves the character itself. Otherwise the move goes to the camera's
    // controller, when there is one.
    if (auto* tracking = dynamic_cast<TrackingGameCamera*>(camera))
        tracking->MoveCharacter(move);
    else if (CharacterController* character = CameraCharacter())
        character->Move(move);
}

bool RootGameGraphics::IsCameraCharacterInAir()
{
    CharacterController* character = CameraCharacter();
    // Without a character this answers false, so callers never treat a missing character as
    // airborne.
    return character && character->IsInAir();
}

void RootGameGraphics::JumpCameraCharacter()
{
    if (CharacterController* character = CameraCharacter())
        character->Jump();
}

} // namespace ns_zarn
