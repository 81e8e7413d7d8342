// The file system as a confined process finds it: read, written or refused (EACCES)
// by where a path leads, links included.
#include "ChildProcess.h"
#include "ConfinementProbes.h"
#include "TestFolder.h"
#include "confinement/ProcessConfinement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class FileRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (LandlockAbi() == 0)
            GTEST_SKIP() << "the kernel has no Landlock (or it is off): no file rules to test";
        for (const char* folder : {"game/sub", "saves", "outside", "linked-target", "pages"})
            std::filesystem::create_directories(m_Root / folder);
        for (const char* file : {"game/file.txt", "game/sub/deep.txt", "outside/secret.txt", "linked-target/data.txt",
                                 "pages/blank.html", "pages/beside.html", "saves/old.json"})
            WriteWholeFile(m_Root / file, "text");
        std::filesystem::create_symlink(m_Root / "outside/secret.txt", m_Root / "game/way-out.txt");
        std::filesystem::create_symlink(m_Root / "outside", m_Root / "game/way-out");
        std::filesystem::create_symlink(m_Root / "linked-target", m_Root / "linked-root");
        std::filesystem::create_symlink(m_Root / "outside/secret.txt", m_Root / "pages/link.html");
    }

    // The game's folders as a player names them: one reached through a link, a file of
    // its own, a file named by a link (which it must not lead through) and a folder that
    // is missing.
    ConfinementPlan Plan() const
    {
        ConfinementPlan plan;
        plan.paths = {{m_Root / "game", PATH_USE::READ},
                      {m_Root / "linked-root", PATH_USE::READ},
                      {m_Root / "saves", PATH_USE::WRITE},
                      {m_Root / "pages/blank.html", PATH_USE::READ, false},
                      {m_Root / "pages/link.html", PATH_USE::READ, false},
                      {m_Root / "missing", PATH_USE::READ}};
        return plan;
    }

    TestFolder m_Root;
};

TEST_F(FileRulesTest, ReadsAndWritesOnlyWhereThePlanAllows)
{
    struct CASE {
        const char* path;
        std::string (*attempt)(const std::string&);
        const char* answer;
    };
    const CASE cases[] = {
        {"game/file.txt", TryRead, "ok"},
        {"game/sub/deep.txt", TryRead, "ok"},
        {"game", TryList, "ok"},
        {"linked-root/data.txt", TryRead, "ok"},
        {"pages/blank.html", TryRead, "ok"},
        {"saves/old.json", TryRead, "ok"},
        {"saves/new.json", TryWrite, "ok"},
        {"saves/old.json", TryWrite, "ok"},
        // Outside the plan, or led there through a link inside it.
        {"outside/secret.txt", TryRead, "EACCES"},
        {"outside", TryList, "EACCES"},
        {"game/way-out.txt", TryRead, "EACCES"},
        {"game/way-out/secret.txt", TryRead, "EACCES"},
        {"pages/link.html", TryRead, "EACCES"},
        {"pages/beside.html", TryRead, "EACCES"},
        {"pages", TryList, "EACCES"},
        // Read-only where the plan only reads.
        {"game/new.txt", TryWrite, "EACCES"},
        {"game/file.txt", TryWrite, "EACCES"},
        {"outside/new.txt", TryWrite, "EACCES"},
    };
    const ConfinementPlan plan = Plan();
    const std::string root = m_Root.Path();
    const ChildResult child = RunInChild([&] {
        std::vector<std::string> answers{ConfineProcess(plan).failure};
        for (const CASE& c : cases)
            answers.push_back(c.attempt(root + "/" + c.path));
        return answers;
    });
    ASSERT_TRUE(child.exited);
    ASSERT_EQ(child.answers.size(), std::size(cases) + 1);
    EXPECT_EQ(child.answers[0], "") << "the confinement failed";
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(child.answers[i + 1], cases[i].answer) << cases[i].path;
    EXPECT_EQ(ReadWholeFile(m_Root / "game/file.txt"), "text");
}

// A save goes through a new file renamed into place, its backup and temporary files
// removed: all inside the save folder, nothing of it outside.
TEST_F(FileRulesTest, TheWriteFolderTakesRenamesFoldersAndRemovals)
{
    const ConfinementPlan plan = Plan();
    const std::string saves = m_Root / "saves";
    const std::string outside = m_Root / "outside";
    const ChildResult child = RunInChild([&] {
        ConfineProcess(plan);
        return std::vector<std::string>{
            TryWrite(saves + "/5.json.tmp"),
            Answer(std::rename((saves + "/5.json.tmp").c_str(), (saves + "/5.json").c_str()) == 0),
            Answer(::mkdir((saves + "/folder").c_str(), 0700) == 0),
            Answer(::unlink((saves + "/old.json").c_str()) == 0),
            Answer(std::rename((saves + "/5.json").c_str(), (outside + "/5.json").c_str()) == 0),
            Answer(::unlink((outside + "/secret.txt").c_str()) == 0),
        };
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.answers, (std::vector<std::string>{"ok", "ok", "ok", "ok", "EACCES", "EACCES"}));
    EXPECT_TRUE(PathExists(saves + "/5.json"));
    EXPECT_FALSE(PathExists(saves + "/old.json"));
    EXPECT_TRUE(PathExists(outside + "/secret.txt"));
}

// A library's cache folder is made when missing, with each folder above it that is
// missing too (a new user's home has no cache folder at all), every one for this user
// only; what stood before is left as it was.
TEST(MissingFoldersTest, EachMissingLevelIsMadeForThisUserOnly)
{
    TestFolder root;
    std::filesystem::create_directories(root / "home");
    std::filesystem::permissions(root / "home", std::filesystem::perms(0750));
    ConfinementPlan plan;
    plan.paths = {{root / "home/.cache/mesa_shader_cache", PATH_USE::WRITE, true, true}};
    const ChildResult child = RunInChild([&] {
        ConfineProcess(plan);
        return std::vector<std::string>{};
    });
    ASSERT_TRUE(child.exited);
    const auto permissions = [&](const char* path) {
        return std::filesystem::status(root / path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(permissions("home"), std::filesystem::perms(0750));
    EXPECT_EQ(permissions("home/.cache"), std::filesystem::perms::owner_all);
    EXPECT_EQ(permissions("home/.cache/mesa_shader_cache"), std::filesystem::perms::owner_all);
}

} // namespace
