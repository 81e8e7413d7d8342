// Save, Test Play and Game Packer of the main window: the programs they start, with
// which arguments, in which order, and what happens when a program or a link of the
// project's game-setting chain is missing.
#include "BindMount.h"
#include "MainWindowFixture.h"
#include "MessageCapture.h"
#include "RecordingPrograms.h"
#include "ShippedProjectFixture.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "utilsmodule/gameprograms.h"
#include "utilsmodule/programwords.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <optional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

// Readable failures of string comparisons.
void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace ns_zarn {
namespace {

constexpr unsigned int DATABASE_ROOT = 13;
constexpr unsigned int GAME_SETTING = 5402;
constexpr unsigned int SCREEN_MODE_HOLDER = 100099;
constexpr unsigned int FULL_SCREEN = 100239;
// Classes of the test's own metadata: the database root, the game-setting record
// and the screen-mode holder.
constexpr unsigned int DATABASE_ROOT_CLASS = 100001;
constexpr unsigned int GAME_SETTING_CLASS = 100090;
constexpr unsigned int SCREEN_MODE_CLASS = 100091;

ENUM_OBJECT_PROPERTY Property(unsigned int id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// Adds the game-setting chain's properties and classes to the staged project
// template's metadata, so that projects made from it can hold the chain.
bool AddGameSettingMetadata(const QString& templateFolder)
{
    QFile file(templateFolder + "/0.json");
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject metadata = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject properties = metadata["Property"].toObject();
    properties["GameSettingID"] = QJsonObject{{"id", int(GAME_SETTING)}, {"type", 15}, {"default", 0}};
    properties["ScreenModeID"] = QJsonObject{{"id", int(SCREEN_MODE_HOLDER)}, {"type", 15}, {"default", 0}};
    properties["FullScreen"] = QJsonObject{{"id", int(FULL_SCREEN)}, {"type", 21}, {"default", false}};
    metadata["Property"] = properties;
    QJsonObject classes = metadata["ObjectClass"].toObject();
    QJsonObject database = classes["DatabaseRoot"].toObject();
    QJsonArray databaseProperties = database["properties"].toArray();
    databaseProperties.append(int(GAME_SETTING));
    database["properties"] = databaseProperties;
    classes["DatabaseRoot"] = database;
    classes["TestGameSetting"] =
        QJsonObject{{"id", int(GAME_SETTING_CLASS)}, {"properties", QJsonArray{int(SCREEN_MODE_HOLDER)}}};
    classes["TestScreenMode"] =
        QJsonObject{{"id", int(SCREEN_MODE_CLASS)}, {"properties", QJsonArray{int(FULL_SCREEN)}}};
    metadata["ObjectClass"] = classes;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(metadata).toJson()) > 0;
}

// The window on a fresh project "Harbour" made from the staged template, a scene
// announced, and recording stand-ins for the three programs in the program folder.
class TestPlay : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(AddGameSettingMetadata(m_Stage.templateFolder()));
        m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "Harbour"));
        action("actionNew")->trigger();
        ASSERT_TRUE(ProjectManager::getInstance(nullptr)->isProjectOpend());
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        m_GameRoot = ProjectManager::getInstance(nullptr)->gameProjectRootPath();
        // The extractor writes the settings script the player reads; the player
        // keeps a copy of what it found there.
        test::InstallRecordingProgram(m_Stage.path(), GamePrograms::SETTINGS_EXTRACTOR,
                                      "echo \"var settings = 1;\" > \"$2\"");
        test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PLAYER,
                                      "cp \"$here/js/settingData.js\" \"$here/seen.js\" 2>/dev/null");
        test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PACKER);
    }

    void TearDown() override
    {
        GamePrograms::setExportTimeout(30000);
        MainWindowFixture::TearDown();
    }

    static VeltaneObjectEngine& Engine() { return *VeltaneObjectEngine::GetSingletonPtr(); }

    IObject& Create(unsigned int cls)
    {
        return Engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(cls), true, ENUM_OBJECT_PARTY(1));
    }

    // Builds the chain up to the given link: the database root, with a game-setting
    // record when withGameSetting, whose screen-mode holder holds fullScreen when given.
    void BuildChain(bool withGameSetting, std::optional<bool> fullScreen)
    {
        const unsigned int rootId =
            ProjectManager::getInstance(nullptr)->projectSettings()->value("Project/Manager/RootNodeID").toUInt();
        IObject& database = Create(DATABASE_ROOT_CLASS);
        Engine().GetIObject(rootId).SetProperty(Property(DATABASE_ROOT), database.GetId());
        if (!withGameSetting)
            return;
        IObject& gameSetting = Create(GAME_SETTING_CLASS);
        database.SetProperty(Property(GAME_SETTING), gameSetting.GetId());
        if (!fullScreen)
            return;
        IObject& screenMode = Create(SCREEN_MODE_CLASS);
        gameSetting.SetProperty(Property(SCREEN_MODE_HOLDER), screenMode.GetId());
        screenMode.SetProperty(Property(FULL_SCREEN), *fullScreen);
    }

    QStringList Record(const QString& program) const { return test::ReadRecord(m_Stage.path(), program); }
    bool Ran(const QString& program) const { return QFileInfo::exists(m_Stage.path() + "/" + program + ".record"); }
    void Forget(const QString& program) const { QFile::remove(m_Stage.path() + "/" + program + ".record"); }

    QStringList ExtractorRun() const
    {
        return {QDir::currentPath(), m_GameRoot + "/json/2.json", m_Stage.path() + "/js/settingData.js", "0,1",
                "--progress"};
    }

    test::TestFolder m_Projects;
    test::TestFolder m_Links;
    QString m_GameRoot;
};

