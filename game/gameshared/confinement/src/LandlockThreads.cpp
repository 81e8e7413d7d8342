// Each other thread of the process restricted by its own call, in a signal's handler.
#include "LandlockThreads.h"

#include "LandlockRules.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ns_zarn::landlock {

namespace {

constexpr int PENDING = -1;
// Threads past this many are left outside: a player has a few when it confines itself.
constexpr int MAX_THREADS = 1024;
constexpr time_t ANSWER_BOUND_SECONDS = 2;
constexpr long ENDED_CHECK_NANOSECONDS = 1000000;
// The kernel's mark of a thread that ends (/proc's stat, its flags): set before a thread
// that joins it wakes, while /proc still lists it for a moment.
constexpr unsigned long PF_EXITING = 0x4;

// What the handler reads and writes, filled from the first slot on. Static: a thread
// may still be in the handler when the caller has stopped waiting for it.
struct Slot {
    std::atomic<pid_t> thread{0};
    std::atomic<int> answer{PENDING}; // 0 once restricted, or the call's error
};
Slot g_Slots[MAX_THREADS];
std::atomic<int> g_Ruleset{-1};
sem_t g_Answered;

pid_t ThisThread()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

void RestrictThisThread(int)
{
    const int saved = errno;
    int answer = 0;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::syscall(SYS_RESTRICT_SELF, g_Ruleset.load(), 0) != 0)
        answer = errno;
    const pid_t self = ThisThread();
    for (Slot& slot : g_Slots) {
        const pid_t thread = slot.thread.load();
        if (thread == 0)
            break;
        if (thread == self) {
            slot.answer.store(answer);
            ::sem_post(&g_Answered);
            break;
        }
    }
    errno = saved;
}

std::vector<pid_t> Threads()
{
    std::vector<pid_t> threads;
    DIR* folder = ::opendir("/proc/self/task");
    if (folder == nullptr)
        return threads;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.')
            threads.push_back(static_cast<pid_t>(std::atoi(entry->d_name)));
    }
    ::closedir(folder);
    return threads;
}

