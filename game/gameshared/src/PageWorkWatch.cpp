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

// The work in words, to follow "in" ("in its load of file:///...").
std::string WorkWords(PAGE_WORK work, const std::string& subject)
{
    switch (work) {
    case PAGE_WORK::SCRIPT:
        return "a script the program runs in it";
    case PAGE_WORK::LOAD:
        return "the start of its load of " + subject;
    case PAGE_WORK::WORK:
        break;
    }
    return "its own work (its events and timers, its layout or its paints)";
}

// The room in words, to follow "within" ("within 12 MiB of the address-space limit").
std::string RoomWords(const MemoryRoom& room)
{
    return std::to_string(room.bytes / MEBIBYTE) + " MiB of the " + room.limit;
}

// The process's watch's report: the frame loop that would shut the program down in
// order is the one the page holds, or the page would crash it at its next
// allocation, so it ends here.
[[noreturn]] void EndForPage(const std::string& logger, const PageWorkWatch::Overrun& overrun)
{
    const std::string reason = PageOverrunReason(overrun);
    VELTANE_LOG_FATAL(logger, "%s: the program ends here, without its shut-down", reason.c_str());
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

void PageWorkWatch::Enter(PAGE_WORK work, std::string subject)
{
    uint64_t entry = 0;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Open.emplace_back(work, std::move(subject));
        if (m_Open.size() > 1)
            return;
        entry = ++m_Entry;
        m_Since = std::chrono::steady_clock::now();
    }
    m_Changed.notify_all();
    // Memory the rest of the program took while no page ran leaves a page no room.
    const MemoryRoom room = m_Room();
    if (MemoryShort(entry, room))
        m_Report(Overrun{PAGE_OVERRUN::MEMORY_BEFORE, room, work, std::string()});
}

void PageWorkWatch::Leave()
{
    Overrun overrun{PAGE_OVERRUN::MEMORY, MemoryRoom(), PAGE_WORK::WORK, std::string()};
    uint64_t entry = 0;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        overrun.work = m_Open.back().first;
        overrun.subject = std::move(m_Open.back().second);
        m_Open.pop_back();
        if (!m_Open.empty() || m_Reported == m_Entry)
            return;
        entry = m_Entry;
    }
    overrun.room = m_Room();
    if (MemoryShort(entry, overrun.room))
        m_Report(overrun);
}

void PageWorkWatch::CheckStart(uint64_t startRoom)
{
    const MemoryRoom room = m_Room();
    if (room.bytes < m_Reserve || room.bytes - m_Reserve < startRoom)
        m_Report(Overrun{PAGE_OVERRUN::NO_ROOM_TO_START, room, PAGE_WORK::WORK, std::string()});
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
        if (m_Open.empty() || m_Reported == m_Entry) {
            const uint64_t seen = m_Entry;
            m_Changed.wait(lock, [&] { return m_Quit || m_Entry != seen; });
            continue;
        }
        if (m_Changed.wait_for(lock, POLL, [this] { return m_Quit; }))
            break;
        if (m_Open.empty() || m_Reported == m_Entry)
            continue;
        const uint64_t entry = m_Entry;
        Overrun overrun{PAGE_OVERRUN::TIME, MemoryRoom(), m_Open.back().first, m_Open.back().second};
        if (std::chrono::steady_clock::now() - m_Since >= m_Limit) {
            m_Reported = entry;
            lock.unlock();
            m_Report(overrun);
            lock.lock();
            continue;
        }
        lock.unlock();
        overrun.kind = PAGE_OVERRUN::MEMORY;
        overrun.room = m_Room();
        if (MemoryShort(entry, overrun.room))
            m_Report(overrun);
        lock.lock();
    }
}

std::string PageOverrunReason(const PageWorkWatch::Overrun& overrun)
{
    switch (overrun.kind) {
    case PAGE_OVERRUN::TIME:
        return "A page has held the frame loop for more than " + std::to_string(PAGE_WORK_LIMIT.count()) + " ms in " +
               WorkWords(overrun.work, overrun.subject) + ", which Qt WebKit cannot stop";
    case PAGE_OVERRUN::MEMORY:
        return "The program's memory came within " + RoomWords(overrun.room) + " while a page was in " +
               WorkWords(overrun.work, overrun.subject) + ", and Qt WebKit would crash at the limit";
    case PAGE_OVERRUN::MEMORY_BEFORE:
        return "The program's memory came within " + RoomWords(overrun.room) +
               " while no page ran, too near the limit for a page to run (Qt WebKit would crash at it)";
    case PAGE_OVERRUN::NO_ROOM_TO_START:
        return "The program's memory is within " + RoomWords(overrun.room) +
               " as a page is to start, too little for the page and the script engine it starts (Qt WebKit would "
               "crash at the limit)";
    }
    return "A page overran its bounds";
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

void CheckRoomForPageStart()
{
    if (PageWorkWatch* watch = g_ProcessWatch.load())
        watch->CheckStart(PAGE_START_ROOM);
}

void SetPageEngineOptions()
{
    setenv("JSC_numberOfGCMarkers", "1", 1);
    setenv("JSC_useConcurrentJIT", "false", 1);
    setenv("JSC_jitMemoryReservationSize", std::to_string(PAGE_ENGINE_CODE_SPACE).c_str(), 1);
}

PageWork::PageWork(PAGE_WORK work, std::string subject) : m_Watch(g_ProcessWatch.load())
{
    if (m_Watch != nullptr)
        m_Watch->Enter(work, std::move(subject));
}

PageWork::PageWork(PageWorkWatch& watch, PAGE_WORK work, std::string subject) : m_Watch(&watch)
{
    m_Watch->Enter(work, std::move(subject));
}

PageWork::~PageWork()
{
    if (m_Watch != nullptr)
        m_Watch->Leave();
}

QVariant EvaluateInPage(QWebFrame& frame, const QString& script)
{
    const PageWork work(PAGE_WORK::SCRIPT);
    return frame.evaluateJavaScript(script);
}

} // namespace ns_zarn
