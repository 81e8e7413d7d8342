// GamingCamera: a free game camera the player flies (runtime build).
#pragma once

#include "BaseGamingCamera.h"
#include "GameCamera.h"

namespace ns_zarn {

// A free game camera: each move flies it by the move's length along its own axes
// (z forward, x to the left, y up); it has nothing to stop or to jump with.
// GraphicsRoot::CreateGamingCamera makes one at the main window's view.
class GamingCamera : public GameCamera, public BaseGamingCamera {
public:
    GamingCamera(GraphicsScene& scene, uint32_t id, uint32_t mask);

    void Move(const Vector3& move) override;
    void Stop() override {}
};

} // namespace ns_zarn
