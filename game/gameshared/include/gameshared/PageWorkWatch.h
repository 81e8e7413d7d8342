// The bound on how long a page may hold the frame-loop thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include <QVariant>

class QString;
class QWebFrame;

namespace ns_zarn {

// The game's pages run their scripts on the frame-loop thread, and Qt WebKit offers
// no way to stop one that does not return: it never asks
// QWebPage::shouldInterruptJavaScript (5.212), and JavaScriptCore's own watchdog,
// set only through its environment, misses whenever Qt's timers fire a little early.
// The watch bounds the frame loop's time in a page instead. The frame-loop thread
// marks each call into a page (its events, scripts, loads, input, layout and
// paints) with a PageWork scope; scopes nest and only the outermost counts. One
// held longer than the limit is an overrun, which the watch's own thread reports,
// once per scope.
class PageWorkWatch {
public:
    using Overrun = std::function<void()>;

    // The overrun is called on the watch's thread.
    PageWorkWatch(std::chrono::milliseconds limit, Overrun overrun);
    // Joins the watch's thread; no scope may be open.
    ~PageWorkWatch();
    PageWorkWatch(const PageWorkWatch&) = delete;
    PageWorkWatch& operator=(const PageWorkWatch&) = delete;

    // The scopes' marks, on the frame-loop thread.
    void Enter();
    void Leave();

private:
    void Watch();

    const std::chrono::milliseconds m_Limit;
    const Overrun m_Overrun;
    std::mutex m_Lock;
    std::condition_variable m_Quitting;
    // Under m_Lock:
    bool m_Quit = false;
    int m_Depth = 0;
    uint64_t m_Entry = 0;    // counts outermost scopes
    uint64_t m_Reported = 0; // the last one that overran
    std::chrono::steady_clock::time_point m_Since;
    std::thread m_Thread; // last: it starts once the members above stand
};

// As long as a game's script may run at once.
inline constexpr std::chrono::milliseconds PAGE_WORK_LIMIT{5000};
// The exit code of a program whose page held the frame loop past the limit.
inline constexpr int PAGE_WORK_EXIT_CODE = 3;

// Starts the process's watch (once; later calls do nothing): from then on a page
// that holds the frame loop longer than PAGE_WORK_LIMIT ends the program. The
// reason is logged under the logger given and the process exits at once with
// PAGE_WORK_EXIT_CODE: the frame loop that would shut it down in order is the one
// the page holds. A program that never starts it, such as a test, is not watched.
void WatchPageWork(const char* logger);

// The frame-loop thread's work in a page, from the scope's making to its end, for
// the process's watch (when started) or the one given.
class PageWork {
public:
    PageWork();
    explicit PageWork(PageWorkWatch& watch);
    ~PageWork();
    PageWork(const PageWork&) = delete;
    PageWork& operator=(const PageWork&) = delete;

private:
    PageWorkWatch* m_Watch;
};

// Runs the script in the frame now, as page work; its value.
QVariant EvaluateInPage(QWebFrame& frame, const QString& script);

} // namespace ns_zarn
