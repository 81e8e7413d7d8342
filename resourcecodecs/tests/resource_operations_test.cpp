// Tests of the resource manager's operations on resources, groups and the script.
#include "FileSizeLimit.h"
#include "Resource.h"
#include "ResourceRootFixture.h"
#include "TextEntity.h"
#include "VeltaneDataStream.h"
#include "VeltanePreloadedFileStream.h"
#include "VeltaneJsoncppEntity.h"

#include <json/reader.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace ns_zarn::test {
namespace {

using Ids = std::vector<uint32_t>;
using ResourceOperationsTest = ResourceRootFixture;

// The ids of a script list (null reads as none).
Ids IdsOf(const Json::Value& list)
{
    Ids ids;
    for (const Json::Value& element : list)
        ids.push_back(element.asUInt());
    return ids;
}

// The names in a folder, hidden ones too.
std::vector<std::string> AllEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Json::Value ParseFile(const std::string& path)
{
    Json::Value document;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(ReadWholeFile(path), document, true));
    return document;
}

// "JSON" is upper case, yet it finds the registered json type; a valid handle is at least 1024,
// and 0xFFFFFFFF is the failure value every call in these tests returns.
TEST_F(ResourceOperationsTest, CreateResourceLooksTheTypeUpLowerCased)
{
    Start();
    const uint32_t handle = m_Manager->CreateResource("JSON", "new", false);
    ASSERT_NE(handle, 0xFFFFFFFFu);
    EXPECT_GE(handle, 1024u);
    // 3 is the type id that json resources carry, as the script entry checked in the dump test
    // also shows.
    EXPECT_EQ(m_Manager->GetResourceType(handle), 3);
    EXPECT_EQ(m_Manager->GetResource(handle)->GetName(), "new");
    EXPECT_FALSE(m_Manager->GetResource(handle)->IsTemp());
    // The third argument marks the resource temporary, and IsTemp reports it back.
    EXPECT_TRUE(m_Manager->GetResource(m_Manager->CreateResource("text", "t", true))->IsTemp());
}

TEST_F(ResourceOperationsTest, UnregisteredTypeCreatesNothing)
{
    Start();
    // Both names are refused with the failure handle rather than a resource of some fallback type.
    EXPECT_EQ(m_Manager->CreateResource("sound", "x", false), 0xFFFFFFFFu);
    EXPECT_EQ(m_Manager->CreateResource("resource_manager_script", "x", false), 0xFFFFFFFFu);
    EXPECT_FALSE(m_Manager->HaveResource(1027));
}

TEST_F(ResourceOperationsTest, DumpOfANewResourceMakesItsFileAndScriptEntry)
{
    Start();
    // The name is no path: the file is named by the handle in the type's folder.
    const uint32_t handle = m_Manager->CreateResource("json", "../../escape", false);
    // The entity is allocated here and handed to the manager; the test takes it back with
    // RemoveResourceEntity and frees it at the end.
    auto* entity = new VeltaneJsoncppEntity();
    (*entity->GetEntityPtr())["made"] = true;
    m_Manager->SetResourceEntity(handle, entity);
    // The new resource has no file yet, so this dump picks one: the type's folder, the handle and
    // the type's extension, e.g. json/<handle>.json, never the name.
    ASSERT_TRUE(m_Manager->DumpResource(handle, false, 1));
    const std::string relative = "json/" + std::to_string(handle) + ".json";
    EXPECT_EQ(m_Manager->GetResource(handle)->GetFileRelativePath(), relative);
    EXPECT_TRUE(ParseFile(m_Root / relative)["made"].asBool());
    // m_Root/../escape is where the file would land had the name been joined onto the folder as a
    // path.
    EXPECT_FALSE(PathExists(m_Root / "../escape"));

    ASSERT_TRUE(m_Manager->Save());
    // Save writes the entry keyed by the handle as text; it keeps the name verbatim next to the
    // handle-based path.
    const Json::Value entry = ParseFile(m_Root / "ResourceScript.script")["Resource"][std::to_string(handle)];
    EXPECT_EQ(entry["id"].asUInt(), handle);
    EXPECT_EQ(entry["name"].asString(), "../../escape");
    EXPECT_EQ(entry["path"].asString(), relative);
    EXPECT_EQ(entry["type"].asUInt(), 3u);
    delete m_Manager->RemoveResourceEntity(handle); // handed in, so ours to free
}

