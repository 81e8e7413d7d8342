// The program Lumora itself: it starts on its own resource root with the graphics
// library's plug-ins beside it, shows its main window maximised, quits when the window
// is closed and builds and tears down the engine in order, as its debug lines and the
// libraries' logs show, also with pipes under its settings files; driven by X keys, a
// new project is made and saved.
#include "EditorTestEnvironment.h"
#include "PluginFailureLines.h"
#include "ProgramFolderStage.h"
#include "ProgramRun.h"
#include "RecordingPrograms.h"
#include "NoFilePlants.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"
#include "utilsmodule/gameprograms.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <string>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

// A line of the program's debug stream without the logging category Qt writes before
// it ("lumora.app: ").
QString withoutCategory(const QString& line)
{
    static const QRegularExpression category(QStringLiteral("^lumora\\.\\w+: "));
    return QString(line).remove(category);
}

// A folder holding a copy of the program folder (the program, its plug-ins and its
// resource root) and a log configuration; the program runs from it with settings of
// its own.
class LumoraProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = path("");
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_PROGRAM), folder + "Lumora"));
        for (const QString& plugin : {QStringLiteral(SHADER_SYNTH_PLUGIN), QStringLiteral(GPU_LIGHTMAPPER_PLUGIN)})
            ASSERT_TRUE(QFile::copy(plugin, folder + QFileInfo(plugin).fileName()));
        ASSERT_TRUE(QFile::copy(test::SourceResourceScript(), folder + "ResourceScript.script"));
        ASSERT_TRUE(test::CopyFolder(test::SourceTemplateFolder(), folder + "json"));
        QDir().mkpath(folder + "Log");
        test::WriteWholeFile(m_Folder / "Log/LogConfig.json",
                             R"({ "ThreadQueue" : "ThreadQueue.log", "ResourceManager" : "ResourceManager.log",
                                  "Graphics" : "Graphics.log" })");
    }

    QString path(const QString& name) const { return QString::fromStdString(m_Folder.Path()) + "/" + name; }

    // The program on the display, with settings of its own.
    test::ProgramLaunch launch() const
    {
        test::ProgramLaunch launch;
        launch.program = path("Lumora");
        launch.workingFolder = path("");
        launch.environment = QStringList{"XDG_CONFIG_HOME=" + path("config"), "XDG_DATA_HOME=" + path("data")};
        launch.outputFile = path("stdout.txt");
        launch.errorFile = path("stderr.txt");
        launch.onDisplay = true;
        return launch;
    }

    // Whether a dialog the test answered closes; when it stays, its picture is kept in
    // build/screenshots under the name, to show what it holds.
    static bool closes(test::ProgramRun& lumora, unsigned long dialog, const QString& name)
    {
        if (lumora.Watch().waitForWindowGone(dialog, 30000))
            return true;
        QDir().mkpath(EDITOR_SCREENSHOT_DIR);
        test::GrabX11Window(dialog).save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/") + name, "PNG");
        return false;
    }

    // The warning the program starts with, answered with Return, then its main window:
    // its id, or 0 with the test failed.
    unsigned long answerTheWarningForTheWindow(test::ProgramRun& lumora, const QString& stayedPicture) const
    {
        const unsigned long warning = lumora.WaitForWindow(60000);
        EXPECT_NE(warning, 0u) << test::ReadWholeFile(path("stderr.txt").toStdString());
        if (warning == 0)
            return 0;
        EXPECT_EQ(lumora.Watch().title(warning), "Warning");
        if (!test::FocusX11Window(warning) || !test::PressX11Key(warning, XK_Return) ||
            !closes(lumora, warning, stayedPicture)) {
            ADD_FAILURE() << "the warning was not answered";
            return 0;
        }
        const unsigned long window = lumora.WaitForWindow(60000, warning);
        EXPECT_NE(window, 0u) << test::ReadWholeFile(path("stderr.txt").toStdString());
        if (window != 0)
            EXPECT_EQ(lumora.Watch().title(window), "Lumora");
        return window;
    }

    std::string log(const char* logger) const
    {
        return test::ReadWholeFile(m_Folder / (std::string("Log/Lumora/") + logger + ".log"));
    }

    test::TestFolder m_Folder;
};

