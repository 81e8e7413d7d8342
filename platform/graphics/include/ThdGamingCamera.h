// ThdGamingCamera: a third-person gaming camera that walks its character (runtime build).
#pragma once

#include "BaseGamingCamera.h"
#include "TrackingGameCamera.h"

namespace ns_zarn {

// A third-person gaming camera: it stands where its character stands and views it
// from behind (TrackingGameCamera::DISTANCE back along its orientation, HEIGHT
// up). Its place is the character's: SetPosition puts the character there, and
// each frame the camera takes the character's place again. Moves walk the
// character (its controller, made by GraphicsRoot::CreateThdGamingCamera), Stop
// halts it and Jump makes it jump. Without a character it is a camera at its
// place that moves nothing.
class ThdGamingCamera : public TrackingGameCamera, public BaseGamingCamera {
public:
    ThdGamingCamera(GraphicsScene& scene, uint32_t id, uint32_t mask);

    bool SetPosition(const Vector3& position) override;
    // Turns the view to look along the direction, upright; a direction of zero
    // length keeps the orientation.
    void SetDirection(const Vector3& direction);

    void Move(const Vector3& move) override;
    void Stop() override;
    void Jump() override;

    // Behind and above the character, shaken.
    Vector3 GetViewPosition() const override;

protected:
    void Follow() override;
};

} // namespace ns_zarn