TEST_F(ResourceOperationsTest, TemporaryResourcesGoToTheTemporaryFolderAndNotIntoTheScript)
{
    Start();
    const uint32_t handle = m_Manager->CreateResource("text", "scratch", true);
    m_Manager->SetResourceEntity(handle, new TextEntity());
    // A temporary resource's file lands under temp/, inside its type's folder.
    ASSERT_TRUE(m_Manager->DumpResource(handle, false, 1));
    EXPECT_TRUE(PathExists(m_Root / ("temp/text/" + std::to_string(handle) + ".text")));
    ASSERT_TRUE(m_Manager->Save());
    // Save skips temporary resources, so the handle has no key in the Resource section.
    EXPECT_FALSE(ParseFile(m_Root / "ResourceScript.script")["Resource"].isMember(std::to_string(handle)));
    delete m_Manager->RemoveResourceEntity(handle);
}

TEST_F(ResourceOperationsTest, CreateResourceByCopyFile)
{
    Start();
    WriteWholeFile(m_Root / "outside.text", "copied");
    // A missing source yields the failure handle.
    EXPECT_EQ(m_Manager->CreateResourceByCopyFile(m_Root / "missing.text", "text", "x", false), 0xFFFFFFFFu);

    const uint32_t handle = m_Manager->CreateResourceByCopyFile(m_Root / "outside.text", "text", "copy", false);
    ASSERT_NE(handle, 0xFFFFFFFFu);
    const std::string relative = "text/" + std::to_string(handle) + ".text";
    // The copy is named by the handle, not by the source's file name, and holds the source's
    // bytes.
    EXPECT_EQ(ReadWholeFile(m_Root / relative), "copied");
    ASSERT_TRUE(m_Manager->Save());
    EXPECT_EQ(ParseFile(m_Root / "ResourceScript.script")["Resource"][std::to_string(handle)]["path"].asString(),
              relative);
    // Loading reads through the path that Save recorded, so the entity's text shows that the path
    // points at the copy.
    ASSERT_TRUE(m_Manager->LoadResource(handle, false, 1));
    EXPECT_EQ(*dynamic_cast<TextEntity*>(m_Manager->GetResourceEntity(handle))->GetEntityPtr(), "copied");
}

TEST_F(ResourceOperationsTest, FailedCopyLeavesNoResource)
{
    Start();
    WriteWholeFile(m_Root / "outside.text", "copied");
    // With the text folder gone, the copy has nowhere to land.
    std::filesystem::remove_all(m_Root / "text");
    // Creating and destroying a probe gives the handle the next creation would take, so the check
    // below can see that the failed copy left nothing there.
    const uint32_t next = m_Manager->CreateResource("text", "probe", false);
    m_Manager->DestoryResource(next);
    EXPECT_EQ(m_Manager->CreateResourceByCopyFile(m_Root / "outside.text", "text", "copy", false), 0xFFFFFFFFu);
    EXPECT_FALSE(m_Manager->HaveResource(next));
}

