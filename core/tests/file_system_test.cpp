// Tests of the file system: names, folders, copies and streams.
#include "FileCopy.h"
#include "FileSizeLimit.h"
#include "FileSystem.h"
#include "FileWriteBatch.h"
#include "LogCapture.h"
#include "StreamModes.h"
#include "TestFolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::PathExists;
using ns_zarn::test::READ_BINARY;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WRITE_BINARY;
using ns_zarn::test::WriteWholeFile;

namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

size_t IndexOf(const Names& names, const std::string& name)
{
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// Every entry of a folder below the test folder, hidden ones too.
Names AllEntries(const std::string& folder)
{
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return Sorted(names);
}

bool IsReadOnly(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

// Writes bytes as the file's new content through a stream on a temporary file.
bool ReplaceThroughStream(FileSystem& files, const std::string& path, const std::string& bytes)
{
    return files.ReplaceFileThroughStream(path, [&bytes](VeltaneDataStream& stream) {
        return stream.Open() && stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size() &&
               stream.Close();
    });
}

// A file system rooted at a fresh folder holding:
//   project/x.txt, project/.hidden, project/sub/y.txt, project/sub/deeper/z.txt,
//   project/sub2/w.txt, project/empty/, project/.git/config, docs/ReadMe.TXT
class FileSystemTree : public ::testing::Test {
protected:
    FileSystemTree() : m_FileSystem(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE)
    {
        for (const char* folder : {"project/sub/deeper", "project/sub2", "project/empty", "project/.git", "docs"})
            std::filesystem::create_directories(m_Folder / folder);
        for (const char* file : {"project/x.txt", "project/.hidden", "project/sub/y.txt", "project/sub/deeper/z.txt",
                                 "project/sub2/w.txt", "project/.git/config"})
            EXPECT_TRUE(WriteWholeFile(m_Folder / file, file));
        EXPECT_TRUE(WriteWholeFile(m_Folder / "docs/ReadMe.TXT", "read me"));
    }

    TestFolder m_Folder;
    FileSystem m_FileSystem;
};

} // namespace

TEST(VeltaneFileSystemPaths, NormalizeFilePath)
{
    std::string longPath, longExpected, manyParents;
    for (int i = 0; i < 100; ++i)
        longPath += "s" + std::to_string(i) + "/";
    longPath += "../file";
    for (int i = 0; i < 99; ++i)
        longExpected += "s" + std::to_string(i) + "/";
    longExpected += "file";
    for (int i = 0; i < 70; ++i)
        manyParents += "../";

    const struct {
        std::string in, out;
    } cases[] = {
        {"x/../y", "y"},
        {"a/b/../c", "a/c"},
        {"a/b/", "a/b"},
        {"a/b/..", "a"},
        {"a/b/../", "a"},
        {"../a", "../a"},
        {"./a/./b", "./a/./b"},
        {"a//b", "a//b"},
        {"a\\b\\..\\c", "a\\c"},
        {"/work/bin/../data", "/work/data"},
        {"/../a", "/a"},
        {"/", "/"},
        {"..", ".."},
        {"a/..", ""},
        {"", ""},
        {"../../a", "../../a"},
        {"a/../../b", "../b"},
        {"a/b/../../../../c/..", "../.."},
        {"dir/name../x", "dir/name../x"},
        {longPath, longExpected},
        {manyParents + "a/b/../c", manyParents + "a/c"},
    };
    for (const auto& c : cases) {
        std::string out = "prefix:";
        VeltaneFileSystem::NormalizeFilePath(c.in.c_str(), out);
        EXPECT_EQ(out, "prefix:" + c.out) << c.in;
    }
}

TEST(VeltaneFileSystemPaths, SplittingAndStandardizing)
{
    const struct {
        std::string path, base, extension, folder;
    } cases[] = {
        {"dir\\sub\\name.ext", "name", "ext", "dir/sub/"},
        {"name", "name", "", ""},
        {"/abs/archive.tar.gz", "archive.tar", "gz", "/abs/"},
        {"dir/", "", "", "dir/"},
    };
    for (const auto& c : cases) {
        std::string base, extension, folder;
        VeltaneFileSystem::SplitFullFilename(c.path, base, extension, folder);
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
    }
    EXPECT_EQ(VeltaneFileSystem::StandardizingPath("a\\b"), "a/b/");
    EXPECT_EQ(VeltaneFileSystem::StandardizingPath("a/b/"), "a/b/");
    EXPECT_EQ(VeltaneFileSystem::StandardizingPath(""), "/");
    EXPECT_TRUE(VeltaneFileSystem::IsGap('\\'));
    EXPECT_FALSE(VeltaneFileSystem::IsGap(':'));
}

// Where a path ends once its links are followed: a link inside the folder that leads
// out of it, or ".." past its top, ends outside; a folder reached through a link of
// its own is still itself; what cannot be followed is left to the write that follows.
TEST(VeltaneFileSystemPaths, LeadsOutOfFollowsEveryLink)
{
    TestFolder root;
    namespace fs = std::filesystem;
    fs::create_directories(root / "project/json/sub");
    fs::create_directories(root / "outside");
    fs::create_directory_symlink(root / "outside", root / "project/out");
    fs::create_directory_symlink(root / "project/json/sub", root / "project/in");
    fs::create_directory_symlink(root / "project", root / "alias");
    const struct {
        std::string folder, path;
        bool leadsOut;
    } cases[] = {
        {root / "project", root / "project/json", false}, {root / "project", root / "project/json/sub", false},
        {root / "project", root / "project", false},      {root / "project", root / "project/in", false},
        {root / "alias", root / "project/json", false},   {root / "project", root / "alias/json", false},
        {root / "project", root / "project/out", true},   {root / "project", root / "project/json/../../outside", true},
        {root / "project/json", root / "project", true},  {root / "project", root / "projectX", false}, // missing
        {root / "missing", root / "outside", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VeltaneFileSystem::LeadsOutOf(c.folder, c.path), c.leadsOut) << c.path << " from " << c.folder;
    // A name that only begins like the folder is no part of it.
    fs::create_directories(root / "project2");
    EXPECT_TRUE(VeltaneFileSystem::LeadsOutOf(root / "project", root / "project2"));
}

TEST_F(FileSystemTree, StreamNamesBelowTheRoot)
{
    EXPECT_FALSE(m_FileSystem.IsCaseSensitive());
    EXPECT_FALSE(m_FileSystem.IsReadOnly());
    VeltaneDataStream* stream = m_FileSystem.CreateFileStream("project\\sub\\y.txt", READ_BINARY);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->IsOpen()); // handed out closed
    EXPECT_EQ(m_FileSystem.GetFileStreamAbsolutePathName(*stream), m_Folder / "project/sub/y.txt");
    EXPECT_EQ(m_FileSystem.GetFileStreamRelativePathName(*stream), "/project/sub/y.txt");
    EXPECT_EQ(m_FileSystem.GetFileStreamFileName(*stream), "y.txt");
    EXPECT_EQ(m_FileSystem.GetFileStreamAbsoluteDirectoryPath(*stream), m_Folder / "project/sub");
    EXPECT_EQ(m_FileSystem.GetFileStreamRelativeDirectoryPath(*stream), "/project/sub");
    m_FileSystem.DestoryFileStream(stream);

    // Absolute paths (a leading "/" or a drive letter) are not joined to the root.
    FileSystem trailing(m_Folder.Path() + "/", false, VeltaneFileSystem::UTF8_CODE);
    stream = trailing.CreateFileStream(m_Folder / "docs\\ReadMe.TXT", READ_BINARY);
    EXPECT_EQ(stream->GetFileName(), m_Folder / "docs/ReadMe.TXT");
    EXPECT_EQ(trailing.GetFileStreamRelativePathName(*stream), "docs/ReadMe.TXT");
    trailing.DestoryFileStream(stream);
    stream = m_FileSystem.CreateFileStream("C:\\game\\data\\a.txt", READ_BINARY);
    EXPECT_EQ(stream->GetFileName(), "C:/game/data/a.txt");
    EXPECT_EQ(m_FileSystem.GetFileStreamRelativePathName(*stream), "C:/game/data/a.txt");
    m_FileSystem.DestoryFileStream(stream);

    // Another case of a stored name reaches the stored file.
    stream = m_FileSystem.CreateFileStream("DOCS/readme.txt", READ_BINARY);
    EXPECT_EQ(stream->GetFileName(), m_Folder / "DOCS/readme.txt"); // folders keep the caller's spelling
    m_FileSystem.DestoryFileStream(stream);
    stream = m_FileSystem.CreateFileStream("docs/readme.txt", READ_BINARY);
    EXPECT_EQ(stream->GetFileName(), m_Folder / "docs/ReadMe.TXT");
    ASSERT_TRUE(stream->Open());
    std::string text;
    stream->GetAsString(text);
    EXPECT_EQ(text, "read me");
    m_FileSystem.DestoryFileStream(stream);
}

TEST_F(FileSystemTree, StreamModesAndReadOnlyFiles)
{
    EXPECT_EQ(m_FileSystem.CreateFileStream("", READ_BINARY), nullptr);
    // Output-only or append-only modes need an existing file; 34 creates one.
    EXPECT_EQ(m_FileSystem.CreateFileStream("new.txt", STREAM_MODE_OUT), nullptr);
    EXPECT_EQ(m_FileSystem.CreateFileStream("new.txt", STREAM_MODE_APPEND), nullptr);
    VeltaneDataStream* stream = m_FileSystem.CreateFileStream("new.txt", WRITE_BINARY);
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->Write("abc", 3), 3u);
    EXPECT_TRUE(stream->Close());
    m_FileSystem.DestoryFileStream(stream);
    EXPECT_EQ(ReadWholeFile(m_Folder / "new.txt"), "abc");

    // A read-only file (owner may not write) is made writable by a writing stream.
    ASSERT_EQ(chmod((m_Folder / "new.txt").c_str(), 0444), 0);
    ASSERT_TRUE(IsReadOnly(m_Folder / "new.txt"));
    stream = m_FileSystem.CreateFileStream("new.txt", STREAM_MODE_OUT);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(IsReadOnly(m_Folder / "new.txt"));
    m_FileSystem.DestoryFileStream(stream);

    // So is one asked for under another spelling, and the stored file is the one written.
    ASSERT_EQ(chmod((m_Folder / "new.txt").c_str(), 0444), 0);
    stream = m_FileSystem.CreateFileStream("NEW.txt", WRITE_BINARY);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(IsReadOnly(m_Folder / "new.txt"));
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->Write("de", 2), 2u);
    m_FileSystem.DestoryFileStream(stream);
    EXPECT_EQ(ReadWholeFile(m_Folder / "new.txt"), "de");
    EXPECT_FALSE(PathExists(m_Folder / "NEW.txt"));
}

