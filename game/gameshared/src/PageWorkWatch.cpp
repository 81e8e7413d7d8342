// The watch of the frame loop's time in a page and of the program's memory meanwhile,
// and the process's one.
#include "gameshared/PageWorkWatch.h"

#include "VeltaneLogSystem.h"

#include <QWebFrame>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ns_zarn {

namespace {

// How often the watch looks at an open scope: a page fills memory quickly, a few
// megabytes between two looks.
constexpr std::chrono::milliseconds POLL{10};

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;

std::atomic<PageWorkWatch*> g_ProcessWatch{nullptr};

// The process's watch's report: the frame loop that would shut the program down in
// order is the one the page holds, or the page would crash it at its next
// allocation, so it ends here.
[[noreturn]] void EndForPage(const std::string& logger, const PageWorkWatch::Overrun& overrun)
{
    if (overrun.memory)
        VELTANE_LOG_FATAL(logger,
                          "A page has taken the program's memory to within %llu MiB of the %s: Qt WebKit would "
                          "crash at the limit, so the program ends here, without its shut-down",
                          static_cast<unsigned long long>(overrun.room.bytes / MEBIBYTE), overrun.room.limit);
    else
        VELTANE_LOG_FATAL(logger,
                          "A page has held the frame loop for more than %lld ms: one of its scripts does not "
                          "return, and Qt WebKit cannot stop it, so the program ends here, without its shut-down",
                          static_cast<long long>(PAGE_WORK_LIMIT.count()));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(PAGE_WORK_EXIT_CODE);
}

} // namespace

PageWorkWatch::PageWorkWatch(std::chrono::milliseconds limit, uint64_t memoryReserve, RoomReader room, Report report)
    : m_Limit(limit), m_Reserve(memoryReserve), m_Room(std::move(room)), m_Report(std::move(report)),
      m_Thread([this] { Watch(); })
{
}

PageWorkWatch::~PageWorkWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Quit = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void PageWorkWatch::Enter()
{
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Depth++ > 0)
            return;
        ++m_Entry;
        m_Since = std::chrono::steady_clock::now();
    }
    m_Changed.notify_all();
}

void PageWorkWatch::Leave()
{
    uint64_t entry = 0;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        if (--m_Depth > 0 || m_Reported == m_Entry)
            return;
        entry = m_Entry;
    }
    const MemoryRoom room = m_Room();
    if (MemoryShort(entry, room))
        m_Report(Overrun{true, room});
}

bool PageWorkWatch::MemoryShort(uint64_t entry, const MemoryRoom& room)
{
    if (room.bytes >= m_Reserve)
        return false;
    const std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Reported == entry)
        return false;
    m_Reported = entry;
    return true;
}

void PageWorkWatch::Watch()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    while (!m_Quit) {
        // Nothing to look at until a page holds the frame loop.
        if (m_Depth == 0 || m_Reported == m_Entry) {
            const uint64_t seen = m_Entry;
            m_Changed.wait(lock, [&] { return m_Quit || m_Entry != seen; });
            continue;
        }
        if (m_Changed.wait_for(lock, POLL, [this] { return m_Quit; }))
            break;
        if (m_Depth == 0 || m_Reported == m_Entry)
            continue;
        const uint64_t entry = m_Entry;
        if (std::chrono::steady_clock::now() - m_Since >= m_Limit) {
            m_Reported = entry;
            lock.unlock();
            m_Report(Overrun{});
            lock.lock();
            continue;
        }
        lock.unlock();
        const MemoryRoom room = m_Room();
        if (MemoryShort(entry, room))
            m_Report(Overrun{true, room});
        lock.lock();
    }
}

void WatchPageWork(const char* logger)
{
    static const std::string name = logger;
    // The machine's memory as the watch starts: what the program takes of it from
    // here on is its own (unread, all the program holds is).
    static const MachineMemory start = [] {
        MachineMemory memory;
        ReadMachineMemory(memory);
        return memory;
    }();
    static PageWorkWatch watch(
        PAGE_WORK_LIMIT, PAGE_MEMORY_RESERVE, [] { return ReadProcessMemoryRoom(start); },
        [](const PageWorkWatch::Overrun& overrun) { EndForPage(name, overrun); });
    g_ProcessWatch = &watch;
}

void SetPageEngineOptions()
{
    setenv("JSC_numberOfGCMarkers", "1", 1);
    setenv("JSC_useConcurrentJIT", "false", 1);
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
