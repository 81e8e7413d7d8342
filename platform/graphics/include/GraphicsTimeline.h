// GraphicsTimeline: a stretch of time that plays, loops, pauses and tells its listeners.
#pragma once

#include <vector>

namespace ns_zarn {

// A stretch of time that plays from its start, loops or stops at its end, and can be
// paused and resumed. Listeners hear when it starts playing, each step it makes and
// when it stops; they are called on the thread that advances the timeline (the one
// that renders) and are borrowed, never deleted here. A timeline that goes away
// calls nobody.
class GraphicsTimeline {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        // Each is given the timeline's time in seconds.
        virtual void OnPlay(float time) = 0;
        virtual void OnStop(float time) = 0;
        virtual void OnUpdate(float time) = 0;
    };

    enum ENUM_LOOP_MODE : int { LOOP_MODE_ONCE = 0, LOOP_MODE_LOOP = 1 };

    explicit GraphicsTimeline(float length = 0.0f, int loopMode = LOOP_MODE_ONCE);
    virtual ~GraphicsTimeline() = default;
    GraphicsTimeline(const GraphicsTimeline&) = delete;
    GraphicsTimeline& operator=(const GraphicsTimeline&) = delete;

    // Seconds; a timeline of length 0 or less never reaches its end.
    void SetLength(float seconds) { m_Length = seconds; }
    float GetLength() const { return m_Length; }
    // Once or loop; other modes are refused (each logged once) and keep the mode.
    bool SetLoopMode(int mode);
    int GetLoopMode() const { return m_LoopMode; }

    // Plays from the start (looping when asked to, else as the loop mode says) and
    // tells OnPlay; a timeline that plays already starts again.
    void Play(bool loop = false);
    // A playing timeline stops where it is and tells OnStop; otherwise nothing.
    void Stop();
    // A paused timeline keeps playing but does not advance.
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    // Seconds since the start (within the loop); 0 for a timeline that does not play.
    float GetTime() const { return m_Playing ? m_Time : 0.0f; }
    // The same, also after the timeline stopped: where it stopped.
    float GetLastTime() const { return m_Time; }

    // Advances a playing, unpaused timeline, tells OnUpdate, and at the end wraps
    // round (looping) or stops there (telling OnStop).
    void Update(float seconds);

    // A listener added twice is told once.
    void AddListener(IListener* listener);
    void RemoveListener(IListener* listener);

protected:
    // Kinds apply the time that was reached (before the listeners hear of it).
    virtual void ApplyTime(float) {}

private:
    bool Loops() const { return m_LoopForced || m_LoopMode == LOOP_MODE_LOOP; }
    template <typename CALL>
    void Tell(CALL&& call);

    float m_Length;
    int m_LoopMode;
    float m_Time = 0.0f;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_LoopForced = false;
    std::vector<IListener*> m_Listeners;
};

} // namespace ns_zarn