TEST_F(TestPlay, SaveExportsTheSettingsEveryTime)
{
    const QString documents = m_GameRoot + "/json/1.json";
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(QFile::remove(documents));
        action("actionSave")->trigger();
        EXPECT_TRUE(QFileInfo::exists(documents)); // the project was saved
        ASSERT_TRUE(Ran(GamePrograms::SETTINGS_EXTRACTOR));
        EXPECT_EQ(Record(GamePrograms::SETTINGS_EXTRACTOR), ExtractorRun());
        Forget(GamePrograms::SETTINGS_EXTRACTOR);
    }
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
}

TEST_F(TestPlay, ThePlayerGetsTheGameRootAndTheScreenModeAfterTheExport)
{
    struct Case {
        const char* name;
        std::optional<bool> fullScreen;
        const char* flag;
    };
    for (const Case& c :
         {Case{"full screen", true, "1"}, Case{"windowed", false, "0"}, Case{"no screen mode", std::nullopt, "0"}}) {
        SCOPED_TRACE(c.name);
        BuildChain(true, c.fullScreen);
        QSignalSpy cleared(MessageHandler::getInstance(), &MessageHandler::setGameDataBeforeRunTest);
        action("actionTest_Run")->trigger();
        EXPECT_EQ(cleared.count(), 1);
        EXPECT_EQ(Record(GamePrograms::SETTINGS_EXTRACTOR), ExtractorRun());
        ASSERT_TRUE(test::WaitForRecord(m_Stage.path(), GamePrograms::GAME_PLAYER));
        // The player runs in the editor's folder, not in the editor's working folder.
        EXPECT_EQ(Record(GamePrograms::GAME_PLAYER),
                  (QStringList{QFileInfo(m_Stage.path()).canonicalFilePath(), m_GameRoot, c.flag}));
        // The player found the finished export.
        QFile seen(m_Stage.path() + "/seen.js");
        ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
        EXPECT_EQ(seen.readAll(), "var settings = 1;\n");
        for (const QString& program : {GamePrograms::SETTINGS_EXTRACTOR, GamePrograms::GAME_PLAYER})
            Forget(program);
        QFile::remove(seen.fileName());
    }
}

TEST_F(TestPlay, WithoutAGameSettingRecordOnlyTheSaveAndTheExportHappenAndTheDesignerIsTold)
{
    BuildChain(false, std::nullopt);
    action("actionTest_Run")->trigger();
    EXPECT_TRUE(Ran(GamePrograms::SETTINGS_EXTRACTOR));
    EXPECT_FALSE(Ran(GamePrograms::GAME_PLAYER));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains("no game setting")) << m_Dialogs.m_Messages.first().toStdString();
}

