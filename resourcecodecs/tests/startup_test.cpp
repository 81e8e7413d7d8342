// Tests of the resource manager's start-up on a resource root.
#include "CodecSerializers.h"
#include "ResourceFileSystem.h"
#include "ResourceRootFixture.h"
#include "ResourceSerializeManager.h"
#include "Resource.h"

#include <algorithm>

namespace ns_zarn::test {
namespace {

using Ids = std::vector<uint32_t>;
using StartupTest = ResourceRootFixture;

TEST_F(StartupTest, InitilizeBuildsTypesResourcesGroupsAndFolders)
{
    Start();
    ResourceManager& manager = *m_Manager;
    EXPECT_EQ(manager.GetRootFolder(), std::filesystem::canonical(m_Root.Path()).string());

    // The script resource and its type.
    EXPECT_EQ(manager.GetResourceScriptId(), 0u);
    EXPECT_NE(manager.GetResource(0), nullptr);
    EXPECT_EQ(manager.GetResourceTypeName(0), "Resource_manager_script");
    EXPECT_EQ(manager.GetGroupName(0), "Resource_manager_script");

    // Types and their type groups; group types and their group-type groups.
    EXPECT_EQ(manager.GetResourceTypeId("json"), 3);
    EXPECT_EQ(manager.GetResourceTypeId("text"), 4);
    EXPECT_EQ(manager.GetGroupName(3), "json");
    EXPECT_EQ(manager.GetGroupName(128), "model");
    EXPECT_EQ(manager.GetGroupName(131), "worldedit");
    std::vector<std::string> types;
    manager.GetAllResourceType(types);
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{"Resource_manager_script", "json", "mesh", "text"}));

    // Resources with their names, files and types.
    EXPECT_EQ(manager.GetResourceByName("settings"), (Ids{1024}));
    EXPECT_EQ(manager.GetResourceType(1025), 4);
    EXPECT_EQ(manager.GetResourceByFilePath("json/1026.json"), 1026u);
    EXPECT_EQ(manager.GetResource(1026)->GetName(), "");
    EXPECT_EQ(manager.GetResource(1024)->GetFileAbsolutePath(), manager.GetRootFolder() + "/json/1024.json");
    Ids ofType;
    manager.GetResourcesOfGroup(3, false, ofType);
    EXPECT_EQ(ofType, (Ids{1024, 1026}));

    // Groups with members and children.
    Ids members;
    manager.GetResourcesOfGroup(1030, true, members);
    EXPECT_EQ(members, (Ids{1024, 1025, 1026}));
    Ids children;
    manager.GetChildGroupOfGroup(1030, false, children);
    EXPECT_EQ(children, (Ids{1031}));
    EXPECT_EQ(manager.GetGroupByType(0), (Ids{1030, 1031}));
    EXPECT_EQ(manager.GetGroupByName("wheel"), (Ids{1031}));
    EXPECT_EQ(manager.GetWorldEditRootGroupId(), 0xFFFFFFFFu);

    // Folder tables, and the folders on disk.
    EXPECT_EQ(manager.GetFolderPathByResourceType("json", false), "json");
    EXPECT_EQ(manager.GetFolderPathByResourceType("json", true), "temp/json");
    EXPECT_TRUE(PathExists(m_Root / "temp/text"));
}

TEST_F(StartupTest, PluginsInstallTheirSerializersUntilUninitilize)
{
    Start();
    ResourceSerializeManager* serializers = m_Manager->GetResourceSerializeManager();
    ResourceSerializer* json = serializers->GetSerializer(3);
    ResourceSerializer* text = serializers->GetSerializer(4);
    ASSERT_NE(json, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(json->GetSerializerTypeName(), (std::vector<std::string>{"json"}));
    EXPECT_EQ(text->GetSerializerTypeName(), (std::vector<std::string>{"text"}));
    EXPECT_EQ(m_Json.GetPathName(), "");
    EXPECT_EQ(m_Text.GetPathName(), "");

    m_Manager->Uninitilize(true);
    EXPECT_FALSE(m_Manager->IsInitilized());
    m_Manager->Uninitilize(true);
    m_Manager->UnloadPlugin(&m_Text);
    Start();
    EXPECT_NE(m_Manager->GetResourceSerializeManager()->GetSerializer(3), nullptr);
    EXPECT_EQ(m_Manager->GetResourceSerializeManager()->GetSerializer(4), nullptr);
}

TEST_F(StartupTest, PluginLoadedAfterInitilizeWaitsForTheNextOne)
{
    m_Manager->UnloadPlugin(&m_Text);
    Start();
    m_Manager->LoadPlugin(&m_Text);
    EXPECT_EQ(m_Manager->GetResourceSerializeManager()->GetSerializer(4), nullptr);
    m_Manager->Uninitilize(true);
    Start();
    EXPECT_NE(m_Manager->GetResourceSerializeManager()->GetSerializer(4), nullptr);
}

// A serializer of a type the script does not register would land on type 0 and
// replace the script's own serializer.
TEST_F(StartupTest, SerializerOfAnUnregisteredTypeIsSkipped)
{
    std::string script = Script();
    script.replace(script.find("\"text\" : 4"), 10, "\"other\" : 4");
    WriteScript(script);
    Start();
    ResourceSerializer* scriptSerializer = m_Manager->GetResourceSerializeManager()->GetSerializer(0);
    ASSERT_NE(scriptSerializer, nullptr);
    EXPECT_EQ(scriptSerializer->GetSerializerTypeName(), (std::vector<std::string>{"Resource_manager_script"}));
    EXPECT_TRUE(m_Manager->Save());
}

TEST_F(StartupTest, UninitilizeWithUnloadAllUnloadsThroughTheSerializers)
{
    Start();
    ASSERT_TRUE(m_Manager->LoadResource(1024, false, 1));
    m_Manager->Uninitilize(true);
    Start();
    EXPECT_FALSE(m_Manager->IsLoaded(1024));
}

TEST_F(StartupTest, UninitilizeWithoutUnloadLeavesEntitiesToTheirOwner)
{
    Start();
    ASSERT_TRUE(m_Manager->LoadResource(1025, false, 1));
    std::unique_ptr<ResourceEntity> kept(m_Manager->GetResourceEntity(1025));
    m_Manager->Uninitilize(false);
    EXPECT_EQ(kept->GetEntityType(), "TextEntity");
}

#ifdef VELTANE_RUNTIME_BUILD
TEST(RuntimeRootTest, RootIsTheProgramFolderJoinedWithTheArgument)
{
    const std::string executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ResourceManager manager;
    manager.Initilize("");
    EXPECT_EQ(manager.GetRootFolder(), executableFolder);
    manager.Uninitilize(true);
    manager.Initilize("../data");
    EXPECT_EQ(manager.GetRootFolder(), std::filesystem::path(executableFolder).parent_path().string() + "/data");
}
#endif

} // namespace
} // namespace ns_zarn::test
