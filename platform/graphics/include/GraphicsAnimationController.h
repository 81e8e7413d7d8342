// GraphicsAnimationController: the named animations of an object and which of them play.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ns_zarn {

// The named animations of an object and which of them play. The object gives the
// names and lengths; playing animations advance with the frames, loop when asked
// to and stop at their end otherwise.
class GraphicsAnimationController {
public:
    // False for an unknown name.
    bool PlayAnimation(const std::string& name, bool loop);
    bool StopAnimation(const std::string& name);
    // In name order.
    std::vector<std::string> GetAnimationNames() const;
    bool IsPlaying(const std::string& name) const;
    // Seconds since the animation started, 0 for one that does not play.
    float GetTime(const std::string& name) const;

    // The owner's side: the animations there are, and the passing of time.
    void AddAnimation(const std::string& name, float length);
    void Clear() { m_Animations.clear(); }
    void Update(float seconds);

private:
    struct Animation {
        float length = 0.0f;
        float time = 0.0f;
        bool playing = false;
        bool loop = false;
    };
    std::map<std::string, Animation> m_Animations;
};

} // namespace ns_zarn
