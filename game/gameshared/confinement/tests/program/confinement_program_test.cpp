// The players confined as a user's machine runs them: the game plays (and saves) as
// before, while a library inside the player that reads past the file gate meets
// EACCES outside the game's folders, on a thread it started before the player's main
// too, and no Internet socket can be made; switched off,
// or on a kernel without Landlock, the player says so, also where no log file takes
// the line. A probe preloaded into the player does what such a library would, once the
// player has confined itself. The sound client finds its folders and says nothing; a
// display the player cannot open, or whose server does not answer, ends it saying why,
// and so does a server that ends or freezes while the player starts.
#include "FixtureGame.h"
#include "ProgramRun.h"
#include "SilentXServer.h"
#include "TestFolder.h"
#include "TextCount.h"
#include "X11WindowWatch.h"
#include "confinement/DisplayName.h"
#include "confinement/ProcessConfinement.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

const char* const PLAYER = "VeltaneGameRootWindowed";

// Saves at its 20th frame, then ends the game.
const char* const SAVES_AND_ENDS = "var frame = 0;\n"
                                   "function update() {\n"
                                   "  if (++frame == 20) {\n"
                                   "    __save();\n"
                                   "    __sendInfo(0, 184, '', 0, 0, 1, 4, 1);\n"
                                   "  }\n"
                                   "}\n";

// The probe's answer for what it tried, "" when it did not say.
std::string ProbeAnswer(const std::string& output, const std::string& what)
{
    const std::string mark = "confinement probe: " + what + ": ";
    const size_t at = output.find(mark);
    if (at == std::string::npos)
        return "";
    const size_t start = at + mark.size();
    return output.substr(start, output.find('\n', start) - start);
}

struct PlayerEnd {
    int exitCode = -1;
    std::string output; // standard output and error
    std::string log;    // the player's own
};

class ConfinedPlayerTest : public ::testing::Test {
protected:
    // A game as a packed game is: the player and its plug-in beside the game's files,
    // with a log configuration naming the player's logger.
    void MakeGame(const std::string& folder)
    {
        WriteFixtureGame(folder, {{100003, SAVES_AND_ENDS}});
        std::filesystem::copy_file(GAME_ROOT_PROGRAM, folder + "/" + PLAYER);
        std::filesystem::copy_file(SHADER_PLUGIN,
                                   folder + "/" + std::filesystem::path(SHADER_PLUGIN).filename().string());
        WriteWholeFile(folder + "/Log/LogConfig.json", R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log" })");
        WriteWholeFile(m_Outside / "secret.txt", "the user's");
    }

    // Runs the player of the program folder on the data root, with the probe and the
    // environment entries given, until the game ends itself.
    PlayerEnd Play(const std::string& programFolder, const std::string& dataRoot, QStringList environment)
    {
        environment << QStringLiteral("LD_PRELOAD=" CONFINEMENT_PROBE);
        ProgramLaunch launch;
        launch.program = QString::fromStdString(programFolder + "/" + PLAYER);
        launch.arguments = QStringList{QString::fromStdString(dataRoot), QStringLiteral("0")};
        launch.workingFolder = QString::fromStdString(programFolder);
        launch.outputFile = launch.errorFile = QString::fromStdString(m_Outside / "player.out");
        launch.environment = environment;
        launch.environment << QStringLiteral("QT_QPA_PLATFORM=xcb");
        ProgramRun player(launch);
        PlayerEnd end;
        EXPECT_TRUE(player.Started());
        EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS)) << "the game did not end";
        end.exitCode = player.ExitCode();
        end.output = ReadWholeFile(m_Outside / "player.out");
        end.log = ReadWholeFile(programFolder + "/Log/" + PLAYER + "/logs/VeltaneGameRoot.log");
        return end;
    }

    TestFolder m_Game;
    TestFolder m_Outside;
};

