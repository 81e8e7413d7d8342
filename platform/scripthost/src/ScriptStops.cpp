// What the log says of a stopped run.
#include "ScriptStops.h"

namespace ns_zarn {

// Builds the sentence from the stop's reason; any reason but STOP_CHECK or HEAP_BOUND, NONE
// included, reads as the time limit.
std::string StoppedSentence(const std::string& named, ScriptWatchdog::Stop why, std::chrono::milliseconds timeLimit,
                            size_t heapBound)
{
    constexpr size_t MIB = 1024 * 1024;
    switch (why) {
    case ScriptWatchdog::Stop::STOP_CHECK:
        return "Script " + named + " was stopped: its host asked it to stop";
    // The bound is written in whole MiB, rounded down: the default bound of 268435456 bytes reads
    // as 256.
    case ScriptWatchdog::Stop::HEAP_BOUND:
        return "Script " + named + " filled the script heap to its bound of " + std::to_string(heapBound / MIB) +
               " MiB and was stopped";
    default:
        return "Script " + named + " ran longer than " + std::to_string(timeLimit.count()) + " ms and was stopped";
    }
}

} // namespace ns_zarn
