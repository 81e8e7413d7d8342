// Tests of the log system's configuration and its loggers.
#include "LogStartupScope.h"
#include "TestFolder.h"
#include "VeltaneLog.h"
#include "VeltaneLogSystem.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using namespace ns_zarn;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

namespace {

// A log system configured from a JSON text, file output only. Earlier tests of the
// program may have turned logging off for the process; the scope undoes that.
class LogSystemTest : public ::testing::Test {
protected:
    void Configure(const std::string& json, uint8_t type = 1)
    {
        ASSERT_TRUE(WriteWholeFile(folder / "LogConfig.json", json));
        system = new VeltaneLogSystem();
        system->Initialize(folder / "LogConfig.json", type, false);
    }
    void TearDown() override { delete system; }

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
    system->LogDebug("VeltaneCore", "below the threshold");

    std::string core = ReadWholeFile(folder / "core.log");
    std::string rm = ReadWholeFile(folder / "rm.log");
    std::regex line(R"(\d\d-\d\d-\d\d \d\d:\d\d:\d\d \[VeltaneCore : INFO\]  - opened root with 3 entries \n)");
    EXPECT_TRUE(std::regex_match(core, line)) << core;
    EXPECT_NE(rm.find("[ResourceManager : ERROR]  - missing handle 7"), std::string::npos) << rm;
    EXPECT_EQ(rm.find("opened"), std::string::npos);
    EXPECT_FALSE(ns_zarn::test::PathExists(folder / "_____log_____.config"));
}

TEST_F(LogSystemTest, LevelsOfLog)
{
    Configure(R"({ "ObjectEngine" : "oe.log" })");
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
    system->Log(2, "Graphics", "%s", "100% done");
    std::string huge(70000, 'x');
    system->LogInfo("Graphics", "%s", huge.c_str());
    std::string text = ReadWholeFile(folder / "g.log");
    EXPECT_NE(text.find("- 100% done \n"), std::string::npos);
    EXPECT_NE(text.find(std::string(65535, 'x') + " \n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(65536, 'x')), std::string::npos);
}

TEST_F(LogSystemTest, UnknownLoggerWritesNothing)
{
    Configure(R"({ "VeltaneCore" : "core.log" })");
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
    system->Initialize(folder / "LogConfig.json", 1, false, folder / "Lumora");
    EXPECT_EQ(system->GetLogFilePath("VeltaneCore"), folder / "Lumora/logs/core.log");
    system->LogInfo("VeltaneCore", "in the program's folder");
    EXPECT_NE(ReadWholeFile(folder / "Lumora/logs/core.log").find("in the program's folder"), std::string::npos);
    EXPECT_FALSE(ns_zarn::test::PathExists(folder / "logs"));
}

TEST_F(LogSystemTest, NullAndBooleanValuesNameFiles)
{
    Configure(R"({ "Flag" : true, "Nothing" : null })");
    EXPECT_EQ(system->GetLogFilePath("Flag"), folder / "true");
    EXPECT_EQ(system->GetLogFilePath("Nothing"), folder.Path() + "/");
}

TEST_F(LogSystemTest, UnparsableConfigurationMakesNoLogger)
{
    testing::internal::CaptureStdout();
    Configure("VeltaneCore : core.log");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind("Failed to parse input file: \n", 0), 0u) << printed;
    EXPECT_FALSE(system->HasLogger("VeltaneCore"));
}

TEST_F(LogSystemTest, PropertyTemplates)
{
    EXPECT_EQ(VeltaneLogSystem::LoggerProperties(7, "A", "a.log"), "");
    std::string console = VeltaneLogSystem::LoggerProperties(0, "A", "a.log");
    EXPECT_EQ(console.rfind("log4cplus.logger.A = INFO, CONSOLE_APPENDER \n", 0), 0u);
    EXPECT_EQ(console.find("FILE_APPENDER"), std::string::npos);
    std::string both = VeltaneLogSystem::LoggerProperties(2, "A", "dir/a.log");
    EXPECT_EQ(both.rfind("log4cplus.logger.A = INFO, CONSOLE_APPENDER, FILE_APPENDER \n", 0), 0u);
    EXPECT_NE(both.find("log4cplus.appender.FILE_APPENDER.File=dir/a.log \n"), std::string::npos);
    EXPECT_LT(both.find("CONSOLE_APPENDER.layout"), both.find("FILE_APPENDER=log4cplus::FileAppender"));
}

TEST_F(LogSystemTest, AppendersOfALogger)
{
    std::istringstream properties(VeltaneLogSystem::LoggerProperties(1, "Appenders", folder / "a.log"));
    VeltaneLog log(properties, "Appenders", true);
    EXPECT_EQ(log.GetAllAppendersName(), std::vector<std::string>{"FILE_APPENDER"});

    log.AddAppender(FILE_APPENDER_TYPE, "second", folder / "b.log");
    log.LogWarning("to both");
    log.RemoveAppender("FILE_APPENDER");
    log.RemoveAppender("unknown");
    log.LogWarning("to second only");
    EXPECT_EQ(log.GetAllAppendersName(), std::vector<std::string>{"second"});
    EXPECT_NE(ReadWholeFile(folder / "a.log").find("to both"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(folder / "a.log").find("second only"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(folder / "b.log"), "WARN - to both\nWARN - to second only\n");

    log.SetAllAppendersLayout("%m|");
    log.LogError("patterned");
    log.SetLogLevel(VeltaneLog::OFF_LOG_LEVEL);
    log.LogFatalError("silenced");
    EXPECT_EQ(ReadWholeFile(folder / "b.log"), "WARN - to both\nWARN - to second only\npatterned|");
    log.RemoveAllAppenders();
    EXPECT_TRUE(log.GetAllAppendersName().empty());
}