// A root its user may not write refuses every folder the resource types would make
// there for one reason: the log names the first, once, and says the others go unnamed.
TEST_F(FileSystemTree, FoldersThatCannotBeMadeForOneReasonAreLoggedOnce)
{
    const LogCapture log("VeltaneCore");
    for (const char* folder : {"project/x.txt/mesh", "project/x.txt/texture/png", "project/x.txt/audio"}) {
        EXPECT_FALSE(m_FileSystem.CreateFolder(folder)) << folder;
    }
    EXPECT_FALSE(m_FileSystem.CreateFolder(std::string(300, 'n'))); // another reason
    const std::string text = log.Text();
    const std::string once = "Can not create folder " + m_Folder.Path() +
                             "/project/x.txt/mesh: Not a directory "
                             "(other folders that cannot be made for this reason are not named)";
    EXPECT_NE(text.find(once), std::string::npos) << text;
    size_t lines = 0;
    for (size_t at = text.find("Can not create folder"); at != std::string::npos;
         at = text.find("Can not create folder", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << text;
    EXPECT_NE(text.find("File name too long"), std::string::npos) << text;
}

TEST_F(FileSystemTree, ListingsAreDepthFirstAndLeaveHiddenEntriesOut)
{
    const Names files = m_FileSystem.GetFileList("project", true, true);
    EXPECT_EQ(Sorted(files),
              Sorted({"project/x.txt", "project/sub/y.txt", "project/sub/deeper/z.txt", "project/sub2/w.txt"}));
    // A folder's own files come before its sub-folders' files, depth first.
    EXPECT_EQ(IndexOf(files, "project/x.txt"), 0u);
    EXPECT_EQ(IndexOf(files, "project/sub/deeper/z.txt"), IndexOf(files, "project/sub/y.txt") + 1);

    EXPECT_EQ(Sorted(m_FileSystem.GetFileList("project/", false, false)), Names{m_Folder / "project/x.txt"});
    EXPECT_EQ(Sorted(m_FileSystem.GetFileList("project\\sub", true, true)),
              Sorted({"project\\sub/y.txt", "project\\sub/deeper/z.txt"}));
    EXPECT_EQ(Sorted(m_FileSystem.GetFolderPathList("project", true, true)),
              Sorted({"project/sub", "project/sub2", "project/empty", "project/sub/deeper"}));
    EXPECT_EQ(Sorted(m_FileSystem.GetFolderPathList("", false, true)), Sorted({"project", "docs"}));
    EXPECT_EQ(Sorted(m_FileSystem.GetFileNameList("project/sub")), Names{"y.txt"});
    EXPECT_EQ(Sorted(m_FileSystem.GetFolderNameList("project")), Sorted({"sub", "sub2", "empty"}));
    EXPECT_TRUE(m_FileSystem.GetFileList("missing", true, true).empty());
    EXPECT_TRUE(m_FileSystem.GetFileList("project/x.txt", false, true).empty());

    EXPECT_FALSE(m_FileSystem.IsFileExisted("project/.hidden"));
    EXPECT_FALSE(m_FileSystem.IsFolderExisted(".git", "project", false));
    m_FileSystem.SetIngnoreHiden(false);
    EXPECT_FALSE(m_FileSystem.GetIngnoreHidden());
    EXPECT_EQ(Sorted(m_FileSystem.GetFileNameList("project")), Sorted({"x.txt", ".hidden"}));
    EXPECT_TRUE(m_FileSystem.IsFileExisted("project/.hidden"));
    EXPECT_TRUE(m_FileSystem.IsFileExisted("config", "project", true));
}

TEST_F(FileSystemTree, RecursionDoesNotEnterLinkedFolders)
{
    ASSERT_EQ(symlink("..", (m_Folder / "project/sub/up").c_str()), 0); // a cycle
    const Names folders = m_FileSystem.GetFolderPathList("project", true, true);
    EXPECT_EQ(Sorted(folders),
              Sorted({"project/sub", "project/sub2", "project/empty", "project/sub/deeper", "project/sub/up"}));
    EXPECT_EQ(m_FileSystem.GetFileList("project", true, true).size(), 4u);
}

TEST_F(FileSystemTree, LookupsIgnoreCaseAndKeepTheStoredSpelling)
{
    EXPECT_TRUE(m_FileSystem.IsFileExisted("docs/readme.txt"));
    EXPECT_TRUE(m_FileSystem.IsFileExisted("README.txt", "docs", false));
    EXPECT_TRUE(m_FileSystem.IsFileExisted("readme.TXT", "", true));
    EXPECT_FALSE(m_FileSystem.IsFileExisted("readme.txt", "", false));
    EXPECT_FALSE(m_FileSystem.IsFileExisted("docs/readme.txt", "", true)); // names hold no separator
    EXPECT_FALSE(m_FileSystem.IsFileExisted("docs", "", false));           // a folder is no file
    EXPECT_TRUE(m_FileSystem.IsFolderExisted("DOCS", "", false));
    EXPECT_TRUE(m_FileSystem.IsFileExisted(m_Folder / "docs/readme.txt"));
    EXPECT_FALSE(m_FileSystem.IsFileExisted(m_Folder / "docs/other.txt"));

    EXPECT_EQ(m_FileSystem.SearchFile("readme.txt", "", true, true), Names{"docs/ReadMe.TXT"});
    EXPECT_EQ(m_FileSystem.SearchFile("README.TXT", "docs", false, false), Names{m_Folder / "docs/ReadMe.TXT"});
    EXPECT_EQ(m_FileSystem.SearchFile("SUB", "project", false, true), Names{"project/sub"});
    EXPECT_TRUE(m_FileSystem.SearchFile("docs/ReadMe.TXT", "", true, true).empty());
    EXPECT_TRUE(m_FileSystem.SearchFile("", "", true, true).empty());

    EXPECT_EQ(m_FileSystem.GetFileSize("docs/readme.txt"), 7u);
    EXPECT_TRUE(m_FileSystem.DeleteExistedFile("docs/README.txt"));
    EXPECT_FALSE(PathExists(m_Folder / "docs/ReadMe.TXT"));
    EXPECT_FALSE(m_FileSystem.DeleteExistedFile("docs/README.txt"));
}

// Names with few letters are looked up under each of their spellings, longer ones by
// reading the folder: both find what the other finds.
TEST_F(FileSystemTree, ShortAndLongNamesAreFoundUnderAnySpelling)
{
    EXPECT_TRUE(WriteWholeFile(m_Folder / "docs/7.WAV", "sound"));
    EXPECT_TRUE(WriteWholeFile(m_Folder / "docs/9.Audio", "sound"));
    const struct {
        const char* asked;
        bool found;
    } lookups[] = {{"7.wav", true},      {"7.wAv", true},     {"7.WAV", true},   {"8.wav", false},
                   {"7.wa", false},      {"9.AUDIO", true},   {"9.audio", true}, {"readme.txt", true},
                   {"README.TXT", true}, {"readme.tx", false}};
    for (const auto& lookup : lookups)
        EXPECT_EQ(m_FileSystem.IsFileExisted(lookup.asked, "docs", false), lookup.found) << lookup.asked;
    // A copy onto another spelling of a stored file replaces it, adding no second file.
    EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", "docs/7.wav", true));
    EXPECT_EQ(ReadWholeFile(m_Folder / "docs/7.WAV"), "project/x.txt");
    EXPECT_FALSE(PathExists(m_Folder / "docs/7.wav"));
    EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", "docs/8.wav", true));
    EXPECT_TRUE(PathExists(m_Folder / "docs/8.wav"));
}

// Inside a write batch copies find the stored spelling of a name as they do outside
// it, the files the batch made included, and a name removed meanwhile is not taken
// for stored; a failed copy leaves nothing behind in either.
TEST_F(FileSystemTree, CopiesInsideAWriteBatchFindNamesAsOutsideIt)
{
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "batched" : "alone");
        const std::string folder = batched ? "batched" : "alone";
        ASSERT_TRUE(m_FileSystem.CreateFolder(folder));
        ASSERT_TRUE(WriteWholeFile(m_Folder / (folder + "/7.WAV"), "stored"));
        ASSERT_TRUE(WriteWholeFile(m_Folder / (folder + "/Gone.txt"), "stored"));
        std::optional<FileWriteBatch> batch;
        if (batched)
            batch.emplace();
        // The first look lists the folder in a batch; later copies answer from it.
        EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", folder + "/7.wav", true));
        EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", folder + "/new.txt", true));
        EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/sub2/w.txt", folder + "/NEW.TXT", true));
        EXPECT_TRUE(m_FileSystem.DeleteExistedFile(folder + "/Gone.txt"));
        EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", folder + "/gone.txt", true));
        ASSERT_TRUE(WriteWholeFile(m_Folder / "project/large.bin", std::string(200000, 'L')));
        {
            FileSizeLimit limit(65536);
            EXPECT_FALSE(m_FileSystem.VeltaneCopyFile("project/large.bin", folder + "/large.bin", true));
        }
        if (batch) {
            EXPECT_TRUE(batch->Finish());
        }
        EXPECT_EQ(ReadWholeFile(m_Folder / (folder + "/7.WAV")), "project/x.txt");
        EXPECT_EQ(ReadWholeFile(m_Folder / (folder + "/new.txt")), "project/sub2/w.txt");
        EXPECT_EQ(ReadWholeFile(m_Folder / (folder + "/gone.txt")), "project/x.txt");
        EXPECT_EQ(AllEntries(m_Folder / folder), Sorted({"7.WAV", "gone.txt", "new.txt"}));
    }
}

