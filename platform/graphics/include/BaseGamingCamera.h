// BaseGamingCamera: what the player steers of a gaming camera, frame by frame (runtime build).
#pragma once

#include "Vector3.h"

namespace ns_zarn {

// The steering side of a gaming camera (GamingCamera, ThdGamingCamera): each frame
// the player's input gives the move of that frame, in the camera's own frame (z
// forward, where the camera looks, kept level; x to the left; y up), or stops it.
// GraphicsRoot::GetCurrentGamingCamera gives the one the main window looks through.
class BaseGamingCamera {
public:
    virtual ~BaseGamingCamera() = default;

    // This frame's move.
    virtual void Move(const Vector3& move) = 0;
    // No move this frame: whatever walks comes to a halt.
    virtual void Stop() = 0;
    // Jumps where the camera has something to jump with; nothing otherwise.
    virtual void Jump() {}
};

} // namespace ns_zarn
