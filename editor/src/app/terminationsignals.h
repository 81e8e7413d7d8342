// The signals that ask the editor to end (a log-out, a shut-down, a process manager, Ctrl+C), handed to the GUI thread.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace ns_zarn {

// While it lives, SIGTERM, SIGHUP and SIGINT no longer end the process at once. The
// first of them is handed to the GUI thread as arrived (through a pipe its handler
// writes a byte into), for the editor to close as its window's close does; the handler
// also gives the three their default action back, so that a second one ends the
// process at once, whatever the GUI thread is doing. A signal the process was started
// with ignored stays ignored. One per process, made on the GUI thread; once it is gone
// the signals have their default actions again.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Ends the process on the signal that came, by its default action, so that what
    // waits for the process learns it ended on that signal (a shell says 128 + the
    // signal's number); returns at once when none came.
    static void endOnReceived();

Q_SIGNALS:
    void arrived(int signalNumber);

private:
    void takeArrival();

    QSocketNotifier* m_Notifier = nullptr;
};

} // namespace ns_zarn
