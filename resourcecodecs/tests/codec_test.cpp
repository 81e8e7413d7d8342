// Tests of the JSON and text codecs through the resource manager.
#include "CodecSerializers.h"
#include "LogCapture.h"
#include "Resource.h"
#include "ResourceManagerLog.h"
#include "ResourceRootFixture.h"
#include "TextEntity.h"
#include "VeltaneJsoncppEntity.h"

#include <functional>

namespace ns_zarn::test {
namespace {

using CodecTest = ResourceRootFixture;

Json::Value& DocumentOf(ResourceManager& manager, uint32_t handle)
{
    return *dynamic_cast<VeltaneJsoncppEntity*>(manager.GetResourceEntity(handle))->GetEntityPtr();
}

TEST_F(CodecTest, JsonResourceLoadsChangesAndDumpsWithItsComments)
{
    Start();
    ASSERT_TRUE(m_Manager->LoadResource(1024, false, 1));
    EXPECT_TRUE(m_Manager->IsLoaded(1024));
    EXPECT_FALSE(m_Manager->LoadResource(1024, false, 1)) << "already loaded";
    ResourceEntity* entity = m_Manager->GetResourceEntity(1024);
    ASSERT_EQ(entity->GetEntityType(), "VeltaneJsoncppEntity");
    EXPECT_EQ(m_Manager->GetResourceByEntity(entity), 1024u);
    EXPECT_EQ(m_Manager->GetResourcePtrByEntity(entity), m_Manager->GetResource(1024));

    Json::Value& document = DocumentOf(*m_Manager, 1024);
    EXPECT_EQ(document["speed"].asInt(), 12);
    document["title"] = "bus";
    ASSERT_TRUE(m_Manager->DumpResource(1024, false, 1));
    const std::string written = ReadWholeFile(m_Root / "json/1024.json");
    EXPECT_NE(written.find("// the speed in metres per second"), std::string::npos);
    EXPECT_NE(written.find("\"title\" : \"bus\""), std::string::npos);

    m_Manager->UnloadResource(1024);
    EXPECT_FALSE(m_Manager->IsLoaded(1024));
    ASSERT_TRUE(m_Manager->LoadResource(1024, false, 1));
    EXPECT_EQ(DocumentOf(*m_Manager, 1024)["title"].asString(), "bus");
}

TEST_F(CodecTest, TextResourceKeepsItsBytes)
{
    const std::string bytes("line one\r\n\0\xff tail", 16);
    WriteWholeFile(m_Root / "text/1025.text", bytes);
    Start();
    ASSERT_TRUE(m_Manager->LoadResource(1025, false, 1));
    auto* text = dynamic_cast<TextEntity*>(m_Manager->GetResourceEntity(1025));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text->GetEntityPtr(), bytes);

    text->GetEntityPtr()->append("\nmore");
    ASSERT_TRUE(m_Manager->DumpResource(1025, false, 1));
    EXPECT_EQ(ReadWholeFile(m_Root / "text/1025.text"), bytes + "\nmore");
}

TEST_F(CodecTest, MissingFiles)
{
    std::filesystem::remove(m_Root / "text/1025.text");
    std::filesystem::remove(m_Root / "json/1026.json");
    Start();
    // A missing text file is an empty text; a missing JSON file is no document.
    ASSERT_TRUE(m_Manager->LoadResource(1025, false, 1));
    EXPECT_EQ(*dynamic_cast<TextEntity*>(m_Manager->GetResourceEntity(1025))->GetEntityPtr(), "");
    EXPECT_FALSE(m_Manager->LoadResource(1026, false, 1));
    EXPECT_FALSE(m_Manager->IsLoaded(1026));
}

// A text file that is there but cannot be read must not load as empty text, or
// the next dump would replace it with nothing.
TEST_F(CodecTest, UnreadableTextFileFailsToLoad)
{
    std::filesystem::remove(m_Root / "text/1025.text");
    std::filesystem::create_directory(m_Root / "text/1025.text");
    Start();
    EXPECT_FALSE(m_Manager->LoadResource(1025, false, 1));
    EXPECT_FALSE(m_Manager->IsLoaded(1025));
    EXPECT_FALSE(m_Manager->DumpResource(1025, false, 1));
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "text/1025.text"));
}

TEST_F(CodecTest, InvalidJsonFailsAndAttachesNothing)
{
    WriteWholeFile(m_Root / "json/1026.json", "{ \"open\" : ");
    Start();
    EXPECT_FALSE(m_Manager->LoadResource(1026, false, 1));
    EXPECT_EQ(m_Manager->GetResourceEntity(1026), nullptr);
}

