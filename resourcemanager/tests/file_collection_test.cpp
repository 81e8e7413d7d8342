// Tests of the file collection, the resource file system and the path helpers.
#include "ResourceFileCollection.h"
#include "ResourceFileSystem.h"
#include "ResourcePath.h"
#include "FileSystem.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

using Components = std::vector<std::string>;

// Both splitters must agree: a doubled slash gives an empty component, a trailing slash gives
// none, an empty path gives no components, and in "a\\b/c" only the backslash splits, leaving
// "b/c" whole.
TEST(ResourcePathTest, SplitPathName)
{
    const struct {
        const char* path;
        Components components;
    } cases[] = {
        {"a/b/c", {"a", "b", "c"}}, {"a\\b/c", {"a", "b/c"}}, {"a//b", {"a", "", "b"}},
        {"a/b/", {"a", "b"}},       {"name", {"name"}},       {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResourcePath::SplitPathName(c.path), c.components);
        EXPECT_EQ(ResourceFileCollection::SplitPathName(c.path), c.components);
    }
}

// A path counts as inside only if it is relative and no ".." climbs above its start: "a/../b.json"
// and "json/.." stay inside, while rooted or drive-letter paths and "a/../../b.json" do not; the
// empty path is rejected.
TEST(ResourcePathTest, PathsFromFilesMustStayBelowTheRoot)
{
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"json/1500.json", true},   {"a/../b.json", true},      {"./x.json", true},        {"", false},
        {"/etc/passwd", false},     {"\\server\\share", false}, {"C:/game/a.json", false}, {"c:a.json", false},
        {"../outside.json", false}, {"a/../../b.json", false},  {"a\\..\\..\\b", false},   {"json/..", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResourcePath::IsInsideRoot(c.path), c.inside);
    }
}

class FileCollectionTest : public ::testing::Test {
protected:
    // Each test gets a fresh collection rooted at /data/res, the prefix of the absolute paths
    // checked below.
    FileCollectionTest() { m_Files.SetRootFolder("/data/res"); }
    ResourceFileCollection m_Files;
};

TEST_F(FileCollectionTest, RootFolderIsNamedAfterItsLastComponent)
{
    EXPECT_EQ(m_Files.GetRootFolder()->name, "res");
    // SetRootFolder returns the new root, named after the last component whether the path uses
    // backslashes or is a single segment.
    EXPECT_EQ(m_Files.SetRootFolder("D:\\games\\res2")->name, "res2");
    EXPECT_EQ(m_Files.SetRootFolder("plain")->name, "plain");
}

// Lookups ignore case, but the file keeps the spelling it was given because the
// disk (Linux) is case-sensitive.
TEST_F(FileCollectionTest, FilesAreFoundWithoutRegardToCaseButKeepTheirSpelling)
{
    m_Files.AddFile("Mesh/Rock/100.MESH", 1500);
    ASSERT_TRUE(m_Files.HaveFile(1500));
    EXPECT_EQ(m_Files.GetFileName(1500), "100.MESH");
    EXPECT_EQ(m_Files.GetFileRelativePathName(1500), "Mesh/Rock/100.MESH");
    EXPECT_EQ(m_Files.GetFileAbsolutePathName(1500), "/data/res/Mesh/Rock/100.MESH");
    // Lookups fold case, so any spelling of the same folders and name finds 1500; a failed lookup
    // returns 0xFFFFFFFFu.
    EXPECT_EQ(m_Files.FindResourceFromPath("mesh/rock/100.mesh"), 1500u);
    EXPECT_EQ(m_Files.FindResourceFromPath("MESH/ROCK/100.MESH"), 1500u);
    // Every folder level must match, so dropping Rock or changing the first folder finds nothing.
    EXPECT_EQ(m_Files.FindResourceFromPath("mesh/100.mesh"), 0xFFFFFFFFu);
    EXPECT_EQ(m_Files.FindResourceFromPath("other/rock/100.mesh"), 0xFFFFFFFFu);
    EXPECT_EQ(m_Files.FindResourceFromPath(""), 0xFFFFFFFFu);
    // Child folders are keyed by their lower-case name, while the folder keeps the spelling it was
    // added with.
    EXPECT_EQ(m_Files.GetRootFolder()->folders.at("mesh")->name, "Mesh");
}

TEST_F(FileCollectionTest, FileIdRangeIsChecked)
{
    // The numeric stem is range-checked: 2000000 and a negative stem record no file, while 1048575
    // is accepted.
    m_Files.AddFile("json/2000000.json", 1500);
    EXPECT_FALSE(m_Files.HaveFile(1500));
    m_Files.AddFile("json/1048575.json", 1501);
    EXPECT_TRUE(m_Files.HaveFile(1501));
    m_Files.AddFile("json/-3.json", 1502);
    EXPECT_FALSE(m_Files.HaveFile(1502));
    m_Files.AddFile("json/readme.json", 1503);
    EXPECT_TRUE(m_Files.HaveFile(1503)) << "a stem without digits reads as 0";
}

