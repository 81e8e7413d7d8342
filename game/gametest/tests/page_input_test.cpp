// What reaches the page from the keyboard and the mouse: the scan-code tables,
// the page command and the copy of a paint into the page's texture.
#include "CommandCEF.h"
#include "InputDevices.h"
#include "PaintCopy.h"
#include "RecordingBrowser.h"
#include "TestCEF.h"
#include "TestPageNatives.h"
#include "TestScriptInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ns_zarn::testplayer::test {
namespace {

// Each row pairs a scan code with the key code the page receives. Several scan codes can share one
// key code: 12, 74 and 210 all give 45, and four scan codes give 46.
TEST(ScanCodes, EachScanCodeGivesThePagesKeyCode)
{
    struct Case {
        uint32_t scanCode;
        int32_t keyCode;
    };
    const Case cases[] = {
        {1, 27},
        {2, 49},
        {10, 57},
        {11, 48},
        {12, 45},
        {74, 45},
        {210, 45},
        {13, 61},
        {141, 61},
        {14, 8},
        {15, 9},
        {16, 81},
        {17, 87},
        {25, 80},
        {26, 91},
        {219, 91},
        {27, 93},
        {28, 13},
        {156, 13},
        {29, 162},
        {157, 163},
        {30, 65},
        {31, 83},
        {38, 76},
        {39, 59},
        {40, 39},
        {41, 192},
        {42, 160},
        {54, 161},
        {43, 92},
        {220, 92},
        {44, 90},
        {50, 77},
        {51, 44},
        {52, 46},
        {83, 46},
        {86, 46},
        {211, 46},
        {53, 47},
        {181, 47},
        {55, 42},
        {56, 164},
        {184, 165},
        {57, 32},
        {58, 20},
        {59, 112},
        {68, 121},
        {69, 144},
        {70, 145},
        {71, 103},
        {72, 104},
        {73, 105},
        {75, 100},
        {76, 101},
        {77, 102},
        {78, 107},
        {79, 97},
        {80, 98},
        {81, 99},
        {82, 96},
        {87, 122},
        {88, 123},
        {100, 124},
        {101, 125},
        {102, 126},
        {183, 183},
        {197, 19},
        {199, 36},
        {207, 35},
        {200, 38},
        {208, 40},
        {203, 37},
        {205, 39},
        {201, 33},
        {209, 34},
        // Scan codes without a key: 0, gaps of the table, above 220.
        {0, -1},
        {84, -1},
        {85, -1},
        {89, -1},
        {99, -1},
        {182, -1},
        {221, -1},
        {255, -1},
        {256, -1},
    };
    // A single loop checks every row, so the streamed scan code names the row that failed.
    for (const Case& item : cases)
        EXPECT_EQ(WindowsKeyCodeOfScanCode(item.scanCode), item.keyCode) << "scan code " << item.scanCode;
}

// In the main block an X11 key code is the scan code plus 8, so 38 gives 30. The extended keys
// jump to scan codes of their own, as 104 to 156, and key codes outside the table give 0.
TEST(ScanCodes, X11KeyCodesGiveTheScanCodesOfTheirKeys)
{
    struct Case {
        uint32_t keycode;
        uint8_t scanCode;
    };
    const Case cases[] = {
        // The main block: the key code less 8.
        {9, 1},
        {25, 17},
        {38, 30},
        {49, 41},
        {50, 42},
        {65, 57},
        {94, 86},
        {96, 88},
        // The extended keys.
        {104, 156},
        {105, 157},
        {106, 181},
        {107, 183},
        {108, 184},
        {110, 199},
        {111, 200},
        {112, 201},
        {113, 203},
        {114, 205},
        {115, 207},
        {116, 208},
        {117, 209},
        {118, 210},
        {119, 211},
        {125, 141},
        {127, 197},
        {133, 219},
        {134, 220},
        {191, 100},
        {193, 102},
        // No key of the table.
        {0, 0},
        {8, 0},
        {97, 0},
        {135, 0},
        {255, 0},
    };
    for (const Case& item : cases)
        EXPECT_EQ(ScanCodeOfX11Keycode(item.keycode), item.scanCode) << "key code " << item.keycode;
}

// m_Flags and m_Infos are declared before m_View because members are built in declaration order
// and the view takes both by reference. The browser is attached in the constructor body, which
// runs only after every member, m_Browser included, has been built.
class PageCommandTest : public ::testing::Test {
protected:
    PageCommandTest() { m_View.SetBrowser(m_Browser); }