TEST_F(TestPlay, AMissingOrUnreadableSettingsDocumentIsNamedAndTheProjectIsStillSaved)
{
    const QString document = m_GameRoot + "/json/2.json";
    const QString objects = m_GameRoot + "/json/1.json";
    struct Case {
        const char* name;
        bool asFolder; // a folder in the document's place cannot be read as a file
        const char* cause;
    };
    for (const Case& c : {Case{"missing", false, "does not exist"}, Case{"a folder", true, "cannot be read"}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(document);
        QDir(document).removeRecursively();
        if (c.asFolder)
            ASSERT_TRUE(QDir().mkpath(document));
        ASSERT_TRUE(QFile::remove(objects));
        m_Dialogs.m_Messages.clear();

        action("actionSave")->trigger();

        EXPECT_TRUE(QFileInfo::exists(objects));
        EXPECT_FALSE(Ran(GamePrograms::SETTINGS_EXTRACTOR));
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.contains(document)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.cause)) << message.toStdString();
        EXPECT_TRUE(message.contains("The project itself was saved.")) << message.toStdString();
    }
}

TEST_F(TestPlay, ALinkThatNamesNoObjectStartsThePlayerWindowedAndSaysWhy)
{
    BuildChain(true, true);
    const unsigned int rootId =
        ProjectManager::getInstance(nullptr)->projectSettings()->value("Project/Manager/RootNodeID").toUInt();
    IObject& database = Engine().GetIObject(Engine().GetIObject(rootId)[Property(DATABASE_ROOT)].AsUint32());
    IObject& gameSetting = Engine().GetIObject(database[Property(GAME_SETTING)].AsUint32());
    Engine().DestoryIObject(gameSetting[Property(SCREEN_MODE_HOLDER)].AsUint32());

    test::MessageCapture capture;
    action("actionTest_Run")->trigger();
    ASSERT_TRUE(test::WaitForRecord(m_Stage.path(), GamePrograms::GAME_PLAYER));
    EXPECT_EQ(Record(GamePrograms::GAME_PLAYER).last(), "0");
    EXPECT_FALSE(capture.startingWith("test play: property 100099").isEmpty())
        << capture.messages().join('\n').toStdString();
}

TEST_F(TestPlay, AFailedExportIsReportedAndStartsNoPlayer)
{
    BuildChain(true, true);
    struct Case {
        const char* name;
        QString extractorCommands; // empty: no extractor at all
        const char* message;
        int exportTimeout; // ms: short where the export hangs, a loose bound where it ends by itself
    };
    for (const Case& c : {Case{"missing", QString(), "could not be started", 30000},
                          Case{"failing", "echo cannot read the project >&2; exit 3", "cannot read the project", 30000},
                          Case{"hanging", "exec sleep 60", "did not finish", 200}}) {
        SCOPED_TRACE(c.name);
        const QString extractor = m_Stage.path() + "/" + GamePrograms::SETTINGS_EXTRACTOR;
        QFile::remove(extractor);
        if (!c.extractorCommands.isEmpty())
            test::InstallRecordingProgram(m_Stage.path(), GamePrograms::SETTINGS_EXTRACTOR, c.extractorCommands);
        GamePrograms::setExportTimeout(c.exportTimeout); // a bound, not a measurement
        m_Dialogs.m_Messages.clear();

        action("actionTest_Run")->trigger();

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Error: "));
        EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(c.message)) << m_Dialogs.m_Messages.first().toStdString();
        EXPECT_FALSE(Ran(GamePrograms::GAME_PLAYER));
    }
}

TEST_F(TestPlay, AMissingPlayerIsReported)
{
    BuildChain(true, false);
    QFile::remove(m_Stage.path() + "/" + GamePrograms::GAME_PLAYER);
    action("actionTest_Run")->trigger();
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(m_Stage.path() + "/" + GamePrograms::GAME_PLAYER));
}