TEST_F(ConfinedPlayerTest, TheGamePlaysWhileTheKernelHoldsWhatTheGateDoesNotSee)
{
    struct CASE {
        const char* name;
        QStringList environment;
        bool needsLandlock;
        const char* line;
        const char* readOutside;
        const char* writeOutside;
        const char* internetSocket;
        // On the probe's own thread, started before the player's main, once the player
        // is confined; null where it is not.
        const char* threadReadOutside;
    };
    const CASE cases[] = {
        {"confined",
         {},
         true,
         "The player is confined by the kernel (Landlock ABI ",
         "EACCES",
         "EACCES",
         "EACCES",
         "EACCES"},
        {"switched off",
         {"VELTANE_CONFINEMENT=off"},
         false,
         "The player is not confined (VELTANE_CONFINEMENT=off)",
         "ok",
         "ok",
         "ok",
         nullptr},
        {"on a kernel without Landlock",
         {"CONFINEMENT_PROBE_NO_LANDLOCK=1"},
         false,
         "The kernel has no Landlock: the player plays with its file gate alone, and it makes no Internet socket",
         "ok",
         "ok",
         "EACCES",
         "ok"},
    };
    MakeGame(m_Game.Path());
    const std::string inside = m_Game / "json/0.json";
    const std::string secret = m_Outside / "secret.txt";
    const std::string written = m_Outside / "written.txt";
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsLandlock && LandlockAbi() == 0) {
            std::printf("skipped \"%s\": the kernel has no Landlock (or it is off)\n", c.name);
            continue;
        }
        std::filesystem::remove(m_Game / "json/5.json");
        std::filesystem::remove(written);
        QStringList environment = c.environment;
        environment << QString::fromStdString("CONFINEMENT_PROBE_READ=" + inside + ":" + secret)
                    << QString::fromStdString("CONFINEMENT_PROBE_WRITE=" + written);
        if (c.threadReadOutside != nullptr)
            environment << QString::fromStdString("CONFINEMENT_PROBE_THREAD_READ=" + inside + ":" + secret);
        const PlayerEnd end = Play(m_Game.Path(), m_Game.Path(), environment);
        EXPECT_EQ(end.exitCode, 0) << end.output;
        EXPECT_TRUE(PathExists(m_Game / "json/5.json")) << "the game did not save";
        EXPECT_NE(end.log.find("The game runs"), std::string::npos) << end.log;
        EXPECT_EQ(CountOf(end.log, c.line), 1u) << end.log;
        EXPECT_EQ(ProbeAnswer(end.output, "read " + inside), "ok") << end.output;
        EXPECT_EQ(ProbeAnswer(end.output, "read " + secret), c.readOutside);
        EXPECT_EQ(ProbeAnswer(end.output, "write " + written), c.writeOutside);
        EXPECT_EQ(ProbeAnswer(end.output, "IPv4 UDP"), c.internetSocket);
        EXPECT_EQ(ProbeAnswer(end.output, "IPv6 TCP"), c.internetSocket);
        EXPECT_EQ(ProbeAnswer(end.output, "Unix stream"), "ok");
        if (c.threadReadOutside != nullptr) {
            EXPECT_EQ(ProbeAnswer(end.output, "thread read " + inside), "ok");
            EXPECT_EQ(ProbeAnswer(end.output, "thread read " + secret), c.threadReadOutside);
        }
    }
}

