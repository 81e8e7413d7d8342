// A page's start under an address-space limit: with the players' script engine
// options a page starts where the room allows it, and where it does not the page
// watch ends the program with its exit code and reason before Qt WebKit starts;
// Qt WebKit never crashes for want of the room.
#include "CapturingView.h"
#include "GameUIMessageLoop.h"
#include "LogErrorEcho.h"
#include "QtApplication.h"
#include "VeltaneGameUI.h"
#include "gameshared/PageWorkWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

using namespace ns_zarn;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
constexpr bool ADDRESS_SANITIZER = __has_feature(address_sanitizer);
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif

uint64_t AddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

// As a player starts (its engine options, its watch), with the address space limited
// to room above what the program holds: starts the game user interface, runs a script
// in its page and exits 0.
[[noreturn]] void StartAPageWithRoom(uint64_t room)
{
    SetPageEngineOptions();
    EchoLoggedErrorsToStandardError(true);
    test::EnsureQtApplication();
    WatchPageWork("VeltaneGameUI");
    const rlimit limit{AddressSpace() + room, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    test::CapturingView view;
    VeltaneGameUI ui;
    ui.Startup(&view);
    ui.RunScript("document.body.textContent = 'a script ran';");
    GameUIDoMessageLoopWork();
    std::exit(0);
}

} // namespace

TEST(PageStartRoomTest, APageStartsWithinTheRoomItHasOrTheProgramEndsBeforeItsStart)
{
    if (ADDRESS_SANITIZER)
        GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
    // Each case in a program of its own, which starts the script engine afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartAPageWithRoom(PAGE_MEMORY_RESERVE + PAGE_START_ROOM + (uint64_t{64} << 20)),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(StartAPageWithRoom(PAGE_START_ROOM / 4), ::testing::ExitedWithCode(PAGE_WORK_EXIT_CODE),
                "as a page is to start, too little for the page and the script engine it starts");
}
