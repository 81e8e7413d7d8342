// Named animations that play, loop and stop.
#include "GraphicsAnimationController.h"

#include <cmath>

namespace ns_zarn {

bool GraphicsAnimationController::PlayAnimation(const std::string& name, bool loop)
{
    auto found = m_Animations.find(name);
    if (found == m_Animations.end())
        return false;
    found->second.playing = true;
    found->second.loop = loop;
    found->second.time = 0.0f;
    return true;
}

bool GraphicsAnimationController::StopAnimation(const std::string& name)
{
    auto found = m_Animations.find(name);
    if (found == m_Animations.end())
        return false;
    found->second.playing = false;
    found->second.time = 0.0f;
    return true;
}

std::vector<std::string> GraphicsAnimationController::GetAnimationNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_Animations)
        names.push_back(entry.first);
    return names;
}

bool GraphicsAnimationController::IsPlaying(const std::string& name) const
{
    auto found = m_Animations.find(name);
    return found != m_Animations.end() && found->second.playing;
}

float GraphicsAnimationController::GetTime(const std::string& name) const
{
    auto found = m_Animations.find(name);
    return found != m_Animations.end() && found->second.playing ? found->second.time : 0.0f;
}

void GraphicsAnimationController::AddAnimation(const std::string& name, float length)
{
    m_Animations[name].length = length;
}

void GraphicsAnimationController::Update(float seconds)
{
    for (auto& entry : m_Animations) {
        Animation& animation = entry.second;
        if (!animation.playing)
            continue;
        animation.time += seconds;
        if (animation.time < animation.length || animation.length <= 0.0f)
            continue;
        if (animation.loop) {
            animation.time = std::fmod(animation.time, animation.length);
        } else {
            animation.time = animation.length;
            animation.playing = false;
        }
    }
}

} // namespace ns_zarn
