// The player devices' mouse and keyboard events as the page's own input events.
#pragma once

#include <QByteArray>
#include <Qt>

#include <cstdint>
#include <optional>

class QEvent;
class QObject;

namespace ns_zarn {

class IVeltaneDeviceEvent;
class VeltaneKeyboardEvent;
class VeltaneMouseEvent;

// Turns device events into Qt input events sent to a target (the page), at the
// event's position in view pixels:
// - mouse move (kind 5), press (6) and release (7) with button code 1 (left),
//   2 (right) or 4 (middle), and wheel (13) with the signed delta in the low 16
//   bits of the button code, vertical, 120 a notch;
// - key down (1), up (2) and character (3), with the Qt key, the Windows key code
//   as the native virtual key, and shift, control, alt and command from the
//   modifier word (lock bits have no Qt modifier).
// A key down waits for the character bytes (UTF-8, one per event) that follow it
// for the same key, so that the page gets one key press that carries its text, as
// from a real keyboard: a key down with its character and a key down alone each
// make exactly one keydown in the page, and a text is inserted once. A character
// without its key down is a repeat of the held key. The waiting key down goes out
// with the next event of another kind or key, or at the next Flush.
class GameUIInputTranslator {
public:
    // target is not owned and outlives the translator.
    explicit GameUIInputTranslator(QObject& target);
    GameUIInputTranslator(const GameUIInputTranslator&) = delete;
    GameUIInputTranslator& operator=(const GameUIInputTranslator&) = delete;

    // False when the event has no mapping (a device, kind or button the page does
    // not take; a byte that cannot be part of UTF-8 text): then nothing is sent.
    bool Send(const IVeltaneDeviceEvent* event);
    // Sends a key down that is still waiting for its character.
    void Flush();

private:
    struct PendingKey {
        PendingKey(const VeltaneKeyboardEvent& event, bool isRepeat);

        int32_t key;
        uint32_t virtualKey;
        Qt::KeyboardModifiers modifiers;
        bool repeat;        // no key down came first
        QByteArray text;    // the UTF-8 bytes of a character so far
        int textLength = 0; // bytes the character takes
    };

    bool SendMouse(const VeltaneMouseEvent& mouse);
    bool SendKey(const VeltaneKeyboardEvent& key);
    bool AddCharacterByte(const VeltaneKeyboardEvent& key);
    void SendKeyPress(const PendingKey& key, const QString& text);
    void Deliver(QEvent& event);

    QObject& m_Target;
    std::optional<PendingKey> m_Pending;
};

// The Qt modifiers of a keyboard event's modifier word.
Qt::KeyboardModifiers KeyModifiersOf(uint32_t modifierWord);

} // namespace ns_zarn