TEST_F(FileCollectionTest, UnnamedFilesAreNamedByHandleAndFolder)
{
    // An unnamed file takes the handle as its name and the last folder component as its extension,
    // so folder json gives 1500.json.
    m_Files.AddUnnamedFileToFolder("json", 1500);
    EXPECT_EQ(m_Files.GetFileName(1500), "1500.json");
    EXPECT_EQ(m_Files.GetFileRelativePathName(1500), "json/1500.json");
    EXPECT_EQ(m_Files.GetFileAbsolutePathName(1500), "/data/res/json/1500.json");
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 1500u);

    m_Files.AddUnnamedFileToFolder("Models/Obj", 1501);
    EXPECT_EQ(m_Files.GetFileRelativePathName(1501), "Models/Obj/1501.Obj");

    // With no folder the file goes in the root and gets the res extension.
    m_Files.AddUnnamedFileToFolder("", 1502);
    EXPECT_EQ(m_Files.GetFileRelativePathName(1502), "1502.res");
}

TEST_F(FileCollectionTest, DeletingAFileKeepsItsFolder)
{
    m_Files.AddFile("json/1500.json", 1500);
    // Deleting drops the handle and its path lookup but leaves the json folder in the tree.
    m_Files.DeleteProperty(1500);
    EXPECT_FALSE(m_Files.HaveFile(1500));
    EXPECT_EQ(m_Files.GetFile(1500), nullptr);
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 0xFFFFFFFFu);
    EXPECT_EQ(m_Files.GetRootFolder()->folders.count("json"), 1u);
    // A second delete of a handle that no longer has a file is expected to do nothing.
    m_Files.DeleteProperty(1500);

    m_Files.AddFile("json/1500.json", 1501);
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 1501u);
}

TEST_F(FileCollectionTest, SameNameInAFolder)
{
    m_Files.AddFile("json/1500.json", 1500);
    // This path differs only in case, so it names the same file as the first.
    m_Files.AddFile("JSON/1500.Json", 1501);
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build lets the later file take the name; both keep a file.
    EXPECT_TRUE(m_Files.HaveFile(1501));
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 1501u);
    // After the earlier owner is deleted, the name still resolves to the later handle.
    m_Files.DeleteProperty(1500);
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 1501u);
#else
    // Other builds refuse the second file and leave the name with the first handle.
    EXPECT_FALSE(m_Files.HaveFile(1501));
    EXPECT_EQ(m_Files.FindResourceFromPath("json/1500.json"), 1500u);
#endif
    EXPECT_TRUE(m_Files.HaveFile(1500) || m_Files.HaveFile(1501));
}

TEST_F(FileCollectionTest, ClearKeepsTheRoot)
{
    m_Files.AddFile("json/1500.json", 1500);
    // Clear drops every file and child folder but keeps the root and its path.
    m_Files.Clear();
    EXPECT_FALSE(m_Files.HaveFile(1500));
    EXPECT_EQ(m_Files.GetRootFolder()->path, "/data/res");
    EXPECT_TRUE(m_Files.GetRootFolder()->folders.empty());
}

TEST(ResourceFileSystemTest, FolderTablesAndFoldersOnDisk)
{
    TestFolder root;
    FileSystem disk(root.Path(), false, VeltaneFileSystem::UTF8_CODE);
    ResourceFileSystem folders;
    // The folder tables are set up against the temporary root and disk object before any map is
    // added.
    folders.Initilize(root.Path(), &disk);

    // One type can map to a separate folder per file kind, and adding a map creates its folder on
    // disk.
    folders.AddResourceFolderMap("json", "data/json", ResourceFileSystem::PERMANENT_FILE);
    folders.AddResourceFolderMap("json", "temp/json", ResourceFileSystem::TEMP_FILE);
    EXPECT_TRUE(PathExists(root / "data/json"));
    EXPECT_TRUE(PathExists(root / "temp/json"));
    EXPECT_EQ(folders.GetFolderPathByResourceType("json", ResourceFileSystem::PERMANENT_FILE), "data/json");
    EXPECT_EQ(folders.GetFolderPathByResourceType("json", ResourceFileSystem::TEMP_FILE), "temp/json");
    // An unmapped type yields an empty path.
    EXPECT_EQ(folders.GetFolderPathByResourceType("text", ResourceFileSystem::PERMANENT_FILE), "");

    // Removing the temp map leaves the permanent map for the same type in place.
    folders.RemoveResourceFolderMap("json", ResourceFileSystem::TEMP_FILE);
    EXPECT_EQ(folders.GetFolderPathByResourceType("json", ResourceFileSystem::TEMP_FILE), "");
    EXPECT_EQ(folders.GetFolderPathByResourceType("json", ResourceFileSystem::PERMANENT_FILE), "data/json");
}

} // namespace
} // namespace ns_zarn::test
