// Tests of the resource manager's start-up on a resource root.
#include "CodecSerializers.h"
#include "ResourceFileSystem.h"
#include "ResourceRootFixture.h"
#include "ResourceSerializeManager.h"
#include "Resource.h"
#include "VeltaneDataStream.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The names in a folder that begin with prefix, hidden ones too.
std::vector<std::string> EntriesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save killed mid-write leaves its temporary file beside the resource file or the
// script: the next start removes it. A write that still runs (another editor on the
// same root) keeps its own, and files that only look like such leftovers stay.
TEST_F(StartupTest, InitilizeRemovesWhatKilledSavesLeftBesideTheFiles)
{
    // A save of 1024 killed in a child process, half written.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Start();
        m_Manager->ReplaceResourceFile("json/1024.json", [](VeltaneDataStream& stream) {
            if (stream.Open() && stream.Write("{ \"half", 7) == 7 && stream.Flush())
                _exit(0);
            return false;
        });
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not stop mid-write";
    ASSERT_EQ(EntriesStartingWith(m_Root / "json", ".1024.json.").size(), 1u);

    const std::vector<std::string> killed = {
        "json/.1026.json.Zz99Zz",
        "text/.1025.text.Qw12Er",
        ".ResourceScript.script.Ty34Ui",
        std::string(".") + SCRIPT_BACKUP + ".Op56As",
    };
    const std::vector<std::string> kept = {
        "json/.1024.json.Rr55Rr", // a running save's
        "json/.notes.txt.Ab12Cd", // beside a file no resource names
        "json/1024.json.Ab12Cd",   "json/.1024.json.tmp", "json/.1024.json.Ab12Cd.old",
        "text/.1024.json.Ab12Cd",  // the name of a resource file of another folder
        "other/.1024.json.Ab12Cd", // in a folder no resource lives in
    };
    std::filesystem::create_directory(m_Root / "other");
    for (const std::string& file : killed)
        ASSERT_TRUE(WriteWholeFile(m_Root / file, "half a save"));
    for (const std::string& file : kept)
        ASSERT_TRUE(WriteWholeFile(m_Root / file, "not a killed save"));
    const int running = open((m_Root / kept.front()).c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX), 0);

    Start();
    close(running);
    for (const std::string& file : killed)
        EXPECT_FALSE(PathExists(m_Root / file)) << file;
    for (const std::string& file : kept)
        EXPECT_EQ(ReadWholeFile(m_Root / file), "not a killed save") << file;
    EXPECT_EQ(EntriesStartingWith(m_Root / "json", ".1024.json."),
              (std::vector<std::string>{".1024.json.Ab12Cd.old", ".1024.json.Rr55Rr", ".1024.json.tmp"}));
    EXPECT_EQ(ReadWholeFile(m_Root / "json/1024.json"),
              ReadWholeFile(std::string(RESOURCE_FIXTURE_DIR) + "/json/1024.json"));
    EXPECT_EQ(m_Manager->GetResourceByFilePath("json/1024.json"), 1024u);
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
