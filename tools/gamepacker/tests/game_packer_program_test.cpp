// Runs the built VeltaneGamePacker on the Harbour sample: the package it writes (with
// the game player when one lies beside the editor), and failures that leave the
// destination exactly as it was.

#include "ProgramRun.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

const std::string kPacker = GAME_PACKER_PROGRAM;
const fs::path kHarbour = HARBOUR_SAMPLE_FOLDER;

std::string Read(const fs::path& file)
{
    return ReadWholeFile(file.string());
}

bool Write(const fs::path& file, const std::string& content)
{
    return WriteWholeFile(file.string(), content);
}

// Every file below a folder by its relative path, with its content.
std::map<std::string, std::string> FilesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = Read(entry.path());
    return files;
}

// Files and folders directly in a folder.
long EntriesIn(const fs::path& folder)
{
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// The editor's folder (the Harbour sample's resource root with its meshes), a game
// folder "Harbour" with the sample's documents, and a destination that already holds
// a file of the user's.
class GamePacker : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(kHarbour / "resources", Editor(), fs::copy_options::recursive);
        fs::create_directories(Editor() / "mesh");
        // The built-in textures, which the build stages into the folder "Model".
        fs::create_directories(Editor() / "Model");
        for (const fs::directory_entry& picture : fs::directory_iterator(EDITOR_MODEL_PICTURES))
            if (picture.path().extension() != ".py")
                fs::copy_file(picture.path(), Editor() / "Model" / picture.path().filename());
        const ProgramResult meshes = RunProgram(SAMPLE_MESH_GENERATOR_PROGRAM, {(Editor() / "mesh").string()});
        ASSERT_EQ(meshes.exitStatus, 0) << meshes.console;
        // The files the script names that the editor's build stages beside the program
        // (its scripts, the game's character, the settings script), as stand-ins.
        const std::string script = Read(Editor() / "ResourceScript.script");
        const std::regex pathEntry("\"path\" : \"([^\"]+)\"");
        for (auto it = std::sregex_iterator(script.begin(), script.end(), pathEntry); it != std::sregex_iterator();
             ++it) {
            const fs::path file = Editor() / (*it)[1].str();
            if (fs::exists(file))
                continue;
            fs::create_directories(file.parent_path());
            ASSERT_TRUE(Write(file, "// " + (*it)[1].str()));
        }
        fs::create_directories(Json());
        fs::copy(kHarbour / "json", Json(), fs::copy_options::recursive);
        ASSERT_TRUE(Write(Destination() / "keep.txt", "the user's own file"));
    }

    fs::path Editor() const { return m_Editor.Path(); }
    fs::path Json() const { return fs::path(m_Game.Path()) / "Harbour" / "json"; }
    fs::path Destination() const { return m_Destination.Path(); }

    ProgramResult Pack(const std::string& resources = "1", const std::string& replace = "1") const
    {
        return RunProgram(kPacker, {Editor().string(), Json().string(), Destination().string(), resources, replace});
    }

    TestFolder m_Editor;
    TestFolder m_Game;
    TestFolder m_Destination;
};

TEST_F(GamePacker, PacksTheDocumentsTheScriptAndEveryResourceItNames)
{
    const ProgramResult result = Pack();
    ASSERT_EQ(result.exitStatus, 0) << result.console;
    EXPECT_NE(result.console.find("packed Harbour"), std::string::npos) << result.console;

    std::map<std::string, std::string> expected;
    for (const auto& [name, content] : FilesBelow(Json()))
        expected["json/" + name] = content;
    // The sample's editor folder holds the script and exactly the files it names.
    for (const auto& [name, content] : FilesBelow(Editor()))
        expected[name] = content;
    EXPECT_EQ(FilesBelow(Destination() / "Harbour"), expected);
    // Nothing else: no temporary folder is left behind.
    EXPECT_EQ(EntriesIn(Destination()), 2);
    EXPECT_EQ(Read(Destination() / "keep.txt"), "the user's own file");
}