TEST_F(FileSystemTree, CreatingFilesAndFolders)
{
    EXPECT_TRUE(m_FileSystem.CreateNewFile("project/x.txt"));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/x.txt"), ""); // truncated
    EXPECT_TRUE(m_FileSystem.CreateNewFile("project/fresh.bin"));
    EXPECT_TRUE(PathExists(m_Folder / "project/fresh.bin"));
    EXPECT_FALSE(m_FileSystem.CreateNewFile("nowhere/fresh.bin"));
    EXPECT_FALSE(m_FileSystem.CreateNewFile("project/sub")); // a folder cannot be opened as a file

    EXPECT_FALSE(m_FileSystem.CreateFolder(""));
    EXPECT_TRUE(m_FileSystem.CreateFolder("made\\one/two"));
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "made/one/two"));
    EXPECT_TRUE(m_FileSystem.CreateFolder("made/one"));             // already there
    EXPECT_FALSE(m_FileSystem.CreateFolder("project/x.txt/inner")); // a file is in the way

    EXPECT_FALSE(m_FileSystem.DeleteExistedFile(""));
    EXPECT_FALSE(m_FileSystem.DeleteExistedFile("project/sub"));
    EXPECT_FALSE(m_FileSystem.DeleteExistedFile("nowhere/x.txt"));
}

