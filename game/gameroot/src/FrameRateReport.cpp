// The frame-rate report of the frame loop.
#include "FrameRateReport.h"

#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"

#include <string>

namespace ns_zarn {

bool FrameRateReport::Step(VeltaneGameLogic& logic)
{
    // Nothing is counted while the logic's display flag is off.
    if (!logic.displayFlag)
        return false;
    const int64_t now = m_Clock.NowMicroseconds();
    // A new one-second window opens: this frame counts as its first.
    if (logic.reportStart) {
        m_WindowStart = now;
        logic.frameCount = 1;
        logic.reportStart = false;
        return false;
    }
    ++logic.frameCount;
    // After 1,000,000 microseconds the count is sent, e.g. "60".
    if (now - m_WindowStart < 1000000)
        return false;
    GAME_MSG message;
    message.info = std::to_string(logic.frameCount);
    message.type = FRAME_RATE_MESSAGE;
    message.targetModule = MODULE_UI;
    message.module = MODULE_SYSTEM;
    VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr();
    // Without a message center the count is dropped, but the window still restarts.
    if (center != nullptr)
        center->AddMsg(message, GAME_MESSAGE_PRIORITY_NORMAL);
    // The next call opens the next window.
    logic.reportStart = true;
    return true;
}

} // namespace ns_zarn
