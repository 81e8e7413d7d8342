// Windows virtual-key codes of Qt keys and back, for the pages that expect them.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The virtual-key code of a Qt key (a United States layout for the shifted
// symbols); keypad tells a key of the numeric keypad. 0 for a key without one.
uint32_t WindowsVirtualKeyOf(int32_t qtKey, bool keypad);
// The Qt key of a virtual-key code, for the keys a page's text editing reads the Qt
// key of: letters, digits, Space, Backspace, Tab, Return, Escape, Page Up, Page Down,
// Home, End and the arrows; Qt::Key_unknown for every other code.
int32_t QtKeyOfWindowsVirtualKey(uint32_t code);

} // namespace ns_zarn
