// Timelines: playing, looping, pausing and telling the listeners.
#include "GraphicsTimeline.h"

#include "RequestRefusals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ns_zarn {

GraphicsTimeline::GraphicsTimeline(float length, int loopMode) : m_Length(length), m_LoopMode(loopMode) {}

bool GraphicsTimeline::SetLoopMode(int mode)
{
    // Only the two known modes are accepted; a refused mode is logged and the old mode stays.
    if (mode != LOOP_MODE_ONCE && mode != LOOP_MODE_LOOP) {
        LogRequestRefusal("Loop mode " + std::to_string(mode) + " is refused");
        return false;
    }
    m_LoopMode = mode;
    return true;
}

template <typename CALL>
void GraphicsTimeline::Tell(CALL&& call)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<IListener*> listeners = m_Listeners;
    // Each listener in the copy is told only while it is still registered, so one removed by an
    // earlier listener in the same round is skipped; one added during the round is first told next
    // time.
    for (IListener* listener : listeners)
        if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end())
            call(*listener);
}

void GraphicsTimeline::Play(bool loop)
{
    m_Playing = true;
    m_Paused = false;
    // Play always restarts from time 0, even when already playing or paused, and stores the loop
    // argument in m_LoopForced.
    m_LoopForced = loop;
    m_Time = 0.0f;
    ApplyTime(m_Time);
    Tell([this](IListener& listener) { listener.OnPlay(m_Time); });
}

void GraphicsTimeline::Stop()
{
    // Stopping a timeline that is not playing tells no one.
    if (!m_Playing)
        return;
    m_Playing = false;
    Tell([this](IListener& listener) { listener.OnStop(m_Time); });
}

void GraphicsTimeline::Update(float seconds)
{
    if (!m_Playing || m_Paused)
        return;
    m_Time += seconds;
    // A length of 0 or less never ends, so such a timeline plays until it is stopped.
    const bool ended = m_Length <= 0.0f ? false : m_Time >= m_Length;
    // Looping wraps the time: with length 2, a time of 2.5 becomes 0.5. Without looping the time
    // is held at the length.
    if (ended && Loops())
        m_Time = std::fmod(m_Time, m_Length);
    else if (ended)
        m_Time = std::max(m_Length, 0.0f);
    ApplyTime(m_Time);
    Tell([this](IListener& listener) { listener.OnUpdate(m_Time); });
    // Listeners get OnUpdate with the final time before OnStop.
    if (ended && !Loops())
        Stop();
}

void GraphicsTimeline::AddListener(IListener* listener)
{
    // Null and a listener already registered are ignored.
    if (listener != nullptr && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void GraphicsTimeline::RemoveListener(IListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

} // namespace ns_zarn
