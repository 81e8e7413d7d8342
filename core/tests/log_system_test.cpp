// Tests of the log system's configuration and its loggers.
#include "LogFileOpening.h"
#include "LogStartupScope.h"
#include "TestFolder.h"
#include "VeltaneLog.h"
#include "VeltaneLogSystem.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

using namespace ns_zarn;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

namespace {

// A log system configured from a JSON text, file output only. Earlier tests of the
// program may have turned logging off for the process; the scope undoes that.
class LogSystemTest : public ::testing::Test {
protected:
    // Writes the text as LogConfig.json in the test's folder and starts a new log system on it.
    // The default type 1 is file output alone; in PropertyTemplates, 0 gives the console only and
    // 2 gives both.
    void Configure(const std::string& json, uint8_t type = 1)
    {
        ASSERT_TRUE(WriteWholeFile(folder / "LogConfig.json", json));
        system = new VeltaneLogSystem();
        system->Initialize(folder / "LogConfig.json", type, false);
    }
    // Deleting a null pointer does nothing, so tests that never call Configure, such as
    // PropertyTemplates, tear down without a log system.
    void TearDown() override { delete system; }

    // Declared first, so it is built before the folder and destroyed after it, and its undoing of
    // an earlier turn-off spans the whole test.
    test::LogStartupScope startup;
    TestFolder folder;
    VeltaneLogSystem* system = nullptr;
};

} // namespace

TEST_F(LogSystemTest, TwoLoggersWriteToTheirOwnFilesWithThePattern)
{
    Configure(R"({ "VeltaneCore" : "core.log", "ResourceManager" : "rm.log" })");
    ASSERT_EQ(VeltaneLogSystem::GetSingletonPtr(), system);
    EXPECT_EQ(system->GetLogFilePath("VeltaneCore"), folder / "core.log");

    system->LogInfo("VeltaneCore", "opened %s with %d entries", "root", 3);
    system->LogError("ResourceManager", "missing handle %u", 7u);
    // The debug line must write nothing, since the regex below has to match the whole file as one
    // single line.
    system->LogDebug("VeltaneCore", "below the threshold");

    std::string core = ReadWholeFile(folder / "core.log");
    std::string rm = ReadWholeFile(folder / "rm.log");
    // Two-digit date and time fields, the logger and level in brackets, two spaces, a dash, the
    // message, then a space before the newline.
    std::regex line(R"(\d\d-\d\d-\d\d \d\d:\d\d:\d\d \[VeltaneCore : INFO\]  - opened root with 3 entries \n)");
    EXPECT_TRUE(std::regex_match(core, line)) << core;
    EXPECT_NE(rm.find("[ResourceManager : ERROR]  - missing handle 7"), std::string::npos) << rm;
    EXPECT_EQ(rm.find("opened"), std::string::npos);
    // Configuring leaves no "_____log_____.config" file behind in the folder.
    EXPECT_FALSE(ns_zarn::test::PathExists(folder / "_____log_____.config"));
}

TEST_F(LogSystemTest, LevelsOfLog)
{
    Configure(R"({ "ObjectEngine" : "oe.log" })");
    // Numbers 2 to 5 give INFO, WARN, ERROR and FATAL; 1 and 6 write nothing.
    system->Log(1, "ObjectEngine", "level one");
    system->Log(2, "ObjectEngine", "level two");
    system->Log(3, "ObjectEngine", "level three");
    system->Log(4, "ObjectEngine", "level four");
    system->Log(5, "ObjectEngine", "level five");
    system->Log(6, "ObjectEngine", "level six");
    std::string text = ReadWholeFile(folder / "oe.log");
    EXPECT_EQ(text.find("level one"), std::string::npos);
    EXPECT_NE(text.find("[ObjectEngine : INFO]  - level two"), std::string::npos);
    EXPECT_NE(text.find("[ObjectEngine : WARN]  - level three"), std::string::npos);
    EXPECT_NE(text.find("[ObjectEngine : ERROR]  - level four"), std::string::npos);
    EXPECT_NE(text.find("[ObjectEngine : FATAL]  - level five"), std::string::npos);
    EXPECT_EQ(text.find("level six"), std::string::npos);
}

