// Starting a program for a test or a tool, its window and its end.
#include "ProgramRun.h"

#include "PicturePixels.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QtDebug>

namespace ns_zarn::test {

namespace {

// Starts from the test's own environment: an entry "NAME=value" sets NAME, a bare "NAME" removes
// it, and one starting with '=' is skipped, so "LANG=C" sets LANG while "LANG" drops it.
QProcessEnvironment EnvironmentOf(const ProgramLaunch& launch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : launch.environment) {
        const int equals = entry.indexOf('=');
        if (equals > 0)
            environment.insert(entry.left(equals), entry.mid(equals + 1));
        else if (equals < 0)
            environment.remove(entry);
    }
    // The xcb platform makes the program's windows X windows, which the window watch and the X
    // helpers can see.
    if (launch.onDisplay)
        environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

// A file nobody reads stands in for a pipe, which would stop the program once full.
void RouteOutput(QProcess& process, const ProgramLaunch& launch)
{
    // Both streams into one file: each opens it to append, so that every write goes to
    // its end; with an offset of its own, one would write over what the other wrote.
    const bool oneFile = !launch.outputFile.isEmpty() && launch.errorFile == launch.outputFile;
    // Opened once only to empty it, since both streams then append.
    if (oneFile)
        QFile(launch.outputFile).open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!launch.outputFile.isEmpty())
        process.setStandardOutputFile(launch.outputFile, oneFile ? QIODevice::Append : QIODevice::Truncate);
    if (!launch.errorFile.isEmpty())
        process.setStandardErrorFile(launch.errorFile, oneFile ? QIODevice::Append : QIODevice::Truncate);
    // With neither an output file nor kept output, the output goes to the test's console, and so
    // do the errors unless they have a file; otherwise, with no error file, only the errors are
    // forwarded while the output goes to its file or stays in the process for Output().
    if (launch.outputFile.isEmpty() && !launch.keepOutput)
        process.setProcessChannelMode(launch.errorFile.isEmpty() ? QProcess::ForwardedChannels
                                                                 : QProcess::ForwardedOutputChannel);
    else if (launch.errorFile.isEmpty())
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

} // namespace

ProgramRun::ProgramRun(const ProgramLaunch& launch)
{
    if (launch.onDisplay) {
        // Watching before the start: the program's first window cannot come unseen.
        m_Watch = std::make_unique<X11WindowWatch>();
        // Without the connection the process is never started.
        if (!m_Watch->isConnected()) {
            qWarning() << "Cannot start" << launch.program << "on the X display: no connection to it";
            return;
        }
    }
    m_Process.setProgram(launch.program);
    m_Process.setArguments(launch.arguments);
    if (!launch.workingFolder.isEmpty())
        m_Process.setWorkingDirectory(launch.workingFolder);
    m_Process.setProcessEnvironment(EnvironmentOf(launch));
    // A program that reads its input gets end of file at once instead of waiting.
    m_Process.setStandardInputFile(QProcess::nullDevice());
    RouteOutput(m_Process, launch);
    m_Process.start();
    m_Started = m_Process.waitForStarted();
    if (!m_Started)
        qWarning() << "Cannot start" << launch.program << ":" << m_Process.errorString();
}

ProgramRun::~ProgramRun()
{
    // A program still running is killed and waited for, so none outlives its run.
    if (m_Process.state() != QProcess::NotRunning) {
        m_Process.kill();
        m_Process.waitForFinished();
    }
}

unsigned long ProgramRun::WaitForWindow(int limitMilliseconds, unsigned long besides)
{
    // 0 when the program did not start or was not launched on the display.
    if (!m_Started || !m_Watch)
        return 0;
    return m_Watch->waitForMappedWindow(m_Process.processId(), limitMilliseconds, besides);
}

bool ProgramRun::WaitForDrawn(unsigned long window, int limitMilliseconds)
{
    // How often the picture is read back while the program runs.
    constexpr int LOOK_INTERVAL_MS = 100;
    // Drawn means the picture could be read and fewer than half its pixels are near black (grey
    // below 12): a 200×100 window counts as drawn once fewer than 10,000 of its pixels are that
    // dark.
    const auto drawn = [window] {
        const QImage shown = GrabX11Window(window);
        const int dark = CountPixels(shown, shown.rect(), [](QRgb pixel) { return qGray(pixel) < 12; });
        return !shown.isNull() && dark < shown.width() * shown.height() / 2;
    };
    QElapsedTimer clock;
    clock.start();
    // Between looks, WaitForExit serves as the pause of up to 100 ms; the wait fails on the
    // time-out or once the program has ended.
    while (!drawn()) {
        if (clock.elapsed() > limitMilliseconds || WaitForExit(LOOK_INTERVAL_MS))
            return false;
    }
    return true;
}

bool ProgramRun::EnterIntoDialog(unsigned long dialog, const QString& text, int limitMilliseconds)
{
    // Focus is given only once the dialog is drawn, and the text is typed only once focus was
    // given; a failing step stops the rest.
    return WaitForDrawn(dialog, limitMilliseconds) && FocusX11Window(dialog) && EnterX11Text(dialog, text);
}

bool ProgramRun::WaitForExit(int limitMilliseconds)
{
    // A limit of -1 waits with no limit; the answer is also true when the program had already
    // ended.
    if (m_Process.state() != QProcess::NotRunning)
        m_Process.waitForFinished(limitMilliseconds);
    return m_Process.state() == QProcess::NotRunning;
}

int ProgramRun::ExitCode() const
{
    // -1 for a program not started, still running or crashed.
    const bool exited =
        m_Started && m_Process.state() == QProcess::NotRunning && m_Process.exitStatus() == QProcess::NormalExit;
    return exited ? m_Process.exitCode() : -1;
}

std::string ProgramRun::Output()
{
    // Only output kept in the process is read here; output sent to a file or forwarded gives an
    // empty string.
    return m_Process.readAllStandardOutput().toStdString();
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    ProgramLaunch launch;
    launch.program = QString::fromStdString(program);
    for (const std::string& argument : arguments)
        launch.arguments << QString::fromStdString(argument);
    launch.keepOutput = true;
    ProgramRun run(launch);
    ProgramResult result;
    // A program that cannot start gives the result as default-constructed.
    if (!run.Started())
        return result;
    run.WaitForExit(-1);
    result.exitStatus = run.ExitCode();
    result.console = run.Output();
    return result;
}

} // namespace ns_zarn::test
