// A view and a browser controller for tests: the view answers from a rectangle,
// the controller writes every call it gets to a log.
#pragma once

#include "gameshared/IGameUIView.h"
#include "IGameUIViewController.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// Counts paints but never reads the pixel pointer, unlike CapturingView, so it only suits tests
// that look at how many paints came, not at what they held.
class RecordingView final : public IGameUIView {
public:
    void GetViewRect(VeltaneRect& out) override { out = rect; }
    unsigned int GetWidth() override { return static_cast<unsigned int>(rect.width); }
    unsigned int GetHeight() override { return static_cast<unsigned int>(rect.height); }
    bool UpdateCanvas(const void*) override
    {
        ++paints;
        return true;
    }
    void Resize(const VeltaneRect& newRect) override { rect = newRect; }

    VeltaneRect rect{0, 0, 320, 240};
    int paints = 0;
};

// Every call adds one line to the shared log, so a test can check the whole sequence of calls,
// including their order, against one expected list.
class RecordingController final : public IGameUIViewController {
public:
    // The log outlives the controller, which the facade deletes.
    explicit RecordingController(std::vector<std::string>& log, bool takesEvents = true)
        : m_Log(log), m_TakesEvents(takesEvents)
    {
    }
    // The log is only a reference, so it has to outlive the controller for this last line to land.
    ~RecordingController() override { m_Log.push_back("deleted"); }

    void Startup() override { m_Log.push_back("Startup"); }
    void Shutdown() override { m_Log.push_back("Shutdown"); }
    void Refresh() override { m_Log.push_back("Refresh"); }
    void LoadUI(const std::string& url) override { m_Log.push_back("LoadUI " + url); }
    // Writes the message form as "ProcessMessage" and its four arguments separated by spaces; type
    // "7", id 3, info "x", flag 0 give "ProcessMessage 7 3 x 0", with flag written as a number.
    void RunScript(const std::string& typeText, unsigned int id, const std::string& info, signed char flag) override
    {
        m_Log.push_back("ProcessMessage " + typeText + " " + std::to_string(id) + " " + info + " " +
                        std::to_string(flag));
    }
    void RunScript(const std::string& code) override { m_Log.push_back("RunScript " + code); }
    void Resize(const VeltaneRect& rect) override
    {
        m_Log.push_back("Resize " + std::to_string(rect.width) + "x" + std::to_string(rect.height));
    }
    // Answers with the value set at construction, so a test decides whether the controller takes
    // device events.
    bool SendDeviceEvent(IVeltaneDeviceEvent*) override
    {
        m_Log.push_back("SendDeviceEvent");
        return m_TakesEvents;
    }

private:
    std::vector<std::string>& m_Log;
    bool m_TakesEvents;
};

} // namespace ns_zarn::test
