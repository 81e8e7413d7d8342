// Taking SIGTERM, SIGHUP and SIGINT to the GUI thread through a pipe, and ending on them once the editor has closed.
#include "terminationsignals.h"

#include "applog.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

constexpr std::array<int, 3> TERMINATION_SIGNALS = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t g_Received = 0;
// The pipe's ends: the handler writes, the GUI thread reads.
int g_PipeRead = -1;
int g_PipeWrite = -1;
// The signals taken: not one the editor was started with ignored (as nohup starts it),
// which stays ignored. Set before any handler is.
std::array<bool, TERMINATION_SIGNALS.size()> g_Taken = {};

void setAction(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < TERMINATION_SIGNALS.size(); ++i)
        if (g_Taken[i])
            ::sigaction(TERMINATION_SIGNALS[i], &action, nullptr);
}

bool isIgnored(int number)
{
    struct sigaction current {};
    return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// Only what is safe in a signal handler: the default actions back, the number kept, a
// byte into the pipe (which never blocks).
void onTerminationSignal(int number)
{
    const int savedErrno = errno;
    setAction(SIG_DFL);
    g_Received = number;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_PipeWrite, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcApp, "the editor cannot take the signals that end it: no pipe (%s); they end it at once",
                  std::strerror(errno));
        return;
    }
    g_PipeRead = ends[0];
    g_PipeWrite = ends[1];
    m_Notifier = new QSocketNotifier(g_PipeRead, QSocketNotifier::Read, this);
    connect(m_Notifier, &QSocketNotifier::activated, this, &TerminationSignals::takeArrival);
    for (size_t i = 0; i < TERMINATION_SIGNALS.size(); ++i)
        g_Taken[i] = !isIgnored(TERMINATION_SIGNALS[i]);
    setAction(onTerminationSignal);
}

TerminationSignals::~TerminationSignals()
{
    // A signal from now on ends the process at once; the pipe stays for a handler
    // that may still be running on another thread.
    setAction(SIG_DFL);
}

void TerminationSignals::endOnReceived()
{
    const int number = g_Received;
    if (number == 0)
        return;
    qCWarning(lcApp, "the editor ends on signal %d (%s), as it was asked to", number, strsignal(number));
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
    ::raise(number);
    // Not reached while the signal's default action ends the process.
    std::_Exit(128 + number);
}

void TerminationSignals::takeArrival()
{
    // Once is enough: from now on a signal ends the process by its default action.
    m_Notifier->setEnabled(false);
    char byte = 0;
    while (::read(g_PipeRead, &byte, 1) > 0) {}
    const int number = g_Received;
    qCWarning(lcApp,
              "signal %d (%s) asks the editor to end: it saves and closes as its window's close does, without "
              "asking; a second signal ends it at once",
              number, strsignal(number));
    Q_EMIT arrived(number);
}

} // namespace ns_zarn