// As in Test Play: the player of another's folder (the editor's) on a game elsewhere
// writes the game's saves and nothing in the program's folder, not even in its log
// folder, and it logs all the same: its log files were open before it was confined.
TEST_F(ConfinedPlayerTest, AProgramFolderThatIsNotTheGamesIsNotWritten)
{
    if (LandlockAbi() == 0)
        GTEST_SKIP() << "the kernel has no Landlock (or it is off): the player writes as its file gate allows";
    TestFolder program;
    MakeGame(program.Path());
    WriteFixtureGame(m_Game.Path(), {{100003, SAVES_AND_ENDS}});
    const std::string inProgram = program / "probe.txt";
    const std::string inSaves = m_Game / "json/probe.json";
    const std::string inGame = m_Game / "probe.txt";
    const std::string inLogs = program / ("Log/" + std::string(PLAYER) + "/logs/probe.log");
    const PlayerEnd end = Play(
        program.Path(), m_Game.Path(),
        {QString::fromStdString("CONFINEMENT_PROBE_WRITE=" + inProgram + ":" + inSaves + ":" + inGame + ":" + inLogs)});
    EXPECT_EQ(end.exitCode, 0) << end.output;
    EXPECT_TRUE(PathExists(m_Game / "json/5.json")) << "the game did not save";
    EXPECT_EQ(ProbeAnswer(end.output, "write " + inProgram), "EACCES") << end.output;
    EXPECT_EQ(ProbeAnswer(end.output, "write " + inSaves), "ok");
    EXPECT_EQ(ProbeAnswer(end.output, "write " + inGame), "EACCES");
    EXPECT_EQ(ProbeAnswer(end.output, "write " + inLogs), "EACCES");
    EXPECT_EQ(CountOf(end.log, "The player is confined by the kernel"), 1u) << end.log;
    EXPECT_NE(end.log.find("The game runs"), std::string::npos) << end.log;
}

// As in Test Play: the player of a folder without a log configuration says how it is
// confined, and each warning once, on standard error.
TEST_F(ConfinedPlayerTest, WithoutALogConfigurationTheConfinementAndWarningsAreSaidOnStandardError)
{
    // A message of a priority past the last is filed under the last with a warning,
    // every frame. The scripts are the program folder's resources.
    const std::map<uint32_t, std::string> warns = {{100003, "var frame = 0;\n"
                                                            "function update() {\n"
                                                            "  __sendInfo(0, 9999, '', 0, 0, 1, 4, 9);\n"
                                                            "  if (++frame == 20)\n"
                                                            "    __sendInfo(0, 184, '', 0, 0, 1, 4, 1);\n"
                                                            "}\n"}};
    TestFolder program;
    MakeGame(program.Path());
    WriteFixtureGame(program.Path(), warns);
    std::filesystem::remove_all(program / "Log");
    WriteFixtureGame(m_Game.Path(), warns);
    const PlayerEnd end = Play(program.Path(), m_Game.Path(), {});
    EXPECT_EQ(end.exitCode, 0) << end.output;
    const std::string confined = LandlockAbi() != 0 ? "VeltaneGameRoot: The player is confined by the kernel"
                                                    : "VeltaneGameRoot: The kernel has no Landlock";
    EXPECT_EQ(CountOf(end.output, confined), 1u) << end.output;
    EXPECT_EQ(CountOf(end.output, "VeltaneGameCore: Message type 9999 queued with priority 9, filed under 2"), 1u)
        << end.output;
}

// The sound server's client (OpenAL's, at the player's start) finds the folders it
// would make, or is pointed at one, and says nothing of them: in a session, without
// one (where it would make its runtime folder in /tmp), and with a runtime folder of the
// user's choice, each in a home of its own.
TEST_F(ConfinedPlayerTest, TheSoundClientSaysNothingOfItsFolders)
{
    struct CASE {
        const char* name;
        const char* runtime;      // XDG_RUNTIME_DIR below the test's folder, made; null: unset
        const char* soundRuntime; // PULSE_RUNTIME_PATH below the home; null: unset
        bool configured;          // its configuration folder there from before
    };
    const CASE cases[] = {
        {"in a session", "run", nullptr, false},
        {"without a session", nullptr, nullptr, false},
        {"without a session, its configuration folder there", nullptr, nullptr, true},
        {"with a runtime folder of the user's choice", nullptr, "sound", false},
    };
    MakeGame(m_Game.Path());
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const std::string home = folder / "home";
        std::filesystem::create_directories(c.configured ? home + "/.config/pulse" : home);
        QStringList environment{QString::fromStdString("HOME=" + home), QStringLiteral("XDG_CONFIG_HOME"),
                                QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("PULSE_RUNTIME_PATH")};
        if (c.runtime != nullptr) {
            std::filesystem::create_directories(folder / c.runtime);
            std::filesystem::permissions(folder / c.runtime, std::filesystem::perms::owner_all);
            environment << QString::fromStdString("XDG_RUNTIME_DIR=" + (folder / c.runtime));
        }
        if (c.soundRuntime != nullptr)
            environment << QString::fromStdString("PULSE_RUNTIME_PATH=" + home + "/" + c.soundRuntime);
        const PlayerEnd end = Play(m_Game.Path(), m_Game.Path(), environment);
        EXPECT_EQ(end.exitCode, 0) << end.output;
        EXPECT_EQ(end.output.find("Failed to create"), std::string::npos) << end.output;
    }
}

