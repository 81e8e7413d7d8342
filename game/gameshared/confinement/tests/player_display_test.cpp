// The X display a player shows its window on: its name judged once (where it is, the
// TCP port that reaches it, its server and screen), its authority file judged before
// the X library reads it, and the display refused before Qt starts when the name names
// none or nothing answers there, unless Qt is to show no window on X.
#include "TestFolder.h"
#include "confinement/DisplayName.h"
#include "confinement/PlayerDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/stat.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

TEST(XDisplayNameTest, OnlyADisplayWithAHostIsReachedOverTcpAndAMalformedNameNamesNone)
{
    struct CASE {
        const char* display;
        bool named;
        uint16_t port;
        const char* server; // "" where it names none
        uint32_t screen;
    };
    const CASE cases[] = {
        {":0", true, 0, ":0", 0},
        {":1.0", true, 0, ":1", 0},
        {":1.5", true, 0, ":1", 5},
        {"unix:0", true, 0, "unix:0", 0},
        {"unix/host:0", true, 0, "unix/host:0", 0},
        {"localhost:10.0", true, 6010, "localhost:10", 0},
        {"127.0.0.1:3", true, 6003, "127.0.0.1:3", 0},
        {"127.0.0.1:99", true, 6099, "127.0.0.1:99", 0},
        {"tcp/example.org:2.1", true, 6002, "tcp/example.org:2", 1},
        {"inet6/[::1]:4", true, 6004, "inet6/[::1]:4", 0},
        {"[::1]:0.12", true, 6000, "[::1]:0", 12},
        {"localhost:59535", true, 65535, "localhost:59535", 0},
        {"", false, 0, "", 0},
        {"localhost", false, 0, "", 0},
        {"/tmp/.X11-unix/X0", false, 0, "", 0},
        {":1:2:191", false, 0, "", 0},
        {"::1:0", false, 0, "", 0},
        {"a host:0", false, 0, "", 0},
        {"localhost:x", false, 0, "", 0},
        {"localhost:", false, 0, "", 0},
        {":+1", false, 0, "", 0},
        {":0.", false, 0, "", 0},
        {":0.x", false, 0, "", 0},
        {"localhost:99999", false, 0, "", 0},
        {"localhost:59536", false, 0, "", 0},
        {":9999999999", false, 0, "", 0},
        {"ftp/host:0", false, 0, "", 0},
        {"tcp/:0", false, 0, "", 0},
    };
    for (const CASE& c : cases) {
        const XDisplayName name = ReadXDisplayName(c.display);
        EXPECT_EQ(name.refusal.empty(), c.named) << c.display << ": " << name.refusal;
        EXPECT_EQ(name.tcpPort, c.port) << c.display;
        EXPECT_EQ(name.server, c.server) << c.display;
        EXPECT_EQ(name.screen, c.screen) << c.display;
    }
}

// libXau reads /dev/zero for good and waits on a pipe: only a regular file of bounded
// size is read, the one XAUTHORITY names or else ~/.Xauthority.
TEST(XAuthorityTest, OnlyARegularFileOfBoundedSizeIsRead)
{
    TestFolder folder;
    const std::string home = folder / "home";
    std::filesystem::create_directories(home);
    WriteWholeFile(folder / "cookie", std::string(100, 'c'));
    WriteWholeFile(home + "/.Xauthority", std::string(100, 'c'));
    const auto sized = [&](const std::string& name, uintmax_t size) {
        WriteWholeFile(folder / name, "");
        std::filesystem::resize_file(folder / name, size);
        return folder / name;
    };
    const std::string largest = sized("largest", MAX_X_AUTHORITY_BYTES);
    const std::string larger = sized("larger", MAX_X_AUTHORITY_BYTES + 1);
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string pipeHome = folder / "pipehome";
    std::filesystem::create_directories(pipeHome);
    ASSERT_EQ(::mkfifo((pipeHome + "/.Xauthority").c_str(), 0600), 0);
    const std::string link = folder / "link";
    std::filesystem::create_symlink("/dev/zero", link);
    struct CASE {
        const char* name;
        std::string authority; // "-": unset
        std::string home;      // "-": unset
        std::string refusal;   // a part of it; "" for none
    };
    const CASE cases[] = {
        {"a cookie file", folder / "cookie", "-", ""},
        {"the home's", "-", home, ""},
        {"one of the largest size read", largest, "-", ""},
        {"none there", folder / "missing", home, ""},
        {"neither variable set", "-", "-", ""},
        {"set but empty", "", pipeHome, ""},
        {"a device", "/dev/zero", home, "its authority file \"/dev/zero\" is no regular file"},
        {"a link to a device", link, "-", "its authority file \"" + link + "\" is no regular file"},
        {"a pipe", pipe, "-", "is no regular file"},
        {"a folder", folder.Path(), "-", "is no regular file"},
        {"the home's, a pipe", "-", pipeHome, "its authority file \"" + pipeHome + "/.Xauthority\" is no regular file"},
        {"a larger one", larger, "-",
         "its authority file \"" + larger + "\" holds " + std::to_string(MAX_X_AUTHORITY_BYTES + 1) + " bytes"},
    };
    for (const CASE& c : cases) {
        const std::string refusal = XAuthorityRefusal(c.authority == "-" ? nullptr : c.authority.c_str(),
                                                      c.home == "-" ? nullptr : c.home.c_str());
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "") << c.name;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.name << ": " << refusal;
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
