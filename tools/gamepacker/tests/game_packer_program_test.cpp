// Runs the built VeltaneGamePacker on the Harbour sample: the package it writes (with
// the game player when one lies beside the editor), failures that leave the
// destination exactly as it was (among them what stands under the game's name
// without being the packer's package, places inside or in the place of the folders
// the package is made from, a locked destination and a full file system), links,
// which it never follows, and the leftovers of killed packs.

#include "BindMount.h"
#include "PackMark.h"
#include "PackingFolder.h"
#include "ProgramRun.h"
#include "SmallFileSystem.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

const std::string kPacker = GAME_PACKER_PROGRAM;
const fs::path kHarbour = HARBOUR_SAMPLE_FOLDER;
// The packer's mark in each folder it makes.
const char* const kMark = ".veltane-pack-mark";

// What a run of the packer wrote on each of its two outputs.
struct PackResult {
    int exitStatus = -1;
    std::string output;
    std::string errors;
};

std::string Read(const fs::path& file)
{
    return ReadWholeFile(file.string());
}

bool Write(const fs::path& file, const std::string& content)
{
    return WriteWholeFile(file.string(), content);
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
    fs::path Project() const { return fs::path(m_Game.Path()) / "Harbour"; }
    fs::path Json() const { return Project() / "json"; }
    fs::path Destination() const { return m_Destination.Path(); }

    PackResult Pack(const std::string& resources = "1", const std::string& replace = "1") const
    {
        return PackInto(Destination().string(), resources, replace);
    }

    PackResult PackInto(const std::string& destination, const std::string& resources = "1",
                        const std::string& replace = "1") const
    {
        return Run(Json().string(), destination, resources, replace);
    }

    // Packs the documents of the game of another "json" folder.
    PackResult PackJson(const std::string& json) const { return Run(json, Destination().string(), "0", "1"); }

    // A temporary folder of a pack for the game, made and marked by the packer, with a
    // file in its package; it is a leftover of a killed pack once killed lets it go.
    fs::path Leftover(std::vector<std::unique_ptr<PackFolder>>& killed, const std::string& game,
                      PACK_FOLDER_PURPOSE purpose) const
    {
        killed.push_back(std::make_unique<PackFolder>());
        std::string error;
        EXPECT_TRUE(killed.back()->Make(Destination(), game, purpose, error)) << error;
        // A package being written carries its mark first; an old package set aside is
        // one the packer made.
        EXPECT_TRUE(MarkFolder(killed.back()->Package(), PACK_FOLDER_PURPOSE::PACKAGE, game));
        fs::create_directories(killed.back()->Package() / "mesh");
        EXPECT_TRUE(Write(killed.back()->Package() / "mesh" / "large.mesh", "half a copy"));
        return killed.back()->Path();
    }

    PackResult Run(const std::string& json, const std::string& destination, const std::string& resources,
                   const std::string& replace) const
    {
        ProgramLaunch launch;
        launch.program = QString::fromStdString(kPacker);
        for (const std::string& argument : {Editor().string(), json, destination, resources, replace})
            launch.arguments << QString::fromStdString(argument);
        launch.outputFile = QString::fromStdString(m_Outputs / "output.txt");
        launch.errorFile = QString::fromStdString(m_Outputs / "errors.txt");
        PackResult result;
        ProgramRun run(launch);
        if (run.Started() && run.WaitForExit(RUN_TIME_LIMIT_MS))
            result.exitStatus = run.ExitCode();
        result.output = ReadWholeFile(m_Outputs / "output.txt");
        result.errors = ReadWholeFile(m_Outputs / "errors.txt");
        return result;
    }

    TestFolder m_Editor;
    TestFolder m_Game;
    TestFolder m_Destination;
    TestFolder m_Outputs;
};

// The names of the files below a folder.
std::vector<std::string> NamesBelow(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : FilesBelow(folder))
        names.push_back(entry.first);
    return names;
}

// Every file below a folder whose content holds text: where a secret went.
std::vector<std::string> FilesHolding(const fs::path& folder, const std::string& text)
{
    std::vector<std::string> holding;
    for (const auto& [name, content] : FilesBelow(folder))
        if (content.find(text) != std::string::npos)
            holding.push_back(name);
    return holding;
}