TEST_F(FileSystemTree, DeleteFolderOnlyWhenEmptyOrEverything)
{
    EXPECT_FALSE(m_FileSystem.DeleteFolder("", false));
    EXPECT_FALSE(m_FileSystem.DeleteFolder("project", true)); // not empty: left alone
    EXPECT_TRUE(PathExists(m_Folder / "project/sub/deeper/z.txt"));
    EXPECT_TRUE(m_FileSystem.DeleteFolder("project/empty", true));
    EXPECT_FALSE(PathExists(m_Folder / "project/empty"));
    EXPECT_FALSE(m_FileSystem.DeleteFolder("project/x.txt", false)); // a file is no folder
    EXPECT_TRUE(PathExists(m_Folder / "project/x.txt"));

    EXPECT_TRUE(m_FileSystem.DeleteFolder("PROJECT", false)); // hidden entries go too
    EXPECT_FALSE(PathExists(m_Folder / "project"));
    EXPECT_TRUE(m_FileSystem.DeleteFolder("project", false)); // gone already

    // A read-only folder's content cannot be removed: the result says so.
    ASSERT_EQ(mkdir((m_Folder / "locked").c_str(), 0755), 0);
    ASSERT_TRUE(WriteWholeFile(m_Folder / "locked/file", "x"));
    ASSERT_EQ(chmod((m_Folder / "locked").c_str(), 0555), 0);
    if (access((m_Folder / "locked").c_str(), W_OK) != 0) { // root may write anyway
        EXPECT_FALSE(m_FileSystem.DeleteFolder("locked", false));
    }
}

