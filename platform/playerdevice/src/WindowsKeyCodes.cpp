// Windows virtual-key codes of Qt keys and back: letters and digits share their
// codes, the rest comes from one table.
#include "WindowsKeyCodes.h"

#include <Qt>

#include <unordered_map>

namespace ns_zarn {

namespace {

// Virtual-key codes of the Windows keyboard (winuser.h).
enum : uint32_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_LWIN = 0x5B,
    VK_APPS = 0x5D,
    // Keypad digits 0 to 9 count up from here, 0x60 to 0x69.
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    // F1 to F24 count up from here, so F12 is 0x7B.
    VK_F1 = 0x70,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_OEM_1 = 0xBA,      // ;:
    VK_OEM_PLUS = 0xBB,   // =+
    VK_OEM_COMMA = 0xBC,  // ,<
    VK_OEM_MINUS = 0xBD,  // -_
    VK_OEM_PERIOD = 0xBE, // .>
    VK_OEM_2 = 0xBF,      // /?
    VK_OEM_3 = 0xC0,      // `~
    VK_OEM_4 = 0xDB,      // [{
    VK_OEM_5 = 0xDC,      // \|
    VK_OEM_6 = 0xDD,      // ]}
    VK_OEM_7 = 0xDE,      // '"
};

// Which way a row is looked up: every row from a Qt key to its code; from a code back
// to its Qt key only the rows of the keys a page's text editing reads the Qt key of
// (where several Qt keys share a code, the one the page expects).
enum Direction { TO_WINDOWS, BOTH_WAYS };

// One mapping; direction decides whether QtKeys also uses it for the way back.
struct KeyRow {
    int32_t qtKey;
    uint32_t windowsKey;
    Direction direction;
};

// The keys whose codes neither their Qt key nor a range gives.
const KeyRow KEY_ROWS[] = {
    {Qt::Key_Escape, VK_ESCAPE, BOTH_WAYS},
    {Qt::Key_Tab, VK_TAB, BOTH_WAYS},
    {Qt::Key_Backtab, VK_TAB, TO_WINDOWS},
    {Qt::Key_Backspace, VK_BACK, BOTH_WAYS},
    {Qt::Key_Return, VK_RETURN, BOTH_WAYS},
    {Qt::Key_Enter, VK_RETURN, TO_WINDOWS},
    {Qt::Key_Insert, VK_INSERT, TO_WINDOWS},
    {Qt::Key_Delete, VK_DELETE, TO_WINDOWS},
    {Qt::Key_Pause, VK_PAUSE, TO_WINDOWS},
    {Qt::Key_Print, VK_SNAPSHOT, TO_WINDOWS},
    {Qt::Key_SysReq, VK_SNAPSHOT, TO_WINDOWS},
    {Qt::Key_Clear, VK_CLEAR, TO_WINDOWS},
    {Qt::Key_Home, VK_HOME, BOTH_WAYS},
    {Qt::Key_End, VK_END, BOTH_WAYS},
    {Qt::Key_Left, VK_LEFT, BOTH_WAYS},
    {Qt::Key_Up, VK_UP, BOTH_WAYS},
    {Qt::Key_Right, VK_RIGHT, BOTH_WAYS},
    {Qt::Key_Down, VK_DOWN, BOTH_WAYS},
    {Qt::Key_PageUp, VK_PRIOR, BOTH_WAYS},
    {Qt::Key_PageDown, VK_NEXT, BOTH_WAYS},
    {Qt::Key_Shift, VK_SHIFT, TO_WINDOWS},
    {Qt::Key_Control, VK_CONTROL, TO_WINDOWS},
    {Qt::Key_Meta, VK_LWIN, TO_WINDOWS},
    {Qt::Key_Alt, VK_MENU, TO_WINDOWS},
    {Qt::Key_CapsLock, VK_CAPITAL, TO_WINDOWS},
    {Qt::Key_NumLock, VK_NUMLOCK, TO_WINDOWS},
    {Qt::Key_ScrollLock, VK_SCROLL, TO_WINDOWS},
    {Qt::Key_Menu, VK_APPS, TO_WINDOWS},
    {Qt::Key_Space, VK_SPACE, BOTH_WAYS},
    {Qt::Key_Exclam, '1', TO_WINDOWS},
    {Qt::Key_QuoteDbl, VK_OEM_7, TO_WINDOWS},
    {Qt::Key_NumberSign, '3', TO_WINDOWS},
    {Qt::Key_Dollar, '4', TO_WINDOWS},
    {Qt::Key_Percent, '5', TO_WINDOWS},
    {Qt::Key_Ampersand, '7', TO_WINDOWS},
    {Qt::Key_Apostrophe, VK_OEM_7, TO_WINDOWS},
    {Qt::Key_ParenLeft, '9', TO_WINDOWS},
    {Qt::Key_ParenRight, '0', TO_WINDOWS},
    {Qt::Key_Asterisk, '8', TO_WINDOWS},
    {Qt::Key_Plus, VK_OEM_PLUS, TO_WINDOWS},
    {Qt::Key_Comma, VK_OEM_COMMA, TO_WINDOWS},
    {Qt::Key_Minus, VK_OEM_MINUS, TO_WINDOWS},
    {Qt::Key_Period, VK_OEM_PERIOD, TO_WINDOWS},
    {Qt::Key_Slash, VK_OEM_2, TO_WINDOWS},
    {Qt::Key_Colon, VK_OEM_1, TO_WINDOWS},
    {Qt::Key_Semicolon, VK_OEM_1, TO_WINDOWS},
    {Qt::Key_Less, VK_OEM_COMMA, TO_WINDOWS},
    {Qt::Key_Equal, VK_OEM_PLUS, TO_WINDOWS},
    {Qt::Key_Greater, VK_OEM_PERIOD, TO_WINDOWS},
    {Qt::Key_Question, VK_OEM_2, TO_WINDOWS},
    {Qt::Key_At, '2', TO_WINDOWS},
    {Qt::Key_BracketLeft, VK_OEM_4, TO_WINDOWS},
    {Qt::Key_Backslash, VK_OEM_5, TO_WINDOWS},
    {Qt::Key_BracketRight, VK_OEM_6, TO_WINDOWS},
    {Qt::Key_AsciiCircum, '6', TO_WINDOWS},
    {Qt::Key_Underscore, VK_OEM_MINUS, TO_WINDOWS},
    {Qt::Key_QuoteLeft, VK_OEM_3, TO_WINDOWS},
    {Qt::Key_BraceLeft, VK_OEM_4, TO_WINDOWS},
    {Qt::Key_Bar, VK_OEM_5, TO_WINDOWS},
    {Qt::Key_BraceRight, VK_OEM_6, TO_WINDOWS},
    {Qt::Key_AsciiTilde, VK_OEM_3, TO_WINDOWS},
};

// Built once, on first use, from every row; codes may repeat across rows, as Tab and Backtab both
// give VK_TAB, and emplace would keep the first row if a Qt key ever appeared twice.
const std::unordered_map<int32_t, uint32_t>& WindowsKeys()
{
    static const std::unordered_map<int32_t, uint32_t> table = [] {
        std::unordered_map<int32_t, uint32_t> keys;
        for (const KeyRow& row : KEY_ROWS)
            keys.emplace(row.qtKey, row.windowsKey);
        return keys;
    }();
    return table;
}

// Only BOTH_WAYS rows, each with its own code, so VK_TAB comes back as Key_Tab rather than
// Key_Backtab, and VK_RETURN as Key_Return rather than Key_Enter.
const std::unordered_map<uint32_t, int32_t>& QtKeys()
{
    static const std::unordered_map<uint32_t, int32_t> table = [] {
        std::unordered_map<uint32_t, int32_t> keys;
        for (const KeyRow& row : KEY_ROWS)
            if (row.direction == BOTH_WAYS)
                keys.emplace(row.windowsKey, row.qtKey);
        return keys;
    }();
    return table;
}

// Letters and digits: the Qt key is the code.
bool SharesItsCode(int64_t key)
{
    // Qt's 0 to 9 and A to Z are 0x30 to 0x39 and 0x41 to 0x5A, the same as their virtual-key
    // codes; lowercase codes such as 0x61 fall outside. The wide signed parameter keeps a large
    // unsigned code like 0xFFFFFFFF positive, so it cannot land in a range.
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

// The keypad's own codes; its Enter is the main Return.
uint32_t KeypadVirtualKeyOf(int32_t qtKey)
{
    // Keypad 7 gives 0x60 + 7 = 0x67; keypad comma and period both give VK_DECIMAL; any other key,
    // Enter included, gives 0, and the caller then falls back to the main mapping.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<uint32_t>(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VK_DECIMAL;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    default:
        return 0;
    }
}

} // namespace