TEST_F(GamePacker, PacksTheDocumentsTheScriptAndEveryResourceItNames)
{
    const PackResult result = Pack();
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_NE(result.output.find("packed Harbour"), std::string::npos) << result.output;
    EXPECT_EQ(result.errors, "");

    std::map<std::string, std::string> expected;
    for (const auto& [name, content] : FilesBelow(Json()))
        expected["json/" + name] = content;
    // The sample's editor folder holds the script and exactly the files it names.
    for (const auto& [name, content] : FilesBelow(Editor()))
        expected[name] = content;
    // The package is marked as the packer's: its purpose, its own identity and its game.
    const std::string mark = Read(Destination() / "Harbour" / kMark);
    EXPECT_EQ(mark.rfind("VeltaneGamePacker package\n", 0), 0u) << mark;
    EXPECT_EQ(mark.substr(mark.rfind('\n') + 1), "Harbour");
    expected[kMark] = mark;
    EXPECT_EQ(FilesBelow(Destination() / "Harbour"), expected);
    // Nothing else: no temporary folder is left behind.
    EXPECT_EQ(EntriesIn(Destination()), 2);
    EXPECT_EQ(Read(Destination() / "keep.txt"), "the user's own file");
}

// The general game's pages go with its scripts, so that a packed game shows them.
TEST_F(GamePacker, PacksTheGeneralGamesPages)
{
    fs::create_directories(Editor() / "ui" / "game" / "css");
    fs::create_directories(Editor() / "ui" / "editor");
    ASSERT_TRUE(Write(Editor() / "ui" / "game" / "start.html", "<p>start</p>"));
    ASSERT_TRUE(Write(Editor() / "ui" / "game" / "css" / "game.css", "p {}"));
    ASSERT_TRUE(Write(Editor() / "ui" / "editor" / "databaseeditor.html", "the editor's own page"));

    const PackResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const fs::path pages = Destination() / "Harbour" / "ui";
    const std::map<std::string, std::string> packed = FilesBelow(pages);
    EXPECT_EQ(packed.at("game/start.html"), "<p>start</p>");
    EXPECT_EQ(packed.at("game/css/game.css"), "p {}");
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

    const PackResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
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
    const PackResult result = Pack("0");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    std::map<std::string, std::string> packed = FilesBelow(Destination() / "Harbour");
    EXPECT_EQ(packed.erase(kMark), 1u);
    ASSERT_FALSE(packed.empty());
    for (const auto& entry : packed)
        EXPECT_EQ(entry.first.rfind("json/", 0), 0u) << entry.first;
}

TEST_F(GamePacker, ReplacesAnOlderPackageWhenAskedAndKeepsItOtherwise)
{
    const PackResult older = Pack("0");
    ASSERT_EQ(older.exitStatus, 0) << older.errors;
    ASSERT_TRUE(Write(Destination() / "Harbour" / "old.txt", "an older package"));
    const std::map<std::string, std::string> before = FilesBelow(Destination() / "Harbour");

    const PackResult kept = Pack("1", "0");
    EXPECT_EQ(kept.exitStatus, 1);
    EXPECT_NE(kept.errors.find("a package already exists"), std::string::npos) << kept.errors;
    EXPECT_EQ(FilesBelow(Destination() / "Harbour"), before);

    const PackResult replaced = Pack("1", "1");
    ASSERT_EQ(replaced.exitStatus, 0) << replaced.errors;
    EXPECT_FALSE(fs::exists(Destination() / "Harbour" / "old.txt"));
    EXPECT_TRUE(fs::exists(Destination() / "Harbour" / "json" / "4.json"));
    EXPECT_TRUE(fs::exists(Destination() / "Harbour" / "ResourceScript.script"));
    EXPECT_EQ(EntriesIn(Destination()), 2);
}

