// The test player's page in Qt WebKit: the page functions as a page calls them,
// its forwarded calls, the input the page commands send and its paints.
#include "CommandCEF.h"
#include "QtApplication.h"
#include "TestBrowserClient.h"
#include "TestCEF.h"
#include "TestCEFApp.h"
#include "TestPlayerFixture.h"
#include "TestScriptInfo.h"
#include "TestWebBrowser.h"
#include "Vector4.h"

#include <QApplication>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ns_zarn::testplayer::test {
namespace {

// A pixel's bytes: red, green, blue, alpha.
using Rgba = std::array<uint8_t, 4>;

// Blue at half its strength and half covering, premultiplied.
void ExpectHalfBlue(const Rgba& pixel)
{
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_NEAR(pixel[2], 128, 1);
    EXPECT_NEAR(pixel[3], 128, 1);
}

// A view of a size the test sets, keeping the last paint.
class CapturingHandler final : public ITestRenderHandler {
public:
    bool GetViewRect(TestRect& rect) override
    {
        rect = view;
        return true;
    }
    void OnPaint(ENUM_PAINT_ELEMENT type, const void* buffer, int width, int height) override
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        frame.assign(bytes, bytes + static_cast<size_t>(width) * height * 4);
        frameWidth = width;
        frameHeight = height;
        types.push_back(type);
    }
    Rgba Pixel(int x, int y) const
    {
        const size_t at = (static_cast<size_t>(y) * frameWidth + x) * 4;
        return {frame.at(at), frame.at(at + 1), frame.at(at + 2), frame.at(at + 3)};
    }

    TestRect view{0, 0, 320, 240};
    std::vector<uint8_t> frame;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<ENUM_PAINT_ELEMENT> types;
};

class BrowserTest : public TestPlayerFixture {
protected:
    BrowserTest()
    {
        DefineProperties({{5001, PROPERTY_TYPE_INT},
                          {5002, PROPERTY_TYPE_VECTOR3},
                          {5003, PROPERTY_TYPE_OBJECT_ARRAY},
                          {5004, PROPERTY_TYPE_STRING}});
    }
    ~BrowserTest() override
    {
        if (m_Browser)
            m_Browser->CloseBrowser(true);
    }

    // Writes the page (its body) into the test folder and opens it in a new
    // browser; true once it has loaded (it then queues a "loaded" notification).
    bool Open(const std::string& body, const std::string& name = "page.html")
    {
        const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + body +
                                 "<script>window.addEventListener('load', function () {"
                                 " __sendInfo(0, 'loaded', '', '', 0); });</script></body></html>";
        if (!ns_zarn::test::WriteWholeFile(m_Root / name, page))
            return false;
        m_Browser = std::make_unique<TestWebBrowser>(m_Client, m_App, m_Root / name);
        return FramesUntil([&] { return Take("loaded").size() == 1; });
    }
    // Loop steps until the condition holds; false when it does not within a long time.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        // A guard against a page that never answers, not a measure of speed.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            TestDoMessageLoopWork();
        }
        return true;
    }
    // Notifications queued so far; those of the type are answered, the rest kept.
    std::vector<TestScriptInfo> Take(const std::string& type)
    {
        std::vector<TestScriptInfo> taken;
        for (TestScriptInfo& info : m_Infos.Drain()) {
            if (info.type == type)
                taken.push_back(std::move(info));
            else
                m_Kept.push_back(std::move(info));
        }
        for (TestScriptInfo& info : m_Kept)
            m_Infos.Push(info);
        m_Kept.clear();
        return taken;
    }
    // The page runs the script and sends the JSON text of its value back.
    std::string Ask(const std::string& expression)
    {
        m_Browser->ExecuteJavaScript("__sendInfo(0, 'answer', '', JSON.stringify((function () { return " + expression +
                                     "; })()), 0);");
        std::vector<TestScriptInfo> answers;
        if (!FramesUntil([&] {
                answers = Take("answer");
                return !answers.empty();
            }))
            return "<no answer>";
        return answers.front().msg;
    }

    QApplication& m_Application = ns_zarn::test::EnsureQtApplication();
    TestInputFlags m_Flags;
    TestScriptInfoQueue m_Infos;
    std::vector<TestScriptInfo> m_Kept;
    CapturingHandler m_View;
    TestCEFApp m_App;
    std::shared_ptr<TestBrowserClient> m_Client = std::make_shared<TestBrowserClient>(m_View, m_Flags, m_Infos);
    std::unique_ptr<TestWebBrowser> m_Browser;
};

