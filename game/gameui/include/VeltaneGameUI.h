// The game user interface: a thin facade over the browser controller that
// renders the game's pages off screen into the host's view.
#pragma once

#include "gameshared/IGameUIView.h"
#include "IGameUIViewController.h"

#include <memory>
#include <string>

namespace ns_zarn {

// Created, then started once on the host's view (after the message center is
// initialised), driven from the frame-loop thread, which also calls
// GameUIDoMessageLoopWork once per frame; shut down once. Outside the started
// state the operations do nothing (false, or zeros without a view).
class VeltaneGameUI {
public:
    VeltaneGameUI();
    ~VeltaneGameUI();
    VeltaneGameUI(const VeltaneGameUI&) = delete;
    VeltaneGameUI& operator=(const VeltaneGameUI&) = delete;

    // Starts the build's browser controller over the view (not owned; it must
    // outlive the facade's started state).
    void Startup(IGameUIView* view);
    // Starts on the given controller instead.
    void Startup(IGameUIView* view, std::unique_ptr<IGameUIViewController> controller);
    // Shuts the controller down and deletes it.
    void Shutdown();

    void LoadUI(const std::string& url);
    void RunScript(const std::string& code);
    void RunScript(const std::string& typeText, unsigned int id, const std::string& info, signed char flag);
    void Resize(const VeltaneRect& rect);
    void Refresh();
    bool SendDeviceEvent(IVeltaneDeviceEvent* event);

    // Straight from the view.
    void GetViewRect(VeltaneRect& rect);
    unsigned int GetWidth() const;
    unsigned int GetHeight() const;

private:
    std::unique_ptr<IGameUIViewController> m_Controller;
    IGameUIView* m_View = nullptr;
};

// The browser controller of this build over a view: an off-screen web page on
// Qt WebKit. It needs a QApplication on the calling thread; without one its
// Startup logs why and the pages are not shown.
std::unique_ptr<IGameUIViewController> CreateGameUIViewController(IGameUIView* view);

} // namespace ns_zarn