TEST_F(FileSystemTree, DeleteFolderNeverFollowsSymbolicLinks)
{
    ASSERT_EQ(symlink((m_Folder / "project").c_str(), (m_Folder / "docs/linked").c_str()), 0);
    ASSERT_EQ(symlink((m_Folder / "project").c_str(), (m_Folder / "alias").c_str()), 0);

    EXPECT_TRUE(m_FileSystem.DeleteFolder("alias/", false));
    EXPECT_FALSE(PathExists(m_Folder / "alias"));
    EXPECT_TRUE(m_FileSystem.DeleteFolder("docs", false));
    EXPECT_FALSE(PathExists(m_Folder / "docs"));

    EXPECT_EQ(AllEntries(m_Folder / "project"), Sorted({".git", ".hidden", "empty", "sub", "sub2", "x.txt"}));
    EXPECT_TRUE(PathExists(m_Folder / "project/sub/deeper/z.txt"));
}

TEST_F(FileSystemTree, CopyFileRefusals)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/target.txt", "old"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/locked.txt", "locked"));
    ASSERT_EQ(chmod((m_Folder / "project/locked.txt").c_str(), 0444), 0);
    const struct {
        const char* from;
        const char* to;
        bool overwrite;
        const char* why;
    } refusals[] = {
        {"", "project/new.txt", true, "no source"},
        {"project/sub", "project/new.txt", true, "source is a folder"},
        {"nowhere/x.txt", "project/new.txt", true, "source folder missing"},
        {"project/missing.txt", "project/new.txt", true, "source missing"},
        {"project/x.txt", "nowhere/new.txt", true, "destination folder missing"},
        {"project/x.txt", "project/target.txt", false, "destination file exists"},
        {"project/x.txt", "project/sub", false, "destination folder exists"},
        {"project/x.txt", "project/X.TXT", true, "onto itself in another case"},
        {"project/x.txt", "project", true, "into its own folder"},
        {"project/x.txt", "project/locked.txt", true, "read-only destination"},
    };
    for (const auto& r : refusals) {
        EXPECT_FALSE(m_FileSystem.VeltaneCopyFile(r.from, r.to, r.overwrite)) << r.why;
    }
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/target.txt"), "old");
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/x.txt"), "project/x.txt");
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/locked.txt"), "locked");
    EXPECT_FALSE(PathExists(m_Folder / "project/new.txt"));
    EXPECT_FALSE(PathExists(m_Folder / "project/sub/x.txt"));
    EXPECT_EQ(AllEntries(m_Folder / "project"),
              Sorted({".git", ".hidden", "empty", "locked.txt", "sub", "sub2", "target.txt", "x.txt"}));
}

TEST_F(FileSystemTree, CopyFileCopiesAndReplaces)
{
    ASSERT_EQ(chmod((m_Folder / "project/x.txt").c_str(), 0640), 0);
    // Into a folder under its own name, replacing only with overwrite.
    EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/x.txt", "project/sub", true));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/sub/x.txt"), "project/x.txt");
    struct stat status {};
    ASSERT_EQ(stat((m_Folder / "project/sub/x.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u); // the copy takes the source's permissions

    EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("project/sub2/w.txt", "project/sub/X.txt", true));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/sub/x.txt"), "project/sub2/w.txt"); // the stored name
    EXPECT_FALSE(PathExists(m_Folder / "project/sub/X.txt"));

    EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("docs/README.txt", m_Folder / "copied.txt", false));
    EXPECT_EQ(ReadWholeFile(m_Folder / "copied.txt"), "read me");
    EXPECT_EQ(AllEntries(m_Folder / "project/sub"), Sorted({"deeper", "x.txt", "y.txt"}));
}