// The general game's pages go with its scripts, so that a packed game shows them; a
// link in their folder does not take a file from elsewhere into the package.
TEST_F(GamePacker, PacksTheGeneralGamesPagesAndNoLinkedFile)
{
    fs::create_directories(Editor() / "ui" / "game" / "css");
    fs::create_directories(Editor() / "ui" / "editor");
    ASSERT_TRUE(Write(Editor() / "ui" / "game" / "start.html", "<p>start</p>"));
    ASSERT_TRUE(Write(Editor() / "ui" / "game" / "css" / "game.css", "p {}"));
    ASSERT_TRUE(Write(Editor() / "ui" / "editor" / "databaseeditor.html", "the editor's own page"));
    ASSERT_TRUE(Write(m_Game.Path() + "/secret.txt", "not the game's"));
    fs::create_symlink(fs::path(m_Game.Path()) / "secret.txt", Editor() / "ui" / "game" / "linked.html");

    const ProgramResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.console;
    const fs::path pages = Destination() / "Harbour" / "ui";
    const std::map<std::string, std::string> packed = FilesBelow(pages);
    EXPECT_EQ(packed.at("game/start.html"), "<p>start</p>");
    EXPECT_EQ(packed.at("game/css/game.css"), "p {}");
    EXPECT_EQ(packed.count("game/linked.html"), 0u);
    EXPECT_FALSE(fs::exists(pages / "editor"));
}

