// Starting a program from a test or a tool: where it runs, where its output goes,
// its window on the X display, and its end. The one way the program tests and
// GameWindowShot start the programs they drive.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

class X11WindowWatch;

// How long a test waits for a program's window or end: a bound against a hung
// program, not a measurement.
inline constexpr int RUN_TIME_LIMIT_MS = 120000;

// What to start and how.
struct ProgramLaunch {
    QString program;
    QStringList arguments;
    QString workingFolder; // empty: this process's
    // "NAME=value" entries over this process's environment; "NAME" alone leaves it out.
    QStringList environment;
    // Standard output into this file; standard error into errorFile, or after the
    // output into the same file when both name it. A stream without a file goes to
    // this process's, except standard output when keepOutput asks for it.
    QString outputFile;
    QString errorFile;
    bool keepOutput = false;
    // On the X display (QT_QPA_PLATFORM=xcb, whatever platform this process uses),
    // with the display's windows watched from before the start.
    bool onDisplay = false;
};

// One start of a program; a program still running when this ends is killed. Time
// limits are bounds against a hung program, not measurements.
class ProgramRun {
public:
    explicit ProgramRun(const ProgramLaunch& launch);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // False when the program did not start, or when a run on the display found none.
    bool Started() const { return m_Started; }
    // A viewable top-level window of the program other than besides (0: any), already
    // shown or mapped within the limit; 0 for none (or when the run is not on the
    // display).
    unsigned long WaitForWindow(int limitMilliseconds, unsigned long besides = 0);
    // Whether a window of the program has drawn itself within the limit: a window
    // shows black until it has, and keys or clicks sent before may be lost. False
    // when the program ends first.
    bool WaitForDrawn(unsigned long window, int limitMilliseconds);
    // Answers a dialog of the program from the keyboard, as a designer answers a file
    // dialog: once it has drawn itself and has the keyboard, the text and Return go as
    // one burst of keys (EnterX11Text). False when it does not draw itself within the
    // limit, when the program ends first or when the keys cannot be sent.
    bool EnterIntoDialog(unsigned long dialog, const QString& text, int limitMilliseconds);
    // The watch of the display: titles, states and close requests of windows. Only
    // for a run on the display.
    X11WindowWatch& Watch() { return *m_Watch; }
    // True once the program has ended, waiting up to the limit for it.
    bool WaitForExit(int limitMilliseconds);
    // The exit code of a normal exit; -1 while it runs or after a crash.
    int ExitCode() const;
    // What it wrote to standard output so far, when kept.
    std::string Output();
    // The program's process id while it runs; 0 when it does not.
    qint64 ProcessId() const { return m_Process.processId(); }

private:
    std::unique_ptr<X11WindowWatch> m_Watch;
    QProcess m_Process;
    bool m_Started = false;
};

struct ProgramResult {
    int exitStatus = -1; // the status of a normal exit; -1 when the program did not exit normally
    std::string console; // everything the program wrote to standard output
};

// Runs a program to its end with the given arguments (no shell involved), standard
// input closed, its standard output kept and its standard error on ours.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace ns_zarn::test