// An entry under the game's name that the packer did not make as the game's package is
// never replaced: it stays exactly as it was, and the pack is refused, naming it.
TEST_F(GamePacker, AnEntryUnderTheGamesNameThatThePackerDidNotMakeIsLeftAsItIs)
{
    const fs::path entry = Destination() / "Harbour";
    // Packages the packer made in another folder, of this game and of another one.
    const TestFolder elsewhere;
    const fs::path other = elsewhere.Path();
    const PackResult made = PackInto(other.string(), "0");
    ASSERT_EQ(made.exitStatus, 0) << made.errors;
    const fs::path meadow = fs::path(m_Game.Path()) / "Meadow" / "json";
    fs::create_directories(meadow);
    fs::copy(Json(), meadow, fs::copy_options::recursive);
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a user's folder",
         [&] {
             fs::create_directories(entry / "photos");
             Write(entry / "notes.txt", "the user's notes");
             Write(entry / "photos" / "beach.jpg", "a photo");
         }},
        {"a package of an older packer, without the mark",
         [&] {
             fs::copy(other / "Harbour", entry, fs::copy_options::recursive);
             fs::remove(entry / kMark);
         }},
        {"a copy of a package, its mark with it",
         [&] { fs::copy(other / "Harbour", entry, fs::copy_options::recursive); }},
        {"the package of another game renamed",
         [&] {
             ASSERT_EQ(Run(meadow.string(), other.string(), "0", "1").exitStatus, 0);
             fs::rename(other / "Meadow", entry);
         }},
        {"a file", [&] { Write(entry, "a file of the user's"); }},
        {"a link to a package", [&] { fs::create_directory_symlink(other / "Harbour", entry); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(entry);
        c.make();
        const std::map<std::string, std::string> before = FilesBelow(Destination());
        const fs::file_type type = fs::symlink_status(entry).type();

        const PackResult result = Pack();

        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.errors.find(entry.string() + " is not a package the packer made"), std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("nothing was packed"), std::string::npos) << result.errors;
        EXPECT_EQ(FilesBelow(Destination()), before);
        EXPECT_EQ(fs::symlink_status(entry).type(), type);
        EXPECT_EQ(EntriesIn(Destination()), 2);
    }
    EXPECT_TRUE(IsPackageOf(other / "Harbour", "Harbour"));
}

// The package may not take the place of the project's folder or the editor's, lie
// inside one or hold one, nor lie inside the game's "json" folder, which the pack
// copies: each is refused with its reason before anything is written, and the folders
// stay as they were.
TEST_F(GamePacker, APackageNeverTakesThePlaceOfTheFoldersItIsMadeFromNorLiesInside)
{
    // A project of the game's name in a folder of that name.
    const TestFolder shelf;
    const fs::path nested = fs::path(shelf.Path()) / "Harbour" / "work" / "Harbour" / "json";
    fs::create_directories(nested);
    fs::copy(Json(), nested, fs::copy_options::recursive);
    const TestFolder links;
    const fs::path games = fs::path(links.Path()) / "games";
    fs::create_directory_symlink(m_Game.Path(), games);
    fs::create_directories(Json() / "scenes");
    fs::create_directories(Project() / "exports");
    struct Case {
        const char* name;
        fs::path json;
        fs::path destination;
        std::string why;
    };
    const std::string projectsPlace = "would take the place of the project's folder " + Project().string();
    const std::string insideProject = "would lie inside the project's folder " + Project().string();
    const std::string insideJson = "lies inside the game's json folder " + Json().string() +
                                   ", which the pack copies: the package would be copied into itself";
    const std::string insideEditor = "would lie inside the editor's folder " + Editor().string();
    const Case cases[] = {
        {"the folder that holds the project", Json(), m_Game.Path(), projectsPlace},
        {"the folder that holds the project, through a link", Json(), games, projectsPlace},
        {"the project's folder", Json(), Project(), insideProject},
        {"a folder of the project", Json(), Project() / "exports", insideProject},
        {"the game's json folder", Json(), Json(), insideJson},
        {"a folder inside the json folder", Json(), Json() / "scenes", insideJson},
        {"the editor's folder", Json(), Editor(), insideEditor},
        {"a folder of the editor's", Json(), Editor() / "mesh", insideEditor},
        {"the folder above a folder holding the project", nested, shelf.Path(),
         "would take the place of a folder that holds the project's folder " + nested.parent_path().string()},
    };
    const fs::path watched[] = {m_Game.Path(), Editor(), shelf.Path()};
    std::vector<std::map<std::string, std::string>> before;
    for (const fs::path& folder : watched)
        before.push_back(FilesBelow(folder));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long entries = EntriesIn(c.destination);

        const PackResult result = Run(c.json.string(), c.destination.string(), "1", "1");

        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.errors.find(c.why), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find("nothing was packed"), std::string::npos) << result.errors;
        EXPECT_EQ(EntriesIn(c.destination), entries);
        for (size_t folder = 0; folder < std::size(watched); ++folder)
            EXPECT_EQ(FilesBelow(watched[folder]), before[folder]) << watched[folder];
    }
    EXPECT_TRUE(fs::exists(Json() / "4.json"));
}