TEST_F(LumoraProgram, StartsShowsItsWindowMaximisedAndQuitsWhenItIsClosed)
{
    test::ProgramRun lumora(launch());
    ASSERT_TRUE(lumora.Started()) << "the program test needs an X display (xvfb-run)";

    const unsigned long window = lumora.WaitForWindow(60000);
    ASSERT_NE(window, 0u) << test::ReadWholeFile(path("stderr.txt").toStdString());
    EXPECT_EQ(lumora.Watch().title(window), "Lumora");
    EXPECT_TRUE(lumora.Watch().isMaximised(window));
    ASSERT_TRUE(lumora.Watch().requestClose(window));
    ASSERT_TRUE(lumora.WaitForExit(60000));
    EXPECT_EQ(lumora.ExitCode(), 0);

    const QStringList lines = QString::fromStdString(test::ReadWholeFile(path("stderr.txt").toStdString())).split('\n');
    const char* const order[] = {
        "SingleInstanceCreator::createThreadPool",
        "SingleInstanceCreator::createResourceManager",
        "SingleInstanceCreator::createDataLogSystem",
        "SingleInstanceCreator::createObjectEngine",
        "SingleInstanceCreator::createGraphicsRoot",
        "SingleInstanceCreator::createCovertManager",
        "creating~~~~~~ ns_zarn::MessageHandler",
        "creating~~~~~~ ns_zarn::ProjectManager",
        "rune",
        "SingleInstanceCreator::startThreadProcess begin process",
        "delete SingleInstanceCreator",
        "destucted MessageHandler",
        "ProjectManager::destroyInstance",
        "SingleInstanceCreator: editor singletons and conversion manager destroyed",
        "SingleInstanceCreator: object engine destroyed",
        "SingleInstanceCreator: undo history destroyed",
        "SingleInstanceCreator: resource manager destroyed",
        "SingleInstanceCreator: graphics root shut down",
        "SingleInstanceCreator: work queue and thread manager destroyed",
    };
    int last = -1;
    for (const char* expected : order) {
        SCOPED_TRACE(expected);
        int found = -1;
        for (int i = 0; i < lines.size() && found < 0; ++i)
            if (withoutCategory(lines.at(i)).startsWith(expected))
                found = i;
        ASSERT_GE(found, 0) << lines.join('\n').toStdString();
        EXPECT_GT(found, last);
        last = found;
    }

    // The libraries log their own start and stop.
    const std::string threads = log("ThreadQueue");
    const size_t started = threads.find("Thread Pool startup");
    const size_t stopped = threads.find("Thread Pool shutdown");
    ASSERT_NE(started, std::string::npos) << threads;
    ASSERT_NE(stopped, std::string::npos) << threads;
    EXPECT_LT(started, stopped);
    EXPECT_NE(log("ResourceManager").find("Resource root [" + m_Folder.Path() + "]"), std::string::npos);
    // The shader generator and the light-map methods come from beside the program.
    const std::string graphics = log("Graphics");
    for (const char* plugin :
         {"shader generator plug-in %1/libShaderSynth.so", "GPU light-map plug-in %1/libGpuLightmapper.so"})
        EXPECT_NE(graphics.find(QString(plugin).arg(path("").chopped(1)).toStdString() + " is loaded"),
                  std::string::npos)
            << graphics;
    EXPECT_EQ(test::PluginFailureLines(graphics + test::ReadWholeFile(path("stderr.txt").toStdString())), "");
}

// A pipe under the user settings file or under the creation switch kept the program
// from ever showing its window: Qt's settings waited on it for good. Now the designer
// is told of the user settings file, answers, and the window shows; both pipes are
// left as they are. The session's own settings folder goes with the program, also when
// a signal ends it (which it ends on, as whoever sent it waits to see).
TEST_F(LumoraProgram, PipesUnderItsSettingsFilesDoNotKeepItsWindowAway)
{
    const QStringList pipes = {path("config/ZARN/VELTANE3D.conf"), path("projectcreateconfig/createstate.config")};
    for (const QString& pipe : pipes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pipe).absolutePath()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    }
    // How the program is ended: its window closed (0), or a signal.
    for (const int signal : {0, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == 0 ? std::string("window closed") : std::string(strsignal(signal)));
        // The run's temporary folder, where its session settings folder is made.
        const QString temporary = path("temporary-" + QString::number(signal));
        ASSERT_TRUE(QDir().mkpath(temporary));
        test::ProgramLaunch withTemporary = launch();
        withTemporary.environment << "TMPDIR=" + temporary;
        test::ProgramRun lumora(withTemporary);
        ASSERT_TRUE(lumora.Started()) << "the program test needs an X display (xvfb-run)";
        const unsigned long window = answerTheWarningForTheWindow(lumora, "lumora-user-settings-warning-stayed.png");
        ASSERT_NE(window, 0u);
        const QStringList sessionFolders = {"VELTANE3D-*"};
        ASSERT_EQ(QDir(temporary).entryList(sessionFolders, QDir::Dirs).size(), 1)
            << "no session settings folder in " << temporary.toStdString();
        if (signal == 0)
            ASSERT_TRUE(lumora.Watch().requestClose(window));
        else
            ASSERT_EQ(::kill(static_cast<pid_t>(lumora.ProcessId()), signal), 0);
        ASSERT_TRUE(lumora.WaitForExit(60000)) << test::ReadWholeFile(path("stderr.txt").toStdString());
        EXPECT_EQ(lumora.EndSignal(), signal);
        if (signal == 0) {
            EXPECT_EQ(lumora.ExitCode(), 0);
        }

        EXPECT_EQ(QDir(temporary).entryList(sessionFolders, QDir::Dirs).join(' ').toStdString(), "")
            << "the session settings folder outlived the program";
        for (const QString& pipe : pipes) {
            struct stat left {};
            EXPECT_EQ(::lstat(QFile::encodeName(pipe).constData(), &left), 0);
            EXPECT_TRUE(S_ISFIFO(left.st_mode)) << pipe.toStdString();
        }
    }
}

