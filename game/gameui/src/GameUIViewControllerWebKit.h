// The browser controller of the game user interface on Qt WebKit.
#pragma once

#include "GameUINatives.h"
#include "IGameUIViewController.h"

#include <memory>
#include <vector>

namespace ns_zarn {

class GameUIInputTranslator;
class GameUIPageBridge;
class GameUIWebPage;
class GameUIWebRender;
class IGameUIView;

// One off-screen web page laid out at the view's rectangle and painted into the
// view, with the player's input and the page bridge. Everything runs on the
// thread of the QApplication, the host's frame-loop thread; the page's work,
// its calls to the game and its paints happen in GameUIDoMessageLoopWork.
class GameUIViewControllerWebKit final : public IGameUIViewController {
public:
    // The view is not owned and outlives the controller's started state.
    explicit GameUIViewControllerWebKit(IGameUIView* view);
    ~GameUIViewControllerWebKit() override;
    GameUIViewControllerWebKit(const GameUIViewControllerWebKit&) = delete;
    GameUIViewControllerWebKit& operator=(const GameUIViewControllerWebKit&) = delete;

    // Makes the page on the empty address. Logs and leaves the controller without
    // a page (every other operation then does nothing) when there is no view, no
    // QApplication, or the caller is not on the application's thread.
    void Startup() override;
    // Closes the page; page calls not yet delivered are dropped.
    void Shutdown() override;
    // Reloads the page, bypassing the cache.
    void Refresh() override;
    // An address with a scheme ("file:", "http:", ...) as it stands; anything else
    // is a file path, relative ones to the working folder. Empty text and a local
    // file that is not there are refused (logged) and the page shown stays. The page
    // then reads below its folder and the game's (GameUIWebPage): a network address
    // is refused as it loads.
    void LoadUI(const std::string& url) override;
    void RunScript(const std::string& typeText, unsigned int id, const std::string& info, signed char flag) override;
    // Runs the code in the main frame now; its result is not used.
    void RunScript(const std::string& code) override;
    // The view first, then the page is laid out at the view's rectangle again.
    void Resize(const VeltaneRect& rect) override;
    bool SendDeviceEvent(IVeltaneDeviceEvent* event) override;

    // The message loop's steps for this page: sends a key down still waiting for
    // its character and takes the page calls queued since the last step...
    std::vector<GameUIPageCall> TakePageCalls();
    // ... and, after the calls went to the game, paints what the page changed.
    void Paint();

private:
    IGameUIView* m_View;
    // The page goes before the bridge that its frames call.
    std::unique_ptr<GameUIPageBridge> m_Bridge;
    std::unique_ptr<GameUIWebPage> m_Page;
    std::unique_ptr<GameUIWebRender> m_Render;
    std::unique_ptr<GameUIInputTranslator> m_Input;
};

} // namespace ns_zarn