uint32_t WindowsVirtualKeyOf(int32_t qtKey, bool keypad)
{
    // The keypad check runs first, so a keypad digit or operator takes its keypad code instead of
    // the main one; keypad Enter gets 0 here and goes on to the table's VK_RETURN.
    if (keypad) {
        if (const uint32_t code = KeypadVirtualKeyOf(qtKey))
            return code;
    }
    if (SharesItsCode(qtKey))
        return static_cast<uint32_t>(qtKey);
    // F-keys come from the range: F12 is 0x70 + 11 = 0x7B; keys past F24 find no row and end with
    // 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
    // Shifted symbols take the key they sit on in a United States layout, like Exclam on '1'; a
    // key in no range or row, such as Key_Eacute, gives 0.
    const auto found = WindowsKeys().find(qtKey);
    return found == WindowsKeys().end() ? 0 : found->second;
}

int32_t QtKeyOfWindowsVirtualKey(uint32_t code)
{
    // Digits and capitals come back unchanged; every other code needs a BOTH_WAYS row, so function
    // keys, Delete, Shift and keypad codes all give Qt::Key_unknown.
    if (SharesItsCode(code))
        return static_cast<int32_t>(code);
    const auto found = QtKeys().find(code);
    return found == QtKeys().end() ? Qt::Key_unknown : found->second;
}

} // namespace ns_zarn