    TestInputFlags m_Flags;
    TestScriptInfoQueue m_Infos;
    TestCEF m_View{m_Flags, m_Infos};
    std::shared_ptr<RecordingBrowser> m_Browser = std::make_shared<RecordingBrowser>();
};

// Every mouse press goes out as button 0 with count 1, even for button 1, and every mouse event
// ends the command. A move sends its third and fourth arguments, 30,40, not the 3,-4 before them.
TEST_F(PageCommandTest, MouseEventsReachThePageAsLeftClicksAndEndTheCommand)
{
    struct Case {
        const char* what;
        std::function<void(Command_CEF&)> event;
        std::string sent;
    };
    const Case cases[] = {
        {"a move", [](Command_CEF& command) { command.OnMouseMove(3, -4, 30, 40, 0); }, "Move 30,40 leave"},
        {"a left press", [](Command_CEF& command) { command.OnMousePressed(MB_NONE, 5, 6); },
         "Down 5,6 button 0 count 1"},
        {"a right press", [](Command_CEF& command) { command.OnMousePressed(static_cast<ENUM_MOUSE_BUTTON>(1), 7, 8); },
         "Down 7,8 button 0 count 1"},
        {"a release", [](Command_CEF& command) { command.OnMouseReleased(MB_NONE, 9, 10); },
         "Up 9,10 button 0 count 1"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // Each case builds its own command with a null first argument, so the ended state of one
        // case cannot carry into the next.
        Command_CEF command(nullptr, &m_View);
        EXPECT_EQ(command.GetPriority(), Command_CEF::PRIORITY);
        EXPECT_EQ(command.GetCommandType(), 4u);
        item.event(command);
        EXPECT_TRUE(command.GetProcessEnd());
        // Each case expects exactly its own line, so Take must hand back the recorded calls and
        // clear them.
        EXPECT_EQ(m_Browser->Take(), std::vector<std::string>{item.sent});
    }
}

// Unlike mouse events, key presses and releases answer true and keep the command running. Scan
// code 17 goes out as key code 87, through the same table the first test checks.
TEST_F(PageCommandTest, KeysReachThePageWithTheirKeyCodesAndLeaveTheCommandRunning)
{
    Command_CEF command(nullptr, &m_View);
    EXPECT_TRUE(command.OnKeyPressed(static_cast<ENUM_KEY_CODE>(17), 1));
    EXPECT_TRUE(command.OnKeyReleased(static_cast<ENUM_KEY_CODE>(17), 0));
    // Only the low byte is the scan code; one without a key code goes as -1.
    command.OnKeyPressed(static_cast<ENUM_KEY_CODE>(0x100 | 57), 0);
    // 84 is a gap in the scan-code table, hence the -1 in the last expected line.
    command.OnKeyPressed(static_cast<ENUM_KEY_CODE>(84), 0);
    EXPECT_FALSE(command.GetProcessEnd());
    EXPECT_EQ(m_Browser->Take(), (std::vector<std::string>{"KeyDown 87 modifiers 0", "KeyUp 87 modifiers 0",
                                                           "KeyDown 32 modifiers 0", "KeyDown -1 modifiers 0"}));
}

// With no browser on the view, events still answer true, so they count as handled, but the
// fixture's browser records nothing.
TEST_F(PageCommandTest, WithoutABrowserEventsAreTakenAndGoNowhere)
{
    m_View.SetBrowser(nullptr);
    Command_CEF command(nullptr, &m_View);
    EXPECT_TRUE(command.OnMousePressed(MB_NONE, 1, 1));
    EXPECT_TRUE(command.OnKeyPressed(static_cast<ENUM_KEY_CODE>(17), 0));
    EXPECT_TRUE(m_Browser->calls.empty());
}

// The cases are an exact fit, a smaller paint, a larger paint that is clipped, one larger on one
// side only, a row pitch wider than the texture, and an empty paint. For 3 by 2 in 8 by 6, only x
// 0..2 and y 0..1 come from the paint and the rest is zeroed. For 12 by 9, x under 8 and y under 6
// are copied, read at stride 12.
TEST(PaintCopy, APaintFillsTheTextureClippedToItAndClearsWhatItDoesNotCover)
{
    struct Case {
        const char* what;
        int paintWidth;
        int paintHeight;
        size_t width;
        size_t height;
        size_t pitchPixels;
    };
    const Case cases[] = {
        {"the texture's size", 8, 6, 8, 6, 8},
        {"a popup's smaller paint", 3, 2, 8, 6, 8},
        {"a larger paint after a resize", 12, 9, 8, 6, 8},
        {"wider but shorter", 12, 4, 8, 6, 8},
        {"rows with padding", 8, 6, 8, 6, 11},
        {"an empty paint", 0, 0, 4, 3, 4},
    };
    constexpr uint32_t GUARD = 0xDEADBEEF;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // Each paint pixel is 0x01000000 plus its index, so it differs from both zero and the
        // guard, and any misplaced copy shows.
        std::vector<uint32_t> paint(static_cast<size_t>(item.paintWidth * item.paintHeight));
        for (size_t i = 0; i < paint.size(); ++i)
            paint[i] = 0x01000000u + static_cast<uint32_t>(i);
        // The texture's rows, the padding after each and one row past the end hold the guard.
        std::vector<uint32_t> texture(item.pitchPixels * (item.height + 1), GUARD);
        // An empty paint goes in as a null pointer. The pitch is given in bytes, four per uint32_t
        // pixel, so a pitch of 11 pixels becomes 44.
        CopyPaintRows(paint.empty() ? nullptr : paint.data(), item.paintWidth, item.paintHeight, texture.data(),
                      item.width, item.height, item.pitchPixels * 4);
        // The check reads every padding column and one row past the texture, which must all keep
        // the guard. Inside the texture, covered pixels must match the paint at the paint's own
        // row stride, and the rest must be zero.
        for (size_t y = 0; y <= item.height; ++y) {
            for (size_t x = 0; x < item.pitchPixels; ++x) {
                const uint32_t pixel = texture[y * item.pitchPixels + x];
                if (y == item.height || x >= item.width)
                    EXPECT_EQ(pixel, GUARD) << x << "," << y << " is outside the texture";
                else if (x < size_t(item.paintWidth) && y < size_t(item.paintHeight))
                    EXPECT_EQ(pixel, paint[y * size_t(item.paintWidth) + x]) << x << "," << y;
                else
                    EXPECT_EQ(pixel, 0u) << x << "," << y << " is not covered";
            }
        }
    }
}

} // namespace
} // namespace ns_zarn::testplayer::test
