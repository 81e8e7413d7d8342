// Game cameras: lens, turning and shaking.
#include "GameCamera.h"

#include "FiniteValues.h"
#include "GameScene.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"

namespace ns_zarn {

// Delegates to the full constructor with GAME_CAMERA_PLAIN as the camera type.
GameCamera::GameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask)
    : GameCamera(scene, id, mask, GAME_CAMERA_PLAIN)
{
}

GameCamera::GameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask, int cameraType)
    : GraphicsObject(scene, id, OBJECT_TYPE_GAME_CAMERA, mask, GRAPHICS_NONE_ID), m_CameraType(cameraType)
{
}

GameCamera::~GameCamera()
{
    // If this is the camera in use, the scene drops it, so the scene never keeps a pointer to a
    // destroyed camera.
    if (m_Scene->GetGame().GetGameCamera() == this)
        m_Scene->GetGame().SetGameCamera(nullptr);
}

bool GameCamera::SetClipDistance(float nearDistance, float farDistance)
{
    // Requires 0 < near < far, and NaN fails these comparisons. Example: (0.1, 1000) passes, while
    // (5, 5) or (0, 10) is refused. Refused values leave both distances unchanged.
    if (!(nearDistance > 0.0f && farDistance > nearDistance) || !IsFinite(farDistance)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Game camera %u: clip distances %f and %f are refused", GetId(),
                          double(nearDistance), double(farDistance));
        return false;
    }
    m_Near = nearDistance;
    m_Far = farDistance;
    return true;
}

bool GameCamera::SetFov(float degrees)
{
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Game camera %u: field of view %f is refused", GetId(), double(degrees));
        return false;
    }
    m_Fov = degrees;
    return true;
}

bool GameCamera::SetProjectionType(int type)
{
    // Only 0 and 1 are accepted; anything else keeps the previous projection.
    if (type != 0 && type != 1) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Game camera %u: projection %d is refused", GetId(), type);
        return false;
    }
    m_Projection = type;
    return true;
}

void GameCamera::Rotate(float radians, const Vector3& axis, bool local)
{
    // Does nothing while game rotation is off or when the axis is zero, since a zero axis cannot
    // be normalised.
    if (!m_GameRotate || axis.SquaredLength() == 0.0f)
        return;
    const Quaternion turn(Radian(radians), axis.NormalisedCopy());
    // A local turn multiplies on the right, turning about the camera's own axis; otherwise the
    // turn applies in world space.
    SetOrientation(local ? GetOrientation() * turn : turn * GetOrientation());
}

void GameCamera::Update(float seconds)
{
    // Only the shake advances with the frame time.
    m_Shake.Update(seconds);
}

} // namespace ns_zarn
