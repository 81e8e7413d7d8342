// GraphicsMovingController: moves an object along key frames over a time (runtime build).
#pragma once

#include "GraphicsTimeline.h"
#include "Quaternion.h"
#include "Vector3.h"

#include <vector>

namespace ns_zarn {

class GraphicsObject;

// A place and an orientation an object passes through.
struct GraphicsKeyFrame {
    Vector3 position;
    Quaternion orientation;
};

// Moves its object along a path of key frames: positions are passed in straight
// lines, orientations turned between (the shorter way). The controller is the path's
// timeline: its loop mode, pause and resume, and its listeners hear the path start,
// advance and end. The object belongs to the graphics root; the controller lives and
// dies with it.
class GraphicsMovingController : public GraphicsTimeline {
public:
    explicit GraphicsMovingController(GraphicsObject& owner);

    // Starts a path over the time in seconds and puts the object on its first key
    // frame. With the speed flag the key frames are reached at times in proportion
    // to the distances between them (one even speed); without it at even steps of
    // time. A time of 0 or less reaches the last key frame with the next step. A path
    // replaces the one before (which does not tell OnStop); an empty list stops the
    // movement where it is (OnStop when one was under way), as does a path with
    // numbers that are not finite (logged).
    void StartPath(const std::vector<GraphicsKeyFrame>& keyFrames, float time, bool speedFlag);
    const std::vector<GraphicsKeyFrame>& GetKeyFrames() const { return m_KeyFrames; }
    GraphicsTimeline& GetTimeline() { return *this; }
    void AddTimelineListener(IListener* listener) { AddListener(listener); }
    void RemoveTimelineListener(IListener* listener) { RemoveListener(listener); }

protected:
    void ApplyTime(float time) override;

private:
    GraphicsObject& m_Owner;
    std::vector<GraphicsKeyFrame> m_KeyFrames;
    // When each key frame is reached, from 0 to the path's time.
    std::vector<float> m_Times;
};

} // namespace ns_zarn