// A dump that cannot write the whole file (a full disk, a folder in the file's place)
// fails and leaves the file as it was, with nothing beside it; the next dump that can
// write writes the change.
TEST_F(ResourceOperationsTest, ADumpThatCannotWriteLeavesTheOldFileWhole)
{
    Start();
    // 4096 bytes is well past the 64-byte limit used below, so the dumped file cannot fit under
    // it.
    const std::string large(4096, 'x');
    // Each row names a fixture resource, its file, and how to put the large string into its
    // entity: a json member for 1024, the whole text for 1025.
    const struct {
        uint32_t handle;
        const char* file;
        std::function<void(ResourceEntity*)> change;
    } resources[] = {
        {1024, "json/1024.json",
         [&](ResourceEntity* entity) { (*dynamic_cast<VeltaneJsoncppEntity*>(entity)->GetEntityPtr())["x"] = large; }},
        {1025, "text/1025.text",
         [&](ResourceEntity* entity) { *dynamic_cast<TextEntity*>(entity)->GetEntityPtr() = large; }},
    };
    // Each resource is loaded and changed once, then every failure is tried on the same unsaved
    // change.
    for (const auto& r : resources) {
        ASSERT_TRUE(m_Manager->LoadResource(r.handle, false, 1));
        r.change(m_Manager->GetResourceEntity(r.handle));
        const std::string before = ReadWholeFile(m_Root / r.file);
        const std::string folder = std::filesystem::path(m_Root / r.file).parent_path();
        // The listing taken before any failure lets the check below catch a leftover file beside
        // the real one, not only a changed real file.
        const std::vector<std::string> entries = AllEntries(folder);
        for (const char* failure : {"a full disk", "a folder in the file's place"}) {
            SCOPED_TRACE(std::string(r.file) + " on " + failure);
            const bool fullDisk = std::string(failure) == "a full disk";
            bool dumped = true;
            if (fullDisk) {
                // The limit object lives only inside this block, so the dumps after it run without
                // it.
                FileSizeLimit limit(64);
                dumped = m_Manager->DumpResource(r.handle, false, 1);
            } else {
                // The real file moves to kept in the root, outside the folder being listed, and an
                // empty folder takes its name; both steps are undone before the checks.
                std::filesystem::rename(m_Root / r.file, m_Root / "kept");
                std::filesystem::create_directory(m_Root / r.file);
                dumped = m_Manager->DumpResource(r.handle, false, 1);
                std::filesystem::remove(m_Root / r.file);
                std::filesystem::rename(m_Root / "kept", m_Root / r.file);
            }
            EXPECT_FALSE(dumped);
            EXPECT_EQ(ReadWholeFile(m_Root / r.file), before);
            EXPECT_EQ(AllEntries(folder), entries);
        }
        // With both failures undone, a dump writes the change, which shows the failed dumps did
        // not discard the entity's change.
        ASSERT_TRUE(m_Manager->DumpResource(r.handle, false, 1));
        EXPECT_NE(ReadWholeFile(m_Root / r.file).find(large), std::string::npos);
    }
}

TEST_F(ResourceOperationsTest, DestoryResourceWithAFile)
{
    Start();
    // Saving first gives a script to compare against in the runtime build.
    ASSERT_TRUE(m_Manager->Save());
    const std::string before = ReadWholeFile(m_Root / "ResourceScript.script");
    // Loading first means the destroy must drop an entity as well as the file.
    ASSERT_TRUE(m_Manager->LoadResource(1024, false, 1));
    m_Manager->DestoryResource(1024);
    EXPECT_FALSE(m_Manager->HaveResource(1024));
    // settings was 1024's name; the name lookup finds nothing once the resource is gone.
    EXPECT_EQ(m_Manager->GetResourceByName("settings"), Ids{});
    const Json::Value script = ParseFile(m_Root / "ResourceScript.script");
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build leaves files and script alone.
    EXPECT_TRUE(PathExists(m_Root / "json/1024.json"));
    EXPECT_EQ(ReadWholeFile(m_Root / "ResourceScript.script"), before);
#else
    // There is no Save here: the destroy itself deletes the file and rewrites the script.
    EXPECT_FALSE(PathExists(m_Root / "json/1024.json"));
    EXPECT_FALSE(script["Resource"].isMember("1024"));
    // Group 1030 loses 1024 from its member list and keeps 1025.
    EXPECT_EQ(IdsOf(script["Group"]["1030"]["members"]["resources"]), Ids{1025});
#endif
}

