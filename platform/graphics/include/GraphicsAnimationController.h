// GraphicsAnimationController: the named animations of an object and which of them play.
#pragma once

#include "GraphicsAnimationState.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

// The named animations of an object and which of them play. The object gives the
// names and lengths; playing animations advance with the frames, loop when asked
// to (or when their loop mode says so) and stop at their end otherwise.
//
// New animations play once unless asked to loop in the editor build; in the runtime
// build their loop mode starts at looping, and playing one animation stops the
// others (a body shows one animation at a time).
class GraphicsAnimationController {
public:
    GraphicsAnimationController();
    ~GraphicsAnimationController();
    GraphicsAnimationController(const GraphicsAnimationController&) = delete;
    GraphicsAnimationController& operator=(const GraphicsAnimationController&) = delete;

    // False for an unknown name.
    bool PlayAnimation(const std::string& name, bool loop);
    bool StopAnimation(const std::string& name);
    // In name order.
    std::vector<std::string> GetAnimationNames() const;
    bool IsPlaying(const std::string& name) const;
    // Seconds since the animation started, 0 for one that does not play.
    float GetTime(const std::string& name) const;
    // Null for an unknown name.
    GraphicsAnimationState* GetAnimationState(const std::string& name) const;
    // The animation played last (empty before the first play).
    const std::string& GetCurrentAnimation() const { return m_Current; }

    // The owner's side: the animations there are, and the passing of time. A known
    // name keeps its state (loop mode, listeners) and takes the new length.
    void AddAnimation(const std::string& name, float length);
    void Clear();
    void Update(float seconds);

private:
    std::map<std::string, std::unique_ptr<GraphicsAnimationState>> m_Animations;
    std::string m_Current;
};

} // namespace ns_zarn
