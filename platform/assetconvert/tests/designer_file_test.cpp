// A designer's file for an import: only a regular file is opened and read, anything else
// (a pipe, a device, a folder) is refused at once with words for what it is.
#include "DesignerFile.h"
#include "FbxFixture.h"
#include "FbxModelReader.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {
namespace {

// The longest a refusal may take here: anything that waits on the pipe or reads the
// device goes far beyond it.
constexpr std::chrono::seconds BOUND(5);

class DesignerFiles : public ::testing::Test {
protected:
    DesignerFiles()
    {
        EXPECT_EQ(::mkfifo((m_Folder / "fifo.fbx").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", m_Folder / "zero.fbx");
        std::filesystem::create_directory(m_Folder / "folder.fbx");
    }

    // Runs read on a thread of its own, bounded in time: a reader still waiting on the
    // pipe then is let go by a writer, and the case fails instead of hanging.
    template <class Read>
    void ExpectRefusedAtOnce(const std::string& what, Read read)
    {
        std::future<void> reading = std::async(std::launch::async, read);
        if (reading.wait_for(BOUND) == std::future_status::ready)
            return;
        ADD_FAILURE() << what << ": still reading after " << BOUND.count() << " s";
        const int writer = ::open((m_Folder / "fifo.fbx").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        reading.wait();
        if (writer >= 0)
            ::close(writer);
    }

    struct Case {
        const char* file;
        const char* why;
    };
    static constexpr Case CASES[] = {
        {"fifo.fbx", "it is a pipe, not a regular file"},
        {"zero.fbx", "it is a device, not a regular file"},
        {"folder.fbx", "it is a folder, not a file"},
        {"missing.fbx", "it is missing"},
    };

    test::TestFolder m_Folder;
};

TEST_F(DesignerFiles, WhatIsNoRegularFileIsRefusedAtOnceWithWhatItIs)
{
    for (const Case& c : CASES) {
        const std::string path = m_Folder / c.file;
        std::string why;
        EXPECT_FALSE(IsDesignerFile(path, why)) << c.file;
        EXPECT_EQ(why, c.why) << c.file;
        ExpectRefusedAtOnce(c.file, [&] {
            std::string opened;
            struct stat status {};
            EXPECT_EQ(OpenDesignerFile(path, opened, &status), -1) << c.file;
            EXPECT_EQ(opened, c.why) << c.file;
            std::vector<uint8_t> bytes;
            std::string read;
            EXPECT_FALSE(ReadDesignerFile(path, size_t(1) << 20, bytes, read)) << c.file;
            EXPECT_EQ(read, c.why) << c.file;
            EXPECT_TRUE(bytes.empty()) << c.file;
        });
    }
}

TEST_F(DesignerFiles, TheModelReaderRefusesThemWithWhatTheyAre)
{
    for (const Case& c : CASES) {
        ExpectRefusedAtOnce(c.file, [&] {
            std::vector<FbxModel> models;
            std::string error;
            EXPECT_FALSE(ReadFbxFile(m_Folder / c.file, models, error)) << c.file;
            EXPECT_EQ(error, c.why) << c.file;
        });
    }
}

TEST_F(DesignerFiles, ARegularFileIsReadWholeUpToTheLimitAlsoThroughALink)
{
    const std::string content(70000, 'x');
    ASSERT_TRUE(test::WriteWholeFile(m_Folder / "model.fbx", content));
    std::filesystem::create_symlink(m_Folder / "model.fbx", m_Folder / "link.fbx");
    for (const char* file : {"model.fbx", "link.fbx"}) {
        std::string why;
        EXPECT_TRUE(IsDesignerFile(m_Folder / file, why)) << file << ": " << why;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadDesignerFile(m_Folder / file, content.size(), bytes, why)) << file << ": " << why;
        EXPECT_EQ(bytes.size(), content.size()) << file;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content) << file;
    }
    constexpr size_t LIMIT = size_t(1) << 20;
    ASSERT_TRUE(test::WriteWholeFile(m_Folder / "large.fbx", std::string(LIMIT + 1, 'x')));
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_FALSE(ReadDesignerFile(m_Folder / "large.fbx", LIMIT, bytes, why));
    EXPECT_EQ(why, "the file is larger than 1 MiB");
    EXPECT_TRUE(bytes.empty());
    ASSERT_TRUE(test::WriteWholeFile(m_Folder / "empty.fbx", ""));
    EXPECT_TRUE(ReadDesignerFile(m_Folder / "empty.fbx", 10, bytes, why));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace ns_zarn
