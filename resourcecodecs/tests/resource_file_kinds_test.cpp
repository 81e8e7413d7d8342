// Tests of resources whose script path names no regular file: nothing is opened or
// read, and the log names the resource.
#include "CoreLog.h"
#include "FileGate.h"
#include "LogCapture.h"
#include "ResourceManagerLog.h"
#include "ResourceRootFixture.h"
#include "StringHelper.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    const char* const notAFile = FileGate::Describe(FILE_ACCESS::NOT_A_FILE);
    const NotAFile cases[] = {
        {"a folder", "json/1024.json", "json", 1024, "resource [1024] \"settings\"", notAFile},
        {"a pipe", "text/1025.text", "pipe", 1025, "resource [1025] \"readme\"", notAFile},
        {"a device", "json/1026.json", "device", 1026, "resource [1026] \"\"", notAFile},
        {"an empty path", "json/1024.json", "", 1024, "Resource [1024] \"settings\"", "has no file to read"},
    };
    const std::string fixtureScript = Script();
    for (const NotAFile& test : cases) {
        SCOPED_TRACE(test.what);
        WriteScript(fixtureScript);
        PointAt(test.file, test.path);
        Start();
        LogCapture log(std::vector<std::string>{RESOURCE_MANAGER_LOGGER, CORE_LOGGER});
        EXPECT_FALSE(m_Manager->LoadResource(test.handle, false, 1));
        EXPECT_FALSE(m_Manager->IsLoaded(test.handle));
        EXPECT_EQ(m_Manager->CreateResourceStream(test.handle), nullptr);
        EXPECT_EQ(m_Manager->LoadDataStream(test.handle), nullptr);
        m_Manager->UnloadDataStream(test.handle);
        const std::string logged = log.Text(RESOURCE_MANAGER_LOGGER) + log.Text(CORE_LOGGER);
        EXPECT_NE(logged.find(test.named), std::string::npos) << logged;
        EXPECT_NE(logged.find(test.said), std::string::npos) << logged;
        // The others load as before.
        const uint32_t other = test.handle == 1024 ? 1026 : 1024;
        EXPECT_TRUE(m_Manager->LoadResource(other, false, 1));
        m_Manager->Uninitilize(true);
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "json"));
}

} // namespace
} // namespace ns_zarn::test