// The player beside the editor goes into the package with the plug-in it loads from
// beside itself, still runnable.
TEST_F(GamePacker, PacksTheGamePlayerWithThePlugInItLoads)
{
    const std::map<std::string, std::string> player = {{"VeltaneGameRoot", "#!/bin/sh\n"},
                                                       {"VeltaneGameRootWindowed", "#!/bin/sh\nexit 0\n"},
                                                       {"libShaderSynthRuntime.so", "the plug-in"}};
    for (const auto& [name, content] : player) {
        ASSERT_TRUE(Write(Editor() / name, content));
        fs::permissions(Editor() / name, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }

    const ProgramResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.console;
    const fs::path package = Destination() / "Harbour";
    for (const auto& [name, content] : player) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(package / name), content);
        EXPECT_NE(fs::status(package / name).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
    EXPECT_EQ(RunProgram((package / "VeltaneGameRootWindowed").string(), {}).exitStatus, 0);
}

TEST_F(GamePacker, WithoutResourcesOnlyTheDocumentsArePacked)
{
    const ProgramResult result = Pack("0");
    ASSERT_EQ(result.exitStatus, 0) << result.console;
    const std::map<std::string, std::string> packed = FilesBelow(Destination() / "Harbour");
    ASSERT_FALSE(packed.empty());
    for (const auto& entry : packed)
        EXPECT_EQ(entry.first.rfind("json/", 0), 0u) << entry.first;
}

TEST_F(GamePacker, ReplacesAnOlderPackageWhenAskedAndKeepsItOtherwise)
{
    ASSERT_TRUE(fs::create_directory(Destination() / "Harbour"));
    ASSERT_TRUE(Write(Destination() / "Harbour" / "old.txt", "an older package"));

    const ProgramResult kept = Pack("1", "0");
    EXPECT_EQ(kept.exitStatus, 1);
    EXPECT_NE(kept.console.find("a package already exists"), std::string::npos) << kept.console;
    EXPECT_EQ(FilesBelow(Destination() / "Harbour"),
              (std::map<std::string, std::string>{{"old.txt", "an older package"}}));

    const ProgramResult replaced = Pack("1", "1");
    ASSERT_EQ(replaced.exitStatus, 0) << replaced.console;
    EXPECT_FALSE(fs::exists(Destination() / "Harbour" / "old.txt"));
    EXPECT_TRUE(fs::exists(Destination() / "Harbour" / "json" / "4.json"));
    EXPECT_EQ(EntriesIn(Destination()), 2);
}

// Each case breaks one thing; the packer must fail with a message and leave the
// destination (a file of the user's and an older package) exactly as it was.
struct FailureCase {
    const char* name;
    void (*breakIt)(const fs::path& editor, const fs::path& json);
    const char* message;
};

void PrintTo(const FailureCase& failure, std::ostream* stream)
{
    *stream << failure.name;
}

class PackingFailure : public GamePacker, public ::testing::WithParamInterface<FailureCase> {};

void ReplaceScriptPath(const fs::path& editor, const std::string& path)
{
    const fs::path script = editor / "ResourceScript.script";
    std::string text = Read(script);
    text.replace(text.find("mesh/box.mesh"), std::string("mesh/box.mesh").size(), path);
    Write(script, text);
}

const FailureCase kFailures[] = {
    {"MissingEditorFolder", [](const fs::path& editor, const fs::path&) { fs::remove_all(editor); },
     "the editor's folder"},
    {"MissingJsonFolder", [](const fs::path&, const fs::path& json) { fs::remove_all(json); }, "json folder"},
    {"MissingScript", [](const fs::path& editor, const fs::path&) { fs::remove(editor / "ResourceScript.script"); },
     "resource manager script"},
    {"MissingResourceFile", [](const fs::path& editor, const fs::path&) { fs::remove(editor / "mesh" / "box.mesh"); },
     "mesh/box.mesh"},
    {"ScriptIsNotJson",
     [](const fs::path& editor, const fs::path&) { Write(editor / "ResourceScript.script", "{ \"Resource\" "); },
     "not valid JSON"},
    {"PathLeavesTheFolder",
     [](const fs::path& editor, const fs::path&) { ReplaceScriptPath(editor, "../outside.mesh"); },
     "outside the editor's folder"},
    {"AbsolutePath", [](const fs::path& editor, const fs::path&) { ReplaceScriptPath(editor, "/etc/hostname"); },
     "outside the editor's folder"},
    // A player that would run without the plug-in it loads.
    {"PlayerWithoutItsPlugIn",
     [](const fs::path& editor, const fs::path&) { Write(editor / "VeltaneGameRootWindowed", "#!/bin/sh\n"); },
     "libShaderSynthRuntime.so is missing"},
    // Found only while copying, after other files have been written.
    {"UncopyableFileInTheDocuments",
     [](const fs::path&, const fs::path& json) { mkfifo((json / "zz.pipe").c_str(), 0600); },
     "cannot copy the game's json folder"},
};

TEST_P(PackingFailure, LeavesTheDestinationAsItWas)
{
    ASSERT_TRUE(fs::create_directory(Destination() / "Harbour"));
    ASSERT_TRUE(Write(Destination() / "Harbour" / "old.txt", "an older package"));
    const std::map<std::string, std::string> before = FilesBelow(Destination());
    GetParam().breakIt(Editor(), Json());

    const ProgramResult result = Pack();

    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.console.find(GetParam().message), std::string::npos) << result.console;
    EXPECT_NE(result.console.find("nothing was packed"), std::string::npos) << result.console;
    EXPECT_EQ(FilesBelow(Destination()), before);
    EXPECT_EQ(EntriesIn(Destination()), 2);
}

INSTANTIATE_TEST_SUITE_P(Sources, PackingFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(GamePacker, AMissingOrUnwritableDestinationIsRefused)
{
    for (const char* destination : {"/nonexistent/packages", "/proc"}) {
        SCOPED_TRACE(destination);
        const ProgramResult result = RunProgram(kPacker, {Editor().string(), Json().string(), destination, "1", "1"});
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.console.find("destination folder"), std::string::npos) << result.console;
    }
}

TEST(GamePackerUsage, WrongArgumentsShowTheUsage)
{
    const std::vector<std::vector<std::string>> wrong = {{},
                                                         {"a", "b", "c", "1"},
                                                         {"a", "b", "c", "1", "1", "extra"},
                                                         {"a", "b", "c", "yes", "1"},
                                                         {"a", "b", "c", "1", "2"}};
    for (const std::vector<std::string>& arguments : wrong) {
        const ProgramResult result = RunProgram(kPacker, arguments);
        EXPECT_EQ(result.exitStatus, 2) << arguments.size();
        EXPECT_EQ(result.console.rfind("Usage: VeltaneGamePacker", 0), 0u) << result.console;
    }
}

} // namespace
} // namespace ns_zarn::test
