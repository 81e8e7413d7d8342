// The bounds on how long a page may hold the frame-loop thread, and on the memory
// the program may come to while it does.
#pragma once

#include "gameshared/ProcessMemoryRoom.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QVariant>

class QString;
class QWebFrame;

namespace ns_zarn {

// What the frame-loop thread does in a page, as far as the program can tell: the
// reasons the watch gives name it.
enum class PAGE_WORK : uint8_t {
    WORK,   // the page's own work: its events and timers and what they run, its layout, its paints
    SCRIPT, // a script the program runs in the page
    LOAD,   // the start of a load the page asked for (its file is opened there)
};

// What a watch found.
enum class PAGE_OVERRUN : uint8_t {
    TIME,             // a scope held longer than the time limit
    MEMORY,           // the room in memory fell below the reserve while a scope was held
    MEMORY_BEFORE,    // it was below the reserve already as an outermost scope began
    NO_ROOM_TO_START, // too little room for a page's start and its script engine's
};

// The game's pages run their scripts on the frame-loop thread, and Qt WebKit offers
// no way to stop one that does not return: it never asks
// QWebPage::shouldInterruptJavaScript (5.212), and JavaScriptCore's own watchdog,
// set only through its environment, misses whenever Qt's timers fire a little early.
// Nor does it survive a page that takes memory without end: at the first allocation
// that fails it crashes on purpose, and JavaScriptCore's heap bound (its environment
// option gcMaxHeapSize) leaves through exit() without a word and counts only the
// script heap. The watch bounds both instead. The frame-loop thread marks each call
// into a page (its events, scripts, loads, input, layout and paints) with a PageWork
// scope, which says what the call is; scopes nest and only the outermost counts. One
// held longer than the time limit, in which the program's room in memory falls below
// the reserve, or that begins with the room below it already, is an overrun, reported
// once per scope: by the watch's own thread while the scope is held (it looks every
// few milliseconds), or by the frame-loop thread as the scope begins or ends (a
// page's timers take memory in short scopes).
class PageWorkWatch {
public:
    struct Overrun {
        PAGE_OVERRUN kind = PAGE_OVERRUN::TIME;
        MemoryRoom room; // what the memory check read
        // The innermost work the frame loop was in (the outermost for a report as a
        // scope ends), and what it concerns (the address of a load).
        PAGE_WORK work = PAGE_WORK::WORK;
        std::string subject;
    };
    using Report = std::function<void(const Overrun&)>;
    using RoomReader = std::function<MemoryRoom()>;

    PageWorkWatch(std::chrono::milliseconds limit, uint64_t memoryReserve, RoomReader room, Report report);
    // Joins the watch's thread; no scope may be open.
    ~PageWorkWatch();
    PageWorkWatch(const PageWorkWatch&) = delete;
    PageWorkWatch& operator=(const PageWorkWatch&) = delete;

    // The scopes' marks, on the frame-loop thread.
    void Enter(PAGE_WORK work, std::string subject);
    void Leave();
    // Reports NO_ROOM_TO_START unless the room in memory holds the reserve and
    // startRoom more, on the frame-loop thread before a page starts.
    void CheckStart(uint64_t startRoom);

private:
    void Watch();
    // Whether the room read is short and the scope not reported yet (then it is now).
    bool MemoryShort(uint64_t entry, const MemoryRoom& room);

    const std::chrono::milliseconds m_Limit;
    const uint64_t m_Reserve;
    const RoomReader m_Room;
    const Report m_Report;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    // Under m_Lock:
    bool m_Quit = false;
    std::vector<std::pair<PAGE_WORK, std::string>> m_Open; // the open scopes, outermost first
    uint64_t m_Entry = 0;                                  // counts outermost scopes
    uint64_t m_Reported = 0;                               // the last one that overran
    std::chrono::steady_clock::time_point m_Since;
    std::thread m_Thread; // last: it starts once the members above stand
};

// As long as a game's script may run at once.
inline constexpr std::chrono::milliseconds PAGE_WORK_LIMIT{5000};
// The room in memory below which a page that runs ends the program: enough for the
// program to log why and end, and for what a page takes while the watch looks away.
inline constexpr uint64_t PAGE_MEMORY_RESERVE = uint64_t{128} << 20;
// The address space JavaScriptCore keeps for the code it compiles
// (SetPageEngineOptions): by default it reserves a gigabyte as the first page starts.
inline constexpr uint64_t PAGE_ENGINE_CODE_SPACE = uint64_t{64} << 20;
// The room a page's start needs besides the reserve: with that code space the script
// engine takes some 90 MiB as the first page starts and 160 MiB more at its first
// script, at once.
inline constexpr uint64_t PAGE_START_ROOM = uint64_t{256} << 20;
// The exit code of a program whose page held the frame loop past the limit, or ran
// while the program's memory was within its reserve of its limit, or could not start.
inline constexpr int PAGE_WORK_EXIT_CODE = 3;

// Starts the process's watch (once; later calls do nothing): from then on a page
// that holds the frame loop longer than PAGE_WORK_LIMIT, or that runs while the
// program's room in memory (ReadProcessMemoryRoom, from the machine's memory as
// the watch starts) is below PAGE_MEMORY_RESERVE, ends the program, and so does a
// page's start without PAGE_START_ROOM more. The reason (PageOverrunReason) is logged
// under the logger given and the process exits at once with PAGE_WORK_EXIT_CODE: the
// frame loop that would shut it down in order is the one the page holds, or the page
// would crash it at its next allocation. A program that never starts it, such as a
// test, is not watched.
void WatchPageWork(const char* logger);

// Asks the process's watch, when started, whether the program has room for a page's
// start (see WatchPageWork); ends the program when it has not.
void CheckRoomForPageStart();

// The reason a watch gives for an overrun, naming what it knows: a page's script
// only when the frame loop was in one, the address of a load, or the page's work.
std::string PageOverrunReason(const PageWorkWatch::Overrun& overrun);

// Sets the script engine's options the watch's memory bounds rely on. JavaScriptCore
// reserves the space for its compiled code as the first page starts (a gigabyte by
// default, which under an address-space limit it cannot get, and crashes), and starts
// its collector's helper threads and its compiler's threads the first time a page
// needs them, each with a stack and an allocator arena of its own: hundreds of
// megabytes of address space at once, past the reserve in one step. Without them a
// page's memory grows only by what the page allocates, which the watch sees coming. A
// player calls it first in main, before any thread (the options go through the
// environment) and any page.
void SetPageEngineOptions();

// The frame-loop thread's work in a page, from the scope's making to its end, for
// the process's watch (when started) or the one given.
class PageWork {
public:
    explicit PageWork(PAGE_WORK work = PAGE_WORK::WORK, std::string subject = std::string());
    PageWork(PageWorkWatch& watch, PAGE_WORK work = PAGE_WORK::WORK, std::string subject = std::string());
    ~PageWork();
    PageWork(const PageWork&) = delete;
    PageWork& operator=(const PageWork&) = delete;

private:
    PageWorkWatch* m_Watch;
};

// Runs the script in the frame now, as page work; its value.
QVariant EvaluateInPage(QWebFrame& frame, const QString& script);

} // namespace ns_zarn