#ifndef VELTANE_RUNTIME_BUILD
// A group the script does not hold gets no entry when a member leaves it: a null
// entry would stop the next start from reading the groups after it.
TEST_F(ResourceOperationsTest, DestroyingAMemberOfAnUnscriptedGroupLeavesTheScriptGroupsReadable)
{
    Start();
    // CreateGroup without StoreGroup leaves the group out of the script.
    const uint32_t loose = m_Manager->CreateGroup(0, "loose");
    m_Manager->GetResource(1026)->AddGroup(loose);
    m_Manager->DestoryResource(1026);
    ASSERT_TRUE(m_Manager->Save());
    const Json::Value script = ParseFile(m_Root / "ResourceScript.script");
    EXPECT_FALSE(script["Group"].isMember(std::to_string(loose)));

    // A restart reads the saved script again; groups 1030 and 1031 still having names shows that
    // the group section loads in full.
    m_Manager->Uninitilize(true);
    Start();
    EXPECT_EQ(m_Manager->GetGroupName(1030), "car");
    EXPECT_EQ(m_Manager->GetGroupName(1031), "wheel");
}
#endif

TEST_F(ResourceOperationsTest, DestoryGroupsAndTheirResources)
{
    Start();
    // true takes the group's contents too: child group 1031 and the resources under both groups
    // go.
    m_Manager->DestoryResourceByGroup(1030, true);
    EXPECT_FALSE(m_Manager->HaveResource(1024));
    EXPECT_FALSE(m_Manager->HaveResource(1026));
    EXPECT_EQ(m_Manager->GetGroupName(1030), "");
    EXPECT_EQ(m_Manager->GetGroupName(1031), "");
    // No group of type 0 is left.
    EXPECT_EQ(m_Manager->GetGroupByType(0), Ids{});
#ifndef VELTANE_RUNTIME_BUILD
    // The script is read without a Save, so the destroy has already rewritten it.
    const Json::Value script = ParseFile(m_Root / "ResourceScript.script");
    EXPECT_FALSE(script["Group"].isMember("1030"));
    EXPECT_FALSE(script["Group"].isMember("1031"));
    EXPECT_FALSE(script["Resource"].isMember("1025"));
    // Group 1 stays, so only the destroyed groups left the script.
    EXPECT_TRUE(script["Group"].isMember("1"));
#endif
}

TEST_F(ResourceOperationsTest, GroupsFollowedByTheScript)
{
    Start();
    const uint32_t bus = m_Manager->CreateGroup(0, "bus");
    // StoreGroup is what gives the new group a script entry.
    m_Manager->StoreGroup(bus);
    m_Manager->StoreGroup(bus); // already stored: logged, nothing changes
    // The second argument becomes a child of the first.
    m_Manager->AddGroupToGroup(1030, bus);
    m_Manager->AddGroupToGroup(1030, 99999); // logged
    m_Manager->GetResource(1026)->AddGroup(bus);
    m_Manager->GetResource(1025)->SetName("manual");
    // The script's name field shows tyre after AddName, as the check below expects.
    m_Manager->GetResource(1026)->AddName("tyre");
    ASSERT_TRUE(m_Manager->Save());
    Json::Value script = ParseFile(m_Root / "ResourceScript.script");
    const std::string key = std::to_string(bus);
    EXPECT_EQ(script["Group"][key]["name"].asString(), "bus");
    EXPECT_EQ(IdsOf(script["Group"][key]["members"]["resources"]), Ids{1026});
    // Children stay in the order they were added: 1031 from the fixture, then bus.
    EXPECT_EQ(IdsOf(script["Group"]["1030"]["members"]["child_groups"]), (Ids{1031, bus}));
    EXPECT_EQ(script["Resource"]["1025"]["name"].asString(), "manual");
    EXPECT_EQ(script["Resource"]["1026"]["name"].asString(), "tyre");

    m_Manager->RemoveGroupFromGroup(1030, bus);
    m_Manager->GetResource(1026)->RemoveGroup(bus);
    ASSERT_TRUE(m_Manager->Save());
    script = ParseFile(m_Root / "ResourceScript.script");
    // A member list that has been emptied is written as null, not as an empty array.
    EXPECT_TRUE(script["Group"][key]["members"]["resources"].isNull());
    EXPECT_EQ(IdsOf(script["Group"]["1030"]["members"]["child_groups"]), Ids{1031});
}