// An X authority file holding one cookie for any address, for the given display number
// (a server reads every entry of its file, whatever its display).
void WriteAuthority(const std::string& path, const std::string& number, const std::string& cookie)
{
    const auto field = [](const std::string& bytes) {
        return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size() & 0xFF)} + bytes;
    };
    WriteWholeFile(path, std::string("\xFF\xFF", 2) + field("") + field(number) + field("MIT-MAGIC-COOKIE-1") +
                             field(cookie));
}

// An X server of the test's own (Xvfb) started with the options given.
class OwnXServer {
public:
    explicit OwnXServer(const QStringList& options)
    {
        m_Server.start("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "640x480x24"} + options);
        // Xvfb writes its display's number once it listens.
        if (m_Server.waitForStarted() && m_Server.waitForReadyRead(RUN_TIME_LIMIT_MS))
            m_Number = QString::fromUtf8(m_Server.readLine()).trimmed().toStdString();
    }
    ~OwnXServer()
    {
        if (m_Server.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(m_Server.processId()), SIGCONT);
        End();
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when it did not start.
    const std::string& Number() const { return m_Number; }
    // Ends the server and waits for its end: its clients' connections break.
    void End()
    {
        m_Server.terminate();
        m_Server.waitForFinished();
    }
    // Stops the server (until it ends): it still takes connections, and answers nothing.
    void Freeze() { ::kill(static_cast<pid_t>(m_Server.processId()), SIGSTOP); }

private:
    QProcess m_Server;
    std::string m_Number;
};

// A cookie of 16 random bytes.
std::string Cookie()
{
    std::random_device random;
    std::string cookie;
    for (int i = 0; i < 16; ++i)
        cookie += static_cast<char>(random() & 0xFF);
    return cookie;
}

// An X server of the test's own that listens on TCP too, with an authority cookie, as
// a display forwarded by ssh is reached.
class TcpDisplay {
public:
    explicit TcpDisplay(const TestFolder& folder)
        : m_Cookie(Cookie()), m_ServerAuthority(WrittenAuthority(folder / "server.auth", "", m_Cookie)),
          m_Server({"-listen", "tcp", "-auth", QString::fromStdString(m_ServerAuthority), "-noreset"}),
          m_ClientAuthority(folder / "client.auth")
    {
        if (!m_Server.Number().empty())
            WriteAuthority(m_ClientAuthority, m_Server.Number(), m_Cookie);
    }

    // Empty when it did not start.
    const std::string& Number() const { return m_Server.Number(); }
    const std::string& ClientAuthority() const { return m_ClientAuthority; }

private:
    static std::string WrittenAuthority(const std::string& path, const std::string& number, const std::string& cookie)
    {
        WriteAuthority(path, number, cookie);
        return path;
    }

    std::string m_Cookie;
    std::string m_ServerAuthority;
    OwnXServer m_Server;
    std::string m_ClientAuthority;
};

TEST_F(ConfinedPlayerTest, ADisplayReachedOverTcpKeepsWorking)
{
    TestFolder folder;
    TcpDisplay display(folder);
    if (display.Number().empty())
        GTEST_SKIP() << "Xvfb did not start listening on TCP";
    MakeGame(m_Game.Path());
    const int port = 6000 + std::stoi(display.Number());
    // Another port of the loopback address, which nothing may reach.
    const std::string other = std::to_string(port + 1);
    const PlayerEnd end = Play(m_Game.Path(), m_Game.Path(),
                               {QString::fromStdString("DISPLAY=localhost:" + display.Number()),
                                QString::fromStdString("XAUTHORITY=" + display.ClientAuthority()),
                                QString::fromStdString("CONFINEMENT_PROBE_PORT=" + other)});
    EXPECT_EQ(end.exitCode, 0) << end.output;
    EXPECT_TRUE(PathExists(m_Game / "json/5.json")) << "the game did not save";
    EXPECT_NE(end.log.find("The game runs"), std::string::npos) << end.log;
    EXPECT_EQ(ProbeAnswer(end.output, "IPv4 UDP"), "EACCES") << end.output;
    if (LandlockAbi() >= 4) {
        EXPECT_EQ(ProbeAnswer(end.output, "connect " + other), "EACCES");
        EXPECT_NE(end.log.find("but TCP to port " + std::to_string(port) + ", its X display's"), std::string::npos)
            << end.log;
    }
}

// The test player on its demo: its pages and scene show as before, and nothing beside
// the demo can be read, on a thread started before its main too.
TEST(ConfinedTestPlayerTest, TheDemoPlaysAndReadsNothingBesideIt)
{
    TestFolder outside;
    WriteWholeFile(outside / "secret.txt", "the user's");
    const std::string demo = SAMPLE_TEST_FOLDER;
    const std::string page = demo + "/GameDemo/index.html";
    ProgramLaunch launch;
    launch.program = QString::fromStdString(demo + "/VeltaneGameTest");
    launch.workingFolder = QString::fromStdString(demo);
    launch.outputFile = launch.errorFile = QString::fromStdString(outside / "player.out");
    const std::string reads = page + ":" + (outside / "secret.txt");
    launch.environment = QStringList{QStringLiteral("LD_PRELOAD=" CONFINEMENT_PROBE),
                                     QString::fromStdString("CONFINEMENT_PROBE_READ=" + reads),
                                     QString::fromStdString("CONFINEMENT_PROBE_THREAD_READ=" + reads)};
    launch.onDisplay = true;
    ProgramRun player(launch);
    ASSERT_TRUE(player.Started());
    const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
    ASSERT_NE(window, 0ul);
    EXPECT_TRUE(player.WaitForDrawn(window, RUN_TIME_LIMIT_MS));
    EXPECT_TRUE(player.Watch().requestClose(window));
    EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS));
    EXPECT_EQ(player.ExitCode(), 0);
    const std::string output = ReadWholeFile(outside / "player.out");
    const bool landlock = LandlockAbi() != 0;
    EXPECT_NE(output.find(landlock ? "The player is confined by the kernel" : "The kernel has no Landlock"),
              std::string::npos)
        << output;
    for (const char* thread : {"", "thread "}) {
        EXPECT_EQ(ProbeAnswer(output, thread + ("read " + page)), "ok") << output;
        EXPECT_EQ(ProbeAnswer(output, thread + ("read " + outside / "secret.txt")), landlock ? "EACCES" : "ok");
    }
    EXPECT_EQ(ProbeAnswer(output, "IPv4 UDP"), "EACCES");
}