// A player that ends with an error is shown to the designer with the end of its error
// output (its standard output is not that), or with its code when it said nothing; one
// that is closed normally says nothing, whatever it wrote.
TEST_F(TestPlay, APlayerThatEndsWithAnErrorIsShownWithItsOwnWords)
{
    BuildChain(true, false);
    struct Case {
        const char* name;
        QString playerCommands;
        QStringList shown; // nothing shown when empty
        QStringList notShown;
    };
    const Case cases[] = {
        {"a data root too long",
         "echo \"the data root follows\"; "
         "echo \"VeltaneGameRoot: the data root is longer than 1023 bytes\" >&2; exit 2",
         {"Error: The game ended with an error:\nVeltaneGameRoot: the data root is longer than 1023 bytes"},
         {"the data root follows"}},
        {"no words", "exit 5", {"Error: The game ended with an error:\nVeltaneGameRoot ended with the code 5"}, {}},
        {"a crash",
         "echo \"the page's memory ran out\" >&2; kill -SEGV $$",
         {"Error: The game stopped unexpectedly", "the page's memory ran out"},
         {}},
        {"much error output",
         "i=0; while [ $i -lt 3000 ]; do echo \"error line $i of the game\" >&2; i=$((i+1)); done; exit 1",
         {"error line 2999 of the game"},
         {"error line 0 of", "error line 2000 of"}},
        {"closed normally", "echo \"a warning while playing\" >&2; exit 0", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PLAYER, c.playerCommands);
        m_Dialogs.m_Messages.clear();

        action("actionTest_Run")->trigger();
        ASSERT_TRUE(test::WaitForTheProgramsEnd(GamePrograms::GAME_PLAYER_PROCESS));

        if (c.shown.isEmpty()) {
            EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        for (const QString& part : c.shown)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
        for (const QString& part : c.notShown)
            EXPECT_FALSE(message.contains(part)) << message.toStdString() << "\nholds: " << part.toStdString();
        EXPECT_LT(message.size(), 5000);
    }
}

// The editor goes on while the player plays, and the player in a session of its own,
// as a detached program: the terminal's interrupt meant for the editor does not reach
// it. Nothing is shown while it runs, nor when it is closed; a failure later in the
// game is shown as one at its start is.
TEST_F(TestPlay, APlayerThatKeepsRunningShowsNothingUntilItFails)
{
    BuildChain(true, false);
    const QString end = m_Stage.path() + "/end";
    ASSERT_EQ(::mkfifo(QFile::encodeName(end).constData(), 0600), 0);
    // The player plays until the test writes its exit code into the pipe (or, past a
    // bound, ends as if closed).
    test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PLAYER, QString(),
                                  "cut -d' ' -f6 /proc/$$/stat > \"$here/session\"; "
                                  "code=$(timeout 60 head -n 1 \"$here/end\") || code=0; "
                                  "echo \"VeltaneGameRoot: the page held the frame loop\" >&2; exit $code");
    struct Case {
        const char* name;
        const char* code;
        bool shown;
    };
    for (const Case& c : {Case{"closed", "0", false}, Case{"failing later", "3", true}}) {
        SCOPED_TRACE(c.name);
        Forget(GamePrograms::GAME_PLAYER);
        m_Dialogs.m_Messages.clear();

        action("actionTest_Run")->trigger();
        ASSERT_TRUE(test::WaitForRecord(m_Stage.path(), GamePrograms::GAME_PLAYER));
        auto* player = qApp->findChild<QProcess*>(GamePrograms::GAME_PLAYER_PROCESS);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->state(), QProcess::Running);
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();

        QFile pipe(end);
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly)); // the player reads it
        pipe.write(QByteArray(c.code) + "\n");
        pipe.close();
        ASSERT_TRUE(test::WaitForTheProgramsEnd(GamePrograms::GAME_PLAYER_PROCESS));

        QFile session(m_Stage.path() + "/session");
        ASSERT_TRUE(session.open(QIODevice::ReadOnly));
        const qint64 playerSession = session.readAll().trimmed().toLongLong();
        EXPECT_NE(playerSession, qint64(::getsid(0)));
        EXPECT_EQ(m_Dialogs.m_Messages.size(), c.shown ? 1 : 0) << m_Dialogs.m_Messages.join('\n').toStdString();
        if (c.shown && !m_Dialogs.m_Messages.isEmpty())
            EXPECT_TRUE(m_Dialogs.m_Messages.first().endsWith("VeltaneGameRoot: the page held the frame loop"))
                << m_Dialogs.m_Messages.first().toStdString();
    }
}

