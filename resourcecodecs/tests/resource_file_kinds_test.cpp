// Tests of resources whose script path names no regular file: nothing is opened or
// read, and the log names the resource.
#include "LogCapture.h"
#include "ResourceManagerLog.h"
#include "ResourceRootFixture.h"
#include "StringHelper.h"
#include "VeltaneFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::test {
namespace {

// The fixture's resources pointed at entries that are no files: a folder, a pipe
// and a link to a device. The pipe is held open for reading and writing by the
// test, so that a stream that did open it would not wait.
class ResourceFileKinds : public ResourceRootFixture {
protected:
    ResourceFileKinds()
    {
        EXPECT_EQ(::mkfifo((m_Root / "pipe").c_str(), 0600), 0);
        m_PipeHeld = ::open((m_Root / "pipe").c_str(), O_RDWR | O_NONBLOCK);
        std::filesystem::create_symlink("/dev/zero", m_Root / "device");
    }
    ~ResourceFileKinds() override
    {
        if (m_PipeHeld >= 0)
            ::close(m_PipeHeld);
    }
    void PointAt(const std::string& file, const std::string& path) const
    {
        WriteScript(StringHelper::ReplaceAll(Script(), "\"path\" : \"" + file + "\"", "\"path\" : \"" + path + "\""));
    }

    int m_PipeHeld = -1;
};

struct NotAFile {
    const char* what;
    const char* file; // the path the fixture gives the resource
    const char* path; // the one it is given instead
    uint32_t handle;
    const char* named; // how the log names the resource
    const char* said;
};

TEST_F(ResourceFileKinds, PathsThatNameNoFileAreRefusedBeforeAnythingIsRead)
{
    const NotAFile cases[] = {
        {"a folder", "json/1024.json", "json", 1024, "Resource [1024] \"settings\"", "names no regular file"},
        {"a pipe", "text/1025.text", "pipe", 1025, "Resource [1025] \"readme\"", "names no regular file"},
        {"a device", "json/1026.json", "device", 1026, "Resource [1026] \"\"", "names no regular file"},
        {"an empty path", "json/1024.json", "", 1024, "Resource [1024] \"settings\"", "has no file to read"},
    };
    const std::string fixtureScript = Script();
    for (const NotAFile& test : cases) {
        SCOPED_TRACE(test.what);
        WriteScript(fixtureScript);
        PointAt(test.file, test.path);
        Start();
        LogCapture log(RESOURCE_MANAGER_LOGGER);
        EXPECT_FALSE(m_Manager->LoadResource(test.handle, false, 1));
        EXPECT_FALSE(m_Manager->IsLoaded(test.handle));
        EXPECT_EQ(m_Manager->CreateResourceStream(test.handle), nullptr);
        EXPECT_EQ(m_Manager->LoadDataStream(test.handle), nullptr);
        m_Manager->UnloadDataStream(test.handle);
        EXPECT_TRUE(log.Contains(test.named)) << log.Text();
        EXPECT_TRUE(log.Contains(test.said)) << log.Text();
        // The others load as before.
        const uint32_t other = test.handle == 1024 ? 1026 : 1024;
        EXPECT_TRUE(m_Manager->LoadResource(other, false, 1));
        m_Manager->Uninitilize(true);
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "json"));
}

} // namespace
} // namespace ns_zarn::test