// Folders are told apart by their device and inode numbers: the editor's or the
// project's folder mounted again elsewhere (a path no link leads through) is refused
// as the folder itself.
TEST_F(GamePacker, AGuardedFolderMountedElsewhereIsRefusedAsItself)
{
    struct Case {
        const char* name;
        fs::path mounted;
        // Where it is mounted, below the destination.
        std::string below;
        std::string why;
    };
    const Case cases[] = {
        {"the editor's folder under the package's name", Editor(), "Harbour",
         "would take the place of the editor's folder " + Editor().string()},
        {"the project's json folder as the destination", Json(), "",
         "lies inside the game's json folder " + Json().string()},
        {"the project's folder as the destination", Project(), "",
         "would lie inside the project's folder " + Project().string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestFolder destination;
        const fs::path mountPoint = fs::path(destination.Path()) / c.below;
        fs::create_directories(mountPoint);
        const BindMount mount(c.mounted.string(), mountPoint.string());
        if (!mount.Mounted())
            GTEST_SKIP() << "this process may not mount a file system (it needs CAP_SYS_ADMIN)";
        const std::map<std::string, std::string> before = FilesBelow(c.mounted);

        const PackResult result = PackInto(destination.Path());

        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.errors.find(c.why), std::string::npos) << result.errors;
        EXPECT_EQ(FilesBelow(c.mounted), before);
    }
}

// A destination another program holds locked (an editor with its project open there,
// another pack at the same moment) is refused at once, saying why; once the lock is
// gone the pack goes.
TEST_F(GamePacker, ALockedDestinationIsRefusedWithoutWaiting)
{
    const int holder = open(Destination().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

    const PackResult refused = Pack();
    close(holder);

    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_NE(refused.errors.find("the destination folder " + Destination().string() + " is locked by another program"),
              std::string::npos)
        << refused.errors;
    EXPECT_EQ(EntriesIn(Destination()), 1);
    const PackResult packed = Pack();
    EXPECT_EQ(packed.exitStatus, 0) << packed.errors;
}

// A destination on a full file system: the pack fails naming it so, not as a failed
// read or write, and leaves the file system as it was.
TEST_F(GamePacker, AFullFileSystemIsNamedAsOne)
{
    // More than the file system below holds.
    ASSERT_TRUE(Write(Json() / "large.bin", std::string(2 << 20, 'x')));
    struct Case {
        const char* name;
        bool filledFirst;
    };
    for (const Case& c : {Case{"less room than the package takes", false}, Case{"no room at all", true}}) {
        SCOPED_TRACE(c.name);
        const TestFolder mountPoint;
        const SmallFileSystem small(mountPoint.Path(), "1m");
        if (!small.Mounted())
            GTEST_SKIP() << "this process may not mount a file system (it needs CAP_SYS_ADMIN)";
        if (c.filledFirst) {
            EXPECT_FALSE(Write(fs::path(mountPoint.Path()) / "filler", std::string(2 << 20, 'f')));
        }
        const std::map<std::string, std::string> before = FilesBelow(mountPoint.Path());
        const long entries = EntriesIn(mountPoint.Path());

        const PackResult result = PackInto(mountPoint.Path());

        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.errors.find("the file system is full (No space left on device)"), std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("nothing was packed"), std::string::npos) << result.errors;
        EXPECT_EQ(EntriesIn(mountPoint.Path()), entries);
        EXPECT_EQ(FilesBelow(mountPoint.Path()), before);
    }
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
    // Entries that cannot be copied are named before anything is written.
    {"PipeInTheDocuments", [](const fs::path&, const fs::path& json) { mkfifo((json / "zz.pipe").c_str(), 0600); },
     "zz.pipe, which is a pipe"},
    {"PipeInAFolderOfTheDocuments",
     [](const fs::path&, const fs::path& json) {
         fs::create_directory(json / "old");
         mkfifo((json / "old" / "zz.pipe").c_str(), 0600);
     },
     "json/old/zz.pipe, which is a pipe"},
    {"SocketInTheDocuments",
     [](const fs::path&, const fs::path& json) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string name = (json / "zz.sock").string();
         ASSERT_LT(name.size(), sizeof(address.sun_path));
         name.copy(address.sun_path, name.size());
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
         close(listener);
     },
     "zz.sock, which is a socket"},
};

