// A program's words as a message shows them: the end of its output, bounded in bytes, lines and line length.
#include "TestFolder.h"

#include "utilsmodule/programwords.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QString>

namespace ns_zarn::test {
namespace {

// Both ends are included, one line per number with a newline after each; (0, 19999) gives 20000
// lines.
QString LinesFrom(int first, int last, const QString& pattern)
{
    QString text;
    for (int i = first; i <= last; ++i)
        text += pattern.arg(i) + "\n";
    return text;
}

TEST(ProgramWords, AMessageShowsTheEndOfWhatTheProgramWroteBounded)
{
    const QString longPath = "/home/designer/" + QString(600, 'd') + "/json/last-link";
    const QString earlier = "(earlier lines left out)";
    const struct {
        const char* what;
        QString written;
        QString shown;
    } cases[] = {
        {"nothing", "", ""},
        {"only blanks", "  \n\n", ""},
        {"a few lines", "first\nsecond\n", "first\nsecond"},
        {"many lines: the last ones", LinesFrom(0, 19999, "the link %1 was left out"),
         earlier + "\n" + LinesFrom(19992, 19999, "the link %1 was left out").trimmed()},
        {"more bytes than are read: whole lines only", QString(5000, 'x') + "\nlast\n", earlier + "\nlast"},
        {"more bytes than are read in one line: its end", "a" + QString(5000, 'x') + "z\n",
         earlier + "\n" + QString(239, 'x') + QChar(0x2026) + QString(239, 'x') + "z"},
        {"a long line: its start and its end", longPath + "\n",
         longPath.left(239) + QChar(0x2026) + longPath.right(240)},
    };
    TestFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file is used for every case; Truncate empties it first, and the flush makes the
        // written bytes visible to lastLines on the still-open file.
        QFile output(QString::fromStdString(folder / "errors.txt"));
        ASSERT_TRUE(output.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(output.write(c.written.toLocal8Bit()), c.written.toLocal8Bit().size());
        ASSERT_TRUE(output.flush());
        const QString shown = ProgramWords::lastLines(output);
        EXPECT_EQ(shown, c.shown);
        // At most LINES lines of output plus the marker line for what was left out.
        EXPECT_LE(shown.split('\n').size(), ProgramWords::LINES + 1);
        // The bound leaves room for each kept line's newline and shortening mark, plus the marker;
        // e.g. the long-path case shows 239 + 1 + 240 characters.
        EXPECT_LE(shown.size(), ProgramWords::CHARACTERS + 2 * ProgramWords::LINES + earlier.size());
    }
}

// The packer's message over 20,000 notes of left-out links stands on the screen whole,
// its button in sight.
TEST(ProgramWords, TheMessageOfAProgramThatWroteWithoutEndFitsTheScreen)
{
    TestFolder folder;
    QFile output(QString::fromStdString(folder / "errors.txt"));
    ASSERT_TRUE(output.open(QIODevice::ReadWrite | QIODevice::Truncate));
    const QString note = "VeltaneGamePacker: the link /home/designer/projects/Harbour/json/textures/"
                         "an-older-copy-of-the-harbour-stones-%1.png was left out; the package holds no link";
    ASSERT_GT(output.write(LinesFrom(0, 19999, note).toLocal8Bit()), 0);
    ASSERT_TRUE(output.flush());
    const QString text = "The game was packed into /home/designer/packages/Harbour.\n\nLeft out of the package:\n" +
                         ProgramWords::lastLines(output);
    QMessageBox box(QMessageBox::Information, "Game Packer", text, QMessageBox::Ok);
    box.show();
    // Processing events lets the box lay itself out, so frameGeometry below is its real size.
    QApplication::processEvents();
    // The available geometry leaves out the desktop's panels, so the box must fit the space
    // actually free.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    EXPECT_LE(box.frameGeometry().width(), screen.width());
}

} // namespace
} // namespace ns_zarn::test
