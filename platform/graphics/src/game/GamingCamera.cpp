// Free gaming cameras: flown by the player's moves.
#include "GamingCamera.h"

namespace ns_zarn {

GamingCamera::GamingCamera(GraphicsScene& scene, uint32_t id, uint32_t mask) : GameCamera(scene, id, mask) {}

void GamingCamera::Move(const Vector3& move)
{
    const Quaternion orientation = GetOrientation();
    const Vector3 forward = -orientation.ZAxis();
    const Vector3 left = -orientation.XAxis();
    const Vector3 up = orientation.YAxis();
    SetPosition(GetPosition() + forward * move.z + left * move.x + up * move.y);
}

} // namespace ns_zarn
