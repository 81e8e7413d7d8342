// Tests of the serializer framework and the serialize queue.
#include "Resource.h"
#include "ResourceManager.h"
#include "ResourceSerializeManager.h"
#include "ResourceSerilizeQueue.h"
#include "TestFolder.h"
#include "VeltaneDataStream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// A minimal entity whose text the note serializer reads from a file and writes back.
class Note : public ResourceEntity {
public:
    std::string GetEntityType() override { return "Note"; }
    std::string text;
};

// A serializer for the type "note" that records the hooks it runs.
class NoteSerializer : public ResourceSerializer {
public:
    // The script built by the fixture maps this type name to type 9, the type of both resources
    // 1024 and 1025.
    std::vector<std::string> GetSerializerTypeName() override { return {"note"}; }
    using ResourceSerializer::HandleRequest;
    // The names of the hooks in the order they ran; tests clear it between steps to check only the
    // next call.
    std::vector<std::string> hooks;
    // When set, the load still creates the entity and hands it out through the out-parameter
    // before reporting failure, so the framework is the one left to free it.
    bool failLoad = false;

protected:
    bool LoadResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity*& entity) override
    {
        // The entity is allocated and published before the stream is read, so even a failing load
        // leaves a live entity in the out-parameter.
        auto* note = new Note();
        entity = note;
        stream.Open();
        stream.GetAsString(note->text);
        stream.Close();
        return !failLoad;
    }
    // Deletes whatever entity the framework hands back, so unloading ends the entity's life here.
    bool UnloadResourceImpl(const std::string&, ResourceEntity* entity) override
    {
        delete entity;
        return true;
    }
    bool DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity) override
    {
        const std::string& text = static_cast<Note*>(entity)->text;
        // Short-circuit order matters: Close runs only after Open and a full-length Write both
        // succeed, and a short write fails the dump.
        return stream.Open() && stream.Write(text.data(), static_cast<uint32_t>(text.size())) == text.size() &&
               stream.Close();
    }
    // Each hook records its name, letting tests check that a full load runs prepare, pre, post,
    // complete in that order.
    void PrepareImpl() override { hooks.push_back("prepare"); }
    void PreLoadImpl() override { hooks.push_back("pre"); }
    void PostLoadImpl() override { hooks.push_back("post"); }
    void LoadCompleteImpl(Resource*) override { hooks.push_back("complete"); }
};

// Records every notification as its kind and the resource id, for example "load 1024".
struct RecordingSerializerListener : ResourceSerializer::Listener {
    void PrepareLoadComplete(Resource* r) override { events.push_back("prepare " + std::to_string(r->GetId())); }
    void LoadComplete(Resource* r) override { events.push_back("load " + std::to_string(r->GetId())); }
    void UnloadComplete(Resource* r) override { events.push_back("unload " + std::to_string(r->GetId())); }
    void DumpComplete(Resource* r) override { events.push_back("dump " + std::to_string(r->GetId())); }
    std::vector<std::string> events;
};

class SerializerFrameworkTest : public ::testing::Test {
protected:
    SerializerFrameworkTest()
    {
        // Resource 1024 points at the file written next; 1025 has no path, which gives the no-file
        // case.
        WriteWholeFile(m_Root / "ResourceScript.script",
                       R"({ "ResourceType" : { "note" : 9 },
                            "Resource" : { "1024" : { "id" : 1024, "path" : "1024.note", "type" : 9 },
                                           "1025" : { "id" : 1025, "type" : 9 } } })");
        WriteWholeFile(m_Root / "1024.note", "hello");
#ifdef VELTANE_RUNTIME_BUILD
        // Runtime builds take the root relative to the directory of the running executable, found
        // through the Linux /proc/self/exe link.
        m_Manager.Initilize(
            std::filesystem::relative(m_Root.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path()));
#else
        m_Manager.Initilize(m_Root.Path());
#endif
        m_Manager.AddResourceSerializer(&m_Serializer);
        // The listener is added twice, yet the expected event lists hold each notification once,
        // so a repeated AddListener must not double the events.
        m_Serializer.AddListener(&m_Listener);
        m_Serializer.AddListener(&m_Listener);
    }
    ~SerializerFrameworkTest() override
    {
        // Runs in the destructor body, before any member is destroyed, so the manager shuts down
        // while the serializer and listener it points to still exist.
        m_Manager.Uninitilize(true);
    }

    TestFolder m_Root;
    ResourceManager m_Manager;
    NoteSerializer m_Serializer;
    RecordingSerializerListener m_Listener;
};

