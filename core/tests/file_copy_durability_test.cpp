// Checks that a file copy reaches the disk before it is published under its name.
#include "FileSystem.h"
#include "FileWriteBatch.h"
#include "TestFolder.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <iterator>
#include <functional>
#include <gtest/gtest.h>
#include <limits.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

// This program supplies fsync, syncfs, rename, renameat2 and flock itself: while a test records, each call
// is noted (with the path the descriptor names) before the real one runs.
namespace {

std::mutex g_CallsMutex;
bool g_Recording = false;
std::vector<std::string> g_Calls;
// Runs before each rename while set: a look at the disk in the middle of a copy.
std::function<void()> g_BeforeRename;
// Runs once before the next flock while set: another program between two steps of a copy.
std::function<void()> g_BeforeNextLock;

void Note(const std::string& call)
{
    std::lock_guard<std::mutex> lock(g_CallsMutex);
    if (g_Recording)
        g_Calls.push_back(call);
}

std::string PathOfDescriptor(int descriptor)
{
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof(path));
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string("?");
}

template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    Note("fsync " + PathOfDescriptor(descriptor));
    static const auto real = Real<int (*)(int)>("fsync");
    return real(descriptor);
}

extern "C" int syncfs(int descriptor) noexcept
{
    Note("syncfs " + PathOfDescriptor(descriptor));
    static const auto real = Real<int (*)(int)>("syncfs");
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    Note(std::string("rename ") + from + " -> " + to);
    if (g_BeforeRename)
        g_BeforeRename();
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    Note(std::string("rename ") + from + " -> " + to);
    if (g_BeforeRename)
        g_BeforeRename();
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int flock(int descriptor, int operation) noexcept
{
    if (g_BeforeNextLock) {
        const std::function<void()> before = std::move(g_BeforeNextLock);
        g_BeforeNextLock = nullptr;
        before();
    }
    static const auto real = Real<int (*)(int, int)>("flock");
    return real(descriptor, operation);
}

namespace {

bool Holds(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class FileCopyDurability : public ::testing::Test {
protected:
    FileCopyDurability() : m_FileSystem(m_Folder.Path(), false, VeltaneFileSystem::UTF8_CODE) {}

    std::vector<std::string> Record(const std::function<void()>& work)
    {
        {
            std::lock_guard<std::mutex> lock(g_CallsMutex);
            g_Calls.clear();
            g_Recording = true;
        }
        work();
        std::lock_guard<std::mutex> lock(g_CallsMutex);
        g_Recording = false;
        return g_Calls;
    }

    TestFolder m_Folder;
    FileSystem m_FileSystem;
};

} // namespace

// A copy, a write of bytes and a write through a stream alike, over a file and as a new one.
TEST_F(FileCopyDurability, EveryWriteIsSyncedBeforeTheRenameThatPublishesIt)
{
    const std::string bytes = "bytes that must survive a power cut";
    ASSERT_TRUE(WriteWholeFile(m_Folder / "source.txt", bytes));
    const std::function<bool(const char* target)> writes[] = {
        [&](const char* target) { return m_FileSystem.VeltaneCopyFile("source.txt", target, true); },
        [&](const char* target) { return m_FileSystem.ReplaceFileContents(target, bytes); },
        [&](const char* target) {
            return m_FileSystem.ReplaceFileThroughStream(target, [&](VeltaneDataStream& stream) {
                return stream.Open() && stream.Write(bytes.data(), uint32_t(bytes.size())) == bytes.size() &&
                       stream.Close();
            });
        },
    };
    const char* const kinds[] = {" copied", " written", " streamed"};
    for (size_t write = 0; write < std::size(writes); ++write)
        for (const char* target : {"target.txt", "fresh.txt"}) {
            SCOPED_TRACE(std::string(target) + kinds[write]);
            ASSERT_TRUE(WriteWholeFile(m_Folder / "target.txt", "old"));
            std::filesystem::remove(m_Folder / "fresh.txt");
            const std::vector<std::string> calls = Record([&] { EXPECT_TRUE(writes[write](target)); });
            EXPECT_EQ(ReadWholeFile(m_Folder / target), bytes);

            // The rename publishes a temporary file; that file was synced before it.
            size_t renameAt = calls.size();
            std::string temporary;
            for (size_t i = 0; i < calls.size(); ++i) {
                const std::string suffix = " -> " + (m_Folder / target);
                if (calls[i].rfind("rename ", 0) == 0 && calls[i].size() > suffix.size() &&
                    calls[i].compare(calls[i].size() - suffix.size(), suffix.size(), suffix) == 0) {
                    renameAt = i;
                    temporary = calls[i].substr(7, calls[i].size() - 7 - suffix.size());
                }
            }
            ASSERT_LT(renameAt, calls.size()) << "no rename onto the target";
            const std::vector<std::string> before(calls.begin(), calls.begin() + static_cast<long>(renameAt));
            EXPECT_NE(std::find(before.begin(), before.end(), "fsync " + temporary), before.end())
                << "the copy was not synced before the rename";
            // And the folder after it, so that the new name itself is on the disk.
            const std::vector<std::string> after(calls.begin() + static_cast<long>(renameAt) + 1, calls.end());
            EXPECT_NE(std::find(after.begin(), after.end(), "fsync " + m_Folder.Path()), after.end());
        }
}

// Inside a batch new files are synced at its end, each before the folder that names
// them; a copy over an existing file is still synced before its rename.
TEST_F(FileCopyDurability, ABatchSyncsItsNewFilesAndThenTheirFolderBeforeItEnds)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "source.txt", "a filed sound"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "old.txt", "old"));
    FileWriteBatch outer;
    std::vector<std::string> copying;
    {
        FileWriteBatch inner;
        copying = Record([&] {
            for (const char* target : {"first.txt", "second.txt", "old.txt"})
                EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("source.txt", target, true)) << target;
        });
        // The inner batch is part of the outer one: its end syncs nothing.
        EXPECT_TRUE(Record([&] { EXPECT_TRUE(inner.Finish()); }).empty());
    }
    for (const char* target : {"first.txt", "second.txt", "old.txt"})
        EXPECT_EQ(ReadWholeFile(m_Folder / target), "a filed sound") << target;
    EXPECT_FALSE(Holds(copying, "fsync " + (m_Folder / "first.txt")));
    const std::string replacing = " -> " + (m_Folder / "old.txt");
    // The last rename onto it is the one that replaced it (a first try that refuses to
    // replace may come before).
    const auto replaced = std::find_if(copying.rbegin(), copying.rend(), [&](const std::string& call) {
                              return call.size() > replacing.size() &&
                                     call.compare(call.size() - replacing.size(), replacing.size(), replacing) == 0;
                          }).base();
    ASSERT_NE(replaced, copying.begin());
    const bool syncedBeforeReplacing = std::any_of(copying.begin(), replaced - 1, [&](const std::string& call) {
        return call.rfind("fsync " + m_Folder.Path() + "/.old.txt.", 0) == 0;
    });
    EXPECT_TRUE(syncedBeforeReplacing) << "the copy over an existing file was not synced before its rename";

    // One sync of the folder's file system writes both new files and their entries.
    const std::vector<std::string> finishing = Record([&] { EXPECT_TRUE(outer.Finish()); });
    EXPECT_EQ(finishing, std::vector<std::string>{"syncfs " + m_Folder.Path()});
    EXPECT_TRUE(Record([&] { EXPECT_TRUE(outer.Finish()); }).empty()) << "a batch ends once";
}