TEST_F(ResourceOperationsTest, ModelAndPhotoGroupQueries)
{
    Start();
    // The first argument is the group type; the model and photo lookups below go by these types.
    const uint32_t model = m_Manager->CreateGroup(0, "model");
    const uint32_t photo = m_Manager->CreateGroup(1, "photo");
    const uint32_t text = m_Manager->CreateResource("text", "material-ish", false);
    const uint32_t mesh = m_Manager->CreateResource("mesh", "body", false);
    const uint32_t picture = m_Manager->CreateResource("json", "picture", false);
    // The model group holds a text resource and a mesh resource; only the mesh answers the mesh
    // lookup.
    m_Manager->GetResource(text)->AddGroup(model);
    m_Manager->GetResource(mesh)->AddGroup(model);
    m_Manager->GetResource(picture)->AddGroup(photo);
    // model becomes a child of photo, and that child is what GetModelGroupOfPhotoGroup returns.
    m_Manager->AddGroupToGroup(photo, model);

    EXPECT_EQ(m_Manager->GetMeshFromModelGroup(model), mesh);
    // Without a skeleton member the lookup returns the failure handle.
    EXPECT_EQ(m_Manager->GetSkeletonFromModelGroup(model), 0xFFFFFFFFu);
    EXPECT_EQ(m_Manager->GetMeshFromModelGroup(photo), 0xFFFFFFFFu);
    EXPECT_EQ(m_Manager->GetPhoto(photo), picture);
    // The model group holds no photo resource, so GetPhoto returns the failure handle.
    EXPECT_EQ(m_Manager->GetPhoto(model), 0xFFFFFFFFu);
    EXPECT_EQ(m_Manager->GetModelGroupOfPhotoGroup(photo), model);
}

TEST_F(ResourceOperationsTest, StreamsOnResourceFiles)
{
    Start();
    // This stream belongs to the caller alone: it is opened here and handed back to
    // DestroyResourceStream.
    VeltaneDataStream* stream = m_Manager->CreateResourceStream(1025);
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->Open());
    std::string text;
    stream->GetAsString(text);
    // The bytes come back as stored, the CRLF included.
    EXPECT_EQ(text, "line one\r\nline two\n");
    m_Manager->DestroyResourceStream(stream);

    // Each load takes a reference on the one shared stream, each unload gives one back.
    auto* shared = static_cast<VeltanePreloadedFileStream*>(m_Manager->LoadDataStream(1025));
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->IsOpen());
    EXPECT_EQ(m_Manager->LoadDataStream(1025), shared);
    EXPECT_EQ(shared->GetReferenceCount(), 2u);
    m_Manager->UnloadDataStream(0xFFFFFF00); // no such resource: nothing given back
    EXPECT_EQ(shared->GetReferenceCount(), 2u);
    m_Manager->UnloadDataStream(1025);
    // The first unload leaves one reference, so the stream must still be alive for the read below.
    ASSERT_EQ(shared->GetReferenceCount(), 1u);
    std::string sharedText;
    shared->GetAsString(sharedText); // the last holder still reads it
    EXPECT_EQ(sharedText, "line one\r\nline two\n");
    // This unload brings the count to zero.
    m_Manager->UnloadDataStream(1025);

    // The last unload released it: the next load makes a fresh stream.
    auto* fresh = static_cast<VeltanePreloadedFileStream*>(m_Manager->LoadDataStream(1025));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetReferenceCount(), 1u);
    m_Manager->UnloadDataStream(1025);
}

} // namespace
} // namespace ns_zarn::test
