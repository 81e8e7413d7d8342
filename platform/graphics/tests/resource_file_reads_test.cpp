// Reading resource files whole: a size that cannot be told is never allocated, and
// resources whose path names a folder are refused before anything is read.
#include "GraphicsResourcePlugins.h"
#include "GraphicsResourceTypes.h"
#include "ImageSerializer.h"
#include "LogCapture.h"
#include "ResourceManager.h"
#include "ResourceManagerLog.h"
#include "StreamBytes.h"
#include "TestFolder.h"
#include "VeltaneDataStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace ns_zarn::test {
namespace {

// A stream that says what size it was told to and hands out as many bytes as it
// holds, counting the bytes asked for.
class SizedStream : public VeltaneDataStream {
public:
    SizedStream(uint32_t size, uint32_t held) : VeltaneDataStream("sized", READ), m_Size(size), m_Held(held) {}

    uint32_t GetSize() override { return m_Size; }
    uint32_t Read(void*, uint32_t count) override
    {
        m_Asked += count;
        return count < m_Held ? count : m_Held;
    }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    bool Flush() override { return true; }
    void Skip(int32_t) override {}
    void Seek(uint32_t) override {}
    uint32_t Tell() override { return 0; }
    bool Eof() const override { return false; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool IsOpen() const override { return true; }

    uint64_t m_Asked = 0;

private:
    uint32_t m_Size;
    uint32_t m_Held;
};

struct SizeCase {
    const char* what;
    uint32_t size;
    uint32_t held;
    bool read;
    uint64_t asked;
};

TEST(ReadStreamBytes, ReadsOnlySizesTheStreamCanTell)
{
    const SizeCase cases[] = {
        {"a size that cannot be told", VeltaneDataStream::SIZE_UNKNOWN, 100, false, 0},
        {"an empty file", 0, 0, false, 0},
        {"a file shorter than it said", 64, 10, false, 64},
        {"a whole file", 64, 64, true, 64},
    };
    for (const SizeCase& test : cases) {
        SCOPED_TRACE(test.what);
        SizedStream stream(test.size, test.held);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadStreamBytes(stream, bytes), test.read);
        EXPECT_EQ(stream.m_Asked, test.asked);
        EXPECT_EQ(bytes.size(), test.read ? test.size : 0u);
    }
}

// The resources of the graphics library's serializers that read whole files, each
// pointed at a folder by the resource script (as "mesh" for a mesh).
TEST(GraphicsResourceFiles, AResourcePathNamingAFolderIsRefusedBeforeAnythingIsRead)
{
    TestFolder root;
    for (const char* folder : {"mesh", "terrain", "texture"})
        std::filesystem::create_directory(root / folder);
    WriteWholeFile(root / "ResourceScript.script", R"({
        "ResourceType" : { "mesh" : 5, "terrain" : 6, "texture/png" : 7 },
        "Resource" : {
            "1100" : { "id" : 1100, "name" : "crate", "path" : "mesh", "type" : 5 },
            "1101" : { "id" : 1101, "name" : "hills", "path" : "terrain", "type" : 6 },
            "1102" : { "id" : 1102, "name" : "stone", "path" : "texture", "type" : 7 }
        }
    })");
    ResourceManager manager;
    std::vector<std::unique_ptr<ResourcePlugin>> plugins = MakeGraphicsResourcePlugins();
    for (const std::unique_ptr<ResourcePlugin>& plugin : plugins)
        manager.LoadPlugin(plugin.get());
    manager.Initilize(root.Path());
    ASSERT_EQ(manager.GetResourceTypeName(manager.GetResourceType(1100)), RESOURCE_TYPE_MESH);
    ASSERT_EQ(manager.GetResourceTypeName(manager.GetResourceType(1101)), RESOURCE_TYPE_TERRAIN);
    ASSERT_EQ(manager.GetResourceTypeName(manager.GetResourceType(1102)), ImageSerializer::TYPE_NAME);
    struct Refused {
        uint32_t handle;
        const char* name;
        const char* folder;
    };
    for (const Refused& resource :
         {Refused{1100, "crate", "mesh"}, {1101, "hills", "terrain"}, {1102, "stone", "texture"}}) {
        SCOPED_TRACE(resource.name);
        LogCapture log(RESOURCE_MANAGER_LOGGER);
        EXPECT_FALSE(manager.LoadResource(resource.handle, false, 1));
        const std::string named = "Resource [" + std::to_string(resource.handle) + "] \"" + resource.name + "\"";
        EXPECT_TRUE(log.Contains(named + " is not read")) << log.Text();
        EXPECT_TRUE(log.Contains(root / resource.folder + "] names no regular file")) << log.Text();
    }
    manager.Uninitilize(true);
}

} // namespace
} // namespace ns_zarn::test