// Opening the project while another program saves it: the copy being written is not
// taken for one a killed program left.
TEST_F(FileCopyDurability, ARunningCopyKeepsItsTemporaryFileFromTheStaleCleanUp)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "source.txt", "the new text"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "target.txt", "old"));
    size_t removedMidway = 0;
    g_BeforeRename = [&] { removedMidway += m_FileSystem.RemoveStaleCopies("target.txt"); };
    const bool copied = m_FileSystem.VeltaneCopyFile("source.txt", "target.txt", true);
    g_BeforeRename = nullptr;
    EXPECT_TRUE(copied);
    EXPECT_EQ(removedMidway, 0u);
    EXPECT_EQ(ReadWholeFile(m_Folder / "target.txt"), "the new text");
}

// A clean-up that comes between the creation of a copy's temporary file and its lock
// takes that file for one a killed program left: the copy writes under a new name.
TEST_F(FileCopyDurability, ACleanUpBeforeTheTemporaryFileIsLockedCostsTheCopyNothing)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "source.txt", "the new text"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "target.txt", "old"));
    size_t removedBeforeTheLock = 0;
    g_BeforeNextLock = [&] { removedBeforeTheLock += m_FileSystem.RemoveStaleCopies("target.txt"); };
    const bool copied = m_FileSystem.VeltaneCopyFile("source.txt", "target.txt", true);
    g_BeforeNextLock = nullptr;
    EXPECT_EQ(removedBeforeTheLock, 1u);
    EXPECT_TRUE(copied);
    EXPECT_EQ(ReadWholeFile(m_Folder / "target.txt"), "the new text");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"source.txt", "target.txt"}));
}