TEST_F(SerializerFrameworkTest, LoadRunsTheHooksAndNotifiesEachListenerOnce)
{
    ASSERT_TRUE(m_Manager.LoadResource(1024, false, 1));
    EXPECT_EQ(static_cast<Note*>(m_Manager.GetResourceEntity(1024))->text, "hello");
    // A first load runs all four hooks, and the listener hears the prepare step and then the load.
    EXPECT_EQ(m_Serializer.hooks, (std::vector<std::string>{"prepare", "pre", "post", "complete"}));
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"prepare 1024", "load 1024"}));

    m_Serializer.hooks.clear();
    // Loading a resource that is already loaded returns false and stops after the prepare hook.
    EXPECT_FALSE(m_Manager.LoadResource(1024, false, 1));
    EXPECT_EQ(m_Serializer.hooks, (std::vector<std::string>{"prepare"})) << "loaded already: no load hook";
    static_cast<Note*>(m_Manager.GetResourceEntity(1024))->text = "changed";
    // The dump writes the changed text over the file the load read.
    ASSERT_TRUE(m_Manager.DumpResource(1024, false, 1));
    EXPECT_EQ(ReadWholeFile(m_Root / "1024.note"), "changed");
    m_Manager.UnloadResource(1024);
    EXPECT_EQ(m_Listener.events.back(), "unload 1024");
}

TEST_F(SerializerFrameworkTest, ResourceWithoutAFileDoesNotLoad)
{
    // Without a path the load stops after the pre hook, so neither post nor complete runs and only
    // prepare is reported.
    EXPECT_FALSE(m_Manager.LoadResource(1025, false, 1));
    EXPECT_EQ(m_Serializer.hooks, (std::vector<std::string>{"prepare", "pre"}));
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"prepare 1025"}));
}

// The serializer frees the entity of a failed load; ASan reports a leak otherwise.
TEST_F(SerializerFrameworkTest, FailedLoadAttachesAndKeepsNothing)
{
    m_Serializer.failLoad = true;
    // With failLoad set, the resource ends up not loaded and no load event is sent.
    EXPECT_FALSE(m_Manager.LoadResource(1024, false, 1));
    EXPECT_FALSE(m_Manager.IsLoaded(1024));
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"prepare 1024"}));
}

TEST_F(SerializerFrameworkTest, QueuedWorkNeedsAQueue)
{
    ResourceEntity* entity = nullptr;
    Resource* resource = m_Manager.GetResource(1024);
    // These calls pass true for queued work, and the fixture sets up no work queue; both calls
    // fail, the entity stays null and no listener hears anything.
    EXPECT_FALSE(m_Manager.GetResourceSerializeManager()->LoadResource(resource, entity, true, 2));
    EXPECT_FALSE(m_Manager.GetResourceSerializeManager()->DumpResource(resource, true, 0));
    EXPECT_EQ(entity, nullptr);
    EXPECT_TRUE(m_Listener.events.empty());
}

TEST_F(SerializerFrameworkTest, RequestOfAnUnknownTypeGetsNoResponse)
{
    VeltaneWorkQueue::Request request(1, 1, 0, 2, Any(), 0, WORK_PRIORITY_NORMAL);
    // HandleRequest answers a request whose type this serializer does not handle with a null
    // response.
    EXPECT_EQ(m_Serializer.HandleRequest(&request, nullptr), nullptr);
}

TEST_F(SerializerFrameworkTest, TypeWithoutSerializerIsNotLoaded)
{
    // Once the serializer is removed, type 9 has no handler, so the load fails before any hook or
    // notification.
    m_Manager.RemoveResourceSerializer(&m_Serializer);
    EXPECT_FALSE(m_Manager.LoadResource(1024, false, 1));
    EXPECT_TRUE(m_Listener.events.empty());
}

TEST(ResourceSerilizeQueueTest, HighestPriorityFirst)
{
    ResourceSerilizeQueue queue;
    // These pointers are never dereferenced; the queue only stores and returns them.
    Resource* a = reinterpret_cast<Resource*>(0x10);
    Resource* b = reinterpret_cast<Resource*>(0x20);
    queue.Push(a, true, ResourceSerializeManager::LOAD_PRIORITY_LOW);
    queue.Push(b, false, ResourceSerializeManager::LOAD_PRIORITY_HIGH);
    EXPECT_EQ(queue.Size(), 2u);
    // b was pushed second but has the high priority, so it comes out first; popping an empty queue
    // yields Entry(nullptr, false).
    EXPECT_EQ(queue.Pop(), ResourceSerilizeQueue::Entry(b, false));
    EXPECT_EQ(queue.Pop(), ResourceSerilizeQueue::Entry(a, true));
    EXPECT_EQ(queue.Pop(), ResourceSerilizeQueue::Entry(nullptr, false));
    EXPECT_TRUE(queue.Empty());
}

} // namespace
} // namespace ns_zarn::test