TEST_F(FileSystemTree, FailedCopyLeavesNoPartialDestination)
{
    const std::string large(200000, 'L');
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/large.bin", large));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/sub/large.bin", "previous"));
    {
        FileSizeLimit limit(65536); // the disk "fills up" during the copy
        EXPECT_FALSE(m_FileSystem.VeltaneCopyFile("project/large.bin", "project/sub/large.bin", true));
        EXPECT_FALSE(m_FileSystem.VeltaneCopyFile("project/large.bin", "project/sub2/large.bin", true));
    }
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/sub/large.bin"), "previous");
    EXPECT_EQ(AllEntries(m_Folder / "project/sub"), Sorted({"deeper", "large.bin", "y.txt"}));
    EXPECT_EQ(AllEntries(m_Folder / "project/sub2"), Names{"w.txt"});

    // A source that fails while being read.
    if (PathExists("/proc/self/mem")) {
        EXPECT_FALSE(m_FileSystem.VeltaneCopyFile("/proc/self/mem", "project/sub2/mem.bin", true));
        EXPECT_EQ(AllEntries(m_Folder / "project/sub2"), Names{"w.txt"});
    }
}

// Every way of writing a file replaces whatever stands under the name: a link gives way
// to a file of its own, and what it led to (a file, a read-only file, a folder, nothing)
// stays as it was.
TEST_F(FileSystemTree, NoWriteReachesWhatALinkLeadsTo)
{
    const struct {
        const char* how;
        std::function<bool(FileSystem& files, const std::string& path)> write;
        const char* written;
    } writes[] = {
        {"replaced", [](FileSystem& files, const std::string& path) { return files.ReplaceFileContents(path, "new"); },
         "new"},
        {"replaced through a stream",
         [](FileSystem& files, const std::string& path) { return ReplaceThroughStream(files, path, "new"); }, "new"},
        {"streamed",
         [](FileSystem& files, const std::string& path) {
             VeltaneDataStream* stream = files.CreateFileStream(path, WRITE_BINARY);
             const bool written =
                 stream != nullptr && stream->Open() && stream->Write("new", 3) == 3 && stream->Close();
             files.DestoryFileStream(stream);
             return written;
         },
         "new"},
        {"created", [](FileSystem& files, const std::string& path) { return files.CreateNewFile(path); }, ""},
    };
    TestFolder outside;
    ASSERT_TRUE(WriteWholeFile(outside / "notes.txt", "notes"));
    ASSERT_TRUE(WriteWholeFile(outside / "locked.txt", "locked"));
    ASSERT_EQ(chmod((outside / "locked.txt").c_str(), 0444), 0);
    std::filesystem::create_directory(outside / "shelf");
    for (const auto& w : writes) {
        for (const char* target : {"notes.txt", "locked.txt", "shelf", "gone.txt"}) {
            SCOPED_TRACE(std::string(w.how) + " over a link to " + target);
            ASSERT_EQ(symlink((outside / target).c_str(), (m_Folder / "project/link.txt").c_str()), 0);
            EXPECT_FALSE(m_FileSystem.IsReadOnlyFile("project/link.txt"));

            EXPECT_TRUE(w.write(m_FileSystem, "project/link.txt"));
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::filesystem::symlink_status(m_Folder / "project/link.txt")));
            EXPECT_EQ(ReadWholeFile(m_Folder / "project/link.txt"), w.written);
            EXPECT_EQ(ReadWholeFile(outside / "notes.txt"), "notes");
            EXPECT_EQ(ReadWholeFile(outside / "locked.txt"), "locked");
            EXPECT_TRUE(IsReadOnly(outside / "locked.txt"));
            EXPECT_EQ(AllEntries(outside.Path()), Sorted({"locked.txt", "notes.txt", "shelf"}));
            EXPECT_TRUE(AllEntries(outside / "shelf").empty());
            ASSERT_TRUE(std::filesystem::remove(m_Folder / "project/link.txt"));
        }
    }
    // A link that cannot give way (what it shows outgrows the file size limit here):
    // a write that succeeds put a file in its place all the same, and none reaches
    // what the link leads to.
    const std::string large(200000, 'L');
    ASSERT_TRUE(WriteWholeFile(outside / "large.txt", large));
    for (const auto& w : writes) {
        SCOPED_TRACE(std::string(w.how) + " over a link that stays");
        ASSERT_EQ(symlink((outside / "large.txt").c_str(), (m_Folder / "project/link.txt").c_str()), 0);
        bool written = false;
        {
            FileSizeLimit limit(65536);
            written = w.write(m_FileSystem, "project/link.txt");
        }
        EXPECT_EQ(ReadWholeFile(outside / "large.txt"), large);
        EXPECT_TRUE(!written ||
                    std::filesystem::is_regular_file(std::filesystem::symlink_status(m_Folder / "project/link.txt")));
        ASSERT_TRUE(std::filesystem::remove(m_Folder / "project/link.txt"));
    }
    EXPECT_EQ(AllEntries(m_Folder / "project"), Sorted({".git", ".hidden", "empty", "sub", "sub2", "x.txt"}));
}

