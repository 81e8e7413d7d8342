// The settings export of a save: the window paints and shows the export's steps while
// the extractor runs, its time bound still stops it, and nothing is written where the
// editor's folder "js" leads out through a link.
#include "RecordingPrograms.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/gameprograms.h"
#include "utilsmodule/programfolder.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {
namespace {

// A window that counts the times it was painted and closed.
class PaintedWindow : public QWidget {
public:
    int paints = 0;
    int closes = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// Lets a stand-in waiting on the pipe go on: true once it was let go (the stand-in
// reads the pipe by then; a write end opens without waiting only then).
bool Release(const QString& pipe)
{
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    const bool released = writer >= 0 && ::write(writer, "x", 1) == 1;
    if (writer >= 0)
        ::close(writer);
    return released;
}

// The editor's folder with a stand-in for the extractor, and a project whose settings
// document is "json/2.json".
class SettingsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(editorFolder());
        ASSERT_TRUE(QDir().mkpath(project() + "/json"));
        ASSERT_TRUE(test::WriteWholeFile((project() + "/json/2.json").toStdString(), "{}"));
        m_Window.resize(64, 64);
        m_Window.show();
    }
    void TearDown() override
    {
        GamePrograms::setExportTimeout(30000);
        ProgramFolder::setPath(QString());
    }

    QString editorFolder() const { return QString::fromStdString(m_Editor.Path()); }
    QString project() const { return QString::fromStdString(m_Project.Path()); }
    void installExtractor(const QString& commands) const
    {
        test::InstallRecordingProgram(editorFolder(), GamePrograms::SETTINGS_EXTRACTOR, commands);
    }
    bool extractorRan() const
    {
        return QFileInfo::exists(editorFolder() + "/" + GamePrograms::SETTINGS_EXTRACTOR + ".record");
    }
    // Runs the export while the window is asked to paint every few milliseconds and
    // onTick is called at each of those ticks.
    bool exportWhileTicking(const std::function<void()>& onTick = {})
    {
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            m_Window.update();
            if (onTick)
                onTick();
        });
        ticks.start(10);
        m_PaintsBefore = m_Window.paints;
        return GamePrograms::exportSettings(project());
    }
    int paintsDuringTheExport() const { return m_Window.paints - m_PaintsBefore; }

    test::TestFolder m_Editor;
    test::TestFolder m_Project;
    test::ScriptedDialogs m_Dialogs;
    PaintedWindow m_Window;
    int m_PaintsBefore = 0;
};

// A long export (4,000,000 records took 31 s) held the window until it ended. Now the
// window paints meanwhile, and the status bar and the progress window show each step
// the extractor says; both are cleared at the end. The stand-in says two steps, then
// waits for the test to let it go on once the window has shown the second.
TEST_F(SettingsExport, TheWindowPaintsAndShowsTheStepsWhileTheExportRuns)
{
    const QString go = editorFolder() + "/go";
    ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    installExtractor("echo 'step 1/4 reading' >&2; echo 'step 2/4 parsing' >&2; "
                     "timeout 60 head -c 1 \"$here/go\" > /dev/null; "
                     "echo 'step 4/4 writing' >&2; echo 'var settings = 1;' > \"$2\"");
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy status(bus, &MessageHandler::updateStatusBar);
    QSignalSpy progress(bus, &MessageHandler::showProgress);
    bool released = false;

    const bool exported = exportWhileTicking([&] {
        const bool parsingShown = !status.isEmpty() && status.last().at(0).toString().contains("step 2 of 4: parsing");
        if (!released && parsingShown)
            released = Release(go);
    });

    EXPECT_TRUE(exported) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(released) << "the window never showed the parsing step";
    EXPECT_GT(paintsDuringTheExport(), 0);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_EQ(test::ReadWholeFile((editorFolder() + "/js/settingData.js").toStdString()), "var settings = 1;\n");
    const QStringList record = test::ReadRecord(editorFolder(), GamePrograms::SETTINGS_EXTRACTOR);
    ASSERT_EQ(record.size(), 5);
    EXPECT_EQ(record.mid(1),
              QStringList({project() + "/json/2.json", editorFolder() + "/js/settingData.js", "0,1", "--progress"}));
    const QString parsing = "Exporting the settings, step 2 of 4: parsing " + project() + "/json/2.json (";
    bool parsingShown = false;
    for (const QList<QVariant>& shown : status)
        parsingShown = parsingShown || shown.at(0).toString().startsWith(parsing);
    EXPECT_TRUE(parsingShown);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QString());
    bool quarterShown = false;
    for (const QList<QVariant>& shown : progress)
        quarterShown = quarterShown || shown.at(0).toFloat() == 0.25f;
    EXPECT_TRUE(quarterShown);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toFloat(), 1.0f);
}

// The time bound holds: an extractor that does not end is stopped and the designer is
// told, and the window painted until then.
TEST_F(SettingsExport, AnExportPastItsTimeIsStoppedWhileTheWindowPaints)
{
    installExtractor("exec sleep 60");
    GamePrograms::setExportTimeout(300); // a bound, not a measurement

    EXPECT_FALSE(exportWhileTicking());

    EXPECT_GT(paintsDuringTheExport(), 0);
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages.first(),
              "Error: The settings export did not finish within 0.3 seconds and was stopped.");
}

