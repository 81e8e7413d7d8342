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
    // Each case builds one kind of entry at folder/root and names the verdict CheckDataRoot must
    // give for it.
    struct CASE {
        const char* what;
        // Makes what stands at "root" in the folder.
        std::function<void(const std::string& folder)> make;
        FILE_ACCESS verdict;
    };
    // A folder, or a link that ends at one, is playable. Nothing there, or a dangling link, is
    // MISSING. A file or a pipe is NOT_A_FOLDER. A link to itself, which cannot be resolved, is
    // UNREADABLE. Opening a pipe for reading blocks until a writer comes, so the pipe case would
    // hang if the check opened what it finds.
    const CASE cases[] = {
        {"a folder", [](const std::string& f) { std::filesystem::create_directory(f + "/root"); },
         FILE_ACCESS::ALLOWED},
        {"a link to a folder",
         [](const std::string& f) {
             std::filesystem::create_directory(f + "/game");
             // The target folder exists before the link is made, so the link is live.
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
        // Each case gets a new folder, so no entry left by an earlier case is already at root.
        const TestFolder folder;
        c.make(folder.Path());
        EXPECT_EQ(CheckDataRoot(folder / "root"), c.verdict);
    }
    // An empty path counts as nothing there, not as the working folder.
    EXPECT_EQ(CheckDataRoot(""), FILE_ACCESS::MISSING);
}

// A data root holds a game when the document that names the game's others is a file
// the player may read: a new project's, without a scene, is a game too.
TEST(PlayerDataRootTest, AFolderHoldsAGameWhenItHoldsItsRootDocument)
{
    namespace fs = std::filesystem;
    // These texts must match DataRootRefusal exactly; an empty refusal means the folder holds a
    // game.
    const std::string noGame = "it holds no game: it has no \"json/4.json\", the document that names the game's others";
    const std::string notAFile = "its game's root document \"json/4.json\" is refused: it is not a regular file (a "
                                 "folder, a pipe or a device)";
    struct CASE {
        const char* what;
        std::function<void(const fs::path& root)> make;
        std::string refusal;
    };
    // Each case fills the data root and names the refusal it must produce.
    const CASE cases[] = {
        {"the editor's template, a project without scenes",
         [](const fs::path& root) {
             // The editor's template documents, copied in as json, hold the root document but no
             // scene, and are still accepted.
             fs::copy(fs::path(TEMPLATE_METADATA).parent_path(), root / "json", fs::copy_options::recursive);
         },
         ""},
        {"a root document inside the game through a link",
         [](const fs::path& root) {
             fs::create_directories(root / "documents");
             test::WriteWholeFile(root / "documents/4.json", "{}");
             // A relative link target is resolved from the link's own folder, so json leads to
             // documents inside the root and the document is accepted.
             fs::create_directory_symlink("documents", root / "json");
         },
         ""},
        {"an empty folder", [](const fs::path&) {}, noGame},
        {"documents without the root one",
         [](const fs::path& root) {
             fs::create_directories(root / "json");
             test::WriteWholeFile(root / "json/3.json", "{}");
         },
         noGame},
        {"a root document that is a folder", [](const fs::path& root) { fs::create_directories(root / "json/4.json"); },
         notAFile},
        {"a root document that is a pipe",
         [](const fs::path& root) {
             fs::create_directories(root / "json");
             // A pipe named 4.json is refused as not a regular file, with the same text as a
             // folder.
             ASSERT_EQ(::mkfifo((root / "json/4.json").c_str(), 0600), 0);
         },
         notAFile},
        {"a root document that leads out of the game",
         [](const fs::path& root) {
             fs::create_directories(root / "json");
             // An absolute link to a file outside the data root is refused, even though that file
             // exists.
             fs::create_symlink("/etc/passwd", root / "json/4.json");
         },
         "its game's root document \"json/4.json\" is refused: it leads out of the folders it belongs to"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const TestFolder folder;
        c.make(folder.Path());
        EXPECT_EQ(DataRootRefusal(folder.Path()), c.refusal);
    }
    // An empty data root gets its own refusal instead of noGame.
    EXPECT_EQ(DataRootRefusal(""), "it is missing");
}

// The superuser reads and enters every folder: the modes only bind other users.
TEST(PlayerDataRootTest, AFolderItsUserMayNotReadOrEnterIsUnreadable)
{
    // The superuser passes every mode below, so no refusal could be shown and the test is skipped.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads and enters every folder";
    // 0000 allows nothing, 0300 allows writing and entering but not reading, and 0400 allows
    // reading but not entering. Each one lacks a right that a data root needs.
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
