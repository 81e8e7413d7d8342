// A game folder holds the program that plays it and the program's "Log/LogConfig.json":
// whatever the folder holds, the program's log lines go below its own log folder
// "Log/<program>" and never reach a file outside the game through a name or a link.
// Each case runs a small program that logs through the start-up every program of the
// system shares, copied into a game folder made for the case. What cannot be logged
// is said in one true line on standard error, and a refused file of the game is named
// there when no log file takes it.
#include "ReadOnlyGame.h"
#include "TestFolder.h"
#include "TextCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

const char* const kLine = "a line of VeltaneCore";
const char* const kUsersFile = "the user's own file\n";

// Every entry below a folder (links as links, never followed) with a file's content or
// a link's target.
std::map<std::string, std::string> EntriesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_symlink())
            entries[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            entries[name] = ReadWholeFile(it->path().string());
        else
            entries[name] = it->is_directory() ? "folder" : "other";
    }
    return entries;
}

// A game folder "game" holding the program "Player" and its log configuration, beside a
// folder "outside" of the user's, which holds a file and a folder of its own.
class LogFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Game() / "Log");
        fs::copy_file(LOG_LINES_PROGRAM, Game() / "Player");
        fs::create_directories(Outside() / "notes");
        ASSERT_TRUE(WriteWholeFile(Outside() / "victim.txt", kUsersFile));
    }

    fs::path Root() const { return m_Root.Path(); }
    fs::path Game() const { return Root() / "game"; }
    fs::path Outside() const { return Root() / "outside"; }
    fs::path ProgramLogs() const { return Game() / "Log" / "Player"; }

    // An empty log folder holding the configuration given, none for null.
    bool LogFolderWith(const char* configuration) const
    {
        fs::remove_all(Game() / "Log");
        fs::create_directories(Game() / "Log");
        return configuration == nullptr || WriteWholeFile(Game() / "Log" / "LogConfig.json", configuration);
    }

    void Configure(const std::string& fileName)
    {
        ASSERT_TRUE(WriteWholeFile(Game() / "Log" / "LogConfig.json", "{ \"VeltaneCore\" : \"" + fileName + "\" }"));
    }

    // Runs the player from the game folder with the arguments given (the loggers it
    // logs a line to, the refusals it says), as the player of a read-only game when
    // asked (MakeReadOnlyForThePlayer first); its exit status (-1 when it did not end
    // by itself within a minute), with what it said on standard error.
    int Play(std::string& errors, const std::vector<std::string>& arguments = {"VeltaneCore"},
             bool readOnly = false) const
    {
        const fs::path errorFile = Root() / "errors.txt";
        std::vector<char*> argv{const_cast<char*>("Player")};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const int file = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (file < 0 || dup2(file, STDERR_FILENO) < 0 || chdir(Game().c_str()) != 0 ||
                (readOnly && !BecomeThePlayer()))
                _exit(127);
            // A bound on a program that hangs, not a wait: it ends the child.
            alarm(60);
            execv((Game() / "Player").c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return -1;
        errors = ReadWholeFile(errorFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TestFolder m_Root;
};

// How a game folder could make the log write outside it.
struct HostileFolder {
    const char* name;
    // The file name the configuration gives the logger "VeltaneCore".
    const char* fileName;
    void (*arrange)(const fs::path& game, const fs::path& outside);
    // Where the line goes, below the program's log folder; none when it has no file.
    const char* logFile;
    // What standard error says.
    const char* said;
};

void PrintTo(const HostileFolder& folder, std::ostream* stream)
{
    *stream << folder.name;
}

void NothingMore(const fs::path&, const fs::path&) {}

const HostileFolder kHostileFolders[] = {
    {"NameClimbsOut", "../../../outside/victim.txt", NothingMore, "VeltaneCore.log", "climbs out of the log folder"},
    {"NameFromTheRoot", "@outside/victim.txt", NothingMore, "VeltaneCore.log", "from the root"},
    {"FileIsALink", "core.log",
     [](const fs::path& game, const fs::path& outside) {
         fs::create_directories(game / "Log" / "Player");
         fs::create_symlink(outside / "victim.txt", game / "Log" / "Player" / "core.log");
     },
     "core.log", ""},
    {"FileIsASecondHardLink", "core.log",
     [](const fs::path& game, const fs::path& outside) {
         fs::create_directories(game / "Log" / "Player");
         fs::create_hard_link(outside / "victim.txt", game / "Log" / "Player" / "core.log");
     },
     "core.log", ""},
    {"FolderOnTheWayIsALink", "logs/core.log",
     [](const fs::path& game, const fs::path& outside) {
         fs::create_directories(game / "Log" / "Player");
         fs::create_symlink(outside / "notes", game / "Log" / "Player" / "logs");
     },
     "VeltaneCore.log", "is a symbolic link"},
    {"ProgramsLogFolderIsALink", "core.log",
     [](const fs::path& game, const fs::path& outside) {
         fs::create_symlink(outside / "notes", game / "Log" / "Player");
     },
     nullptr, "has no log file"},
    // The configuration itself comes through the link.
    {"LogFolderIsALink", "core.log",
     [](const fs::path& game, const fs::path& outside) {
         fs::rename(game / "Log", outside / "notes" / "Log");
         fs::create_symlink(outside / "notes" / "Log", game / "Log");
     },
     nullptr, "has no log file"},
    // A name that names a folder, and a refused name whose default file is a link.
    {"FileIsAFolder", "logs",
     [](const fs::path& game, const fs::path&) { fs::create_directories(game / "Log" / "Player" / "logs"); },
     "VeltaneCore.log", "Is a directory"},
    {"DefaultFileIsALink", "../victim.txt",
     [](const fs::path& game, const fs::path& outside) {
         fs::create_directories(game / "Log" / "Player");
         fs::create_symlink(outside / "victim.txt", game / "Log" / "Player" / "VeltaneCore.log");
     },
     "VeltaneCore.log", "climbs out of the log folder"},
    // Neither the file nor the default one can be made: said once, with both.
    {"ProgramsLogFolderIsAFile", "logs/core.log",
     [](const fs::path& game, const fs::path&) { WriteWholeFile(game / "Log" / "Player", "a file"); }, nullptr,
     "has no log file: the file \"logs/core.log\" is refused (\"Player\" cannot be opened: Not a directory), "
     "and so is"},
    // Opened for writing, a pipe would wait for a reader for good.
    {"FileIsAPipe", "core.log",
     [](const fs::path& game, const fs::path&) {
         fs::create_directories(game / "Log" / "Player");
         mkfifo((game / "Log" / "Player" / "core.log").c_str(), 0600);
     },
     "VeltaneCore.log", "not a regular file"},
};

class HostileLogFolder : public LogFolder, public ::testing::WithParamInterface<HostileFolder> {};

TEST_P(HostileLogFolder, WritesNothingOutsideTheProgramsLogFolder)
{
    const HostileFolder& hostile = GetParam();
    std::string fileName = hostile.fileName;
    if (fileName[0] == '@')
        fileName = Root().string() + "/" + fileName.substr(1);
    Configure(fileName);
    hostile.arrange(Game(), Outside());
    const std::map<std::string, std::string> outside = EntriesBelow(Outside());

    std::string errors;
    ASSERT_EQ(Play(errors), 0) << errors;

    EXPECT_EQ(EntriesBelow(Outside()), outside);
    EXPECT_EQ(ReadWholeFile(Outside() / "victim.txt"), kUsersFile);
    EXPECT_NE(errors.find(hostile.said), std::string::npos) << errors;
    // One true line: where the logger logs instead, or that it has no file.
    EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    if (hostile.logFile == nullptr)
        return;
    const fs::path log = ProgramLogs() / hostile.logFile;
    EXPECT_EQ(fs::symlink_status(log).type(), fs::file_type::regular);
    EXPECT_NE(ReadWholeFile(log).find(kLine), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileLogFolder, ::testing::ValuesIn(kHostileFolders),
                         [](const ::testing::TestParamInfo<HostileFolder>& info) { return info.param.name; });

// The ordinary configuration: folders of the name are made below the program's log
// folder, and each start begins the file anew.
TEST_F(LogFolder, ALogFileBelowTheFolderIsWrittenAndBegunAnewEachStart)
{
    Configure("logs/core.log");
    for (int start = 0; start < 2; ++start) {
        std::string errors;
        ASSERT_EQ(Play(errors), 0) << errors;
        EXPECT_EQ(errors, "");
        const std::string log = ReadWholeFile(ProgramLogs() / "logs" / "core.log");
        EXPECT_EQ(log.find(kLine), log.rfind(kLine)) << log;
        EXPECT_NE(log.find(kLine), std::string::npos) << log;
    }
}

// A game folder its player may not write (another user's, or on a read-only disk): the
// program's log folder cannot be made, which is said once, and the program plays on.
TEST_F(LogFolder, AReadOnlyGameFolderSaysOnceThatTheLoggerHasNoFile)
{
    Configure("logs/core.log");
    MakeReadOnlyForThePlayer(Root(), Game());
    std::string errors;
    ASSERT_EQ(Play(errors, {"VeltaneCore"}, true), 0) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("log: the logger \"VeltaneCore\" has no log file: the file \"logs/core.log\" is refused "
                          "(the folder \"Player\" cannot be made: Permission denied)"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("it logs into"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(ProgramLogs()));
}

// A refused file of the game is named whatever the game's log configuration says: in
// its logger's log file when the configuration gives it one, otherwise on standard
// error; each file once, and standard error holds at most a hundred of them.
TEST_F(LogFolder, ARefusalIsNamedInItsLoggersFileOrOnStandardError)
{
    struct Route {
        const char* what;
        const char* configuration; // null: none
        void (*arrange)(const fs::path& game);
        const char* logFile; // where the refusals go, below the program's log folder; null: standard error
    };
    const Route routes[] = {
        {"no configuration, as in a packed game", nullptr, [](const fs::path&) {}, nullptr},
        {"a configuration of other loggers", R"({ "VeltaneCore" : "core.log" })", [](const fs::path&) {}, nullptr},
        {"a configuration naming the logger", R"({ "VeltaneCore" : "core.log", "VeltaneGameUI" : "logs/ui.log" })",
         [](const fs::path&) {}, "logs/ui.log"},
        {"a configuration whose files cannot be made", R"({ "VeltaneGameUI" : "ui.log" })",
         [](const fs::path& game) { WriteWholeFile(game / "Log" / "Player", "a file"); }, nullptr},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        ASSERT_TRUE(LogFolderWith(route.configuration));
        route.arrange(Game());
        std::string errors;
        ASSERT_EQ(Play(errors, {"refuse:VeltaneGameUI:3"}), 0) << errors;
        const std::string logged = route.logFile != nullptr ? ReadWholeFile(ProgramLogs() / route.logFile) : "";
        for (const char* path : {"/refused/0", "/refused/1", "/refused/2"}) {
            const std::string line = std::string(path) + " is refused";
            const std::string& said = route.logFile != nullptr ? logged : errors;
            const size_t at = said.find(line);
            EXPECT_NE(at, std::string::npos) << said;
            EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "named twice:\n" << said;
            if (route.logFile != nullptr) {
                EXPECT_EQ(errors.find(line), std::string::npos) << "said twice:\n" << errors;
            }
        }
    }

    fs::remove_all(Game() / "Log");
    std::string errors;
    ASSERT_EQ(Play(errors, {"refuse:VeltaneGameUI:150"}), 0) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 101) << errors;
    EXPECT_NE(errors.find("VeltaneGameUI: /refused/99 is refused\n"), std::string::npos) << errors;
    EXPECT_NE(
        errors.find("VeltaneGameUI: More than 100 files and addresses were refused; later refusals are not named"),
        std::string::npos)
        << errors;
}

// A line that must be read whatever the configuration (how a player is confined), and
// a warning in a program that asked for the echo, take the refusals' way: the logger's
// log file when the configuration gives it one, otherwise standard error, never both;
// each warning once, and standard error holds at most a hundred of them.
TEST_F(LogFolder, SaidLinesAndUnfiledWarningsGoToTheLoggersFileOrToStandardError)
{
    struct Route {
        const char* what;
        const char* configuration; // null: none
        bool echo;
        const char* logFile; // where the lines go, below the program's log folder; null: standard error
        bool warningsSaid;   // on standard error
    };
    const Route routes[] = {
        {"no configuration, as in Test Play", nullptr, true, nullptr, true},
        {"a configuration of other loggers", R"({ "VeltaneCore" : "core.log" })", true, nullptr, true},
        {"a configuration naming the logger", R"({ "VeltaneGameRoot" : "logs/player.log" })", true, "logs/player.log",
         false},
        {"no echo asked for", nullptr, false, nullptr, false},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        ASSERT_TRUE(LogFolderWith(route.configuration));
        std::vector<std::string> arguments{"say:VeltaneGameRoot", "warn:VeltaneGameRoot:2"};
        if (route.echo)
            arguments.insert(arguments.begin(), "echo");
        std::string errors;
        ASSERT_EQ(Play(errors, arguments), 0) << errors;
        const std::string logged = route.logFile != nullptr ? ReadWholeFile(ProgramLogs() / route.logFile) : "";
        const std::string said = "a said line of VeltaneGameRoot";
        EXPECT_EQ(CountOf(route.logFile != nullptr ? logged : errors, said), 1u) << errors << logged;
        for (const char* warning : {"VeltaneGameRoot: warning 0\n", "VeltaneGameRoot: warning 1\n"})
            EXPECT_EQ(CountOf(errors, warning), route.warningsSaid ? 1u : 0u) << errors;
        if (route.logFile != nullptr) {
            EXPECT_EQ(errors.find(said), std::string::npos) << "said twice:\n" << errors;
            EXPECT_EQ(CountOf(logged, "WARN]  - warning 1"), 2u) << logged;
        }
    }

    fs::remove_all(Game() / "Log");
    std::string errors;
    ASSERT_EQ(Play(errors, {"echo", "warn:VeltaneGameRoot:150"}), 0) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 101) << errors;
    EXPECT_NE(errors.find("VeltaneGameRoot: warning 99\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("log: more than 100 warnings were said here; later warnings are not said"), std::string::npos)
        << errors;
}

} // namespace
} // namespace ns_zarn::test
