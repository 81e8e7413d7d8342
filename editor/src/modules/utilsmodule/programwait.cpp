// The bounded wait for a program with the event loop running.
#include "programwait.h"

#include "waitunderway.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace ns_zarn {

namespace {

void handOnLines(QProcess& program, const std::function<void(const QByteArray&)>& onLine, bool ended)
{
    // Only standard error is read here; the program's standard output is never taken by this wait.
    program.setReadChannel(QProcess::StandardError);
    while (program.canReadLine())
        onLine(program.readLine());
    // Only once the program has ended is a last line with no newline handed over as it is.
    if (ended && program.bytesAvailable() > 0)
        onLine(program.readAll());
}

} // namespace

ProgramWait waitForProgramEnd(QProcess& program, int timeout, const std::function<void(const QByteArray&)>& onLine)
{
    ProgramWait result = ProgramWait::Ended;
    // A program that is not running counts as ended at once, and whatever it left is handed on
    // below.
    if (program.state() != QProcess::NotRunning) {
        // Unless the program's end or the time bound ends the loop, the application's exit did.
        result = ProgramWait::Interrupted;
        const WaitUnderWay underWay;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, [&loop, &result] {
            // If the finished signal already set Ended, the timer does not overwrite it.
            if (result == ProgramWait::Interrupted)
                result = ProgramWait::TimedOut;
            loop.quit();
        });
        QObject::connect(&program, &QProcess::readyReadStandardError, &loop,
                         [&program, &onLine] { handOnLines(program, onLine, false); });
        QObject::connect(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         [&loop, &result] {
                             result = ProgramWait::Ended;
                             loop.quit();
                         });
        limit.start(timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Unless the program ended, an unfinished last line is left unread for the caller.
    handOnLines(program, onLine, result == ProgramWait::Ended);
    return result;
}

} // namespace ns_zarn
