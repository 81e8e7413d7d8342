// Tests of the file gate: what a game's or project's folders let be read, written and removed.
#include "FileGate.h"
#include "ServedGame.h"
#include "TestFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::ServedGame;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

namespace fs = std::filesystem;

namespace {

// A game folder beside a folder of the user's, with every kind of way out of the game:
// links to outside files and folders, links that stay inside, a pipe and a device.
class GameBesideUser : public ::testing::Test {
protected:
    GameBesideUser()
    {
        fs::create_directories(m_Root / "game/json");
        fs::create_directories(m_Root / "game/script/text");
        fs::create_directories(m_Root / "user/docs");
        fs::create_directories(m_Root / "game2");
        WriteWholeFile(m_Root / "game/json/1.json", "{}");
        WriteWholeFile(m_Root / "game/script/text/start.js", "1;");
        WriteWholeFile(m_Root / "user/secret.txt", "secret");
        WriteWholeFile(m_Root / "user/docs/3.json", "{}");
        WriteWholeFile(m_Root / "game2/other.js", "2;");
        fs::create_symlink(m_Root / "user/secret.txt", m_Root / "game/script/text/linked.js");
        fs::create_directory_symlink(m_Root / "user/docs", m_Root / "game/home");
        fs::create_symlink("../json/1.json", m_Root / "game/script/inside-link.json");
        fs::create_directory_symlink(m_Root / "game/json", m_Root / "game/json-again");
        fs::create_symlink("/dev/zero", m_Root / "game/zero.mesh");
        EXPECT_EQ(::mkfifo((m_Root / "game/fifo.html").c_str(), 0600), 0);
        m_Gate.Serve(m_Root / "game");
    }

    std::string Game(const std::string& name) const { return m_Root / ("game/" + name); }

