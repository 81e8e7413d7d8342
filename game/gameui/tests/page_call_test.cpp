// Page calls into game messages: the reading of the arguments, and delivery by
// page function, queued or at once.
#include "GameUINatives.h"
#include "LogCapture.h"
#include "RecordingMessageHandler.h"
#include "VeltaneGameMessageCenter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// Parses JSON text into an array; text that is not a JSON array gives an empty array, so it reads
// as no arguments at all.
QJsonArray Arguments(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

} // namespace

// Arguments as the page side passes them on: JSON, null for what does not travel.
TEST(PageCallTest, ArgumentsReadAsIntegersTextsOrNothing)
{
    struct Case {
        const char* arguments;
        int32_t id;
        int32_t type;
        std::string info;
        uint8_t callback;
    };
    // An argument of the wrong kind or range reads as 0 or empty for its own field only; the other
    // fields still read, as the "2.5, \"5\"" row keeps info "t" and callback 1.
    const Case cases[] = {
        {R"([5, 120, "t", 1])", 5, 120, "t", 1},
        {R"([2.5, "5", "t", 1])", 0, 0, "t", 1},    // a double, a text
        {R"([[5], 120, ["t"], 1])", 0, 120, "", 1}, // arrays are not numbers or texts
        {R"([5, 120])", 5, 120, "", 0},             // missing arguments
        {R"([])", 0, 0, "", 0},
        {R"([5, 120, "t", 1, "more", [1, 2]])", 5, 120, "t", 1}, // extra ones are ignored
        {R"([5, 120, "t", 257])", 5, 120, "t", 1},               // the low 8 bits of the callback
        {R"([5, 120, "t", -1])", 5, 120, "t", 255},
        {R"([-2147483648, 2147483647, 7, true])", INT32_MIN, INT32_MAX, "", 0},
        {R"([4294967295, 2147483648, null, null])", 0, 0, "", 0}, // beyond 32 bits
        {R"([null, false, "h\u00e9", 1e300])", 0, 0, "h\xC3\xA9", 0},
    };
    // The streamed arguments text names the failing row, since the checks alone would not.
    for (const Case& item : cases) {
        const GAME_MSG message = GameMessageOfPageCall(Arguments(item.arguments));
        EXPECT_EQ(message.id, item.id) << item.arguments;
        EXPECT_EQ(message.type, item.type) << item.arguments;
        EXPECT_EQ(message.info, item.info) << item.arguments;
        EXPECT_EQ(message.callback, item.callback) << item.arguments;
        // Fields not taken from the arguments are the same for every page call: no object, sent
        // from the UI module to the logic module.
        EXPECT_EQ(message.objId, -1);
        EXPECT_EQ(message.targetModule, MODULE_LOGIC);
        EXPECT_EQ(message.module, MODULE_UI);
    }
}

class PageCallDeliveryTest : public ::testing::Test {
protected:
    PageCallDeliveryTest()
    {
        center.Initialize();
        center.AddMessageHandler(&logic);
    }
    ~PageCallDeliveryTest() override { center.Uninitialize(); }

    // Members are built in declaration order, so received exists before logic is given it, and
    // Uninitialize in the destructor runs while logic still exists.
    std::vector<ReceivedMessage> received;
    VeltaneGameMessageCenter center;
    RecordingMessageHandler logic{"logic", MODULE_LOGIC, {120}, received};
};

TEST_F(PageCallDeliveryTest, SendInfoQueuesAndAcknowledgeHandlesAtOnce)
{
    // A __sendInfo call goes onto the center's queue, so the handler sees nothing until ProcessMsg
    // drains it.
    EXPECT_TRUE(DeliverPageCall({"__sendInfo", Arguments(R"([5, 120, "queued", 1])")}));
    EXPECT_TRUE(received.empty());
    // An __acknowledge call is handled during the call, so it reaches the handler before the
    // message queued earlier.
    EXPECT_TRUE(DeliverPageCall({"__acknowledge", Arguments(R"([6, 120, "at once", 0])")}));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message.info, "at once");
    center.ProcessMsg(0);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].message.info, "queued");
    EXPECT_EQ(received[1].message.id, 5);
}

TEST_F(PageCallDeliveryTest, UnknownNamesDeliverNothing)
{
    // Names match exactly: a change of case, an extra suffix or dropped underscores each deliver
    // nothing.
    for (const char* name : {"__SENDINFO", "__sendInfo2", "sendInfo", "", "RunScript"})
        EXPECT_FALSE(DeliverPageCall({name, Arguments(R"([5, 120, "t", 1])")})) << name;
    // Draining the queue shows that the refused calls queued nothing either.
    center.ProcessMsg(0);
    EXPECT_TRUE(received.empty());
}

TEST(PageCallWithoutCenterTest, IsDroppedWithAReason)
{
    LogCapture log("VeltaneGameUI");
    // This test has no fixture, so it first checks that no center exists.
    ASSERT_EQ(VeltaneGameMessageCenter::GetSingletonPtr(), nullptr);
    EXPECT_FALSE(DeliverPageCall({"__sendInfo", Arguments(R"([5, 120, "t", 1])")}));
    EXPECT_TRUE(log.Contains("No message center")) << log.Text();
}