TEST_P(PackingFailure, LeavesTheDestinationAsItWas)
{
    ASSERT_TRUE(fs::create_directory(Destination() / "Harbour"));
    ASSERT_TRUE(Write(Destination() / "Harbour" / "old.txt", "an older package"));
    const std::map<std::string, std::string> before = FilesBelow(Destination());
    GetParam().breakIt(Editor(), Json());

    const PackResult result = Pack();

    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("nothing was packed"), std::string::npos) << result.errors;
    EXPECT_EQ(FilesBelow(Destination()), before);
    EXPECT_EQ(EntriesIn(Destination()), 2);
}

INSTANTIATE_TEST_SUITE_P(Sources, PackingFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(GamePacker, AMissingOrUnwritableDestinationIsRefused)
{
    for (const char* destination : {"/nonexistent/packages", "/proc"}) {
        SCOPED_TRACE(destination);
        const PackResult result = PackInto(destination);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.errors.find("destination folder"), std::string::npos) << result.errors;
    }
}

// A folder outside the editor's and the project's folders, holding what must never
// leave it.
const char* const kSecret = "-----BEGIN PRIVATE KEY-----";

class PackerLinks : public GamePacker {
protected:
    void SetUp() override
    {
        GamePacker::SetUp();
        fs::create_directories(Keys());
        ASSERT_TRUE(Write(Keys() / "id_rsa", kSecret));
    }

    fs::path Keys() const { return fs::path(m_Outside.Path()) / "keys"; }

    TestFolder m_Outside;
};

// A link that leads outside the editor's and the project's folders, wherever the
// packer meets it: make sets it up and answers the path the packer must name.
struct OutsideLink {
    const char* name;
    fs::path (*make)(const fs::path& editor, const fs::path& project, const fs::path& keys);
    const char* why;
};

void PrintTo(const OutsideLink& link, std::ostream* stream)
{
    *stream << link.name;
}

class LinkLeadingOutside : public PackerLinks, public ::testing::WithParamInterface<OutsideLink> {};

fs::path Link(const fs::path& target, const fs::path& link)
{
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
    return link;
}

const char* const kOutsideBoth = "outside the editor's folder";

const OutsideLink kOutsideLinks[] = {
    {"FolderInTheDocuments",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         return Link(keys, project / "json" / "notes");
     },
     kOutsideBoth},
    {"DocumentFile",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         return Link(keys / "id_rsa", project / "json" / "7.json");
     },
     kOutsideBoth},
    {"DeepInTheDocuments",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         return Link(keys / "id_rsa", project / "json" / "scenes" / "old" / "key.json");
     },
     kOutsideBoth},
    // Through a link of the project's folder, which itself stays inside.
    {"ChainOfLinks",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         Link(keys, project / "shared");
         return Link("../shared/id_rsa", project / "json" / "shared.json");
     },
     kOutsideBoth},
    {"TargetMissing",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         return Link(keys / "gone", project / "json" / "gone.json");
     },
     kOutsideBoth},
    {"LinkInACircle",
     [](const fs::path&, const fs::path& project, const fs::path&) {
         return Link("circle.json", project / "json" / "circle.json");
     },
     "cannot be resolved"},
    // The documents' folder given to the packer is itself a link out of the project.
    {"TheDocumentsFolder",
     [](const fs::path&, const fs::path& project, const fs::path& keys) {
         fs::copy(project / "json", keys, fs::copy_options::recursive);
         fs::remove_all(project / "json");
         return Link(keys, project / "json");
     },
     kOutsideBoth},
    {"ResourceFile",
     [](const fs::path& editor, const fs::path&, const fs::path& keys) {
         fs::remove(editor / "mesh" / "box.mesh");
         return Link(keys / "id_rsa", editor / "mesh" / "box.mesh");
     },
     kOutsideBoth},
    {"ResourceFolder",
     [](const fs::path& editor, const fs::path&, const fs::path& keys) {
         fs::copy(editor / "mesh", keys, fs::copy_options::recursive);
         fs::remove_all(editor / "mesh");
         return Link(keys, editor / "mesh");
     },
     kOutsideBoth},
    {"GamePage",
     [](const fs::path& editor, const fs::path&, const fs::path& keys) {
         return Link(keys / "id_rsa", editor / "ui" / "game" / "start.html");
     },
     kOutsideBoth},
    {"GamePlayer",
     [](const fs::path& editor, const fs::path&, const fs::path& keys) {
         Write(editor / "libShaderSynthRuntime.so", "the plug-in");
         return Link(keys / "id_rsa", editor / "VeltaneGameRootWindowed");
     },
     kOutsideBoth},
};