    TestFolder m_Root;
    FileGate m_Gate;
};

struct ReadCase {
    const char* path; // below the game folder
    FILE_ACCESS verdict;
};

// An opening of the case's path gave the case's verdict, and a descriptor exactly when
// it allowed the path (closed here).
void ExpectOpenedAsJudged(const ReadCase& c, int descriptor, FILE_ACCESS verdict)
{
    EXPECT_EQ(verdict, c.verdict) << c.path;
    EXPECT_EQ(descriptor >= 0, c.verdict == FILE_ACCESS::ALLOWED) << c.path;
    if (descriptor >= 0)
        ::close(descriptor);
}

TEST_F(GameBesideUser, ReadsAreJudgedByWhereThePathLeadsAndByKind)
{
    const std::vector<ReadCase> cases = {
        {"json/1.json", FILE_ACCESS::ALLOWED},
        {"script/text/start.js", FILE_ACCESS::ALLOWED},
        {"script/inside-link.json", FILE_ACCESS::ALLOWED},
        {"json-again/1.json", FILE_ACCESS::ALLOWED},
        {"script/../json/1.json", FILE_ACCESS::ALLOWED},
        {"script/text/linked.js", FILE_ACCESS::OUTSIDE},
        {"home/3.json", FILE_ACCESS::OUTSIDE},
        {"home/missing.json", FILE_ACCESS::OUTSIDE},
        {"../user/secret.txt", FILE_ACCESS::OUTSIDE},
        {"json/../../user/secret.txt", FILE_ACCESS::OUTSIDE},
        {"../game2/other.js", FILE_ACCESS::OUTSIDE},
        {"zero.mesh", FILE_ACCESS::OUTSIDE},
        {"fifo.html", FILE_ACCESS::NOT_A_FILE},
        {"json", FILE_ACCESS::NOT_A_FILE},
        {"json/2.json", FILE_ACCESS::MISSING},
        {"nowhere/2.json", FILE_ACCESS::MISSING},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(m_Gate.JudgeRead(Game(c.path)), c.verdict) << c.path;
        FILE_ACCESS opened = FILE_ACCESS::UNREADABLE;
        const int descriptor = m_Gate.OpenForReading(Game(c.path), opened);
        ExpectOpenedAsJudged(c, descriptor, opened);
    }
}

TEST_F(GameBesideUser, AnAbsoluteOrRelativeNameIsJudgedAlike)
{
    const fs::path before = fs::current_path();
    fs::current_path(m_Root / "game");
    EXPECT_EQ(m_Gate.JudgeRead("json/1.json"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(m_Gate.JudgeRead("./json/./1.json"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(m_Gate.JudgeRead("home/3.json"), FILE_ACCESS::OUTSIDE);
    EXPECT_EQ(m_Gate.JudgeRead("/etc/passwd"), FILE_ACCESS::OUTSIDE);
    fs::current_path(before);
}

TEST_F(GameBesideUser, AGateOfSeveralFoldersHoldsEach)
{
    FileGate gate({m_Root / "game", m_Root / "user/docs"});
    EXPECT_EQ(gate.JudgeRead(Game("home/3.json")), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(gate.JudgeRead(m_Root / "user/secret.txt"), FILE_ACCESS::OUTSIDE);
    // A folder whose name begins with a served folder's is another folder.
    EXPECT_EQ(gate.JudgeRead(m_Root / "game2/other.js"), FILE_ACCESS::OUTSIDE);
}

TEST_F(GameBesideUser, AGateThatServesNothingJudgesOnlyTheKind)
{
    const FileGate open;
    EXPECT_FALSE(open.Confines());
    EXPECT_EQ(open.JudgeRead(m_Root / "user/secret.txt"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(open.JudgeRead(Game("script/text/linked.js")), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(open.JudgeRead(Game("fifo.html")), FILE_ACCESS::NOT_A_FILE);
    EXPECT_EQ(open.JudgeRead(Game("zero.mesh")), FILE_ACCESS::NOT_A_FILE);
    EXPECT_EQ(open.JudgeWrite(m_Root / "user/new.txt"), FILE_ACCESS::ALLOWED);
}

TEST_F(GameBesideUser, WritesAreJudgedByTheFolderTheyGoInto)
{
    const std::vector<ReadCase> cases = {
        {"json/5.json", FILE_ACCESS::ALLOWED},
        // A link under the name itself gives way to the written file.
        {"script/text/linked.js", FILE_ACCESS::ALLOWED},
        {"json-again/5.json", FILE_ACCESS::ALLOWED},
        {"home/3.json", FILE_ACCESS::OUTSIDE},
        {"home/.3.json.abc123", FILE_ACCESS::OUTSIDE},
        {"../user/new.txt", FILE_ACCESS::OUTSIDE},
        {"json/..", FILE_ACCESS::ALLOWED},
        {"json/../..", FILE_ACCESS::OUTSIDE},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(m_Gate.JudgeWrite(Game(c.path)), c.verdict) << c.path;
}

TEST_F(GameBesideUser, FoldersAreOpenedForRemovalOnlyInside)
{
    const std::vector<ReadCase> cases = {
        {"json", FILE_ACCESS::ALLOWED},
        {"json-again", FILE_ACCESS::ALLOWED},
        {".", FILE_ACCESS::ALLOWED},
        {"home", FILE_ACCESS::OUTSIDE},
        {"..", FILE_ACCESS::OUTSIDE},
        {"json/1.json", FILE_ACCESS::NOT_A_FOLDER},
        {"fifo.html", FILE_ACCESS::NOT_A_FOLDER},
        {"missing", FILE_ACCESS::MISSING},
    };
    for (const ReadCase& c : cases) {
        FILE_ACCESS verdict = FILE_ACCESS::UNREADABLE;
        const int descriptor = m_Gate.OpenFolder(Game(c.path), verdict);
        ExpectOpenedAsJudged(c, descriptor, verdict);
    }
}

TEST_F(GameBesideUser, AServedFolderIsTakenWhereItLeadsWhenServed)
{
    // A game served through a link to it holds its own files by their real names.
    fs::create_directory_symlink(m_Root / "game", m_Root / "shortcut");
    FileGate gate;
    gate.Serve(m_Root / "shortcut");
    EXPECT_EQ(gate.JudgeRead(Game("json/1.json")), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(gate.JudgeRead(m_Root / "shortcut/json/1.json"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(gate.JudgeRead(m_Root / "user/secret.txt"), FILE_ACCESS::OUTSIDE);
}

// Refused paths are named once each, and at most MAX_LOGGED_REFUSALS of them, for a game
// that asks for them in a loop; a game served afresh names its own afresh.
TEST_F(GameBesideUser, RefusedPathsAreNamedOnceEachUpToTheBound)
{
    const ServedGame game({Game("")});
    EXPECT_TRUE(FileGate::FirstRefusal("first"));
    EXPECT_FALSE(FileGate::FirstRefusal("first"));
    for (size_t n = 1; n < FileGate::MAX_LOGGED_REFUSALS; ++n)
        EXPECT_TRUE(FileGate::FirstRefusal("refused " + std::to_string(n)));
    EXPECT_FALSE(FileGate::FirstRefusal("one too many"));
    EXPECT_FALSE(FileGate::FirstRefusal("first"));

    const ServedGame next({Game("")});
    EXPECT_TRUE(FileGate::FirstRefusal("first"));
}

TEST_F(GameBesideUser, EveryVerdictHasWords)
{
    for (FILE_ACCESS verdict : {FILE_ACCESS::ALLOWED, FILE_ACCESS::MISSING, FILE_ACCESS::OUTSIDE,
                                FILE_ACCESS::NOT_A_FILE, FILE_ACCESS::NOT_A_FOLDER, FILE_ACCESS::UNREADABLE})
        EXPECT_NE(std::string(FileGate::Describe(verdict)), "");
}

} // namespace