TEST_F(BrowserTest, ThePageReadsObjectsAsTheyAreNow)
{
    IObject& object = NewObject();
    object.SetSetting(2);
    object.AddProperty(Prop(5001), -3);
    object.AddProperty(Prop(5002), Vector3(1.5f, 2.0f, 3.0f));
    IObject& list = NewObject();
    list.AddProperty(Prop(5003), std::vector<unsigned int>{7, NULL_OBJECT_ID, 9});
    list.AddProperty(Prop(5004), std::string("hello"));
    ASSERT_TRUE(Open(""));
    const std::string id = std::to_string(object.GetId());
    const std::string listId = std::to_string(list.GetId());

    EXPECT_EQ(Ask("__getObject(" + id + ")"),
              R"({"0":)" + id + R"(,"1":2,"2":10001,"3":{"5001":-3,"5002":[1.5,2,3]}})");
    EXPECT_EQ(Ask("[__haveObject(" + id + "), __haveObject(4294967295), __haveObject(-1)]"), "[true,false,false]");
    // The null object leaves its slot unset; read by index it is the null id.
    EXPECT_EQ(Ask("(function (a) { return [a.length, 1 in a, a[0], a[2]]; })(__getProperty(" + listId + ", 5003))"),
              "[3,false,7,9]");
    EXPECT_EQ(Ask("__getArrayProperty(" + listId + ", 5003, 1)"), "4294967295");
    EXPECT_EQ(Ask("[__getPropertyString(" + listId + ", 5004), __getArrayPropertyString(" + listId + ", 5004, 9)]"),
              R"(["hello","hello"])");
    // Reads that fail, and forwarded calls, give undefined.
    EXPECT_EQ(Ask("[typeof __getClass(123456), typeof __getProperty(" + id +
                  ", 5003), typeof __sendInfo(), typeof __getSize(123456, 77777)]"),
              R"(["undefined","undefined","undefined","undefined"])");
    // The page sees a change the scripts make.
    object.SetProperty(Prop(5001), 11);
    EXPECT_EQ(Ask("__getProperty(" + id + ", 5001)"), "11");
}

TEST_F(BrowserTest, ForwardedCallsReachTheBrowserSideAtTheLoopsNextStepInOrder)
{
    ASSERT_TRUE(Open(""));
    m_Browser->ExecuteJavaScript("__stop3DSceneKeyboardEvent(); __start3DSceneMouseEvent(); __stop3DSceneMouseEvent();"
                                 "__start3DSceneMouseEvent(1, [2, 'x']);");
    EXPECT_EQ(m_Flags.sceneKeyboardInput, 1) << "not before the browser side has them";
    TestDoMessageLoopWork();
    EXPECT_EQ(m_Flags.sceneKeyboardInput, 0);
    EXPECT_EQ(m_Flags.sceneMouseInput, 1);

    // A copied function keeps its name; arguments of other kinds read as 0 or empty.
    m_Browser->ExecuteJavaScript("var send = __sendInfo; __sendInfo = null;"
                                 "send(3, 'click', '', 'a message', 1);"
                                 "send('4', 5, null, {}, 2.5);");
    std::vector<TestScriptInfo> sent;
    ASSERT_TRUE(FramesUntil([&] {
        for (TestScriptInfo& info : m_Infos.Drain())
            sent.push_back(info);
        return sent.size() >= 2;
    }));
    EXPECT_EQ(sent[0].module, "ui");
    EXPECT_EQ(sent[0].id, 3);
    EXPECT_EQ(sent[0].type, "click");
    EXPECT_EQ(sent[0].msg, "a message");
    EXPECT_EQ(sent[0].callback, 1);
    EXPECT_EQ(sent[1].id, 0);
    EXPECT_EQ(sent[1].type, "");
    EXPECT_EQ(sent[1].msg, "");
    EXPECT_EQ(sent[1].callback, 0);
}

TEST_F(BrowserTest, EveryFrameAndEveryLoadGetsTheFunctions)
{
    ASSERT_TRUE(ns_zarn::test::WriteWholeFile(m_Root / "inner.html",
                                              "<script>__sendInfo(0, 'inner', '', typeof __getObject, 0);</script>"));
    ASSERT_TRUE(Open("<iframe src=\"inner.html\"></iframe>"));
    std::vector<TestScriptInfo> inner;
    ASSERT_TRUE(FramesUntil([&] {
        inner = Take("inner");
        return !inner.empty();
    }));
    EXPECT_EQ(inner.front().msg, "function");

    m_Flags.sceneMouseInput = 0;
    m_Browser->ReloadIgnoreCache();
    EXPECT_TRUE(FramesUntil([&] { return Take("loaded").size() == 1; })) << "the page loaded again with its functions";
    EXPECT_EQ(m_Flags.sceneMouseInput, 0) << "a reload does not reset the flags";
}