// The package would hold what lies outside, or miss what the game's folders hold:
// the packer refuses, names the link and where it leads, and leaves the destination
// as it was.
TEST_P(LinkLeadingOutside, IsRefusedAndNamed)
{
    ASSERT_TRUE(fs::create_directory(Destination() / "Harbour"));
    ASSERT_TRUE(Write(Destination() / "Harbour" / "old.txt", "an older package"));
    const std::vector<std::string> before = NamesBelow(Destination());
    const fs::path link = GetParam().make(Editor(), Project(), Keys());

    const PackResult result = Pack();

    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errors.find(link.string()), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(GetParam().why), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("nothing was packed"), std::string::npos) << result.errors;
    EXPECT_EQ(NamesBelow(Destination()), before);
    EXPECT_EQ(EntriesIn(Destination()), 2);
    EXPECT_EQ(FilesHolding(Destination(), kSecret), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkLeadingOutside, ::testing::ValuesIn(kOutsideLinks),
                         [](const ::testing::TestParamInfo<OutsideLink>& info) { return info.param.name; });

// A link in the folders the packer walks that stays inside the editor's or the
// project's folder is not followed either: it is left out of the package and said,
// and the package is made.
TEST_F(PackerLinks, LinksInsideTheFoldersAreLeftOutAndSaid)
{
    fs::create_directories(Editor() / "ui" / "editor");
    ASSERT_TRUE(Write(Editor() / "ui" / "editor" / "databaseeditor.html", "the editor's own page"));
    fs::create_directories(Project() / "shared");
    ASSERT_TRUE(Write(Project() / "shared" / "notes.txt", "the project's notes"));
    const std::map<std::string, fs::path> links = {
        {"json/alias.json", Link("4.json", Json() / "alias.json")},
        {"json/shared", Link(Project() / "shared", Json() / "shared")},
        {"ui/game/editor.html", Link("../editor/databaseeditor.html", Editor() / "ui" / "game" / "editor.html")},
    };

    const PackResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const fs::path package = Destination() / "Harbour";
    EXPECT_EQ(Read(package / "json" / "4.json"), Read(Json() / "4.json"));
    for (const auto& [place, link] : links) {
        SCOPED_TRACE(place);
        EXPECT_FALSE(fs::exists(fs::symlink_status(package / place)));
        EXPECT_NE(result.errors.find(link.string()), std::string::npos) << result.errors;
    }
    EXPECT_EQ(FilesHolding(package, "the project's notes"), std::vector<std::string>());
    EXPECT_EQ(FilesHolding(package, "the editor's own page"), std::vector<std::string>());
}

