// A running program put under an address-space limit, and a page that takes memory
// without end once told: how the program tests drive a page to the end of the
// program's memory, fast and whatever the machine.
#pragma once

#include <QtGlobal>

#include <cstdint>

namespace ns_zarn::test {

// The room above what a program holds that a test leaves a hoarding page: twice the
// players' reserve, filled well within the 5 seconds a page may hold the frame loop,
// also on a loaded machine.
inline constexpr uint64_t HOARD_HEADROOM = uint64_t{256} << 20;

// Limits the running program's address space to what it holds now and the headroom
// given; false when it cannot.
bool LimitAddressSpace(qint64 processId, uint64_t headroom);

// A page's script that, from the time a file "go.txt" beside the page holds
// something, takes memory in one script that never ends.
extern const char* const HOARD_ONCE_TOLD;

} // namespace ns_zarn::test
