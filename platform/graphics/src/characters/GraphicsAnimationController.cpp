// Named animations that play, loop and stop.
#include "GraphicsAnimationController.h"

namespace ns_zarn {

namespace {
#ifdef VELTANE_RUNTIME_BUILD
// A game's characters walk, run and idle in loops until told otherwise.
constexpr int NEW_LOOP_MODE = GraphicsTimeline::LOOP_MODE_LOOP;
#else
// Outside the runtime build, states start out playing once.
constexpr int NEW_LOOP_MODE = GraphicsTimeline::LOOP_MODE_ONCE;
#endif
} // namespace

GraphicsAnimationController::GraphicsAnimationController() = default;

GraphicsAnimationController::~GraphicsAnimationController() = default;

bool GraphicsAnimationController::PlayAnimation(const std::string& name, bool loop)
{
    GraphicsAnimationState* state = GetAnimationState(name);
    if (state == nullptr)
        return false;
#ifdef VELTANE_RUNTIME_BUILD
    // In the runtime build, each other animation is stopped, so at most one plays at a time.
    for (const auto& entry : m_Animations)
        if (entry.second.get() != state)
            entry.second->Stop();
#endif
    // The current name is set even when the animation was already current; StopAnimation never
    // clears it.
    m_Current = name;
    state->Play(loop);
    return true;
}

bool GraphicsAnimationController::StopAnimation(const std::string& name)
{
    GraphicsAnimationState* state = GetAnimationState(name);
    if (state == nullptr)
        return false;
    // Stopping leaves the current name as it was.
    state->Stop();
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
    GraphicsAnimationState* state = GetAnimationState(name);
    return state != nullptr && state->IsPlaying();
}

float GraphicsAnimationController::GetTime(const std::string& name) const
{
    GraphicsAnimationState* state = GetAnimationState(name);
    return state != nullptr ? state->GetTime() : 0.0f;
}

GraphicsAnimationState* GraphicsAnimationController::GetAnimationState(const std::string& name) const
{
    auto found = m_Animations.find(name);
    // Null for unknown names, which the other methods turn into false or zero.
    return found == m_Animations.end() ? nullptr : found->second.get();
}

void GraphicsAnimationController::AddAnimation(const std::string& name, float length)
{
    std::unique_ptr<GraphicsAnimationState>& state = m_Animations[name];
    // An existing state keeps its play state and only takes the new length; a new one gets the
    // build's loop mode.
    if (state)
        state->SetLength(length);
    else
        state = std::make_unique<GraphicsAnimationState>(name, length, NEW_LOOP_MODE);
}

void GraphicsAnimationController::Clear()
{
    m_Animations.clear();
    // The current name goes too, so no animation is kept as played last.
    m_Current.clear();
}

void GraphicsAnimationController::Update(float seconds)
{
    // Every state is stepped, playing or not; each state decides what a step does to it.
    for (const auto& entry : m_Animations)
        entry.second->Update(seconds);
}

} // namespace ns_zarn
