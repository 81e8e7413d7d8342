// Tests of what the file streams open (regular files only) and of setting damaged
// files aside under names that keep every earlier copy.
#include "CoreLog.h"
#include "FileCopy.h"
#include "FileSetAside.h"
#include "FileSizeBound.h"
#include "FileSizeLimit.h"
#include "FileSystem.h"
#include "LogCapture.h"
#include "StreamModes.h"
#include "TestFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::PathExists;
using ns_zarn::test::READ_BINARY;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WRITE_BINARY;
using ns_zarn::test::WriteWholeFile;

namespace {

// Entries of a file system's root that are no regular files. The pipe is held open
// for reading and writing by the test, so that a stream that did open it would not
// wait for a writer (or a reader) but answer at once.
class NotRegularFiles : public ::testing::Test {
protected:
    NotRegularFiles() : m_FileSystem(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE)
    {
        std::filesystem::create_directory(m_Folder / "mesh");
        EXPECT_EQ(::mkfifo((m_Folder / "pipe").c_str(), 0600), 0);
        m_PipeHeld = ::open((m_Folder / "pipe").c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(m_PipeHeld, 0);
        std::filesystem::create_symlink("/dev/zero", m_Folder / "device");
        std::filesystem::create_directory_symlink(m_Folder / "mesh", m_Folder / "linked-folder");
    }
    ~NotRegularFiles() override
    {
        if (m_PipeHeld >= 0)
            ::close(m_PipeHeld);
    }

    TestFolder m_Folder;
    FileSystem m_FileSystem;
    int m_PipeHeld = -1;
};

// Each entry, and whether it is a link: a write gives way to a file of its own in a
// link's place rather than reach what the link leads to.
const std::pair<const char*, bool> NOT_FILES[] = {
    {"mesh", false}, {"pipe", false}, {"device", true}, {"linked-folder", true}};

TEST_F(NotRegularFiles, StreamsRefuseToOpenThemAndSaySo)
{
    for (const auto& [name, isLink] : NOT_FILES) {
        SCOPED_TRACE(name);
        LogCapture log(CORE_LOGGER);
        for (uint8_t mode : {READ_BINARY, WRITE_BINARY}) {
            if (isLink && mode == WRITE_BINARY)
                continue;
            VeltaneDataStream* stream = m_FileSystem.CreateFileStream(name, mode);
            ASSERT_NE(stream, nullptr) << "a stream is made for any path; opening it fails";
            EXPECT_FALSE(stream->Open());
            EXPECT_EQ(stream->GetSize(), 0u);
            m_FileSystem.DestoryFileStream(stream);
        }
        VeltaneDataStream* shared = m_FileSystem.CreatePreloadedFileStream(name, READ_BINARY);
        ASSERT_NE(shared, nullptr);
        EXPECT_FALSE(shared->IsOpen());
        EXPECT_EQ(shared->GetSize(), 0u);
        m_FileSystem.DestroyPreloadedFileStream(shared);
        EXPECT_TRUE(log.Contains(m_Folder / name + ": it is not a regular file")) << log.Text();
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "mesh"));
}

// A write under a link to a folder or a device reaches neither: the link gives way to
// a file of the folder's own.
TEST_F(NotRegularFiles, AWriteUnderALinkToNoFileWritesAFileInItsPlace)
{
    for (const char* name : {"device", "linked-folder"}) {
        SCOPED_TRACE(name);
        VeltaneDataStream* stream = m_FileSystem.CreateFileStream(name, WRITE_BINARY);
        ASSERT_TRUE(stream->Open());
        EXPECT_EQ(stream->Write("ab", 2), 2u);
        EXPECT_TRUE(stream->Close());
        m_FileSystem.DestoryFileStream(stream);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_Folder / name)));
        EXPECT_EQ(ReadWholeFile(m_Folder / name), "ab");
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "mesh"));
    EXPECT_TRUE(std::filesystem::is_empty(m_Folder / "mesh"));
}

// Every entry of a folder, hidden ones too.
std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A copy reads regular files only: from a folder, a pipe or a device it is refused
// before anything is read (the pipe would wait for a writer, the device would fill the
// disk) and leaves nothing behind; a folder copied with them inside gets its files
// alone. The size limit makes a copy that did read the device fail soon.
TEST_F(NotRegularFiles, CopiesReadNoneOfThem)
{
    const std::pair<const char*, int> sources[] = {
        {"mesh", EISDIR}, {"linked-folder", EISDIR}, {"device", EINVAL}, {"pipe", EINVAL}};
    FileSizeLimit limit(1 << 20);
    for (const auto& [name, error] : sources) {
        SCOPED_TRACE(name);
        errno = 0;
        EXPECT_FALSE(CopyFileContents(m_Folder / name, m_Folder / "copy"));
        EXPECT_EQ(errno, error);
    }
    EXPECT_EQ(Entries(m_Folder.Path()), (std::set<std::string>{"device", "linked-folder", "mesh", "pipe"}));

    std::filesystem::create_directory(m_Folder / "shelf");
    ASSERT_TRUE(WriteWholeFile(m_Folder / "shelf/kept.txt", "kept"));
    std::filesystem::create_symlink(m_Folder / "pipe", m_Folder / "shelf/pipe");
    std::filesystem::create_symlink("/dev/zero", m_Folder / "shelf/device");
    m_FileSystem.VeltaneCopyFolder("shelf", "copied");
    EXPECT_EQ(Entries(m_Folder / "copied"), std::set<std::string>{"kept.txt"});
    EXPECT_EQ(ReadWholeFile(m_Folder / "copied/kept.txt"), "kept");
}

