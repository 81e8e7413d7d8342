// The test player's devices: the window's input events buffered and read per frame.
#include "InputDevices.h"

#include "TestPlayerLog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ns_zarn::testplayer {

namespace {

// The main block's scan codes are the X11 key codes less 8.
constexpr uint32_t X11_KEYCODE_OFFSET = 8;
// X11 key codes 9 to 96 map straight to scan codes 1 to 88: key code 9 gives 1 (Escape), 96 gives
// 88 (F12).
constexpr uint32_t LAST_MAIN_BLOCK_KEY = 88;

struct ExtendedKey {
    uint8_t keycode; // X11
    uint8_t scanCode;
};

// Keys outside the main block, found by a linear search; their scan codes use the numbering of the
// page's key-code table, such as 200 for Up.
constexpr ExtendedKey EXTENDED_KEYS[] = {
    {104, 156}, // numpad Enter
    {105, 157}, // right Ctrl
    {106, 181}, // numpad divide
    {107, 183}, // SysRq
    {108, 184}, // right Alt
    {110, 199}, // Home
    {111, 200}, // Up
    {112, 201}, // Page Up
    {113, 203}, // Left
    {114, 205}, // Right
    {115, 207}, // End
    {116, 208}, // Down
    {117, 209}, // Page Down
    {118, 210}, // Insert
    {119, 211}, // Delete
    {125, 141}, // numpad equals
    {127, 197}, // Pause
    {133, 219}, // left Windows
    {134, 220}, // right Windows
    {191, 100}, // F13
    {192, 101}, // F14
    {193, 102}, // F15
};

// Only the left and right Shift, Ctrl and Alt scan codes give a modifier bit; every other key
// gives 0.
uint8_t ModifierOf(uint8_t scanCode)
{
    switch (scanCode) {
    case 0x2A:
    case 0x36:
        return KeyboardDevice::MODIFIER_SHIFT;
    case 0x1D:
    case 0x9D:
        return KeyboardDevice::MODIFIER_CTRL;
    case 0x38:
    case 0xB8:
        return KeyboardDevice::MODIFIER_ALT;
    default:
        return 0;
    }
}

// The index becomes an ENUM_MOUSE_BUTTON in MouseDevice::Poll; buttons without one are not
// recorded.
std::optional<uint8_t> ButtonIndex(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::BackButton:
        return 3;
    case Qt::ForwardButton:
        return 4;
    default:
        return std::nullopt;
    }
}

// The whole text must be a decimal number: "123x" or an empty text gives null. Otherwise the first
// application window with that native id is chosen.
QWindow* WindowOfHandle(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long handle = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0')
        return nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (static_cast<unsigned long long>(window->winId()) == handle)
            return window;
    }
    return nullptr;
}

} // namespace

uint8_t ScanCodeOfX11Keycode(uint32_t keycode)
{
    // The lower bound keeps the unsigned subtraction from wrapping: key code 8 or less falls
    // through to the search and gives 0.
    if (keycode > X11_KEYCODE_OFFSET && keycode - X11_KEYCODE_OFFSET <= LAST_MAIN_BLOCK_KEY)
        return static_cast<uint8_t>(keycode - X11_KEYCODE_OFFSET);
    for (const ExtendedKey& key : EXTENDED_KEYS) {
        if (key.keycode == keycode)
            return key.scanCode;
    }
    // 0 stands for no scan code; eventFilter drops such keys.
    return 0;
}

WindowDeviceBuffer::WindowDeviceBuffer(QWindow& window) : m_Window(window)
{
    // The destructor removes the filter through the same reference, so the window must outlive the
    // buffer.
    window.installEventFilter(this);
}

WindowDeviceBuffer::~WindowDeviceBuffer()
{
    m_Window.removeEventFilter(this);
}

