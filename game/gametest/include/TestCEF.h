// TestCEF: the off-screen view of the test player's page, painted into an OGRE
// overlay over the 3D view; it starts the browser and makes the page's browser.
#pragma once

#include "TestBrowser.h"

#include <OGRE/OgreTexture.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ns_zarn::testplayer {

class TestCEFApp;
class TestScriptInfoQueue;
struct TestInputFlags;

struct TestRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// What a paint is of: the page's view, or a popup (a list opened by the page).
enum ENUM_PAINT_ELEMENT : int32_t { PET_VIEW = 0, PET_POPUP = 1 };

// What a browser asks of the view it paints: its rectangle, and the paints, 4-byte
// pixels (red, green, blue, alpha; premultiplied) with rows top to bottom without
// gaps: the order in which the graphics card keeps the view's texture, which then
// takes a paint as it is.
class ITestRenderHandler {
public:
    virtual bool GetViewRect(TestRect& rect) = 0;
    virtual void OnPaint(ENUM_PAINT_ELEMENT type, const void* buffer, int width, int height) = 0;

protected:
    ~ITestRenderHandler() = default;
};

// The page's view. The page runs in this process, on the frame-loop thread (Qt
// WebKit under the program's QApplication), so its functions read the live
// object engine between frames. The flags and the queue are the program's and
// outlive the view.
class TestCEF final : public ITestRenderHandler {
public:
    static constexpr const char* START_PAGE = "blank.html";
    static constexpr const char* TEXTURE = "texture";
    static constexpr const char* MATERIAL = "material";
    static constexpr const char* PANEL = "Overlay/Picture";
    static constexpr const char* OVERLAY = "Overlay";

    // The first page: START_PAGE of the working folder.
    static std::string StartPagePath();

    TestCEF(TestInputFlags& flags, TestScriptInfoQueue& infos);
    // Releases the browser, the texture and the application object, in this order.
    ~TestCEF();
    TestCEF(const TestCEF&) = delete;
    TestCEF& operator=(const TestCEF&) = delete;

    // The browser's start: the page runs under the QApplication of this thread;
    // false (logged) without one, and then no browser is made.
    bool StartCef();
    // The page's browser on the working folder's "blank.html"; a browser made
    // before is released.
    void CreateBrowser();
    // The view's size and the paint target: the texture "texture" (no mipmaps,
    // A8B8G8R8: the paints' byte order, dynamic write-only), the material "material" showing it, and the
    // full-size panel "Overlay/Picture" on the shown overlay "Overlay". False
    // (logged) without OGRE's managers.
    bool CreateOverlay(int width, int height);

    // 0, 0, width, height (all 0 before CreateOverlay).
    bool GetViewRect(TestRect& rect) override;
    // A paint of the view goes into the texture: one copy when it has the texture's
    // size, else clipped to it, row by row with the texture's own pitch; popups and
    // paints before the texture are dropped.
    void OnPaint(ENUM_PAINT_ELEMENT type, const void* buffer, int width, int height) override;

    TestBrowser* GetBrowser() const { return m_Browser.get(); }
    // The browser reference the program keeps for its scripts.
    std::shared_ptr<TestBrowser> GetBrowserReference() const { return m_Browser; }
    // Another browser in place of the one made (a test's); the one before is released.
    void SetBrowser(std::shared_ptr<TestBrowser> browser);

private:
    std::shared_ptr<TestBrowser> m_Browser;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    Ogre::TexturePtr m_Texture;
    std::unique_ptr<TestCEFApp> m_App;
    TestInputFlags& m_Flags;
    TestScriptInfoQueue& m_Infos;
    bool m_Started = false;
};

} // namespace ns_zarn::testplayer
