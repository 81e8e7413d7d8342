// The X display a player shows its window on: its name judged once (where it is, and
// the TCP port that reaches it), and the display refused before Qt starts when the name
// names none or nothing answers there, unless Qt is to show no window on X.
#include "confinement/DisplayName.h"
#include "confinement/PlayerDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace ns_zarn;

namespace {

TEST(XDisplayNameTest, OnlyADisplayWithAHostIsReachedOverTcpAndAMalformedNameNamesNone)
{
    struct CASE {
        const char* display;
        bool named;
        uint16_t port;
    };
    const CASE cases[] = {
        {":0", true, 0},
        {":1.0", true, 0},
        {"unix:0", true, 0},
        {"unix/host:0", true, 0},
        {"localhost:10.0", true, 6010},
        {"127.0.0.1:3", true, 6003},
        {"127.0.0.1:99", true, 6099},
        {"tcp/example.org:2.1", true, 6002},
        {"inet6/[::1]:4", true, 6004},
        {"[::1]:0", true, 6000},
        {"localhost:59535", true, 65535},
        {"", false, 0},
        {"localhost", false, 0},
        {"/tmp/.X11-unix/X0", false, 0},
        {":1:2:191", false, 0},
        {"::1:0", false, 0},
        {"a host:0", false, 0},
        {"localhost:x", false, 0},
        {"localhost:", false, 0},
        {":+1", false, 0},
        {":0.", false, 0},
        {":0.x", false, 0},
        {"localhost:99999", false, 0},
        {"localhost:59536", false, 0},
        {":9999999999", false, 0},
        {"ftp/host:0", false, 0},
        {"tcp/:0", false, 0},
    };
    for (const CASE& c : cases) {
        const XDisplayName name = ReadXDisplayName(c.display);
        EXPECT_EQ(name.refusal.empty(), c.named) << c.display << ": " << name.refusal;
        EXPECT_EQ(name.tcpPort, c.port) << c.display;
    }
}

TEST(PlayerDisplayTest, ADisplayThatCannotBeOpenedIsRefusedWithWhyUnlessQtShowsNoWindowOnX)
{
    struct CASE {
        const char* platform; // null: unset
        const char* display;  // null: unset
        const char* refusal;  // a part of it; "" for none
    };
    // No X server has a socket for so high a number.
    const char* const nobody = ":59999";
    const CASE cases[] = {
        {nullptr, nullptr, "no X display to show its window on: DISPLAY is not set"},
        {"xcb", "", "no X display to show its window on: DISPLAY is empty"},
        {"xcb", ":1:2:191", "DISPLAY \":1:2:191\" names none (its host \":1:2\" is no host name"},
        {"xcb:nograb", "garbage", "DISPLAY \"garbage\" names none"},
        {nullptr, nobody, "cannot open its X display \":59999\""},
        {"", nobody, "cannot open its X display"},
        {"offscreen", nobody, ""},
        {"offscreen", nullptr, ""},
        {"minimal:enable_fonts", "", ""},
    };
    for (const CASE& c : cases) {
        const std::string refusal = XDisplayRefusal(c.platform, c.display);
        const std::string shown = std::string(c.platform ? c.platform : "(unset)") + " on " +
                                  (c.display ? c.display : "(unset)") + ": " + refusal;
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "") << shown;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << shown;
    }
}

} // namespace
