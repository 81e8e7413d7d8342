// IFrameListener: told about every frame the graphics root renders.
#pragma once

namespace ns_zarn {

// Told about every frame the root renders, with the seconds since the previous
// frame. The return values are accepted and do not stop rendering.
class IFrameListener {
public:
    virtual ~IFrameListener() = default;
    virtual bool frameStarted(float elapsedSeconds) = 0;
    virtual bool frameRenderingQueued(float elapsedSeconds) = 0;
    virtual bool frameEnded(float elapsedSeconds) = 0;
};

} // namespace ns_zarn
