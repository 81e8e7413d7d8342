// Reading resource files whole: a size that cannot be told, or past the bound of the
// file's kind, is never allocated, and resources whose path names a folder are
// refused before anything is read.
#include "BinaryResource.h"
#include "GraphicsResourcePlugins.h"
#include "GraphicsResourceTypes.h"
#include "ImageSerializer.h"
#include "LogCapture.h"
#include "ResourceManager.h"
#include "GraphicsLog.h"
#include "ResourceFileBounds.h"
#include "Resource.h"
#include "ResourceManagerLog.h"
#include "StreamBytes.h"
#include "TestFolder.h"
#include "VeltaneDataStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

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

TEST(ReadStreamBytes, ReadsOnlySizesTheStreamCanTellWithinTheBound)
{
    const FileSizeBound bound{"a test file", 1000};
    const SizeCase cases[] = {
        {"a size that cannot be told", VeltaneDataStream::SIZE_UNKNOWN, 100, false, 0},
        {"an empty file", 0, 0, false, 0},
        {"a file shorter than it said", 64, 10, false, 64},
        {"a whole file", 64, 64, true, 64},
        {"a file as large as the bound", 1000, 1000, true, 1000},
        {"a file past the bound", 1001, 1001, false, 0},
        {"a file far past the bound", 0xFFFFFFFE, 100, false, 0},
    };
    for (const SizeCase& test : cases) {
        SCOPED_TRACE(test.what);
        SizedStream stream(test.size, test.held);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadStreamBytes(stream, bytes, bound), test.read);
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

// A resource of every kind the graphics library reads, each file sparse (nothing is
// written but its size): past the bound of its kind by a byte, and past 4 GiB by a
// few bytes (which a 32-bit size would take for a few bytes). Each is refused before
// a byte is read, named in the log with its size; the program's memory is never
// asked for it.
TEST(GraphicsResourceFiles, AFileLargerThanTheBoundOfItsKindIsRefusedBeforeItIsRead)
{
    const struct {
        const char* type;
        const char* folder;
    } kinds[] = {
        {RESOURCE_TYPE_MESH, "mesh"},         {RESOURCE_TYPE_SKELETON, "skeleton"},
        {RESOURCE_TYPE_TERRAIN, "terrain"},   {RESOURCE_TYPE_TEXTURE_PNG, "texture"},
        {RESOURCE_TYPE_PHOTO, "photo"},       {RESOURCE_TYPE_SHADER, "shader"},
        {RESOURCE_TYPE_MATERIAL, "material"}, {RESOURCE_TYPE_PARTICLE, "particle"},
        {RESOURCE_TYPE_EFFECT, "effect"},     {RESOURCE_TYPE_CHARACTER, "character"},
    };
    const uint64_t pastFourGiB = (uint64_t(1) << 32) + 16;
    TestFolder root;
    std::string types;
    std::string resources;
    uint32_t handle = 1100;
    int typeId = 5;
    for (const auto& kind : kinds) {
        std::filesystem::create_directory(root / kind.folder);
        const std::string type = std::to_string(typeId++);
        types += std::string(types.empty() ? "" : ", ") + "\"" + kind.type + "\" : " + type;
        for (const char* size : {"bound", "huge"}) {
            const std::string id = std::to_string(handle++);
            resources += std::string(resources.empty() ? "" : ", ") + "\"" + id + "\" : { \"id\" : " + id +
                         ", \"name\" : \"" + kind.folder + " " + size + "\", \"path\" : \"" + kind.folder + "/" + size +
                         "\", \"type\" : " + type + " }";
        }
    }
    WriteWholeFile(root / "ResourceScript.script",
                   "{ \"ResourceType\" : { " + types + " }, \"Resource\" : { " + resources + " } }");
    ResourceManager manager;
    std::vector<std::unique_ptr<ResourcePlugin>> plugins = MakeGraphicsResourcePlugins();
    for (const std::unique_ptr<ResourcePlugin>& plugin : plugins)
        manager.LoadPlugin(plugin.get());
    manager.Initilize(root.Path());
    handle = 1100;
    for (const auto& kind : kinds) {
        const uint64_t bound = FileBoundOfType(kind.type).bytes;
        for (const uint64_t size : {bound + 1, pastFourGiB}) {
            SCOPED_TRACE(std::string(kind.type) + " of " + std::to_string(size) + " bytes");
            const uint32_t resource = handle++;
            ASSERT_EQ(manager.GetResourceTypeName(manager.GetResourceType(resource)), kind.type);
            const std::string file = root / manager.GetResource(resource)->GetFileRelativePath();
            ASSERT_TRUE(WriteWholeFile(file, ""));
            ASSERT_EQ(::truncate(file.c_str(), off_t(size)), 0);
            LogCapture log(GRAPHICS_LOGGER);
            EXPECT_FALSE(manager.LoadResource(resource, false, 1));
            EXPECT_EQ(manager.GetResourceEntity(resource), nullptr);
            EXPECT_TRUE(log.Contains("Cannot read the resource file " + file + ": it holds " + std::to_string(size) +
                                     " bytes, more than the "))
                << log.Text();
        }
    }
    manager.Uninitilize(true);
}

// A file as large as the bound of its kind is read: the bound is no smaller than it says.
TEST(GraphicsResourceFiles, AFileAsLargeAsTheBoundOfItsKindIsRead)
{
    TestFolder root;
    std::filesystem::create_directory(root / "shader");
    WriteWholeFile(root / "ResourceScript.script", R"({
        "ResourceType" : { "shader" : 5 },
        "Resource" : { "1100" : { "id" : 1100, "name" : "lit", "path" : "shader/lit", "type" : 5 } }
    })");
    const uint64_t bound = FileBoundOfType(RESOURCE_TYPE_SHADER).bytes;
    ASSERT_TRUE(WriteWholeFile(root / "shader/lit", ""));
    ASSERT_EQ(::truncate((root / "shader/lit").c_str(), off_t(bound)), 0);
    ResourceManager manager;
    std::vector<std::unique_ptr<ResourcePlugin>> plugins = MakeGraphicsResourcePlugins();
    for (const std::unique_ptr<ResourcePlugin>& plugin : plugins)
        manager.LoadPlugin(plugin.get());
    manager.Initilize(root.Path());
    EXPECT_TRUE(manager.LoadResource(1100, false, 1));
    auto* bytes = dynamic_cast<BinaryResource*>(manager.GetResourceEntity(1100));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->GetBytes().size(), bound);
    manager.Uninitilize(true);
}

} // namespace
} // namespace ns_zarn::test
