// The game timer: turns the one-shot timers set by messages 164 and 168 into
// completion messages for the logic.
#pragma once

#include "VeltaneTimerManager.h"

namespace ns_zarn {

class GameTimer final : public TimerBaseWorker {
public:
    // Delivers at once a completion (type 41) to the logic module whose id is
    // the timer's name read as a decimal number (0 when it is none).
    void OnTimer(uint64_t interval, const std::string& name) override;
};

} // namespace ns_zarn
