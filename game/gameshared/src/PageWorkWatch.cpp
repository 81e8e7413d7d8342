// The watch of the frame loop's time in a page, and the process's one.
#include "gameshared/PageWorkWatch.h"

#include "VeltaneLogSystem.h"

#include <QWebFrame>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ns_zarn {

namespace {

// How often, as a share of the limit, the watch looks at the open scope.
constexpr int POLLS_PER_LIMIT = 10;

std::atomic<PageWorkWatch*> g_ProcessWatch{nullptr};

} // namespace

PageWorkWatch::PageWorkWatch(std::chrono::milliseconds limit, Overrun overrun)
    : m_Limit(limit), m_Overrun(std::move(overrun)), m_Thread([this] { Watch(); })
{
}

PageWorkWatch::~PageWorkWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Quit = true;
    }
    m_Quitting.notify_all();
    m_Thread.join();
}

void PageWorkWatch::Enter()
{
    const std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Depth++ > 0)
        return;
    ++m_Entry;
    m_Since = std::chrono::steady_clock::now();
}

void PageWorkWatch::Leave()
{
    const std::lock_guard<std::mutex> lock(m_Lock);
    --m_Depth;
}

void PageWorkWatch::Watch()
{
    const auto poll = m_Limit / POLLS_PER_LIMIT;
    std::unique_lock<std::mutex> lock(m_Lock);
    while (!m_Quitting.wait_for(lock, poll, [this] { return m_Quit; })) {
        if (m_Depth == 0 || m_Reported == m_Entry || std::chrono::steady_clock::now() - m_Since < m_Limit)
            continue;
        m_Reported = m_Entry;
        lock.unlock();
        m_Overrun();
        lock.lock();
    }
}

void WatchPageWork(const char* logger)
{
    static const std::string name = logger;
    static PageWorkWatch watch(PAGE_WORK_LIMIT, [] {
        VELTANE_LOG_FATAL(name,
                          "A page has held the frame loop for more than %lld ms: one of its scripts does not "
                          "return, and Qt WebKit cannot stop it, so the program ends here, without its "
                          "shut-down",
                          static_cast<long long>(PAGE_WORK_LIMIT.count()));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(PAGE_WORK_EXIT_CODE);
    });
    g_ProcessWatch = &watch;
}

PageWork::PageWork() : m_Watch(g_ProcessWatch.load())
{
    if (m_Watch != nullptr)
        m_Watch->Enter();
}

PageWork::PageWork(PageWorkWatch& watch) : m_Watch(&watch)
{
    m_Watch->Enter();
}

PageWork::~PageWork()
{
    if (m_Watch != nullptr)
        m_Watch->Leave();
}

QVariant EvaluateInPage(QWebFrame& frame, const QString& script)
{
    const PageWork work;
    return frame.evaluateJavaScript(script);
}

} // namespace ns_zarn