TEST_F(TestPlay, TheProgramsAreTakenFromTheEditorsFolderNotThePath)
{
    for (const QString& program :
         {GamePrograms::SETTINGS_EXTRACTOR, GamePrograms::GAME_PLAYER, GamePrograms::GAME_PACKER})
        EXPECT_EQ(GamePrograms::programPath(program), m_Stage.path() + "/" + program);
}

// Waits, bounded, for the packer that Game Packer started to end: its end has been
// shown to the designer by then.
bool WaitForThePackersEnd()
{
    return test::WaitForTheProgramsEnd(GamePrograms::GAME_PACKER_PROCESS);
}

TEST_F(TestPlay, GamePackerPacksIntoTheChosenFolderOnly)
{
    action("actionGame_Packer")->trigger(); // cancelled
    EXPECT_FALSE(Ran(GamePrograms::GAME_PACKER));
    // The last dialog: the first asked for the new project's folder.
    EXPECT_EQ(m_Dialogs.m_DialogCaptions.last(), "Select Game Packer Directory");
    EXPECT_EQ(m_Dialogs.m_DialogFolders.last(), "/home");
    EXPECT_EQ(m_Dialogs.m_FolderOptions, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty());

    const QString destination = QString::fromStdString(m_Projects / "packages");
    m_Dialogs.answerFileDialog(destination);
    m_Dialogs.answerQuestion(QMessageBox::No); // the last save
    action("actionGame_Packer")->trigger();
    ASSERT_TRUE(WaitForThePackersEnd());
    EXPECT_EQ(Record(GamePrograms::GAME_PACKER),
              (QStringList{QDir::currentPath(), m_Stage.path(), m_GameRoot + QDir::separator() + "json", destination,
                           "1", "1"}));
}

// Where the package would take the place of the open project, or lie inside it or the
// editor's own folder, Game Packer says so and stops there: nothing is asked, saved
// or started.
TEST_F(TestPlay, GamePackerRefusesThePlacesOfTheProjectAndTheEditor)
{
    const QString projects = QString::fromStdString(m_Projects.Path());
    ASSERT_TRUE(QDir().mkpath(m_Stage.path() + "/packages"));
    // A link to the folder of the projects, which leads to the same place.
    const QString linked = QString::fromStdString(m_Links / "projects");
    ASSERT_TRUE(QFile::link(projects, linked));
    struct Case {
        const char* name;
        QString folder;
        QString said;
    };
    const QString package = QDir::toNativeSeparators(m_GameRoot);
    const Case cases[] = {
        {"the folder of the projects", projects,
         "The package " + package + " would take the place of the open project's folder"},
        {"the folder of the projects, through a link", linked, "would take the place of the open project's folder"},
        {"the project's folder", m_GameRoot, "would lie inside the open project's folder"},
        {"the project's json folder", m_GameRoot + "/json", "would lie inside the game's json folder"},
        {"the editor's folder", m_Stage.path(), "would lie inside the editor's own folder"},
        {"a folder of the editor's", m_Stage.path() + "/packages", "would lie inside the editor's own folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Dialogs.m_Messages.clear();
        m_Dialogs.answerFileDialog(c.folder);
        m_Dialogs.answerQuestion(QMessageBox::Yes);

        action("actionGame_Packer")->trigger();

        EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty());
        EXPECT_EQ(qApp->findChild<QProcess*>(GamePrograms::GAME_PACKER_PROCESS), nullptr);
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Game Packer: The game was not packed.\n\n"))
            << m_Dialogs.m_Messages.first().toStdString();
        EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(c.said)) << m_Dialogs.m_Messages.first().toStdString();
        EXPECT_TRUE(m_Dialogs.m_Messages.first().endsWith("for the package."))
            << m_Dialogs.m_Messages.first().toStdString();
    }
    EXPECT_FALSE(Ran(GamePrograms::SETTINGS_EXTRACTOR));
    EXPECT_FALSE(Ran(GamePrograms::GAME_PACKER));
}