// A replaced file keeps its permission bits, and may be written by its owner after the
// write; a read-only one is told apart.
TEST_F(FileSystemTree, AReplacedFileKeepsItsPermissions)
{
    const struct {
        mode_t before;
        mode_t after;
    } modes[] = {{0640, 0640}, {0600, 0600}, {0444, 0644}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.before);
        ASSERT_EQ(chmod((m_Folder / "project/x.txt").c_str(), m.before), 0);
        EXPECT_EQ(m_FileSystem.IsReadOnlyFile("project/X.TXT"), (m.before & S_IWUSR) == 0);
        EXPECT_TRUE(m_FileSystem.ReplaceFileContents("project/X.TXT", "replaced"));
        EXPECT_EQ(ReadWholeFile(m_Folder / "project/x.txt"), "replaced"); // the stored name
        struct stat status {};
        ASSERT_EQ(stat((m_Folder / "project/x.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, m.after);
    }
    for (const char* none : {"project/sub", "project/missing.txt", ""})
        EXPECT_FALSE(m_FileSystem.IsReadOnlyFile(none)) << none;
}

// A write that cannot be made says why and leaves what stood under the name, and no
// temporary file: bytes written at once, or through a stream (whose writer may fail
// on its own too, as a codec that cannot encode).
TEST_F(FileSystemTree, AFailedReplaceSaysWhyAndLeavesTheOldFile)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/sub/old.txt", "previous"));
    const struct {
        const char* path;
        size_t sizeLimit;
        int error;
    } failures[] = {
        {"nowhere/new.txt", 0, ENOENT},
        {"project/sub", 0, EISDIR},
        {"project/sub/old.txt", 1024, EFBIG},
    };
    const std::string large(4096, 'L');
    const struct {
        const char* how;
        std::function<bool(const char* path)> write;
    } writes[] = {
        {"at once", [&](const char* path) { return m_FileSystem.ReplaceFileContents(path, large); }},
        {"through a stream", [&](const char* path) { return ReplaceThroughStream(m_FileSystem, path, large); }},
    };
    for (const auto& w : writes)
        for (const auto& f : failures) {
            SCOPED_TRACE(std::string(w.how) + ": " + f.path);
            std::optional<FileSizeLimit> limit;
            if (f.sizeLimit > 0)
                limit.emplace(f.sizeLimit);
            errno = 0;
            EXPECT_FALSE(w.write(f.path));
            EXPECT_EQ(errno, f.error);
        }
    // A writer that gives up after writing part of the file.
    EXPECT_FALSE(m_FileSystem.ReplaceFileThroughStream("project/sub/old.txt", [](VeltaneDataStream& stream) {
        if (stream.Open())
            stream.Write("half", 4);
        return false;
    }));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/sub/old.txt"), "previous");
    EXPECT_EQ(AllEntries(m_Folder / "project/sub"), Sorted({"deeper", "old.txt", "y.txt"}));
    EXPECT_EQ(AllEntries(m_Folder / "project"), Sorted({".git", ".hidden", "empty", "sub", "sub2", "x.txt"}));

    EXPECT_TRUE(ReplaceThroughStream(m_FileSystem, "project/sub/OLD.TXT", large));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/sub/old.txt"), large) << "under the stored spelling";
    EXPECT_EQ(AllEntries(m_Folder / "project/sub"), Sorted({"deeper", "old.txt", "y.txt"}));
}

// A link under a name that a writer which follows links is about to write gives way to
// a file holding what the link showed; anything else under a name stays as it is.
TEST_F(FileSystemTree, ALinkGivesWayToAFileWithWhatItShowed)
{
    TestFolder outside;
    ASSERT_TRUE(WriteWholeFile(outside / "settings.ini", "[Project]\nName=Harbour\n"));
    std::filesystem::create_directory(outside / "shelf");
    const struct {
        std::string target;
        std::string shown;
    } links[] = {
        {outside / "settings.ini", "[Project]\nName=Harbour\n"},
        {outside / "shelf", ""},
        {outside / "gone.ini", ""},
        {"/dev/zero", ""}, // a device is never read
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.target);
        const std::string link = m_Folder / "project/settings.ini";
        ASSERT_EQ(symlink(l.target.c_str(), link.c_str()), 0);
        EXPECT_TRUE(ReplaceLinkWithFile(link));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link)));
        EXPECT_EQ(ReadWholeFile(link), l.shown);
        ASSERT_TRUE(std::filesystem::remove(link));
    }
    EXPECT_EQ(ReadWholeFile(outside / "settings.ini"), "[Project]\nName=Harbour\n");
    EXPECT_EQ(AllEntries(outside.Path()), Sorted({"settings.ini", "shelf"}));

    EXPECT_TRUE(ReplaceLinkWithFile(m_Folder / "project/x.txt"));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/x.txt"), "project/x.txt");
    EXPECT_TRUE(ReplaceLinkWithFile(m_Folder / "project/missing.txt"));
    EXPECT_FALSE(PathExists(m_Folder / "project/missing.txt"));
    EXPECT_TRUE(ReplaceLinkWithFile(m_Folder / "project/sub"));
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "project/sub"));
}

