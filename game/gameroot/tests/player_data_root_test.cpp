// Tests of the game player's check of its data root: what it cannot play is told
// apart by why, and nothing there is opened to wait.
#include "PlayerDataRoot.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace ns_zarn;
using ns_zarn::test::TestFolder;

namespace {

TEST(PlayerDataRootTest, OnlyAFolderThePlayerMayReadAndEnterIsPlayable)
{
    struct CASE {
        const char* what;
        // Makes what stands at "root" in the folder.
        std::function<void(const std::string& folder)> make;
        FILE_ACCESS verdict;
    };
    const CASE cases[] = {
        {"a folder", [](const std::string& f) { std::filesystem::create_directory(f + "/root"); },
         FILE_ACCESS::ALLOWED},
        {"a link to a folder",
         [](const std::string& f) {
             std::filesystem::create_directory(f + "/game");
             std::filesystem::create_directory_symlink(f + "/game", f + "/root");
         },
         FILE_ACCESS::ALLOWED},
        {"nothing", [](const std::string&) {}, FILE_ACCESS::MISSING},
        {"a link to nothing", [](const std::string& f) { std::filesystem::create_symlink(f + "/gone", f + "/root"); },
         FILE_ACCESS::MISSING},
        {"a file", [](const std::string& f) { test::WriteWholeFile(f + "/root", "{}"); }, FILE_ACCESS::NOT_A_FOLDER},
        {"a pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/root").c_str(), 0600), 0); },
         FILE_ACCESS::NOT_A_FOLDER},
        {"a loop of links", [](const std::string& f) { std::filesystem::create_symlink(f + "/root", f + "/root"); },
         FILE_ACCESS::UNREADABLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const TestFolder folder;
        c.make(folder.Path());
        EXPECT_EQ(CheckDataRoot(folder / "root"), c.verdict);
    }
    EXPECT_EQ(CheckDataRoot(""), FILE_ACCESS::MISSING);
}

// The superuser reads and enters every folder: the modes only bind other users.
TEST(PlayerDataRootTest, AFolderItsUserMayNotReadOrEnterIsUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads and enters every folder";
    for (mode_t mode : {0000, 0300, 0400}) {
        SCOPED_TRACE(mode);
        const TestFolder folder;
        const std::string root = folder / "root";
        std::filesystem::create_directory(root);
        ::chmod(root.c_str(), mode);
        EXPECT_EQ(CheckDataRoot(root), FILE_ACCESS::UNREADABLE);
        ::chmod(root.c_str(), 0700);
    }
}

} // namespace