// The editor's exit ends every event loop, the export's wait too: the extractor is
// stopped and the designer is told nothing, above all not that it took too long.
TEST_F(SettingsExport, AnExportEndedByTheEditorsExitSaysNothingFalse)
{
    installExtractor("touch \"$here/started\"; exec sleep 60");
    bool exported = true;
    // Begun from the application's own loop, as in the editor.
    QTimer::singleShot(0, [&] {
        exported = exportWhileTicking([&] {
            if (QFileInfo::exists(editorFolder() + "/started"))
                QCoreApplication::exit(0);
        });
    });
    QCoreApplication::exec();

    EXPECT_FALSE(exported);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
}

// A save exports the settings: the main window closed through its title bar meanwhile
// would save again halfway through that save. It is closed once the export is over.
TEST_F(SettingsExport, TheWindowClosedDuringTheExportIsClosedAfterIt)
{
    const QString go = editorFolder() + "/go";
    ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    installExtractor("timeout 60 head -c 1 \"$here/go\" > /dev/null; echo 'var settings = 1;' > \"$2\"");
    bool closeSent = false;
    bool released = false;
    int closesDuringTheExport = -1;

    const bool exported = exportWhileTicking([&] {
        if (!closeSent) {
            QCloseEvent close; // as the window system sends it
            QCoreApplication::sendEvent(m_Window.windowHandle(), &close);
            closeSent = true;
            closesDuringTheExport = m_Window.closes;
        }
        released = released || Release(go);
    });

    EXPECT_TRUE(exported) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_EQ(closesDuringTheExport, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_Window.isVisible(); }));
    EXPECT_EQ(m_Window.closes, 1);
}

// What the extractor says when it fails is shown, without its steps; of an extractor
// that says without end, the last lines only, as of the other programs.
TEST_F(SettingsExport, AFailedExportShowsTheEndOfWhatTheExtractorSaidWithoutItsSteps)
{
    QString lastEight;
    for (int i = 19993; i <= 20000; ++i)
        lastEight += QString("the link %1 was left out\n").arg(i);
    const struct {
        const char* what;
        QString commands;
        QString shown;
    } cases[] = {
        {"a line", "echo 'step 1/4 reading' >&2; echo 'the input cannot be read' >&2; exit 1",
         "the input cannot be read"},
        {"twenty thousand lines", "echo 'step 1/4 reading' >&2; seq -f 'the link %g was left out' 20000 >&2; exit 1",
         "(earlier lines left out)\n" + lastEight.trimmed()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        installExtractor(c.commands);
        m_Dialogs.m_Messages.clear();

        EXPECT_FALSE(exportWhileTicking());

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_EQ(m_Dialogs.m_Messages.first(), "Error: The settings export from " + project() +
                                                    "/json/2.json failed:\n" + c.shown +
                                                    "\nThe project itself was saved.");
    }
}

// The export writes into the editor's folder "js": where "js" leads out of it through
// a link (made with the system's mkpath, which looks only at the last name, it once
// did), nothing is written and the designer is told; a settings document past the
// bound of a JSON document is not handed to the extractor. A link that stays inside
// the editor's folder is written through as before.
TEST_F(SettingsExport, NothingIsWrittenWhereJsLeadsOutOfTheEditorsFolder)
{
    installExtractor("echo 'var settings = 1;' > \"$2\"");
    const test::TestFolder outside;
    struct Case {
        const char* name;
        std::function<bool()> plant;
        QString told; // empty when the export is written
    };
    const QString js = editorFolder() + "/js";
    const QString largeDocument = project() + "/json/2.json";
    const Case cases[] = {
        {"js, a link to a folder outside", [&] { return QFile::link(QString::fromStdString(outside.Path()), js); },
         "the folder " + js + " leads out of " + editorFolder() + " through a link"},
        {"js, a link to a folder outside, through a link inside",
         [&] {
             return QFile::link(QString::fromStdString(outside.Path()), editorFolder() + "/away") &&
                    QFile::link(editorFolder() + "/away", js);
         },
         "the folder " + js + " leads out of " + editorFolder() + " through a link"},
        {"js, a file", [&] { return test::WriteWholeFile(js.toStdString(), "text"); },
         "the folder " + js + " could not be made"},
        {"a settings document past the bound",
         [&] {
             std::filesystem::resize_file(largeDocument.toStdString(), uint64_t{3} << 30);
             return true;
         },
         largeDocument + " (it holds 3221225472 bytes, more than the 256 MiB a JSON document may have)"},
        {"js, a link to a folder inside",
         [&] { return QDir().mkdir(editorFolder() + "/shared") && QFile::link(editorFolder() + "/shared", js); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant());
        m_Dialogs.m_Messages.clear();

        const bool exported = GamePrograms::exportSettings(project());

        EXPECT_TRUE(QDir(QString::fromStdString(outside.Path())).isEmpty());
        if (c.told.isEmpty()) {
            EXPECT_TRUE(exported);
            EXPECT_TRUE(QFileInfo::exists(editorFolder() + "/shared/settingData.js"));
            continue;
        }
        EXPECT_FALSE(exported);
        EXPECT_FALSE(extractorRan());
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Error: The settings were not exported: " + c.told))
            << m_Dialogs.m_Messages.first().toStdString();
        QFile::remove(js);
        QFile::remove(editorFolder() + "/away");
        ASSERT_TRUE(test::WriteWholeFile(largeDocument.toStdString(), "{}"));
    }
}

} // namespace
} // namespace ns_zarn
