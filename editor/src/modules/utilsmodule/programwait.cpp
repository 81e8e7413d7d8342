// The bounded wait for a program with the event loop running.
#include "programwait.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace ns_zarn {

namespace {

void handOnLines(QProcess& program, const std::function<void(const QByteArray&)>& onLine, bool ended)
{
    program.setReadChannel(QProcess::StandardError);
    while (program.canReadLine())
        onLine(program.readLine());
    if (ended && program.bytesAvailable() > 0)
        onLine(program.readAll());
}

} // namespace

bool waitForProgramEnd(QProcess& program, int timeout, const std::function<void(const QByteArray&)>& onLine)
{
    bool ended = program.state() == QProcess::NotRunning;
    if (!ended) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&program, &QProcess::readyReadStandardError, &loop,
                         [&program, &onLine] { handOnLines(program, onLine, false); });
        QObject::connect(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         [&loop, &ended] {
                             ended = true;
                             loop.quit();
                         });
        limit.start(timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    handOnLines(program, onLine, ended);
    return ended;
}

} // namespace ns_zarn