// Qt's settings take a lock file beside a settings file before they write it and wait
// for it without a limit: with the user settings' lock file a pipe, the window took no
// input for good once it wrote a setting, and with the project's lock file a folder of
// 2020 it did so once the project had opened. Now the designer is told of each, the
// window answers and the program quits when its window is closed; the lock files are
// left as they are. Every wait is bounded, so a window that hangs fails the test.
TEST_F(LumoraProgram, LockFilesThatAreNoFilesDoNotFreezeTheWindow)
{
    const QString userLock = path("config/ZARN/VELTANE3D.conf.lock");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userLock).absolutePath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(userLock).constData(), 0644), 0);
    const QString harbour = path("projects/Harbour");
    ASSERT_TRUE(test::CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER), harbour));
    const QString projectLock = harbour + "/Harbour.qelproj.lock";
    ASSERT_TRUE(test::PlantOldFolder(projectLock));

    test::ProgramRun lumora(launch());
    ASSERT_TRUE(lumora.Started()) << "the program test needs an X display (xvfb-run)";
    const unsigned long window = answerTheWarningForTheWindow(lumora, "lumora-user-settings-lock-warning-stayed.png");
    ASSERT_NE(window, 0u);

    ASSERT_TRUE(test::FocusX11Window(window));
    ASSERT_TRUE(test::PressX11Key(window, XK_o, test::X11_CONTROL));
    const unsigned long dialog = lumora.WaitForWindow(30000, window);
    ASSERT_NE(dialog, 0u) << "no file dialog for the project to open";
    ASSERT_TRUE(lumora.EnterIntoDialog(dialog, harbour + "/Harbour.qelproj", 30000));
    ASSERT_TRUE(closes(lumora, dialog, "lumora-open-locked-project-dialog-stayed.png"));
    const unsigned long refusal = lumora.WaitForWindow(30000, window);
    ASSERT_NE(refusal, 0u) << "the project's lock file was not said";
    EXPECT_EQ(lumora.Watch().title(refusal), "Error");
    ASSERT_TRUE(test::FocusX11Window(refusal));
    ASSERT_TRUE(test::PressX11Key(refusal, XK_Return));
    ASSERT_TRUE(closes(lumora, refusal, "lumora-project-lock-error-stayed.png"));

    ASSERT_TRUE(lumora.Watch().requestClose(window));
    ASSERT_TRUE(lumora.WaitForExit(60000)) << "the window hangs";
    EXPECT_EQ(lumora.ExitCode(), 0);
    struct stat left {};
    EXPECT_EQ(::lstat(QFile::encodeName(userLock).constData(), &left), 0);
    EXPECT_TRUE(S_ISFIFO(left.st_mode));
    EXPECT_TRUE(QFileInfo(projectLock).isDir());
}

// As a designer does it with the keyboard: Ctrl+N, the new project's path typed into
// the file dialog, Ctrl+S. The real settings extractor runs on the project's settings
// document and succeeds (its recording wrapper notes a run only then).
TEST_F(LumoraProgram, ANewProjectMadeFromTheKeyboardSavesItsSettings)
{
    const QString extractor = GamePrograms::SETTINGS_EXTRACTOR;
    ASSERT_TRUE(QFile::copy(QStringLiteral(SETTINGS_EXTRACTOR_PROGRAM), path(extractor + ".real")));
    test::InstallRecordingProgram(path(""), extractor, "\"$here/" + extractor + ".real\" \"$@\" || exit $?");
    ASSERT_TRUE(QDir().mkpath(path("projects")));
    const QString project = path("projects/Fresh");

    test::ProgramRun lumora(launch());
    ASSERT_TRUE(lumora.Started()) << "the program test needs an X display (xvfb-run)";
    const unsigned long window = lumora.WaitForWindow(60000);
    ASSERT_NE(window, 0u) << test::ReadWholeFile(path("stderr.txt").toStdString());

    ASSERT_TRUE(test::FocusX11Window(window));
    ASSERT_TRUE(test::PressX11Key(window, XK_n, test::X11_CONTROL));
    const unsigned long dialog = lumora.WaitForWindow(30000, window);
    ASSERT_NE(dialog, 0u) << "no file dialog for the new project";
    ASSERT_TRUE(lumora.EnterIntoDialog(dialog, project, 30000));
    // The dialog's end leaves the focus nowhere: the designer clicks the window.
    ASSERT_TRUE(closes(lumora, dialog, "lumora-new-project-dialog-stayed.png"));
    ASSERT_TRUE(test::FocusX11Window(window));
    ASSERT_TRUE(test::PressX11Key(window, XK_s, test::X11_CONTROL));
    ASSERT_TRUE(test::WaitForRecord(path(""), extractor)) << test::ReadWholeFile(path("stderr.txt").toStdString());
    const QStringList extracted = test::ReadRecord(path(""), extractor);
    ASSERT_EQ(extracted.size(), 5);
    EXPECT_EQ(QFileInfo(extracted[1]).canonicalFilePath(), QFileInfo(project + "/json/2.json").canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(extracted[2])) << "the export was written";

    ASSERT_TRUE(lumora.Watch().requestClose(window));
    ASSERT_TRUE(lumora.WaitForExit(60000));
}

