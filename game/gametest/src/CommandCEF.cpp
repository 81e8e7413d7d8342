// Mouse and keyboard events handed to the page's browser, and the scan-code table of its keys.
#include "CommandCEF.h"

#include "TestCEF.h"

#include <array>

namespace ns_zarn::testplayer {

namespace {

constexpr int32_t NO_KEY_CODE = -1;

struct ScanCodeRow {
    uint8_t scanCode;
    int16_t keyCode;
};

// Scan codes (DirectInput numbering) and the Windows key codes pages get for them.
constexpr ScanCodeRow SCAN_CODE_ROWS[] = {
    {1, 27}, // Escape
    {2, 49},    {3, 50},    {4, 51},    {5, 52},   {6, 53},   {7, 54},   {8, 55},   {9, 56},
    {10, 57},   {11, 48},   {12, 45},   {74, 45},  {210, 45}, // minus, numpad minus, Insert
    {13, 61},   {141, 61},                                    // equals, numpad equals
    {14, 8},    {15, 9},                                      // Backspace, Tab
    {16, 81},   {17, 87},   {18, 69},   {19, 82},  {20, 84},  {21, 89},  {22, 85},  {23, 73},
    {24, 79},   {25, 80},   {26, 91},   {219, 91}, // left bracket, left Windows
    {27, 93},                                      // right bracket
    {28, 13},   {156, 13},                         // Enter, numpad Enter
    {29, 162},  {157, 163},                        // left and right Ctrl
    {30, 65},   {31, 83},   {32, 68},   {33, 70},  {34, 71},  {35, 72},  {36, 74},  {37, 75},
    {38, 76},   {39, 59},   {40, 39}, // semicolon, apostrophe
    {41, 192},                        // grave accent: its virtual-key code, as no character code is given for it
    {42, 160},  {54, 161},            // left and right Shift
    {43, 92},   {220, 92},            // backslash, right Windows
    {44, 90},   {45, 88},   {46, 67},   {47, 86},  {48, 66},  {49, 78},  {50, 77},  {51, 44}, // comma
    {52, 46},   {83, 46},   {86, 46},   {211, 46}, // period, numpad decimal, the key left of Z, Delete
    {53, 47},   {181, 47},                         // slash, numpad divide
    {55, 42},                                      // numpad multiply
    {56, 164},  {184, 165},                        // left and right Alt
    {57, 32},   {58, 20},                          // Space, Caps Lock
    {59, 112},  {60, 113},  {61, 114},  {62, 115}, {63, 116}, {64, 117}, {65, 118}, {66, 119},
    {67, 120},  {68, 121},  {69, 144},  {70, 145}, // Num Lock, Scroll Lock
    {71, 103},  {72, 104},  {73, 105},  {75, 100}, {76, 101}, {77, 102}, {78, 107}, {79, 97},
    {80, 98},   {81, 99},   {82, 96},   {87, 122}, {88, 123}, // F11, F12
    {100, 124}, {101, 125}, {102, 126},                       // F13 to F15
    {183, 183},                                               // SysRq
    {197, 19},                                                // Pause
    {199, 36},  {207, 35},                                    // Home, End
    {200, 38},  {208, 40},  {203, 37},  {205, 39},            // Up, Down, Left, Right
    {201, 33},  {209, 34},                                    // Page Up, Page Down
};

constexpr std::array<int16_t, 256> KeyCodeTable()
{
    std::array<int16_t, 256> table{};
    for (int16_t& code : table)
        code = NO_KEY_CODE;
    for (const ScanCodeRow& row : SCAN_CODE_ROWS)
        table[row.scanCode] = row.keyCode;
    return table;
}

constexpr std::array<int16_t, 256> KEY_CODES = KeyCodeTable();

} // namespace

int32_t WindowsKeyCodeOfScanCode(uint32_t scanCode)
{
    return scanCode < KEY_CODES.size() ? KEY_CODES[scanCode] : NO_KEY_CODE;
}

Command_CEF::Command_CEF(CommandFactory* creator, TestCEF* view) : Command(creator, PRIORITY), m_View(view) {}

TestBrowser* Command_CEF::Browser() const
{
    return m_View != nullptr ? m_View->GetBrowser() : nullptr;
}

bool Command_CEF::OnMouseMove(int32_t, int32_t, int32_t x, int32_t y, uint32_t)
{
    m_MouseEvent.x = x;
    m_MouseEvent.y = y;
    if (TestBrowser* browser = Browser())
        browser->SendMouseMoveEvent(m_MouseEvent, true);
    SetProcessEnd(true);
    return true;
}

bool Command_CEF::OnMousePressed(const ENUM_MOUSE_BUTTON&, int32_t x, int32_t y)
{
    Click(x, y, false);
    return true;
}

bool Command_CEF::OnMouseReleased(const ENUM_MOUSE_BUTTON&, int32_t x, int32_t y)
{
    Click(x, y, true);
    return true;
}

void Command_CEF::Click(int32_t x, int32_t y, bool mouseUp)
{
    m_MouseEvent.x = x;
    m_MouseEvent.y = y;
    if (TestBrowser* browser = Browser())
        browser->SendMouseClickEvent(m_MouseEvent, MBT_LEFT, mouseUp, 1);
    SetProcessEnd(true);
}

bool Command_CEF::OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t)
{
    Key(key, KEYEVENT_KEYDOWN);
    return true;
}

bool Command_CEF::OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t)
{
    Key(key, KEYEVENT_KEYUP);
    return true;
}

void Command_CEF::Key(const ENUM_KEY_CODE& key, ENUM_TEST_KEY_EVENT type)
{
    m_KeyEvent.windowsKeyCode = WindowsKeyCodeOfScanCode(static_cast<uint32_t>(key) & 0xFF);
    m_KeyEvent.type = type;
    m_KeyEvent.modifiers = 0;
    if (TestBrowser* browser = Browser())
        browser->SendKeyEvent(m_KeyEvent);
}

} // namespace ns_zarn::testplayer
