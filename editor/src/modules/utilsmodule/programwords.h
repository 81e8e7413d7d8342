// The end of what a program the editor starts wrote, bounded as a message shows it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class QIODevice;
class QTemporaryFile;
class QProcess;

namespace ns_zarn {

// A program's words as the designer is shown them (the game player's failure, the
// packer's notes and failure): the last complete lines of the last BYTES bytes of its
// error output, at most LINES of them and CHARACTERS characters together (a last line
// longer than that is cut in its middle), after a line that says so when earlier lines
// are left out. A program that writes without end then neither holds the window while
// its words are read nor makes a message taller than the screen. GUI thread only.
class ProgramWords {
    Q_DECLARE_TR_FUNCTIONS(ProgramWords)

public:
    static constexpr qint64 BYTES = 4096;
    static constexpr int LINES = 8;
    static constexpr int CHARACTERS = 480;

    // Sends the program's error output into a file of its own (its standard output
    // where the editor's goes), read by lastLines once it ends: a file, not a pipe,
    // which would end the program at its next error line once the editor is gone and
    // would keep all it wrote in the editor's memory. Null when no file could be made:
    // the program's output then goes where the editor's goes. Call before the start,
    // and forgetName once it started.
    static QTemporaryFile* catchErrors(QProcess& program);
    // Takes the file's name away once the program has it open: nothing is left behind.
    static void forgetName(QTemporaryFile* errors);

    // The end of the output kept in the file (or in a buffer, opened for reading),
    // bounded as above; empty when it holds no words.
    static QString lastLines(QIODevice& output);
    // Keeps what a program said, line by line, in memory: enough of its end for
    // lastLines, however much it says.
    static void keepEnd(QByteArray& kept, const QByteArray& line);
};

} // namespace ns_zarn