// Folders are told apart as the packer tells them, by their device and inode numbers:
// the project's or the editor's folder mounted again elsewhere (a path no link leads
// through) is refused as the folder itself, before anything is asked.
TEST_F(TestPlay, GamePackerRefusesTheGuardedFoldersMountedElsewhere)
{
    struct Case {
        const char* name;
        QString mounted;
        // Where it is mounted, below the chosen folder.
        QString below;
        QString said;
    };
    const Case cases[] = {
        {"the editor's folder under the package's name", m_Stage.path(), "Harbour",
         "would take the place of the editor's own folder"},
        {"the project's json folder as the chosen folder", m_GameRoot + "/json", "",
         "would lie inside the game's json folder " + QDir::toNativeSeparators(m_GameRoot + "/json")},
        {"the project's folder as the chosen folder", m_GameRoot, "", "would lie inside the open project's folder"},
        {"the folder of the projects as the chosen folder", QString::fromStdString(m_Projects.Path()), "",
         "would take the place of the open project's folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TestFolder chosen;
        const QString folder = QString::fromStdString(chosen.Path());
        const QString mountPoint = c.below.isEmpty() ? folder : folder + "/" + c.below;
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        const test::BindMount mount(c.mounted.toStdString(), mountPoint.toStdString());
        if (!mount.Mounted())
            GTEST_SKIP() << "this process may not mount a file system (it needs CAP_SYS_ADMIN)";
        m_Dialogs.m_Messages.clear();
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerFileDialog(folder);
        m_Dialogs.answerQuestion(QMessageBox::Cancel); // were it asked, nothing would be packed

        action("actionGame_Packer")->trigger();

        EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty());
        const QString shown = m_Dialogs.m_Messages.join('\n');
        EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith("Game Packer: The game was not packed.\n\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.said)) << shown.toStdString();
    }
    EXPECT_FALSE(Ran(GamePrograms::SETTINGS_EXTRACTOR));
    EXPECT_FALSE(Ran(GamePrograms::GAME_PACKER));
}

// The packer reads the project from the disk: before it starts, the designer is told
// that the package holds the last save and asked whether to save first. Cancel, and
// closing the question (as the editor closing unattended closes it), pack nothing.
TEST_F(TestPlay, GamePackerAsksWhetherToSaveFirst)
{
    // The packer keeps what it found of the object documents.
    test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PACKER,
                                  "cp \"$2/1.json\" \"$here/packed-1.json\" 2>/dev/null");
    const QString packed = m_Stage.path() + "/packed-1.json";
    struct Case {
        const char* name;
        // NoButton: the question closed, not answered.
        QMessageBox::StandardButton answer;
        bool saved;
        bool packs;
    };
    const Case cases[] = {
        {"save first", QMessageBox::Yes, true, true},
        {"pack the last save", QMessageBox::No, false, true},
        {"cancelled", QMessageBox::Cancel, false, false},
        {"closed", QMessageBox::NoButton, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a save writes it again.
        QFile::remove(m_GameRoot + "/json/1.json");
        ASSERT_FALSE(QFileInfo::exists(m_GameRoot + "/json/1.json"));
        QFile::remove(packed);
        Forget(GamePrograms::SETTINGS_EXTRACTOR);
        Forget(GamePrograms::GAME_PACKER);
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "packages"));
        if (c.answer != QMessageBox::NoButton)
            m_Dialogs.answerQuestion(c.answer);

        action("actionGame_Packer")->trigger();
        if (c.packs) {
            ASSERT_TRUE(WaitForThePackersEnd());
        } else {
            EXPECT_EQ(qApp->findChild<QProcess*>(GamePrograms::GAME_PACKER_PROCESS), nullptr);
        }

        ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Questions.first().contains("as it was last saved"))
            << m_Dialogs.m_Questions.first().toStdString();
        EXPECT_EQ(Ran(GamePrograms::GAME_PACKER), c.packs);
        EXPECT_EQ(QFileInfo::exists(packed), c.saved);
        // Saved as Ctrl+S saves: the package's settings script is exported too.
        EXPECT_EQ(Ran(GamePrograms::SETTINGS_EXTRACTOR), c.saved);
    }
}