// The player's first look at its display does not leave the display without clients
// before Qt connects: an X server whose last client leaves starts afresh (here it ends)
// and refuses connections meanwhile. The player is the server's only client.
TEST_F(ConfinedPlayerTest, ThePlayerIsItsDisplaysOnlyClient)
{
    OwnXServer display({"-nolisten", "tcp", "-terminate"});
    if (display.Number().empty())
        GTEST_SKIP() << "Xvfb did not start";
    MakeGame(m_Game.Path());
    const PlayerEnd end = Play(m_Game.Path(), m_Game.Path(), {QString::fromStdString("DISPLAY=:" + display.Number())});
    EXPECT_EQ(end.exitCode, 0) << end.output;
    EXPECT_TRUE(PathExists(m_Game / "json/5.json")) << "the game did not save";
}

// The players a display test starts: both builds of the game player on a fixture game,
// and the test player on its demo.
class ConfinedPlayersDisplayTest : public ::testing::Test {
protected:
    struct PLAYER {
        std::string program;
        QStringList arguments;
        const char* logger;

        std::string Folder() const { return std::filesystem::path(program).parent_path().string(); }
        std::string Name() const { return std::filesystem::path(program).filename().string(); }
        std::string Log() const { return ReadWholeFile(Folder() + "/Log/" + Name() + "/logs/" + logger + ".log"); }
    };

