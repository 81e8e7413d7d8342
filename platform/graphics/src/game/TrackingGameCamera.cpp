// Tracking cameras: following a target and walking its character.
#include "TrackingGameCamera.h"

#include "CharacterController.h"
#include "GameScene.h"
#include "GraphicsScene.h"

namespace ns_zarn {

TrackingGameCamera::TrackingGameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask)
    : GameCamera(scene, id, mask, GAME_CAMERA_TRACKING)
{
    m_Scene->GetGame().AddTrackingCamera(this);
}

TrackingGameCamera::~TrackingGameCamera()
{
    m_Scene->GetGame().RemoveTrackingCamera(this);
}

void TrackingGameCamera::SetTargetObject(GraphicsObject* target)
{
    m_Target = target;
    Follow();
}

CharacterController* TrackingGameCamera::GetCharacterController() const
{
    return m_Target != nullptr ? m_Target->GetCharacterController() : nullptr;
}

void TrackingGameCamera::MoveCharacter(const Vector3& move)
{
    CharacterController* character = GetCharacterController();
    if (character == nullptr)
        return;
    const Quaternion orientation = GetOrientation();
    Vector3 forward = -orientation.ZAxis();
    Vector3 left = -orientation.XAxis();
    forward.y = 0.0f;
    left.y = 0.0f;
    forward.Normalise();
    left.Normalise();
    character->Move(forward * move.z + left * move.x);
}

void TrackingGameCamera::Follow()
{
    if (m_Target == nullptr)
        return;
    const Vector3 pivot = m_Target->GetPosition() + Vector3(0.0f, HEIGHT, 0.0f);
    const Vector3 behind = GetOrientation() * Vector3(0.0f, 0.0f, DISTANCE);
    // The camera looks at the pivot from behind. Behind a target on a sculpted
    // terrain the ground may rise into that line: the camera comes nearer, to the
    // last step from the pivot out where the line still runs clear above the ground.
    float reach = 1.0f;
    for (int step = 1; step <= SIGHT_STEPS; ++step) {
        const Vector3 point = pivot + behind * (float(step) / SIGHT_STEPS);
        float ground = 0.0f;
        if (m_Scene->GetGame().GroundHeight(point.x, point.z, ground) && point.y < ground + GROUND_CLEARANCE) {
            reach = float(step - 1) / SIGHT_STEPS;
            break;
        }
    }
    const Vector3 place = pivot + behind * reach;
    SetPosition(place);
}

void TrackingGameCamera::Update(float seconds)
{
    Follow();
    GameCamera::Update(seconds);
}

} // namespace ns_zarn