// A save that fails before packing has said why; nothing is packed without it, and the
// designer, who waits for the pack's end, is told so (the save's message alone ended
// with "The project itself was saved.", and then nothing came).
TEST_F(TestPlay, GamePackerPacksNothingWhenTheSaveBeforeItFails)
{
    QFile::remove(m_Stage.path() + "/" + GamePrograms::SETTINGS_EXTRACTOR);
    m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "packages"));
    m_Dialogs.answerQuestion(QMessageBox::Yes);

    action("actionGame_Packer")->trigger();

    EXPECT_EQ(qApp->findChild<QProcess*>(GamePrograms::GAME_PACKER_PROCESS), nullptr);
    EXPECT_FALSE(Ran(GamePrograms::GAME_PACKER));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 2) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains("could not be started"))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_TRUE(m_Dialogs.m_Messages.last().startsWith("Game Packer: The game was not packed"))
        << m_Dialogs.m_Messages.last().toStdString();
}

// When the packer ends, the designer sees how: where the package went, or the packer's
// own message.
TEST_F(TestPlay, TheDesignerIsShownHowThePackEnded)
{
    const QString destination = QString::fromStdString(m_Projects / "packages");
    const QString package = QDir::toNativeSeparators(destination + "/Harbour");
    struct Case {
        const char* name;
        QString packerCommands;
        QStringList shown;
    };
    const Case cases[] = {
        {"unwritable destination",
         "echo \"VeltaneGamePacker: cannot write into the destination folder $3; nothing was packed.\" >&2; exit 1",
         {"Error: The game was not packed:",
          "VeltaneGamePacker: cannot write into the destination folder " + destination + "; nothing was packed."}},
        {"failure without a word", "exit 3", {"Error: The game was not packed:", "ended with the code 3"}},
        {"packed",
         "echo \"VeltaneGamePacker: packed Harbour into $3/Harbour\"",
         {"Game Packer: The game was packed into " + package + "."}},
        {"packed without a link",
         "echo \"VeltaneGamePacker: the link $2/notes was left out\" >&2",
         {"Game Packer: The game was packed into " + package + ".",
          "Left out of the package:", "the link " + m_GameRoot + "/json/notes was left out"}},
        {"killed", "kill -KILL $$", {"Error: The game packer stopped before it finished", package}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PACKER, c.packerCommands);
        m_Dialogs.m_Messages.clear();
        m_Dialogs.answerFileDialog(destination);
        m_Dialogs.answerQuestion(QMessageBox::No); // the last save

        action("actionGame_Packer")->trigger();
        ASSERT_TRUE(WaitForThePackersEnd());

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        for (const QString& part : c.shown)
            EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(part))
                << m_Dialogs.m_Messages.first().toStdString() << "\nlacks: " << part.toStdString();
    }
}

// A project whose "json" holds 20,000 links gets a note for each: the designer is shown
// the last ones, in a message that stands on the screen.
TEST_F(TestPlay, ThePackersThousandsOfNotesAreShownAsTheirLastLines)
{
    test::InstallRecordingProgram(
        m_Stage.path(), GamePrograms::GAME_PACKER,
        "i=0; while [ $i -lt 20000 ]; do echo \"VeltaneGamePacker: the link $2/link$i was left out\"; "
        "i=$((i+1)); done >&2");
    m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "packages"));
    m_Dialogs.answerQuestion(QMessageBox::No); // the last save

    action("actionGame_Packer")->trigger();
    ASSERT_TRUE(WaitForThePackersEnd());

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString& message = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(message.contains("Left out of the package:\n(earlier lines left out)\n")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("the link " + m_GameRoot + "/json/link19999 was left out")) << message.toStdString();
    EXPECT_FALSE(message.contains("/link19000 ")) << message.toStdString();
    EXPECT_LE(message.count('\n'), 4 + ProgramWords::LINES);
}

// The editor goes on while the packer works: Game Packer returns at once, and the end
// is shown when the packer gets there.
TEST_F(TestPlay, TheEditorGoesOnWhileThePackerRuns)
{
    // The packer waits for a line on its input, which the test gives it.
    test::InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PACKER, "read line");
    m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "packages"));
    m_Dialogs.answerQuestion(QMessageBox::No); // the last save

    action("actionGame_Packer")->trigger();

    QProcess* packer = qApp->findChild<QProcess*>(GamePrograms::GAME_PACKER_PROCESS);
    ASSERT_NE(packer, nullptr);
    EXPECT_EQ(packer->state(), QProcess::Running);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());
    packer->write("go on\n");
    ASSERT_TRUE(WaitForThePackersEnd());
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Game Packer: ")) << m_Dialogs.m_Messages.first().toStdString();
}

