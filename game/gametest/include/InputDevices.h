// The test player's mouse and keyboard: a window's Qt input events read per frame
// as buffered device data, and the devices that report them to their listeners.
#pragma once

#include "InputListeners.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWindow;

namespace ns_zarn::testplayer {

// The key's scan code (DirectInput numbering) of an X11 key code: the key code
// minus 8 for the keys of the main block (scan codes 1 to 88), and the table of
// the extended keys (arrows, Home, End, Page Up and Down, Insert, Delete, numpad
// Enter, divide and equals, right Ctrl and Alt, the Windows keys, SysRq, Pause,
// F13 to F15); 0 for any other key.
uint8_t ScanCodeOfX11Keycode(uint32_t keycode);

// One buffered mouse record: a move along x or y, a wheel turn (120 a notch) or a
// button (0 left, 1 right, 2 middle, 3 and 4 the extra ones) going down or up.
struct MouseRecord {
    enum ENUM_KIND : uint8_t { AXIS_X, AXIS_Y, WHEEL, BUTTON } kind;
    int32_t value;  // the move or the turn
    uint8_t button; // BUTTON only
    bool down;      // BUTTON only
};

// One buffered key record.
struct KeyRecord {
    uint8_t scanCode;
    bool down;
};

// The window's input events as the device data of the frames between two reads,
// taken from the window before it sees them. Key repeats are not keys; buttons
// are recorded where the pointer is, after the moves that bring it there. A full
// buffer drops what comes. From the window's losing the focus to its getting it
// back the keyboard counts as lost and every key as up.
class WindowDeviceBuffer final : public QObject {
public:
    static constexpr size_t MOUSE_RECORDS = 128;
    static constexpr size_t KEY_RECORDS = 17;

    explicit WindowDeviceBuffer(QWindow& window);
    ~WindowDeviceBuffer() override;

    // Up to count records, oldest first; the rest stay for the next read.
    std::vector<MouseRecord> TakeMouse(size_t count);
    std::vector<KeyRecord> TakeKeys(size_t count);
    bool IsKeyboardLost() const { return m_KeyboardLost; }
    // The keys down now, one byte per scan code (0x80 down, 0 up).
    const std::array<uint8_t, 256>& GetKeyState() const { return m_KeysDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RecordMove(int32_t x, int32_t y);
    void AddMouse(const MouseRecord& record);

    QWindow& m_Window;
    std::vector<MouseRecord> m_Mouse;
    std::vector<KeyRecord> m_Keys;
    std::array<uint8_t, 256> m_KeysDown{};
    int32_t m_PointerX = 0;
    int32_t m_PointerY = 0;
    bool m_KeyboardLost = false;
};

// The mouse: a position within 0..maxX and 0..maxY (starting at 0, 0) moved by the
// records, and a wheel sum.
class MouseDevice {
public:
    explicit MouseDevice(WindowDeviceBuffer& buffer) : m_Buffer(buffer) {}

    void SetListener(IMouseListener* listener) { m_Listener = listener; }
    void SetLimits(int32_t maxX, int32_t maxY);
    // Reads the records since the last poll: each button goes to the listener at
    // once, pressed or released, at the position the moves before it reached;
    // then the summed move (OnMouseMove with the clamped position) and the summed
    // wheel turn (OnMouseScroll), when not zero.
    void Poll();

    int32_t GetX() const { return m_X; }
    int32_t GetY() const { return m_Y; }
    int32_t GetZ() const { return m_Z; }

private:
    WindowDeviceBuffer& m_Buffer;
    IMouseListener* m_Listener = nullptr;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;
    int32_t m_MaxX = 0;
    int32_t m_MaxY = 0;
};

// The keyboard: the state of every key and the modifier bits (1 Shift, 2 Ctrl,
// 4 Alt) reported with each key.
class KeyboardDevice {
public:
    enum ENUM_MODIFIER : uint8_t { MODIFIER_SHIFT = 1, MODIFIER_CTRL = 2, MODIFIER_ALT = 4 };

    explicit KeyboardDevice(WindowDeviceBuffer& buffer) : m_Buffer(buffer) {}

    void SetListener(IKeyboardListener* listener) { m_Listener = listener; }
    // Reads the key records since the last poll and reports each as pressed or
    // released. While the keyboard is lost nothing is read; the first poll after
    // it comes back also reports every key whose state changed meanwhile.
    void Poll();
    uint8_t GetModifiers() const { return m_Modifiers; }

private:
    void Report(uint8_t scanCode, bool down);

    WindowDeviceBuffer& m_Buffer;
    IKeyboardListener* m_Listener = nullptr;
    std::array<uint8_t, 256> m_KeyState{};
    uint8_t m_Modifiers = 0;
    bool m_KeyboardLost = false;
};

// The devices of the window whose native handle a text names.
class InputDevices {
public:
    InputDevices();
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // The window of this program whose native handle is the decimal number of the
    // text; without one (logged) nothing is read and nothing is ever reported.
    void Init(const std::string& windowHandleText);
    bool IsInitialised() const { return m_Buffer != nullptr; }
    MouseDevice* GetMouse() const { return m_Mouse.get(); }
    KeyboardDevice* GetKeyboard() const { return m_Keyboard.get(); }

private:
    std::unique_ptr<WindowDeviceBuffer> m_Buffer;
    std::unique_ptr<MouseDevice> m_Mouse;
    std::unique_ptr<KeyboardDevice> m_Keyboard;
};

} // namespace ns_zarn::testplayer