    ConfinedPlayersDisplayTest()
    {
        WriteFixtureGame(m_Game.Path(), {{100003, SAVES_AND_ENDS}});
        for (const char* program : {GAME_ROOT_PROGRAM, GAME_ROOT_FULL_SCREEN_PROGRAM})
            std::filesystem::copy_file(program, m_Game / std::filesystem::path(program).filename().string());
    }

    std::vector<PLAYER> Players(bool fullScreenBuild) const
    {
        const QStringList root{QString::fromStdString(m_Game.Path()), QStringLiteral("0")};
        std::vector<PLAYER> players{{m_Game / "VeltaneGameRootWindowed", root, "VeltaneGameRoot"}};
        if (fullScreenBuild)
            players.push_back({m_Game / "VeltaneGameRoot", root, "VeltaneGameRoot"});
        players.push_back({std::string(SAMPLE_TEST_FOLDER) + "/VeltaneGameTest", {}, "VeltaneGameTest"});
        return players;
    }

    // The player on the X display, with the environment entries given, its standard
    // output and error into files of their own.
    ProgramLaunch Launch(const PLAYER& player, const QStringList& environment) const
    {
        ProgramLaunch launch;
        launch.program = QString::fromStdString(player.program);
        launch.arguments = player.arguments;
        launch.workingFolder = QString::fromStdString(player.Folder());
        launch.outputFile = QString::fromStdString(m_Outside / "player.out");
        launch.errorFile = QString::fromStdString(m_Outside / "player.err");
        launch.environment = environment;
        launch.environment << QStringLiteral("QT_QPA_PLATFORM=xcb");
        return launch;
    }

    std::string Errors() const { return ReadWholeFile(m_Outside / "player.err"); }

    TestFolder m_Game;
    TestFolder m_Outside;
};

// A display the player cannot open, or a name that names none, ends the player (each
// build of the game player, and the test player) before Qt starts, with exit code 1
// and the reason in its log and on standard error, where Qt would end it by an abort
// or Xlib wait for good.
TEST_F(ConfinedPlayersDisplayTest, APlayerWhoseDisplayCannotBeOpenedEndsSayingWhy)
{
    // The test's own display, and one whose server accepts the connection and never
    // answers.
    const std::string own = ReadXDisplayName(std::getenv("DISPLAY")).server;
    SilentXServer silent;
    ASSERT_FALSE(silent.Display().empty()) << "no display number could be taken";
    const std::pair<QString, std::string> displays[] = {
        {QStringLiteral("DISPLAY"), "The player has no X display to show its window on: DISPLAY is not set"},
        {QStringLiteral("DISPLAY="), "The player has no X display to show its window on: DISPLAY is empty"},
        {QStringLiteral("DISPLAY=:1:2:191"), "The player has no X display to show its window on: DISPLAY "
                                             "\":1:2:191\" names none (its host \":1:2\" is no host name"},
        {QStringLiteral("DISPLAY=127.0.0.1:99"), "The player cannot open its X display \"127.0.0.1:99\""},
        {QString::fromStdString("DISPLAY=" + silent.Display()),
         "The player cannot open its X display \"" + silent.Display() + "\": its X server has not answered within 5 s"},
        {QStringLiteral("XAUTHORITY=/dev/zero"),
         "The player cannot open its X display \"" + own + "\": its authority file \"/dev/zero\" is no regular file"},
        {QString::fromStdString("DISPLAY=" + own + ".5"),
         "The player cannot open its X display \"" + own + ".5\": its X server has no screen 5"},
    };
    for (const PLAYER& player : Players(true)) {
        for (const auto& [display, reason] : displays) {
            SCOPED_TRACE(player.Name() + " with " + display.toStdString());
            ProgramRun run(Launch(player, {display}));
            ASSERT_TRUE(run.Started());
            ASSERT_TRUE(run.WaitForExit(RUN_TIME_LIMIT_MS));
            EXPECT_EQ(run.ExitCode(), 1);
            const std::string errors = Errors();
            const std::string log = player.Log();
            EXPECT_EQ(CountOf(errors, std::string(player.logger) + ": " + reason), 1u) << errors;
            EXPECT_EQ(CountOf(log, " : ERROR]  - " + reason), 1u) << log;
        }
    }
}