// What a killed copy leaves beside its destination goes; a running copy's own file,
// other names' files, look-alikes and other folders stay.
TEST_F(FileSystemTree, StaleCopiesOfOneDestinationGoAndARunningCopyKeepsItsOwn)
{
    const Names left = {".x.txt.Ab12Cd", ".x.txt.ZZZZZZ"};
    const Names kept = {".x.txt.Qq77Rr",  ".y.txt.Ab12Cd", ".x.txt.Ab12C!",
                        ".x.txt.Ab12Cde", "x.txt.Ab12Cd",  ".x.txt.tmp"};
    for (const std::string& name : left)
        ASSERT_TRUE(WriteWholeFile(m_Folder / ("project/" + name), "half a copy"));
    for (const std::string& name : kept)
        ASSERT_TRUE(WriteWholeFile(m_Folder / ("project/" + name), "not a stale copy"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/sub/.x.txt.Ab12Cd", "another folder"));
    std::filesystem::create_directory(m_Folder / "project/.x.txt.Dir123");
    std::filesystem::create_symlink(m_Folder / "project/x.txt", m_Folder / "project/.x.txt.Link12");
    // A copy that is still running holds a lock on its file.
    const int running = open((m_Folder / "project/.x.txt.Qq77Rr").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX), 0);

    EXPECT_EQ(m_FileSystem.RemoveStaleCopies("project/X.TXT"), left.size());
    close(running);

    const Names entries = AllEntries(m_Folder / "project");
    for (const std::string& name : left)
        EXPECT_EQ(IndexOf(entries, name), entries.size()) << name;
    for (const std::string& name : kept)
        EXPECT_LT(IndexOf(entries, name), entries.size()) << name;
    for (const char* name : {".x.txt.Dir123", ".x.txt.Link12", "x.txt"})
        EXPECT_LT(IndexOf(entries, name), entries.size()) << name;
    EXPECT_TRUE(PathExists(m_Folder / "project/sub/.x.txt.Ab12Cd"));
    EXPECT_EQ(ReadWholeFile(m_Folder / "project/x.txt"), "project/x.txt");
    EXPECT_EQ(m_FileSystem.RemoveStaleCopies("missing/x.txt"), 0u);
}

// A folder's clean-up reads the folder once for every name it is given: what killed
// writes of those names left goes, what belongs to other names stays (also names that
// only differ in the case of a letter: the caller says which names are its own).
TEST_F(FileSystemTree, StaleCopiesOfAFolderGoForTheNamesItWrites)
{
    const Names left = {".x.txt.Ab12Cd", ".sub2.Zz99Zz", ".a.b.c.Cc33Cc"};
    const Names kept = {".w.txt.Ab12Cd", ".X.TXT.Ab12Cd", ".x.txt.Qq77Rr", "..Ab12Cd", ".x.txt.Ab12"};
    for (const std::string& name : left)
        ASSERT_TRUE(WriteWholeFile(m_Folder / ("project/" + name), "half a copy"));
    for (const std::string& name : kept)
        ASSERT_TRUE(WriteWholeFile(m_Folder / ("project/" + name), "not a stale copy"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "project/sub/.x.txt.Ab12Cd", "another folder"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / ".x.txt.Ab12Cd", "the root"));
    const int running = open((m_Folder / "project/.x.txt.Qq77Rr").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX), 0);

    Names asked;
    const auto written = [&asked](const std::string& name) {
        asked.push_back(name);
        return name == "x.txt" || name == "sub2" || name == "a.b.c";
    };
    EXPECT_EQ(m_FileSystem.RemoveStaleCopiesIn("PROJECT/", written), left.size());
    close(running);
    EXPECT_EQ(Sorted(asked), Sorted({"x.txt", "sub2", "a.b.c", "w.txt", "X.TXT", "x.txt"}))
        << "only names of the temporary files' pattern are asked about";

    const Names entries = AllEntries(m_Folder / "project");
    for (const std::string& name : left)
        EXPECT_EQ(IndexOf(entries, name), entries.size()) << name;
    for (const std::string& name : kept)
        EXPECT_LT(IndexOf(entries, name), entries.size()) << name;
    EXPECT_TRUE(PathExists(m_Folder / "project/sub/.x.txt.Ab12Cd"));
    EXPECT_TRUE(PathExists(m_Folder / ".x.txt.Ab12Cd"));

    EXPECT_EQ(m_FileSystem.RemoveStaleCopiesIn("", written), 1u);
    EXPECT_FALSE(PathExists(m_Folder / ".x.txt.Ab12Cd"));
    EXPECT_EQ(m_FileSystem.RemoveStaleCopiesIn("missing", written), 0u);
}

TEST_F(FileSystemTree, CopyFolderAndSizes)
{
    m_FileSystem.VeltaneCopyFolder("project", "backup/project");
    EXPECT_EQ(Sorted(m_FileSystem.GetFileList("backup", true, true)),
              Sorted({"backup/project/x.txt", "backup/project/sub/y.txt", "backup/project/sub/deeper/z.txt",
                      "backup/project/sub2/w.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "backup/project/empty"));
    EXPECT_FALSE(PathExists(m_Folder / "backup/project/.hidden")); // listings leave hidden files out
    EXPECT_EQ(ReadWholeFile(m_Folder / "backup/project/sub/deeper/z.txt"), "project/sub/deeper/z.txt");

    // A folder is never copied into itself.
    m_FileSystem.VeltaneCopyFolder("project", "project/sub/again");
    EXPECT_FALSE(PathExists(m_Folder / "project/sub/again"));

    EXPECT_EQ(m_FileSystem.GetFileSize("project/sub/y.txt"), 17u);
    EXPECT_EQ(m_FileSystem.GetFileSize("project/none.txt"), UINT64_MAX);
    EXPECT_EQ(m_FileSystem.GetFileSize("project/sub"), UINT64_MAX);
    EXPECT_EQ(m_FileSystem.GetFolderSize("project", false), 13u);
    EXPECT_EQ(m_FileSystem.GetFolderSize("project", true), 13u + 17u + 24u + 18u);
    EXPECT_EQ(m_FileSystem.GetFolderSize("missing", true), 0u);
}