// The sample opened from the keyboard (Ctrl+O, its project file typed into the file
// dialog) shows its last scene, and Ctrl+R plays it: Test Play saves, the settings
// extractor runs, and the game player starts on the project's folder. The player goes
// on once the editor has quit, and writes its errors then too.
TEST_F(LumoraProgram, TheSampleOpenedFromTheKeyboardStartsTestPlay)
{
    const QString extractor = GamePrograms::SETTINGS_EXTRACTOR;
    ASSERT_TRUE(QFile::copy(QStringLiteral(SETTINGS_EXTRACTOR_PROGRAM), path(extractor + ".real")));
    test::InstallRecordingProgram(path(""), extractor, "\"$here/" + extractor + ".real\" \"$@\" || exit $?");
    // The player plays until the test writes into the pipe "go" (or gives up after a bound).
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("go")).constData(), 0600), 0);
    test::InstallRecordingProgram(
        path(""), GamePrograms::GAME_PLAYER, QString(),
        "timeout 120 head -n 1 \"$here/go\" > /dev/null; echo \"a line of errors after the editor quit\" >&2 && "
        ": > \"$here/outlived.record\"");
    const QString harbour = path("projects/Harbour");
    ASSERT_TRUE(test::CopyFolder(QStringLiteral(HARBOUR_SAMPLE_FOLDER), harbour));

    test::ProgramRun lumora(launch());
    ASSERT_TRUE(lumora.Started()) << "the program test needs an X display (xvfb-run)";
    const unsigned long window = lumora.WaitForWindow(60000);
    ASSERT_NE(window, 0u) << test::ReadWholeFile(path("stderr.txt").toStdString());

    ASSERT_TRUE(test::FocusX11Window(window));
    ASSERT_TRUE(test::PressX11Key(window, XK_o, test::X11_CONTROL));
    const unsigned long dialog = lumora.WaitForWindow(30000, window);
    ASSERT_NE(dialog, 0u) << "no file dialog for the project to open";
    ASSERT_TRUE(lumora.EnterIntoDialog(dialog, harbour + "/Harbour.qelproj", 30000));
    ASSERT_TRUE(closes(lumora, dialog, "lumora-open-project-dialog-stayed.png"));
    ASSERT_TRUE(test::FocusX11Window(window));
    ASSERT_TRUE(test::PressX11Key(window, XK_r, test::X11_CONTROL));

    ASSERT_TRUE(test::WaitForRecord(path(""), GamePrograms::GAME_PLAYER))
        << test::ReadWholeFile(path("stderr.txt").toStdString());
    const QStringList played = test::ReadRecord(path(""), GamePrograms::GAME_PLAYER);
    ASSERT_EQ(played.size(), 3) << played.join(' ').toStdString();
    EXPECT_EQ(QFileInfo(played[1]).canonicalFilePath(), QFileInfo(harbour).canonicalFilePath());
    EXPECT_EQ(played[2], "0") << "windowed, as the sample's game setting says";
    const QStringList extracted = test::ReadRecord(path(""), extractor);
    ASSERT_EQ(extracted.size(), 5) << "Test Play exports the settings first";
    EXPECT_EQ(QFileInfo(extracted[1]).canonicalFilePath(), QFileInfo(harbour + "/json/2.json").canonicalFilePath());

    ASSERT_TRUE(lumora.Watch().requestClose(window));
    ASSERT_TRUE(lumora.WaitForExit(60000));
    QFile go(path("go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly)); // the player reads it
    go.write("on\n");
    go.close();
    EXPECT_TRUE(test::WaitForRecord(path(""), "outlived")) << "the player ended with the editor";
}

} // namespace
} // namespace ns_zarn