// A file the resource script names is taken wherever inside the two folders its path
// leads, and packed at the place the script gives.
TEST_F(PackerLinks, ANamedResourceLinkedInsideTheFoldersIsPackedAsItsFile)
{
    fs::create_directories(Editor() / "mesh" / "kept");
    fs::rename(Editor() / "mesh" / "box.mesh", Editor() / "mesh" / "kept" / "box.mesh");
    Link("kept/box.mesh", Editor() / "mesh" / "box.mesh");
    fs::create_directories(Project() / "textures");
    fs::copy_file(Editor() / "mesh" / "ground.mesh", Project() / "textures" / "ground.mesh");
    fs::remove(Editor() / "mesh" / "ground.mesh");
    Link(Project() / "textures" / "ground.mesh", Editor() / "mesh" / "ground.mesh");

    const PackResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    const fs::path package = Destination() / "Harbour" / "mesh";
    EXPECT_EQ(fs::symlink_status(package / "box.mesh").type(), fs::file_type::regular);
    EXPECT_EQ(Read(package / "box.mesh"), Read(Editor() / "mesh" / "kept" / "box.mesh"));
    EXPECT_EQ(fs::symlink_status(package / "ground.mesh").type(), fs::file_type::regular);
    EXPECT_EQ(Read(package / "ground.mesh"), Read(Project() / "textures" / "ground.mesh"));
}

// A killed pack leaves its temporary folders behind, each with the packer's mark of
// its own identity. The next pack into the destination removes every such folder that
// no running pack holds (each holds a lock on its own), whatever game it was for, and
// nothing else: not a folder of the user's, a copy or a package, whatever its name.
TEST_F(PackerLinks, RemovesTheTemporaryFoldersOfKilledPacksOnly)
{
    fs::create_directories(Destination() / "Meadow");
    std::vector<std::unique_ptr<PackFolder>> killed;
    const std::vector<fs::path> leftovers = {
        Leftover(killed, "Harbour", PACK_FOLDER_PURPOSE::PACKING),
        Leftover(killed, "Meadow.walk", PACK_FOLDER_PURPOSE::PACKING),
        // Its game's name is taken again: the old package is not wanted back.
        Leftover(killed, "Meadow", PACK_FOLDER_PURPOSE::REPLACED),
    };
    // Folders of the patterns of temporary folders that the packer did not make.
    const std::vector<std::string> others = {".Photos.packing-abc123",  ".notes.replaced-2024ab",
                                             ".veltane-packing-a1B2c3", ".veltane-replaced-a1B2c3",
                                             "veltane-packing-a1B2c3",  ".veltane-packing-ab"};
    for (const std::string& name : others) {
        fs::create_directories(Destination() / name / "mesh");
        ASSERT_TRUE(Write(Destination() / name / "mesh" / "large.mesh", "the user's own"));
    }
    // A copy of a leftover, its mark with it, is another folder.
    fs::copy(leftovers.front(), Destination() / ".veltane-packing-CoPy12", fs::copy_options::recursive);
    const fs::path linked = Link(Keys(), Destination() / ".veltane-packing-LiNk12");
    // A pack still running into the same destination holds its folder's lock.
    PackFolder running;
    std::string error;
    ASSERT_TRUE(running.Make(Destination(), "Harbour", PACK_FOLDER_PURPOSE::PACKING, error)) << error;
    killed.clear();

    const PackResult result = Pack();

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(fs::exists(Destination() / "Harbour" / "json" / "4.json"));
    for (const fs::path& leftover : leftovers)
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
    for (const std::string& name : others)
        EXPECT_EQ(Read(Destination() / name / "mesh" / "large.mesh"), "the user's own") << name;
    EXPECT_FALSE(fs::exists(Destination() / "notes"));
    EXPECT_EQ(Read(Destination() / ".veltane-packing-CoPy12" / "package" / "mesh" / "large.mesh"), "half a copy");
    EXPECT_TRUE(fs::is_directory(running.Package()));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(Read(Keys() / "id_rsa"), kSecret);
}

