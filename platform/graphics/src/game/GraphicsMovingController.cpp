// Moving an object along a path of key frames.
#include "GraphicsMovingController.h"

#include "FiniteValues.h"
#include "GraphicsObject.h"

#include <algorithm>

namespace ns_zarn {

namespace {
// A path "of no time" still takes one step to reach its end.
constexpr float SHORTEST_PATH_TIME = 1e-6f;
} // namespace

GraphicsMovingController::GraphicsMovingController(GraphicsObject& owner) : m_Owner(owner) {}

// A non-finite time or key frame stops the controller before m_KeyFrames is assigned, so a refused
// path leaves the stored frames and times as they were.
void GraphicsMovingController::StartPath(const std::vector<GraphicsKeyFrame>& keyFrames, float time, bool speedFlag)
{
    bool finite = AcceptFinite("The path time of object", m_Owner.GetId(), time);
    for (const GraphicsKeyFrame& key : keyFrames)
        finite =
            finite && AcceptFinite("A key frame of the path of object", m_Owner.GetId(), key.position, key.orientation);
    if (!finite) {
        Stop();
        return;
    }
    m_KeyFrames = keyFrames;
    m_Times.assign(keyFrames.size(), 0.0f);
    // An empty path is stored empty and stopped; ApplyTime then returns at once.
    if (keyFrames.empty()) {
        Stop();
        return;
    }
    // Zero or negative times are raised to SHORTEST_PATH_TIME, so total is always positive.
    const float total = std::max(time, SHORTEST_PATH_TIME);
    const size_t segments = keyFrames.size() - 1;
    float length = 0.0f;
    for (size_t i = 1; i < keyFrames.size(); ++i)
        length += keyFrames[i].position.Distance(keyFrames[i - 1].position);
    float reached = 0.0f;
    for (size_t i = 1; i < keyFrames.size(); ++i) {
        // With speedFlag each segment gets time in proportion to its length, otherwise an equal
        // share. Example: frames at x = 0, 1, 4 and time 10 give times 0, 2.5, 10 with speedFlag
        // and 0, 5, 10 without it; frames that all coincide (length 0) fall back to equal shares.
        const float share = speedFlag && length > 0.0f
                                ? keyFrames[i].position.Distance(keyFrames[i - 1].position) / length
                                : 1.0f / float(segments);
        reached += share * total;
        m_Times[i] = reached;
    }
    // The last time is set to total exactly, dropping rounding from the summed shares. With a
    // single key frame there are no segments and m_Times is just {0}.
    if (segments > 0)
        m_Times.back() = total;
    SetLength(total);
    Play();
}

void GraphicsMovingController::ApplyTime(float time)
{
    if (m_KeyFrames.empty())
        return;
    // upper_bound finds the first key time strictly after time; if there is none, time is at or
    // past the end and the owner rests on the last frame.
    const auto next = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    if (next == m_Times.end()) {
        m_Owner.SetPosition(m_KeyFrames.back().position);
        m_Owner.SetOrientation(m_KeyFrames.back().orientation);
        return;
    }
    const size_t to = size_t(next - m_Times.begin());
    // to is 0 only for a time below m_Times[0], which is 0; then from equals to, span is 0 and t
    // is 1, so the owner sits on the first frame. Example: times 0, 2.5, 10 and time 5 give from
    // 1, to 2 and t = 2.5 / 7.5 = 1/3.
    const size_t from = to == 0 ? 0 : to - 1;
    const float span = m_Times[to] - m_Times[from];
    const float t = span > 0.0f ? (time - m_Times[from]) / span : 1.0f;
    const GraphicsKeyFrame& a = m_KeyFrames[from];
    const GraphicsKeyFrame& b = m_KeyFrames[to];
    m_Owner.SetPosition(a.position + (b.position - a.position) * t);
    m_Owner.SetOrientation(Quaternion::Slerp(t, a.orientation, b.orientation, true));
}

} // namespace ns_zarn