TEST_F(LogSystemTest, FormattedPercentSignsAndLongMessages)
{
    Configure(R"({ "Graphics" : "g.log" })");
    // The percent sign comes in as the argument of "%s", so it is written as it stands and not
    // read as a format.
    system->Log(2, "Graphics", "%s", "100% done");
    std::string huge(70000, 'x');
    system->LogInfo("Graphics", "%s", huge.c_str());
    std::string text = ReadWholeFile(folder / "g.log");
    EXPECT_NE(text.find("- 100% done \n"), std::string::npos);
    // Of 70000 characters only the first 65535 are kept, followed by the line's usual space and
    // newline; the next check proves no run of 65536 survives.
    EXPECT_NE(text.find(std::string(65535, 'x') + " \n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(65536, 'x')), std::string::npos);
}

TEST_F(LogSystemTest, UnknownLoggerWritesNothing)
{
    Configure(R"({ "VeltaneCore" : "core.log" })");
    // A logger the configuration does not list is not made on demand, and its line lands in no
    // other logger's file.
    system->LogError("NotListed", "lost");
    EXPECT_FALSE(system->HasLogger("NotListed"));
    EXPECT_EQ(ReadWholeFile(folder / "core.log"), "");
}

TEST_F(LogSystemTest, UnsafeMembersAreSkippedAndTheOthersKept)
{
    // Each bad member would smuggle a property line into the log configuration.
    Configure(R"({
        "Good" : "good.log",
        "Evil\nlog4cplus.rootLogger" : "x.log",
        "A=B" : "a.log",
        "FileInject" : "f.log\nlog4cplus.rootLogger=INFO, FILE_APPENDER",
        "Spaced" : "with space.log",
        "Number" : 5
    })");
    // An equals sign in a name, a newline in a file name and a number as value each drop only
    // their own member; Good stays, and so does Spaced, whose file name holds a space.
    EXPECT_TRUE(system->HasLogger("Good"));
    EXPECT_TRUE(system->HasLogger("Spaced"));
    EXPECT_FALSE(system->HasLogger("A=B"));
    EXPECT_FALSE(system->HasLogger("FileInject"));
    EXPECT_FALSE(system->HasLogger("Number"));
    system->LogInfo("Spaced", "kept");
    EXPECT_NE(ReadWholeFile(folder / "with space.log").find("kept"), std::string::npos);
}

// A program's own log folder takes the files in place of the configuration's folder;
// the folders a file name asks for are made.
TEST_F(LogSystemTest, FilesGoBelowTheGivenLogFolderWhoseFoldersAreMade)
{
    ASSERT_TRUE(WriteWholeFile(folder / "LogConfig.json", R"({ "VeltaneCore" : "logs/core.log" })"));
    system = new VeltaneLogSystem();
    // The fourth argument puts the files below folder/Lumora, so "logs/core.log" becomes
    // Lumora/logs/core.log with both folders made, and no logs folder appears beside the
    // configuration.
    system->Initialize(folder / "LogConfig.json", 1, false, "Lumora");
    EXPECT_EQ(system->GetLogFilePath("VeltaneCore"), folder / "Lumora/logs/core.log");
    system->LogInfo("VeltaneCore", "in the program's folder");
    EXPECT_NE(ReadWholeFile(folder / "Lumora/logs/core.log").find("in the program's folder"), std::string::npos);
    EXPECT_FALSE(ns_zarn::test::PathExists(folder / "logs"));
}

// A boolean names a file; null names none, so the logger writes into its default file.
TEST_F(LogSystemTest, NullAndBooleanValuesNameFiles)
{
    // The notice about a member that names no file goes to standard error, so it is captured
    // around Configure.
    testing::internal::CaptureStderr();
    Configure(R"({ "Flag" : true, "Nothing" : null })");
    const std::string said = testing::internal::GetCapturedStderr();
    // true is taken as the file name "true", while null falls back to the logger's name plus
    // ".log".
    EXPECT_EQ(system->GetLogFilePath("Flag"), folder / "true");
    EXPECT_EQ(system->GetLogFilePath("Nothing"), folder / "Nothing.log");
    EXPECT_NE(said.find("names no file"), std::string::npos) << said;
    system->LogInfo("Nothing", "to the default file");
    EXPECT_NE(ReadWholeFile(folder / "Nothing.log").find("to the default file"), std::string::npos);
}

TEST_F(LogSystemTest, UnparsableConfigurationMakesNoLogger)
{
    testing::internal::CaptureStdout();
    Configure("VeltaneCore : core.log");
    std::string printed = testing::internal::GetCapturedStdout();
    // rfind from position 0 checks that the printed text starts with the parse failure message,
    // which goes to standard output.
    EXPECT_EQ(printed.rfind("Failed to parse input file: \n", 0), 0u) << printed;
    EXPECT_FALSE(system->HasLogger("VeltaneCore"));
}

TEST_F(LogSystemTest, PropertyTemplates)
{
    // An unknown type gives no properties even with an open descriptor.
    EXPECT_EQ(VeltaneLogSystem::LoggerProperties(7, "A", "a.log", 9), "");
    std::string console = VeltaneLogSystem::LoggerProperties(0, "A", "a.log", -1);
    EXPECT_EQ(console.rfind("log4cplus.logger.A = INFO, CONSOLE_APPENDER \n", 0), 0u);
    EXPECT_EQ(console.find("FILE_APPENDER"), std::string::npos);
    // Type 2 with descriptor 9 gives both appenders, the file one told its path and the descriptor
    // to write through, with the console's layout defined first.
    std::string both = VeltaneLogSystem::LoggerProperties(2, "A", "dir/a.log", 9);
    EXPECT_EQ(both.rfind("log4cplus.logger.A = INFO, CONSOLE_APPENDER, FILE_APPENDER \n", 0), 0u);
    EXPECT_NE(both.find("log4cplus.appender.FILE_APPENDER.File=dir/a.log \n"), std::string::npos);
    EXPECT_NE(both.find("log4cplus.appender.FILE_APPENDER.Descriptor=9 \n"), std::string::npos);
    EXPECT_LT(both.find("CONSOLE_APPENDER.layout"), both.find("FILE_APPENDER=ns_zarn::LogFileAppender"));
    // Without an open file the logger keeps only its console, if it has one.
    EXPECT_EQ(VeltaneLogSystem::LoggerProperties(2, "A", "dir/a.log", -1), console);
    EXPECT_EQ(VeltaneLogSystem::LoggerProperties(1, "A", "dir/a.log", -1), "");
}

// A configured file name gives the names below the log folder, or is refused when it
// leads out of it or names no file.
TEST(LogFileName, SplitsIntoNamesBelowTheLogFolderOrIsRefused)
{
    struct Case {
        const char* name;
        std::vector<std::string> parts; // empty: refused
    };
    // "." and empty parts are dropped, so "./logs//deep/./core.log" gives logs, deep, core.log. A
    // ".." part is refused even where the path stays inside, as in "logs/../core.log", while
    // "..core.log" is only a name.
    const Case cases[] = {
        {"core.log", {"core.log"}},
        {"logs/core.log", {"logs", "core.log"}},
        {"./logs//deep/./core.log", {"logs", "deep", "core.log"}},
        {"with space.log", {"with space.log"}},
        {"..core.log", {"..core.log"}},
        {"../core.log", {}},
        {"logs/../../core.log", {}},
        {"logs/../core.log", {}},
        {"/tmp/core.log", {}},
        {"", {}},
        {".", {}},
        {"logs/", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> parts;
        std::string reason;
        EXPECT_EQ(SplitLogFileName(c.name, parts, reason), !c.parts.empty());
        // On refusal only a non-empty reason is required; what parts holds then is not checked.
        if (!c.parts.empty())
            EXPECT_EQ(parts, c.parts);
        else
            EXPECT_FALSE(reason.empty());
    }
}

TEST_F(LogSystemTest, AppendersOfALogger)
{
    const int file = open((folder / "a.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    // Type 1 with the open descriptor gives a logger whose only appender writes to a.log.
    std::istringstream properties(VeltaneLogSystem::LoggerProperties(1, "Appenders", folder / "a.log", file));
    VeltaneLog log(properties, "Appenders", true);
    // The appender writes through a descriptor of its own.
    close(file);
    EXPECT_EQ(log.GetAllAppendersName(), std::vector<std::string>{"FILE_APPENDER"});

    // The added appender writes level, a dash and the message, as the exact b.log text below
    // shows.
    log.AddAppender(FILE_APPENDER_TYPE, "second", folder / "b.log");
    log.LogWarning("to both");
    log.RemoveAppender("FILE_APPENDER");
    // Removing an unknown name changes nothing: afterwards only "second" is listed.
    log.RemoveAppender("unknown");
    log.LogWarning("to second only");
    EXPECT_EQ(log.GetAllAppendersName(), std::vector<std::string>{"second"});
    EXPECT_NE(ReadWholeFile(folder / "a.log").find("to both"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(folder / "a.log").find("second only"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(folder / "b.log"), "WARN - to both\nWARN - to second only\n");

    // The layout "%m|" writes the bare message and a bar with no newline, so "patterned|" ends the
    // file.
    log.SetAllAppendersLayout("%m|");
    log.LogError("patterned");
    // At OFF_LOG_LEVEL even a fatal error is dropped.
    log.SetLogLevel(VeltaneLog::OFF_LOG_LEVEL);
    log.LogFatalError("silenced");
    EXPECT_EQ(ReadWholeFile(folder / "b.log"), "WARN - to both\nWARN - to second only\npatterned|");
    log.RemoveAllAppenders();
    EXPECT_TRUE(log.GetAllAppendersName().empty());
}