// Both shipped projects save without a word and start the game player.
using ShippedProjects = test::ShippedProjectFixture;

TEST_F(ShippedProjects, SaveExportsTheSettingsAndTestPlayStartsThePlayer)
{
    struct Case {
        const char* name;
        QString (ShippedProjects::*open)();
    };
    for (const Case& c :
         {Case{"new project", &ShippedProjects::OpenNewProject}, Case{"sample", &ShippedProjects::OpenHarbourCopy}}) {
        SCOPED_TRACE(c.name);
        const QString gameRoot = (this->*c.open)();
        ASSERT_FALSE(gameRoot.isEmpty());
        ASSERT_TRUE(ProjectManager::getInstance(nullptr)->isProjectOpend());
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        const QString exported = m_Stage.path() + "/js/settingData.js";
        QFile::remove(exported);
        m_Dialogs.m_Messages.clear();

        action("actionSave")->trigger();
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
        if (gameRoot.endsWith("Harbour"))
            SaveScreenshot("save-clean.png");
        QFile settings(exported);
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QJsonObject kept = QJsonDocument::fromJson(settings.readAll()).object();
        EXPECT_FALSE(kept.isEmpty());
        for (const QJsonValue& record : kept)
            EXPECT_LE(record.toObject()["setting"].toInt(2), 1);

        action("actionTest_Run")->trigger();
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
        ASSERT_TRUE(test::WaitForRecord(m_Stage.path(), GamePrograms::GAME_PLAYER));
        EXPECT_EQ(test::ReadRecord(m_Stage.path(), GamePrograms::GAME_PLAYER),
                  (QStringList{QFileInfo(m_Stage.path()).canonicalFilePath(), gameRoot, "0"}));
        QFile::remove(m_Stage.path() + "/" + GamePrograms::GAME_PLAYER + ".record");
    }
}

// The real packer on a copy of the Harbour sample: packing into a folder nobody may
// write into shows the packer's reason, and a pack that succeeds where the package went.
TEST_F(ShippedProjects, GamePackerShowsHowTheRealPackerEnded)
{
    ASSERT_TRUE(QFile::copy(GAME_PACKER_PROGRAM, m_Stage.path() + "/" + GamePrograms::GAME_PACKER));
    const QString gameRoot = OpenHarbourCopy();
    ASSERT_FALSE(gameRoot.isEmpty());
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    // Stand-ins for the files of the script that the editor's build stages beside the
    // program (its scripts, the game's character), and for the plug-in the player
    // beside the editor loads.
    QFile script(m_Stage.path() + "/ResourceScript.script");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QRegularExpression pathEntry("\"path\" : \"([^\"]+)\"");
    for (auto it = pathEntry.globalMatch(QString::fromUtf8(script.readAll())); it.hasNext();) {
        const QString file = m_Stage.path() + "/" + it.next().captured(1);
        if (QFileInfo::exists(file))
            continue;
        QDir().mkpath(QFileInfo(file).path());
        QFile standIn(file);
        ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    }
    QFile plugIn(m_Stage.path() + "/libShaderSynthRuntime.so");
    ASSERT_TRUE(plugIn.open(QIODevice::WriteOnly));
    plugIn.close();
    const QString packages = QString::fromStdString(m_Projects / "packages");
    ASSERT_TRUE(QDir().mkpath(packages));
    struct Case {
        const char* name;
        QString destination;
        QString shown;
    };
    for (const Case& c :
         {Case{"unwritable", "/proc",
               "Error: The game was not packed:\nVeltaneGamePacker: cannot write "
               "into the destination folder /proc: "},
          Case{"written", packages,
               "Game Packer: The game was packed into " + QDir::toNativeSeparators(packages) + "/Harbour."}}) {
        SCOPED_TRACE(c.name);
        m_Dialogs.m_Messages.clear();
        m_Dialogs.answerFileDialog(c.destination);
        m_Dialogs.answerQuestion(QMessageBox::No); // the last save

        action("actionGame_Packer")->trigger();
        ASSERT_TRUE(WaitForThePackersEnd());

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith(c.shown)) << m_Dialogs.m_Messages.first().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(packages + "/Harbour/json/4.json"));
}

} // namespace
} // namespace ns_zarn