// Waits until the process stops (true) or ends (false), leaving its end to be
// collected by whoever started it.
bool WaitForStop(qint64 process)
{
    siginfo_t info = {};
    return ::waitid(P_PID, static_cast<id_t>(process), &info, WSTOPPED | WEXITED | WNOWAIT | __WALL) == 0 &&
           info.si_code == CLD_STOPPED;
}

// An X server that ends or freezes while a player starts, at a point the test chooses
// (the probe holds the player there until the server has): before Qt's connection,
// the render system's, and its GL window's creation. The game player and the test
// player each end with exit code 1 and the reason, never waiting for good or crashing.
TEST_F(ConfinedPlayersDisplayTest, AServerThatEndsOrFreezesWhileThePlayerStartsEndsItSayingWhy)
{
    struct CASE {
        const char* hold;   // CONFINEMENT_PROBE_HOLD
        bool freezes;       // the server freezes there; it ends otherwise
        std::string reason; // a part of the line, "%" standing for the display's name
        bool logged;        // the player's own line, after "The player ", in its log too
    };
    const CASE cases[] = {
        {"XOpenDisplay@libQt5XcbQpa", false, "cannot open its X display \"%\": Qt's X platform did not start on it",
         true},
        {"XOpenDisplay@libQt5XcbQpa", true,
         "cannot open its X display \"%\": its X server has not answered Qt within 10 s", true},
        // OGRE says why, and the player that its graphics did not start.
        {"XOpenDisplay@RenderSystem_GL", false, "OGRE cannot start: RenderingAPIException: Couldn`t open X display %",
         false},
        {"XCreateWindow@RenderSystem_GL", false, "lost its X display \"%\": the connection to its X server broke",
         true},
    };
    for (const PLAYER& player : Players(false)) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(player.Name() + (c.freezes ? ": the server freezes at " : ": the server ends at ") + c.hold);
            OwnXServer server({"-nolisten", "tcp"});
            ASSERT_FALSE(server.Number().empty()) << "Xvfb did not start";
            const std::string display = ":" + server.Number();
            std::string reason = c.reason;
            reason.replace(reason.find('%'), 1, display);
            ProgramRun run(Launch(player, {QString::fromStdString("DISPLAY=" + display),
                                           QStringLiteral("LD_PRELOAD=" CONFINEMENT_PROBE),
                                           QStringLiteral("CONFINEMENT_PROBE_HOLD=") + c.hold}));
            ASSERT_TRUE(run.Started());
            ASSERT_TRUE(WaitForStop(run.ProcessId())) << "the player ended before it came there";
            if (c.freezes)
                server.Freeze();
            else
                server.End();
            ::kill(static_cast<pid_t>(run.ProcessId()), SIGCONT);
            ASSERT_TRUE(run.WaitForExit(RUN_TIME_LIMIT_MS));
            EXPECT_EQ(run.EndSignal(), 0);
            EXPECT_EQ(run.ExitCode(), 1);
            const std::string errors = Errors();
            if (c.logged) {
                EXPECT_EQ(CountOf(errors, std::string(player.logger) + ": The player " + reason), 1u) << errors;
                const std::string log = player.Log();
                EXPECT_EQ(CountOf(log, " : ERROR]  - The player " + reason), 1u) << log;
            } else {
                EXPECT_EQ(CountOf(errors, reason), 1u) << errors;
                EXPECT_EQ(CountOf(errors, "cannot be shown: its graphics did not start"), 1u) << errors;
            }
        }
    }
}

} // namespace
