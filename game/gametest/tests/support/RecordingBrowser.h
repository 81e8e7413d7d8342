// A browser double for the test player's tests: it writes down what it is asked.
#pragma once

#include "TestBrowser.h"

#include <string>
#include <vector>

namespace ns_zarn::testplayer::test {

// Each call is written to calls as one line of text, in the order the calls are made, so a test
// can compare the whole sequence with the lines it expects.
class RecordingBrowser final : public TestBrowser {
public:
    void LoadURL(const std::string& address) override { calls.push_back("LoadURL " + address); }
    void ExecuteJavaScript(const std::string& code) override { calls.push_back("ExecuteJavaScript " + code); }
    void ReloadIgnoreCache() override { calls.push_back("ReloadIgnoreCache"); }
    void SendMouseMoveEvent(const TestMouseEvent& event, bool mouseLeave) override
    {
        // Leaving adds " leave" after the place: a move to 3,4 that leaves reads "Move 3,4 leave".
        calls.push_back("Move " + Place(event) + (mouseLeave ? " leave" : ""));
    }
    void SendMouseClickEvent(const TestMouseEvent& event, ENUM_TEST_MOUSE_BUTTON button, bool mouseUp,
                             int clickCount) override
    {
        // A release of button 0 at 10,20 with one click reads "Up 10,20 button 0 count 1"; the
        // button is written as its number.
        calls.push_back(std::string(mouseUp ? "Up " : "Down ") + Place(event) + " button " + std::to_string(button) +
                        " count " + std::to_string(clickCount));
    }
    void SendKeyEvent(const TestKeyEvent& event) override
    {
        // Any event type other than KEYEVENT_KEYUP is written as "KeyDown".
        calls.push_back(std::string(event.type == KEYEVENT_KEYUP ? "KeyUp " : "KeyDown ") +
                        std::to_string(event.windowsKeyCode) + " modifiers " + std::to_string(event.modifiers));
    }
    void CloseBrowser(bool) override { calls.push_back("CloseBrowser"); }

    // Swapping with an empty vector hands back the lines so far and leaves calls empty, so the
    // next Take returns only later calls.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;

private:
    // The coordinates are joined by a comma with no space.
    static std::string Place(const TestMouseEvent& event)
    {
        return std::to_string(event.x) + "," + std::to_string(event.y);
    }
};

} // namespace ns_zarn::testplayer::test