// A file of the thread's folder in /proc; empty once the thread has ended.
std::string TaskFile(pid_t thread, const char* name)
{
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/" + name;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    std::string text;
    char buffer[2048];
    ssize_t got = 0;
    while ((got = ::read(file, buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(got));
    ::close(file);
    return text;
}

// Whether the thread has ended, or ends and runs no code of the process again.
bool Ended(pid_t thread)
{
    const std::string stat = TaskFile(thread, "stat");
    size_t field = stat.rfind(')');
    if (field == std::string::npos)
        return true;
    // After the name: its state, parent, group, session, terminal and the terminal's
    // group, then its flags.
    for (int skipped = 0; skipped < 6 && field != std::string::npos; ++skipped)
        field = stat.find(' ', field + 2);
    return field == std::string::npos || (std::strtoul(stat.c_str() + field, nullptr, 10) & PF_EXITING) != 0;
}

std::string ThreadName(pid_t thread)
{
    std::string name = TaskFile(thread, "comm");
    if (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// A real-time signal that nothing of the process handles; 0 when there is none.
int UnhandledSignal()
{
    for (int signal = SIGRTMAX; signal >= SIGRTMIN; --signal) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && (action.sa_flags & SA_SIGINFO) == 0 &&
            action.sa_handler == SIG_DFL)
            return signal;
    }
    return 0;
}

// One restriction of the other threads, the handler in place for its time.
class OtherThreads {
public:
    explicit OtherThreads(int ruleset) : m_Signal(UnhandledSignal())
    {
        g_Ruleset.store(ruleset);
        for (Slot& slot : g_Slots) {
            slot.thread.store(0);
            slot.answer.store(PENDING);
        }
        ::sem_init(&g_Answered, 0, 0);
        m_Deadline = Now();
        m_Deadline.tv_sec += ANSWER_BOUND_SECONDS;
        struct sigaction action {};
        action.sa_handler = RestrictThisThread;
        action.sa_flags = SA_RESTART;
        sigfillset(&action.sa_mask);
        if (m_Signal != 0 && ::sigaction(m_Signal, &action, &m_Previous) != 0)
            m_Signal = 0;
    }

    ~OtherThreads()
    {
        if (m_Signal == 0)
            return;
        // Ignored, the signal still pending for a thread that blocks it is dropped: its
        // default action would end the process.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(m_Signal, &ignore, nullptr);
        ::sigaction(m_Signal, &m_Previous, nullptr);
    }

    OtherThreads(const OtherThreads&) = delete;
    OtherThreads& operator=(const OtherThreads&) = delete;

    ThreadsReached Restrict()
    {
        std::set<pid_t> seen{ThisThread()};
        for (std::vector<pid_t> born = Unseen(seen); !born.empty(); born = Unseen(seen)) {
            const bool late = Late();
            for (const pid_t thread : born) {
                if (late || !Send(thread))
                    LeaveOutside(thread);
            }
            if (late)
                break;
            AwaitEach();
        }
        for (int i = 0; i < m_Sent; ++i) {
            if (g_Slots[i].answer.load() == 0)
                ++m_Reached.count;
            else
                LeaveOutside(g_Slots[i].thread.load());
        }
        return m_Reached;
    }

private:
    static std::vector<pid_t> Unseen(std::set<pid_t>& seen)
    {
        std::vector<pid_t> born;
        for (const pid_t thread : Threads()) {
            if (seen.insert(thread).second)
                born.push_back(thread);
        }
        return born;
    }

    static timespec Now()
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return now;
    }

    static bool Before(const timespec& one, const timespec& other)
    {
        return one.tv_sec < other.tv_sec || (one.tv_sec == other.tv_sec && one.tv_nsec < other.tv_nsec);
    }

    bool Late() const { return !Before(Now(), m_Deadline); }

    // False where no signal or slot is left, or for a thread that has ended.
    bool Send(pid_t thread)
    {
        if (m_Signal == 0 || m_Sent == MAX_THREADS || Ended(thread))
            return false;
        Slot& slot = g_Slots[m_Sent];
        slot.answer.store(PENDING);
        slot.thread.store(thread);
        if (::syscall(SYS_tgkill, ::getpid(), thread, m_Signal) != 0) {
            slot.thread.store(0);
            return false;
        }
        ++m_Sent;
        return true;
    }

    // A thread that has ended meanwhile, or ends, is not counted.
    void LeaveOutside(pid_t thread)
    {
        const std::string name = ThreadName(thread);
        if (!name.empty() && !Ended(thread))
            m_Reached.outside.push_back(name);
    }

    // Whether each thread sent the signal has answered or ended: one that blocks the
    // signal never answers, and one that ends (log4cplus's pool, a moment after it is
    // stopped) no longer can.
    bool EachSettled() const
    {
        for (int i = 0; i < m_Sent; ++i) {
            if (g_Slots[i].answer.load() == PENDING && !Ended(g_Slots[i].thread.load()))
                return false;
        }
        return true;
    }

    // Until each has settled or the bound has passed; woken by each answer, and every
    // few milliseconds to see which thread has ended.
    void AwaitEach() const
    {
        while (!EachSettled() && !Late()) {
            timespec until = Now();
            until.tv_nsec += ENDED_CHECK_NANOSECONDS;
            if (until.tv_nsec >= 1000000000L) {
                until.tv_nsec -= 1000000000L;
                ++until.tv_sec;
            }
            const timespec& bound = Before(until, m_Deadline) ? until : m_Deadline;
            ::sem_clockwait(&g_Answered, CLOCK_MONOTONIC, &bound);
        }
    }

    int m_Signal;
    struct sigaction m_Previous {};
    timespec m_Deadline{};
    int m_Sent = 0;
    ThreadsReached m_Reached;
};

} // namespace

int CountThreads()
{
    const size_t threads = Threads().size();
    return threads > 0 ? static_cast<int>(threads) : 1;
}

ThreadsReached RestrictOtherThreads(int ruleset)
{
    OtherThreads others(ruleset);
    ThreadsReached reached = others.Restrict();
    reached.count += static_cast<int>(reached.outside.size());
    return reached;
}

} // namespace ns_zarn::landlock