// Regular files, also through a link, open as before; a missing one is still made
// by a write and still fails to open for a read.
TEST_F(NotRegularFiles, RegularAndMissingFilesOpenAsBefore)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "mesh/box.mesh", "four"));
    std::filesystem::create_symlink(m_Folder / "mesh/box.mesh", m_Folder / "linked.mesh");
    for (const char* name : {"mesh/box.mesh", "linked.mesh"}) {
        SCOPED_TRACE(name);
        VeltaneDataStream* stream = m_FileSystem.CreateFileStream(name, READ_BINARY);
        ASSERT_TRUE(stream->Open());
        EXPECT_EQ(stream->GetSize(), 4u);
        m_FileSystem.DestoryFileStream(stream);
    }
    VeltaneDataStream* reader = m_FileSystem.CreateFileStream("new.mesh", READ_BINARY);
    EXPECT_FALSE(reader->Open());
    m_FileSystem.DestoryFileStream(reader);
    VeltaneDataStream* writer = m_FileSystem.CreateFileStream("new.mesh", WRITE_BINARY);
    ASSERT_TRUE(writer->Open());
    EXPECT_EQ(writer->Write("ab", 2), 2u);
    EXPECT_TRUE(writer->Close());
    m_FileSystem.DestoryFileStream(writer);
    EXPECT_EQ(ReadWholeFile(m_Folder / "new.mesh"), "ab");
}

// A file of 4 GiB or more has no size a 32-bit stream can tell (the file is sparse:
// it takes no room on the disk).
TEST(FileStreamSize, ASizeBeyondThirtyTwoBitsIsUnknownNotClamped)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "large.bin", ""));
    std::filesystem::resize_file(folder / "large.bin", (uint64_t{1} << 32) + 10);
    FileSystem files(folder.Path(), false, VeltaneFileSystem::UTF8_CODE);
    VeltaneDataStream* stream = files.CreateFileStream("large.bin", READ_BINARY);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->GetSize(), VeltaneDataStream::SIZE_UNKNOWN);
    files.DestoryFileStream(stream);
    VeltaneDataStream* shared = files.CreatePreloadedFileStream("large.bin", READ_BINARY);
    EXPECT_EQ(shared->GetSize(), VeltaneDataStream::SIZE_UNKNOWN);
    files.DestroyPreloadedFileStream(shared);
}

// A file's size is measured whatever it is (sparse files of terabytes too), and a
// refusal names the size and the bound; only a regular file has a size to measure.
TEST(FileSizeBound, SizesAreMeasuredIn64BitsAndRefusalsNameSizeAndBound)
{
    TestFolder folder;
    const FileSizeBound bound{"a test file", uint64_t{2} << 20};
    ASSERT_TRUE(WriteWholeFile(folder / "sparse.bin", ""));
    std::filesystem::resize_file(folder / "sparse.bin", uint64_t{5} << 40);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(folder / "sparse.bin", folder / "link");
    std::filesystem::create_directory(folder / "folder");
    const struct {
        const char* name;
        bool measured;
        uint64_t size;
    } cases[] = {{"sparse.bin", true, uint64_t{5} << 40},
                 {"link", true, uint64_t{5} << 40},
                 {"pipe", false, 0},
                 {"folder", false, 0},
                 {"missing", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t size = 0;
        EXPECT_EQ(MeasureFileSize(folder / c.name, size), c.measured);
        EXPECT_EQ(size, c.size);
    }
    EXPECT_EQ(FileSizeRefusal(uint64_t{5} << 40, bound),
              "it holds 5497558138880 bytes, more than the 2 MiB a test file may have");
    EXPECT_EQ(FileSizeRefusal(bound.bytes, bound), "");
    EXPECT_EQ(FileSizeRefusal(bound), "it holds more than the 2 MiB a test file may have");
}

TEST(SetFileAside, EachCopyGetsAFreeNameAndEarlierCopiesStay)
{
    TestFolder folder;
    const std::string script = folder / "ResourceScript.script";
    const std::string expected[] = {script + ".corrupt", script + ".corrupt.1", script + ".corrupt.2"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WriteWholeFile(script, "round " + std::to_string(round)));
        EXPECT_EQ(SetFileAside(script, ".corrupt"), expected[round]);
        EXPECT_FALSE(PathExists(script));
    }
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(ReadWholeFile(expected[round]), "round " + std::to_string(round));
}

// A name taken by anything, a link that leads nowhere too, is passed over, never
// replaced; a file that is not there is not set aside.
TEST(SetFileAside, TakenNamesArePassedOverAndAMissingFileStays)
{
    TestFolder folder;
    const std::string file = folder / "Harbour.qelproj";
    std::filesystem::create_symlink(folder / "nowhere", file + ".unreadable");
    std::filesystem::create_directory(file + ".unreadable.1");
    ASSERT_TRUE(WriteWholeFile(file, "<broken"));
    EXPECT_EQ(SetFileAside(file, ".unreadable"), file + ".unreadable.2");
    EXPECT_TRUE(std::filesystem::is_symlink(file + ".unreadable"));
    EXPECT_FALSE(PathExists(folder / "nowhere"));
    EXPECT_TRUE(std::filesystem::is_directory(file + ".unreadable.1"));
    EXPECT_EQ(ReadWholeFile(file + ".unreadable.2"), "<broken");

    EXPECT_EQ(SetFileAside(folder / "missing.script", ".corrupt"), "");
    EXPECT_FALSE(PathExists(folder / "missing.script.corrupt"));
}

} // namespace
