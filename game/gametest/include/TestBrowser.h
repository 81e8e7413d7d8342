// TestBrowser: the page's browser as the test player drives it, shaped like the
// embedded browser's own calls (main frame, host input, reload, close).
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn::testplayer {

struct TestMouseEvent {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t modifiers = 0;
};

enum ENUM_TEST_MOUSE_BUTTON : int32_t { MBT_LEFT = 0, MBT_MIDDLE = 1, MBT_RIGHT = 2 };

enum ENUM_TEST_KEY_EVENT : int32_t { KEYEVENT_KEYDOWN = 1, KEYEVENT_KEYUP = 2 };

struct TestKeyEvent {
    ENUM_TEST_KEY_EVENT type = KEYEVENT_KEYDOWN;
    // A Windows key code, as pages read it; all bits set for none.
    int32_t windowsKeyCode = 0;
    uint32_t modifiers = 0;
};

// Used on the frame-loop thread; what a call does reaches the page when the
// browser's loop next runs (TestBrowserLoop.h).
class TestBrowser {
public:
    virtual ~TestBrowser() = default;

    // The main frame: a page by file path or address, and script run in it.
    virtual void LoadURL(const std::string& address) = 0;
    virtual void ExecuteJavaScript(const std::string& code) = 0;
    virtual void ReloadIgnoreCache() = 0;
    // The host: the page's input, and the end of the browser.
    virtual void SendMouseMoveEvent(const TestMouseEvent& event, bool mouseLeave) = 0;
    virtual void SendMouseClickEvent(const TestMouseEvent& event, ENUM_TEST_MOUSE_BUTTON button, bool mouseUp,
                                     int clickCount) = 0;
    virtual void SendKeyEvent(const TestKeyEvent& event) = 0;
    virtual void CloseBrowser(bool force) = 0;
};

} // namespace ns_zarn::testplayer
