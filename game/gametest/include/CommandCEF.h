// Command_CEF: a command that hands one mouse or keyboard event to the page's browser.
#pragma once

#include "Command.h"
#include "TestBrowser.h"

#include <cstdint>

namespace ns_zarn::testplayer {

class TestCEF;

// The Windows key code a page gets for a scan code (DirectInput numbering, the
// key's low byte): virtual-key codes for letters, digits, function, numpad and
// navigation keys, the unshifted character's code for most punctuation, 192 for
// the grave accent (41); -1 for 0, for scan codes above 220 and for any other
// scan code without a key code.
int32_t WindowsKeyCodeOfScanCode(uint32_t scanCode);

// Made by the test input for each event meant for the page (TestInput.h). Mouse
// moves, presses and releases go to the browser of the view (every button as the
// left one) and end the command; key presses and releases go as key down and up
// with the key's Windows key code and leave it running. Every operation takes the
// event. Runs on the frame-loop thread.
class Command_CEF final : public Command {
public:
    static constexpr uint32_t PRIORITY = 200;
    static constexpr uint32_t COMMAND_KIND = 4;

    // view is borrowed and outlives the command.
    Command_CEF(CommandFactory* creator, TestCEF* view);

    uint32_t GetCommandType() const override { return COMMAND_KIND; }
    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override;
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override;
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override;

private:
    TestBrowser* Browser() const;
    void Click(int32_t x, int32_t y, bool mouseUp);
    void Key(const ENUM_KEY_CODE& key, ENUM_TEST_KEY_EVENT type);

    TestCEF* m_View;
    TestMouseEvent m_MouseEvent;
    TestKeyEvent m_KeyEvent;
};

} // namespace ns_zarn::testplayer
