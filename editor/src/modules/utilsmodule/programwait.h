// Waiting for a program the editor needs before it goes on, while its windows go on.
#pragma once

#include <QByteArray>

#include <functional>

class QProcess;

namespace ns_zarn {

// How a wait for a program ended.
enum class ProgramWait {
    Ended,       // the program ended in time
    TimedOut,    // the time given passed first
    Interrupted, // the application quits (QCoreApplication::exit ends every event loop)
};

// Runs the event loop until the started program ends or timeout milliseconds pass:
// the windows paint and timers run meanwhile, and the user's input waits until the
// wait is over, as it would while the editor is busy (a window closed meanwhile is
// closed after it: WaitUnderWay). Each whole line the program writes on its standard
// error is handed to onLine as it comes (a line cut off by the program's end comes
// last). A program that did not end is left running, for the caller to stop.
ProgramWait waitForProgramEnd(QProcess& program, int timeout, const std::function<void(const QByteArray&)>& onLine);

} // namespace ns_zarn