// The editor watches the pack's output but may quit before it ends: a pack whose
// output nobody reads any more goes on and packs, its messages going nowhere.
TEST_F(PackerLinks, APackWhoseWatcherIsGoneGoesOn)
{
    // A link left out of the package: its note is written while the pack runs.
    Link("4.json", Json() / "alias.json");
    int output[2];
    int errors[2];
    ASSERT_EQ(pipe(output), 0);
    ASSERT_EQ(pipe(errors), 0);
    close(output[0]);
    close(errors[0]);
    const std::vector<std::string> arguments = {
        kPacker, Editor().string(), Json().string(), Destination().string(), "1", "1"};
    const pid_t child = fork();
    if (child == 0) {
        // As a program the editor starts finds it.
        signal(SIGPIPE, SIG_DFL);
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(kPacker.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);
    close(errors[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Read(Destination() / "Harbour" / "json" / "4.json"), Read(Json() / "4.json"));
}

// A pack killed between the two renames of a replacement (on a file system that cannot
// swap two folders in one) left its game's name empty and the old package set aside:
// the next pack into the destination puts it back under its name. A set-aside package
// whose name is taken again is removed.
TEST_F(GamePacker, AnOldPackageSetAsideByAKilledPackTakesItsNameBack)
{
    fs::create_directories(Destination() / "Meadow");
    ASSERT_TRUE(Write(Destination() / "Meadow" / "new.txt", "the meadow packed since"));
    std::vector<std::unique_ptr<PackFolder>> killed;
    Leftover(killed, "Harbour", PACK_FOLDER_PURPOSE::REPLACED);
    Leftover(killed, "Meadow", PACK_FOLDER_PURPOSE::REPLACED);
    killed.clear();

    const PackResult kept = Pack("1", "0");

    EXPECT_EQ(kept.exitStatus, 1);
    EXPECT_NE(kept.errors.find("a package already exists"), std::string::npos) << kept.errors;
    EXPECT_EQ(FilesBelow(Destination()), (std::map<std::string, std::string>{
                                             {"Harbour/mesh/large.mesh", "half a copy"},
                                             {std::string("Harbour/") + kMark, Read(Destination() / "Harbour" / kMark)},
                                             {"Meadow/new.txt", "the meadow packed since"},
                                             {"keep.txt", "the user's own file"}}));
    EXPECT_EQ(EntriesIn(Destination()), 3);
}

// A destination given through a link is cleaned up as well: the link leads to the
// folder the user chose.
TEST_F(PackerLinks, RemovesTheLeftoversOfADestinationGivenThroughALink)
{
    std::vector<std::unique_ptr<PackFolder>> killed;
    const fs::path leftover = Leftover(killed, "Harbour", PACK_FOLDER_PURPOSE::PACKING);
    killed.clear();
    const fs::path linked = Link(Destination(), fs::path(m_Outside.Path()) / "packages");

    const PackResult result = PackInto(linked.string());

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(fs::exists(Destination() / "Harbour" / "json" / "4.json"));
    EXPECT_FALSE(fs::exists(leftover));
}

// A game's name may be as long as a file name can be, or look like the name of a
// temporary folder: its package is made, and stays through the packs that follow.
TEST_F(GamePacker, GamesOfAnyNamePackAndTheirPackagesStay)
{
    const std::vector<std::string> names = {std::string(250, 'G'),     std::string(255, 'g'),
                                            ".veltane-packing-Ab12Cd", ".veltane-replaced-Ab12Cd",
                                            ".Old.packing-abc123",     ".Old.replaced-abc123"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size() > 40 ? std::to_string(name.size()) + " bytes" : name);
        const fs::path json = fs::path(m_Game.Path()) / name / "json";
        fs::create_directories(json.parent_path());
        fs::copy(Json(), json, fs::copy_options::recursive);
        const PackResult result = PackJson(json.string());
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        EXPECT_EQ(Read(Destination() / name / "json" / "4.json"), Read(Json() / "4.json"));
    }
    const PackResult harbour = Pack();
    ASSERT_EQ(harbour.exitStatus, 0) << harbour.errors;
    for (const std::string& name : names)
        EXPECT_EQ(Read(Destination() / name / "json" / "4.json"), Read(Json() / "4.json")) << name.size();
    EXPECT_EQ(EntriesIn(Destination()), static_cast<long>(names.size()) + 2);
}

// The package's folder has the mode the packer's umask gives a new folder: other
// accounts (a tester, a web server) read the game.
TEST_F(GamePacker, ThePackageFolderHasTheModeTheUmaskGives)
{
    for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(002), mode_t(077)}) {
        SCOPED_TRACE(mask);
        fs::remove_all(Destination() / "Harbour");
        const mode_t before = umask(mask);
        const PackResult result = Pack();
        umask(before);

        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        struct stat info {};
        ASSERT_EQ(stat((Destination() / "Harbour").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0777 & ~mask);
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
