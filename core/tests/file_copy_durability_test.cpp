// Checks that a file copy reaches the disk before it is published under its name.
#include "FileSystem.h"
#include "TestFolder.h"

#include <algorithm>
#include <dlfcn.h>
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

// This program supplies fsync and rename itself: while a test records, each call
// is noted (with the path the descriptor names) before the real one runs.
namespace {

std::mutex g_CallsMutex;
bool g_Recording = false;
std::vector<std::string> g_Calls;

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

extern "C" int rename(const char* from, const char* to) noexcept
{
    Note(std::string("rename ") + from + " -> " + to);
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace {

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

TEST_F(FileCopyDurability, CopyIsSyncedBeforeTheRenameThatPublishesIt)
{
    ASSERT_TRUE(WriteWholeFile(m_Folder / "source.txt", "bytes that must survive a power cut"));
    ASSERT_TRUE(WriteWholeFile(m_Folder / "target.txt", "old"));
    const char* const overwrites[] = {"target.txt", "fresh.txt"};
    for (const char* target : overwrites) {
        SCOPED_TRACE(target);
        const std::vector<std::string> calls =
            Record([&] { EXPECT_TRUE(m_FileSystem.VeltaneCopyFile("source.txt", target, true)); });
        EXPECT_EQ(ReadWholeFile(m_Folder / target), "bytes that must survive a power cut");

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