// Hands out up to count of the oldest records in order and removes them; an empty buffer gives an
// empty vector.
std::vector<MouseRecord> WindowDeviceBuffer::TakeMouse(size_t count)
{
    const size_t taken = std::min(count, m_Mouse.size());
    std::vector<MouseRecord> records(m_Mouse.begin(), m_Mouse.begin() + static_cast<std::ptrdiff_t>(taken));
    m_Mouse.erase(m_Mouse.begin(), m_Mouse.begin() + static_cast<std::ptrdiff_t>(taken));
    return records;
}

std::vector<KeyRecord> WindowDeviceBuffer::TakeKeys(size_t count)
{
    const size_t taken = std::min(count, m_Keys.size());
    std::vector<KeyRecord> records(m_Keys.begin(), m_Keys.begin() + static_cast<std::ptrdiff_t>(taken));
    m_Keys.erase(m_Keys.begin(), m_Keys.begin() + static_cast<std::ptrdiff_t>(taken));
    return records;
}

// Once MOUSE_RECORDS are held, newer records are dropped and the older ones kept.
void WindowDeviceBuffer::AddMouse(const MouseRecord& record)
{
    if (m_Mouse.size() < MOUSE_RECORDS)
        m_Mouse.push_back(record);
}

// Stores the change from the last seen pointer place, one record per axis that changed: from (10,
// 20) to (15, 20) adds a single X record of 5.
void WindowDeviceBuffer::RecordMove(int32_t x, int32_t y)
{
    if (x != m_PointerX)
        AddMouse({MouseRecord::AXIS_X, x - m_PointerX, 0, false});
    if (y != m_PointerY)
        AddMouse({MouseRecord::AXIS_Y, y - m_PointerY, 0, false});
    m_PointerX = x;
    m_PointerY = y;
}

bool WindowDeviceBuffer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        RecordMove(at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The move goes in before the button, so Poll reports the press at the place reached by
        // then.
        RecordMove(mouse->pos().x(), mouse->pos().y());
        if (const std::optional<uint8_t> button = ButtonIndex(mouse->button()))
            AddMouse({MouseRecord::BUTTON, 0, *button, event->type() == QEvent::MouseButtonPress});
        break;
    }
    case QEvent::Wheel:
        AddMouse({MouseRecord::WHEEL, static_cast<QWheelEvent*>(event)->angleDelta().y(), 0, false});
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const uint8_t scanCode = ScanCodeOfX11Keycode(key->nativeScanCode());
        // Auto-repeats and keys without a scan code change neither the held state nor the records.
        if (key->isAutoRepeat() || scanCode == 0)
            break;
        const bool down = event->type() == QEvent::KeyPress;
        m_KeysDown[scanCode] = down ? 0x80 : 0;
        if (m_Keys.size() < KEY_RECORDS)
            m_Keys.push_back({scanCode, down});
        break;
    }
    case QEvent::FocusIn:
        m_KeyboardLost = false;
        break;
    case QEvent::FocusOut:
        // Keys go on and off unseen meanwhile: every key counts as up.
        m_KeyboardLost = true;
        m_KeysDown.fill(0);
        m_Keys.clear();
        break;
    default:
        break;
    }
    // Every event passes on to the window: the filter only watches.
    return QObject::eventFilter(watched, event);
}

void MouseDevice::SetLimits(int32_t maxX, int32_t maxY)
{
    m_MaxX = maxX;
    m_MaxY = maxY;
}

