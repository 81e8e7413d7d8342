// GraphicsAnimationState: one named animation of an object, as a timeline.
#pragma once

#include "GraphicsTimeline.h"

#include <string>

namespace ns_zarn {

// One named animation of an object: a timeline as long as the animation. Its loop
// mode decides whether a play that does not ask for looping loops.
class GraphicsAnimationState : public GraphicsTimeline {
public:
    GraphicsAnimationState(const std::string& name, float length, int loopMode)
        : GraphicsTimeline(length, loopMode), m_Name(name)
    {
    }

    const std::string& GetName() const { return m_Name; }
    void AddTimelineListener(IListener* listener) { AddListener(listener); }
    void RemoveTimelineListener(IListener* listener) { RemoveListener(listener); }

private:
    std::string m_Name;
};

} // namespace ns_zarn
