// The page bridge in real pages: page calls reach the game only at the next step
// of the message loop, game messages reach the page's "ProcessMessage" with their
// texts intact, and every frame has the page functions.
#include "GameUIMessageLoop.h"
#include "GameUIPageFixture.h"
#include "LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// Sends what "ProcessMessage" received back as a message of type 7: the
// arguments' JSON and their kinds.
const char* const ECHO_PAGE = R"html(<script>
function ProcessMessage(id, type, info, flag) {
    var kinds = [typeof id, typeof type, typeof info, typeof flag].join(",");
    __sendInfo(arguments.length, 7, JSON.stringify([id, type, info, flag, kinds]), 0);
}
</script>)html";

QJsonArray JsonArray(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
}

} // namespace

using GameUIBridgeTest = GameUIPageTest;

// The call returns undefined at once; the message waits in the bridge until the
// next step, which queues it in the center; the frame's processing hands it on.
TEST_F(GameUIBridgeTest, SendInfoIsQueuedAtTheNextStep)
{
    ASSERT_TRUE(LoadPage("<p>bridge</p>"));
    const size_t before = received.size();
    ui.RunScript("window.result = typeof __sendInfo(5, 120, \"t\", 1);");
    center->ProcessMsg(0);
    EXPECT_EQ(received.size(), before) << "delivered before the step";
    GameUIDoMessageLoopWork();
    EXPECT_EQ(received.size(), before) << "handled, not queued";
    center->ProcessMsg(0);
    ASSERT_EQ(received.size(), before + 1);
    const GAME_MSG& message = received.back().message;
    EXPECT_EQ(message.id, 5);
    EXPECT_EQ(message.type, 120);
    EXPECT_EQ(message.info, "t");
    EXPECT_EQ(message.objId, -1);
    EXPECT_EQ(message.callback, 1);
    EXPECT_EQ(message.targetModule, MODULE_LOGIC);
    EXPECT_EQ(message.module, MODULE_UI);
    EXPECT_EQ(Reply("__sendInfo(0, 8, window.result, 0)", 8).info, "undefined");
}

TEST_F(GameUIBridgeTest, AcknowledgeIsHandledInTheStepBeforeQueuedMessages)
{
    ASSERT_TRUE(LoadPage("<p>bridge</p>"));
    const size_t before = received.size();
    ui.RunScript("__sendInfo(1, 120, \"queued first\", 0); __acknowledge(2, 120, \"at once\", 0);");
    EXPECT_EQ(received.size(), before);
    GameUIDoMessageLoopWork();
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back().message.info, "at once");
    center->ProcessMsg(0);
    ASSERT_EQ(received.size(), before + 2);
    EXPECT_EQ(received.back().message.info, "queued first");
}

// Whatever a page passes, the call does not fail: what is not a 32-bit integer
// or a text reads as 0 or empty text.
TEST_F(GameUIBridgeTest, PageArgumentsOfAnyKindNeverFail)
{
    ASSERT_TRUE(LoadPage("<p>bridge</p>"));
    struct Case {
        const char* arguments;
        int32_t id;
        std::string info;
        uint8_t callback;
    };
    const Case cases[] = {
        {"5, 9, \"t\", 1", 5, "t", 1},
        {"2.5, 9, \"t\", 1", 0, "t", 1},
        {"\"5\", 9, 5, \"1\"", 0, "", 0},
        {"[5], 9, [\"t\", [1, null]], 1", 0, "", 1},
        {"5, 9", 5, "", 0},
        {"5, 9, \"t\", 257, \"extra\", {a: 1}", 5, "t", 1},
        {"null, 9, undefined, NaN", 0, "", 0},
        {"{}, 9, function () {}, Infinity", 0, "", 0},
        {"window, 9, document.body, new Date()", 0, "", 0},
        {"-0, 9, new String(\"boxed\"), -1", 0, "", 255},
        {"4294967295, 9, \"\\u2028\", true", 0, "\xE2\x80\xA8", 0},
    };
    for (const Case& item : cases) {
        const GAME_MSG message = Reply(std::string("__sendInfo(") + item.arguments + ");", 9);
        EXPECT_EQ(message.id, item.id) << item.arguments;
        EXPECT_EQ(message.info, item.info) << item.arguments;
        EXPECT_EQ(message.callback, item.callback) << item.arguments;
        EXPECT_EQ(message.objId, -1);
    }
    // An array that holds itself travels as no arguments at all.
    EXPECT_EQ(Reply("var a = [5]; a.push(a); __sendInfo(a); __sendInfo(3, 9, \"after\", 0);", 9).info, "after");
}