// The parse failure goes to the resource manager's log with the file it is about,
// and nothing to the console.
TEST_F(CodecTest, InvalidJsonIsLoggedWithItsFileAndNotPrinted)
{
    WriteWholeFile(m_Root / "json/1026.json", "{ \"open\" : ");
    Start();
    LogCapture log(RESOURCE_MANAGER_LOGGER);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Manager->LoadResource(1026, false, 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(log.Contains("Failed to parse input file [")) << log.Text();
    EXPECT_TRUE(log.Contains("1026.json]")) << log.Text();
}

// A JSON document past its bound (the game's documents are such resources in the
// players) is refused by its size before a byte of it is read, and the log names the
// size and the bound: a sparse file of gigabytes would take the memory whole.
TEST_F(CodecTest, AJsonFilePastItsBoundIsRefusedUnread)
{
    WriteWholeFile(m_Root / "json/1026.json", "{}");
    std::filesystem::resize_file(m_Root / "json/1026.json", uint64_t{5} << 30);
    Start();
    LogCapture log(RESOURCE_MANAGER_LOGGER);
    EXPECT_FALSE(m_Manager->LoadResource(1026, false, 1));
    EXPECT_EQ(m_Manager->GetResourceEntity(1026), nullptr);
    EXPECT_TRUE(log.Contains("1026.json] is not read: it holds 5368709120 bytes, more than the 256 MiB a JSON "
                             "document may have"))
        << log.Text();
}

// A file that is not there is said to be missing, not to hold a syntax error.
TEST_F(CodecTest, AMissingJsonFileIsLoggedAsMissing)
{
    std::filesystem::remove(m_Root / "json/1026.json");
    Start();
    LogCapture log(RESOURCE_MANAGER_LOGGER);
    EXPECT_FALSE(m_Manager->LoadResource(1026, false, 1));
    EXPECT_TRUE(log.Contains("1026.json] is missing")) << log.Text();
    EXPECT_FALSE(log.Contains("Syntax error")) << log.Text();
}

TEST_F(CodecTest, EntitiesCanBeHandedInAndOut)
{
    Start();
    auto* mine = new TextEntity();
    EXPECT_EQ(m_Manager->SetResourceEntity(1025, mine), nullptr);
    EXPECT_TRUE(m_Manager->IsLoaded(1025));
    auto* other = new TextEntity();
    std::unique_ptr<ResourceEntity> former(m_Manager->SetResourceEntity(1025, other));
    EXPECT_EQ(former.get(), mine);
    std::unique_ptr<ResourceEntity> taken(m_Manager->RemoveResourceEntity(1025));
    EXPECT_EQ(taken.get(), other);
    EXPECT_FALSE(m_Manager->IsLoaded(1025));
    EXPECT_EQ(m_Manager->RemoveResourceEntity(1025), nullptr);
}

// A text entity that tells when it is freed.
class WatchedText : public TextEntity {
public:
    explicit WatchedText(bool& freed) : m_Freed(freed) {}
    ~WatchedText() override { m_Freed = true; }

private:
    bool& m_Freed;
};

// An entity handed to the manager is its to free, as a loaded one is, until it is
// handed out again.
TEST_F(CodecTest, HandedInEntitiesAreFreedByTheManager)
{
    struct Handing {
        const char* what;
        std::function<void(ResourceManager&, ResourceEntity*)> hand;
        bool managerFrees;
    };
    const Handing cases[] = {
        {"left on a resource of the script",
         [](ResourceManager& manager, ResourceEntity* entity) { manager.SetResourceEntity(1025, entity); }, true},
        {"left on a resource made since",
         [](ResourceManager& manager, ResourceEntity* entity) {
             manager.SetResourceEntity(manager.CreateResource("text", "new", false), entity);
         },
         true},
        {"given to a handle without a resource",
         [](ResourceManager& manager, ResourceEntity* entity) { manager.SetResourceEntity(4242, entity); }, true},
        {"on a resource then destroyed",
         [](ResourceManager& manager, ResourceEntity* entity) {
             const uint32_t handle = manager.CreateResource("text", "brief", false);
             manager.SetResourceEntity(handle, entity);
             manager.DestoryResource(handle);
         },
         true},
        {"handed out again",
         [](ResourceManager& manager, ResourceEntity* entity) {
             manager.SetResourceEntity(1025, entity);
             manager.RemoveResourceEntity(1025);
         },
         false},
    };
    for (const Handing& test : cases) {
        SCOPED_TRACE(test.what);
        Start();
        bool freed = false;
        auto* entity = new WatchedText(freed);
        test.hand(*m_Manager, entity);
        m_Manager->Uninitilize(true);
        EXPECT_EQ(freed, test.managerFrees);
        if (!freed)
            delete entity;
    }
}

TEST_F(CodecTest, LoadAndUnloadByGroup)
{
    Start();
    m_Manager->LoadResourceByGroup(1030, true, false, 1);
    EXPECT_TRUE(m_Manager->IsLoaded(1024));
    EXPECT_TRUE(m_Manager->IsLoaded(1025));
    EXPECT_TRUE(m_Manager->IsLoaded(1026));
    m_Manager->UnloadResourceByGroup(1030, false);
    EXPECT_FALSE(m_Manager->IsLoaded(1024));
    EXPECT_TRUE(m_Manager->IsLoaded(1026));
}

TEST(CodecSerializerTest, TypeNames)
{
    JsoncppSerializer json;
    TextSerializer text;
    EXPECT_EQ(json.GetSerializerTypeName(), (std::vector<std::string>{"json"}));
    EXPECT_EQ(text.GetSerializerTypeName(), (std::vector<std::string>{"text"}));
}

} // namespace
} // namespace ns_zarn::test