TEST_F(BrowserTest, PageCommandsSendClicksAndKeysToThePage)
{
    ASSERT_TRUE(Open("<button id=\"b\" style=\"position:absolute;left:10px;top:10px;width:100px;height:40px\""
                     " onclick=\"__sendInfo(1, 'click', '', 'clicked', 0)\">Go</button>"
                     "<script>document.addEventListener('keydown', function (e) {"
                     " __sendInfo(e.keyCode, 'key', '', '', 0); });</script>"));
    TestCEF view(m_Flags, m_Infos);
    view.SetBrowser(std::shared_ptr<TestBrowser>(m_Browser.get(), [](TestBrowser*) {}));
    Command_CEF(nullptr, &view).OnMouseMove(50, 30, 50, 30, 0);
    Command_CEF(nullptr, &view).OnMousePressed(static_cast<ENUM_MOUSE_BUTTON>(1), 50, 30);
    Command_CEF(nullptr, &view).OnMouseReleased(static_cast<ENUM_MOUSE_BUTTON>(1), 50, 30);
    Command_CEF(nullptr, &view).OnKeyPressed(static_cast<ENUM_KEY_CODE>(17), 0);
    Command_CEF(nullptr, &view).OnKeyReleased(static_cast<ENUM_KEY_CODE>(17), 0);
    std::vector<TestScriptInfo> clicks;
    std::vector<TestScriptInfo> keys;
    ASSERT_TRUE(FramesUntil([&] {
        for (TestScriptInfo& info : m_Infos.Drain())
            (info.type == "click" ? clicks : keys).push_back(info);
        return !clicks.empty() && !keys.empty();
    }));
    EXPECT_EQ(clicks.size(), 1u) << "a right press is a left click";
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.front().id, 87) << "W as the page knows it";
}

// The mouse device reports a frame's buttons before its move, and the page command
// makes a move the pointer's leaving: a click whose press and release fall into two
// frames has the leave between them, and the page still counts it.
TEST_F(BrowserTest, AClickSplitByAFrameStillClicks)
{
    ASSERT_TRUE(Open("<button style=\"position:absolute;left:10px;top:10px;width:100px;height:40px\""
                     " onclick=\"__sendInfo(1, 'click', '', 'split', 0)\">A</button>"
                     "<button style=\"position:absolute;left:10px;top:100px;width:100px;height:40px\""
                     " onclick=\"__sendInfo(2, 'click', '', 'whole', 0)\">B</button>"));
    TestCEF view(m_Flags, m_Infos);
    view.SetBrowser(std::shared_ptr<TestBrowser>(m_Browser.get(), [](TestBrowser*) {}));
    const auto left = static_cast<ENUM_MOUSE_BUTTON>(0);
    Command_CEF(nullptr, &view).OnMousePressed(left, 50, 30);
    Command_CEF(nullptr, &view).OnMouseMove(50, 30, 50, 30, 0);
    TestDoMessageLoopWork();
    Command_CEF(nullptr, &view).OnMouseReleased(left, 50, 30);
    // A whole click after it shows when the page has taken both.
    Command_CEF(nullptr, &view).OnMousePressed(left, 50, 120);
    Command_CEF(nullptr, &view).OnMouseReleased(left, 50, 120);
    std::vector<std::string> clicks;
    ASSERT_TRUE(FramesUntil([&] {
        for (const TestScriptInfo& info : Take("click"))
            clicks.push_back(info.msg);
        return !clicks.empty() && clicks.back() == "whole";
    }));
    EXPECT_EQ(clicks, (std::vector<std::string>{"split", "whole"}));
}

TEST_F(BrowserTest, PaintsComeAtTheViewsSizeOnceItHasOne)
{
    m_View.view = TestRect{0, 0, 0, 0};
    ASSERT_TRUE(Open("<div style=\"position:absolute;left:0;top:0;width:20px;height:20px;"
                     "background:rgba(0,0,255,0.5)\"></div>"
                     "<p id=\"text\" style=\"position:absolute;left:0;top:30px;width:150px;margin:0;"
                     "background:rgba(255,0,0,0.5)\">one</p>"));
    TestDoMessageLoopWork();
    EXPECT_TRUE(m_View.types.empty()) << "nothing to paint at no size";

    // The view gets its size (its overlay is made): the page is laid out at it.
    m_View.view = TestRect{0, 0, 160, 120};
    ASSERT_TRUE(FramesUntil([&] { return !m_View.frame.empty(); }));
    EXPECT_EQ(m_View.frameWidth, 160);
    EXPECT_EQ(m_View.frameHeight, 120);
    ExpectHalfBlue(m_View.Pixel(5, 5));
    EXPECT_EQ(m_View.Pixel(100, 100), (Rgba{0, 0, 0, 0}));
    // The paragraph's background, right of its text.
    const Rgba halfRed = m_View.Pixel(120, 35);
    EXPECT_NEAR(halfRed[0], 128, 1);
    EXPECT_EQ(halfRed[2], 0);
    EXPECT_NEAR(halfRed[3], 128, 1);

    // A change paints again what it covers as it was painted first.
    m_Browser->ExecuteJavaScript("document.getElementById('text').textContent = 'two';");
    const size_t paints = m_View.types.size();
    ASSERT_TRUE(FramesUntil([&] { return m_View.types.size() > paints; }));
    EXPECT_EQ(m_View.Pixel(120, 35), halfRed);
    ExpectHalfBlue(m_View.Pixel(5, 5));
    for (ENUM_PAINT_ELEMENT type : m_View.types)
        EXPECT_EQ(type, PET_VIEW);
}

} // namespace
} // namespace ns_zarn::testplayer::test