TEST_F(GameUIBridgeTest, EveryFrameHasThePageFunctionsAndNothingElse)
{
    ASSERT_TRUE(WriteWholeFile(folder / "inner.html", "<script>__sendInfo(1, 10, typeof __acknowledge + \" \" + "
                                                      "typeof __veltaneGameUIBridge, 0);</script>"));
    ASSERT_TRUE(LoadPage("<iframe src=\"inner.html\"></iframe>"));
    ASSERT_TRUE(FramesUntil([&] { return !Received(10).empty(); }));
    EXPECT_EQ(Received(10).front().info, "function undefined");
    EXPECT_EQ(Reply("__sendInfo(1, 11, Object.keys(window).filter(function (k) { return k.indexOf(\"__\") == 0; })"
                    ".sort().join(), 0)",
                    11)
                  .info,
              "__acknowledge,__sendInfo");
}

TEST_F(GameUIBridgeTest, ProcessMessageReceivesTheFourValues)
{
    ASSERT_TRUE(LoadPage(ECHO_PAGE));
    const auto echo = [&](const std::string& type, unsigned int id, const std::string& info, signed char flag) {
        const size_t before = Received(7).size();
        ui.RunScript(type, id, info, flag);
        EXPECT_TRUE(FramesUntil([&] { return Received(7).size() > before; }));
        return Received(7).empty() ? GAME_MSG() : Received(7).back();
    };
    const GAME_MSG first = echo("163", 7, "30", 0);
    EXPECT_EQ(first.id, 4); // four arguments
    EXPECT_EQ(JsonArray(first.info), JsonArray(R"([7, "163", "30", 0, "number,string,string,number"])"));
    EXPECT_EQ(JsonArray(echo("41", 4294967295u, "", -1).info),
              JsonArray(R"([4294967295, "41", "", -1, "number,string,string,number"])"));
}

// Texts pass into page script as string literals: whatever they hold reaches the
// page unchanged and never runs as code.
TEST_F(GameUIBridgeTest, TextsReachTheScriptUnchangedAndNeverRun)
{
    ASSERT_TRUE(LoadPage(ECHO_PAGE));
    const std::string texts[] = {
        "say \"hi\"",
        "back\\slash \\\" \\u0041",
        "it's",
        "line\nbreak\r\ttab",
        "\xE2\x80\xA8 and \xE2\x80\xA9",
        "</script><script>__sendInfo(1, 12, 'injected', 0)</script>",
        "\"); __sendInfo(1, 12, \"injected\", 0); (\"",
        "'); __sendInfo(1, 12, 'injected', 0); ('",
        "h\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x8E\xAE %1 %2",
        std::string("nul\0byte", 8),
    };
    for (const std::string& text : texts) {
        const size_t before = Received(7).size();
        ui.RunScript(text, 1, text, 0);
        ASSERT_TRUE(FramesUntil([&] { return Received(7).size() > before; })) << text;
        const QJsonArray values = JsonArray(Received(7).back().info);
        EXPECT_EQ(values.at(1).toString().toStdString(), text);
        EXPECT_EQ(values.at(2).toString().toStdString(), text);
    }
    EXPECT_TRUE(Received(12).empty());
}

TEST_F(GameUIBridgeTest, APageWithoutProcessMessageLogsEachMessage)
{
    ASSERT_TRUE(LoadPage("<p>no receiver</p>"));
    LogCapture log("VeltaneGameUI");
    ui.RunScript("163", 7, "30", 0);
    EXPECT_TRUE(log.Contains("ProcessMessage is undefined!")) << log.Text();
}

// A receiver that is not a function, or one that throws, is not reported.
TEST_F(GameUIBridgeTest, AReceiverThatIsNoFunctionOrThrowsIsNotReported)
{
    LogCapture log("VeltaneGameUI");
    ASSERT_TRUE(LoadPage("<script>var ProcessMessage = 12;</script>"));
    ui.RunScript("163", 7, "30", 0);
    ASSERT_TRUE(LoadPage("<script>function ProcessMessage() { __sendInfo(1, 13, \"ran\", 0); throw 1; }</script>",
                         "throws.html"));
    ui.RunScript("163", 7, "30", 0);
    ASSERT_TRUE(FramesUntil([&] { return !Received(13).empty(); }));
    EXPECT_EQ(log.Text(), "");
}

// Before the page has run any script there is nobody to tell: no log, no effect.
TEST_F(GameUIBridgeTest, MessagesBeforeAnyPageScriptAreDroppedSilently)
{
    LogCapture log("VeltaneGameUI");
    ui.RunScript("163", 7, "30", 0);
    Frame();
    EXPECT_EQ(log.Text(), "");
}
