// Windows virtual-key codes of Qt keys, for the pages that expect them.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The virtual-key code of a Qt key (a United States layout for the shifted
// symbols); keypad tells a key of the numeric keypad. 0 for a key without one.
uint32_t WindowsVirtualKeyOf(int32_t qtKey, bool keypad);

} // namespace ns_zarn
