// What the log says of a stopped run.
#pragma once

#include "ScriptWatchdog.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace ns_zarn {

// "Script <named> ... and was stopped", with the reason.
std::string StoppedSentence(const std::string& named, ScriptWatchdog::Stop why, std::chrono::milliseconds timeLimit,
                            size_t heapBound);

} // namespace ns_zarn
