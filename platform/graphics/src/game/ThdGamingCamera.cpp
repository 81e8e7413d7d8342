// Third-person gaming cameras: standing at their character, viewing it from behind, walking it.
#include "ThdGamingCamera.h"

#include "CharacterController.h"

#include <cmath>

namespace ns_zarn {

ThdGamingCamera::ThdGamingCamera(GraphicsScene& scene, uint32_t id, uint32_t mask) : TrackingGameCamera(scene, id, mask)
{
}

bool ThdGamingCamera::SetPosition(const Vector3& position)
{
    if (!GraphicsObject::SetPosition(position))
        return false;
    if (GraphicsObject* character = GetTargetObject())
        character->SetPosition(position);
    return true;
}

void ThdGamingCamera::SetDirection(const Vector3& direction)
{
    const float length = direction.Length();
    if (!(length > 0.0f))
        return;
    // Upright: a turn about the up axis, then a tilt about the camera's own x axis.
    const float yaw = std::atan2(-direction.x, -direction.z);
    const float pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, direction.y / length)));
    SetOrientation(Quaternion(Radian(yaw), Vector3::UNIT_Y) * Quaternion(Radian(pitch), Vector3::UNIT_X));
}

void ThdGamingCamera::Move(const Vector3& move)
{
    MoveCharacter(move);
}

void ThdGamingCamera::Stop()
{
    MoveCharacter(Vector3::ZERO);
}

void ThdGamingCamera::Jump()
{
    if (CharacterController* character = GetCharacterController())
        character->Jump();
}

Vector3 ThdGamingCamera::GetViewPosition() const
{
    const Vector3 pivot = GetPosition() + Vector3(0.0f, HEIGHT, 0.0f);
    return pivot + GetOrientation() * Vector3(0.0f, 0.0f, DISTANCE) + GetShake().GetOffset();
}

void ThdGamingCamera::Follow()
{
    if (const GraphicsObject* character = GetTargetObject())
        GraphicsObject::SetPosition(character->GetPosition());
}

} // namespace ns_zarn
