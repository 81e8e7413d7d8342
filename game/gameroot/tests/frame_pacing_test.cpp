// Tests of the frame loop's pacing and frame-rate report on a clock moved by hand.
#include "gameshared/FramePacer.h"
#include "FrameRateReport.h"
#include "ManualFrameClock.h"
#include "RecordingMessageHandler.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ns_zarn;
using ns_zarn::test::ManualFrameClock;

namespace {

TEST(FramePacerTest, FramesKeepA33MillisecondScheduleOverLongRuns)
{
    ManualFrameClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    const int64_t start = clock.NowMicroseconds();
    // Frames of 10.7 ms of work: the truncated sleeps never let the schedule drift.
    for (int frame = 0; frame < 3000; ++frame) {
        clock.Advance(10700);
        pacer.Pace();
    }
    const int64_t elapsed = clock.NowMicroseconds() - start;
    EXPECT_LE(elapsed, 3000 * 33000);
    EXPECT_GT(elapsed, 3000 * 33000 - 1000);
}

// Frames of 5 ms of work after a late one, answering the milliseconds each slept.
std::vector<int64_t> SleepsOfFramesAfter(ManualFrameClock& clock, FramePacer& pacer, int count)
{
    std::vector<int64_t> sleeps;
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(5000);
        sleeps.push_back(pacer.Pace());
    }
    return sleeps;
}

TEST(FramePacerTest, AFrameThatEndsLateMovesTheScheduleOnSoTheFramesAfterItKeepThePace)
{
    struct Late {
        const char* what;
        int64_t microseconds; // the late frame's length
    };
    const Late cases[] = {
        {"a slow frame of 100 ms", 100000},
        {"a frame just past its slot", 33500},
        {"the process stopped for 20 s", 20000000},
        {"a machine suspended for an hour", 3600000000},
    };
    for (const Late& late : cases) {
        SCOPED_TRACE(late.what);
        ManualFrameClock clock;
        FramePacer pacer(clock);
        pacer.Start();
        clock.Advance(5000);
        EXPECT_EQ(pacer.Pace(), 28); // slot 33 ms, 5 ms used
        clock.Advance(late.microseconds);
        EXPECT_EQ(pacer.Pace(), 0);
        // Each frame after it takes its 33 ms, counted from the late frame's end: none
        // runs unpaced to make up the time lost.
        const int64_t end = clock.NowMicroseconds();
        EXPECT_EQ(SleepsOfFramesAfter(clock, pacer, 100), std::vector<int64_t>(100, 28));
        EXPECT_EQ(clock.NowMicroseconds() - end, 100 * 33000);
    }
}

TEST(FramePacerTest, SleepsNeverWhenExactlyOnScheduleOrBehind)
{
    ManualFrameClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    clock.Advance(33000);
    EXPECT_EQ(pacer.Pace(), 0);
    clock.Advance(33500);
    EXPECT_EQ(pacer.Pace(), 0);
    EXPECT_TRUE(clock.Sleeps().empty());
}

class FrameRateReportTest : public ::testing::Test {
protected:
    FrameRateReportTest()
    {
        m_Center.Initialize();
        m_Center.AddMessageHandler(&m_UI);
    }
    ~FrameRateReportTest() override
    {
        m_Center.RemoveMessageHandler(&m_UI);
        m_Center.Uninitialize();
    }

    // Runs frames of 33 ms and processes the queue after each, as the loop does.
    int RunFrames(int count)
    {
        int reports = 0;
        for (int frame = 0; frame < count; ++frame) {
            m_Center.ProcessMsg(0);
            reports += m_Report.Step(m_Logic) ? 1 : 0;
            m_Clock.Advance(33000);
        }
        m_Center.ProcessMsg(0);
        return reports;
    }

    ManualFrameClock m_Clock;
    VeltaneGameMessageCenter m_Center;
    std::vector<test::ReceivedMessage> m_Received;
    test::RecordingMessageHandler m_UI{"ui", MODULE_UI, {FrameRateReport::FRAME_RATE_MESSAGE}, m_Received};
    VeltaneGameLogic m_Logic;
    FrameRateReport m_Report{m_Clock};
};

TEST_F(FrameRateReportTest, CountsTheFramesOfEachSecondWhileTheDisplayFlagIsOn)
{
    m_Logic.displayFlag = true;
    EXPECT_EQ(RunFrames(100), 3);
    ASSERT_EQ(m_Received.size(), 3u);
    for (const test::ReceivedMessage& received : m_Received) {
        const GAME_MSG& message = received.message;
        // The 32nd frame of a window is the first 1000 ms (31 x 33 ms) after its first.
        EXPECT_EQ(message.info, "32");
        EXPECT_EQ(message.module, MODULE_SYSTEM);
        EXPECT_EQ(message.targetModule, MODULE_UI);
        EXPECT_EQ(message.id, 0);
        EXPECT_EQ(message.objId, 0);
    }
}

TEST_F(FrameRateReportTest, SendsNothingWhileTheDisplayFlagIsOff)
{
    EXPECT_EQ(RunFrames(100), 0);
    EXPECT_TRUE(m_Received.empty());
}

} // namespace