// Sums the deltas of every taken record. A button is reported at the place reached so far,
// clamped: from x 100, with records X+5, button, X+3, the press is at 105 and the move later
// reports x 108 with a delta of 8. The wheel sums into m_Z without bounds, and the listener hears
// at most one move and one scroll per poll.
void MouseDevice::Poll()
{
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t dz = 0;
    bool moved = false;
    for (const MouseRecord& record : m_Buffer.TakeMouse(WindowDeviceBuffer::MOUSE_RECORDS)) {
        switch (record.kind) {
        case MouseRecord::AXIS_X:
            dx += record.value;
            moved = true;
            break;
        case MouseRecord::AXIS_Y:
            dy += record.value;
            moved = true;
            break;
        case MouseRecord::WHEEL:
            dz += record.value;
            break;
        case MouseRecord::BUTTON: {
            if (m_Listener == nullptr)
                break;
            const auto button = static_cast<ENUM_MOUSE_BUTTON>(record.button);
            const int32_t x = std::clamp(m_X + dx, 0, m_MaxX);
            const int32_t y = std::clamp(m_Y + dy, 0, m_MaxY);
            if (record.down)
                m_Listener->OnMousePressed(button, x, y);
            else
                m_Listener->OnMouseReleased(button, x, y);
            break;
        }
        }
    }
    if (moved) {
        m_X += dx;
        m_Y += dy;
    }
    m_Z += dz;
    m_X = std::clamp(m_X, 0, m_MaxX);
    m_Y = std::clamp(m_Y, 0, m_MaxY);
    if (m_Listener == nullptr)
        return;
    if (dx != 0 || dy != 0)
        m_Listener->OnMouseMove(dx, dy, m_X, m_Y, 0);
    if (dz != 0)
        m_Listener->OnMouseScroll(dz);
}

void KeyboardDevice::Poll()
{
    // While focus is lost no records are read and the listener hears nothing; the buffer also
    // cleared its records when focus left.
    if (m_Buffer.IsKeyboardLost()) {
        m_KeyboardLost = true;
        return;
    }
    for (const KeyRecord& record : m_Buffer.TakeKeys(WindowDeviceBuffer::KEY_RECORDS)) {
        m_KeyState[record.scanCode] = record.down ? 0x80 : 0;
        Report(record.scanCode, record.down);
    }
    // Recovery runs only on the first poll after a loss ends.
    if (!m_KeyboardLost)
        return;
    // Back from a loss: every key whose state changed unseen goes to the listener.
    const std::array<uint8_t, 256> before = m_KeyState;
    m_KeyState = m_Buffer.GetKeyState();
    m_Modifiers = 0;
    for (size_t scanCode = 0; scanCode < m_KeyState.size(); ++scanCode) {
        if (m_KeyState[scanCode] & 0x80)
            m_Modifiers |= ModifierOf(static_cast<uint8_t>(scanCode));
    }
    for (size_t scanCode = 0; scanCode < m_KeyState.size(); ++scanCode) {
        if (m_KeyState[scanCode] == before[scanCode] || m_Listener == nullptr)
            continue;
        const ENUM_KEY_CODE key = static_cast<ENUM_KEY_CODE>(scanCode);
        if (m_KeyState[scanCode] != 0)
            m_Listener->OnKeyPressed(key, m_Modifiers);
        else
            m_Listener->OnKeyReleased(key, m_Modifiers);
    }
    m_KeyboardLost = false;
}

// The modifier bit changes before the report: pressing Shift is reported with the Shift bit set,
// releasing it without.
void KeyboardDevice::Report(uint8_t scanCode, bool down)
{
    const uint8_t modifier = ModifierOf(scanCode);
    if (down)
        m_Modifiers |= modifier;
    else
        m_Modifiers &= static_cast<uint8_t>(~modifier);
    if (m_Listener == nullptr)
        return;
    const ENUM_KEY_CODE key = static_cast<ENUM_KEY_CODE>(scanCode);
    if (down)
        m_Listener->OnKeyPressed(key, m_Modifiers);
    else
        m_Listener->OnKeyReleased(key, m_Modifiers);
}

InputDevices::InputDevices() = default;

InputDevices::~InputDevices() = default;

// The handle text must name a window of the running application. Without one only the error is
// logged and no device is made. The buffer comes first because both devices read from it.
void InputDevices::Init(const std::string& windowHandleText)
{
    QWindow* window = QGuiApplication::instance() != nullptr ? WindowOfHandle(windowHandleText) : nullptr;
    if (window == nullptr) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No window of handle \"%s\": no input is read", windowHandleText.c_str());
        return;
    }
    m_Buffer = std::make_unique<WindowDeviceBuffer>(*window);
    m_Mouse = std::make_unique<MouseDevice>(*m_Buffer);
    m_Keyboard = std::make_unique<KeyboardDevice>(*m_Buffer);
}

} // namespace ns_zarn::testplayer
