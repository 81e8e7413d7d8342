// ResourceSerializer: the base of the serializers that load, unload and dump resources of some types.
#pragma once

#include "GuardedListenerSet.h"
#include "VeltaneWorkQueue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

class Resource;
class ResourceEntity;
class VeltaneDataStream;

// Work-queue payloads of queued loads and dumps.
struct SERIALIZER_LOAD_DATA {
    ResourceEntity* entity;
    Resource* resource;
};
struct SERIALIZER_DUMP_DATA {
    Resource* resource;
};

// Turns the file of a resource into a loaded entity and writes it back. One
// serializer serves a family of resource type names; its work-queue channels are
// those names. Implementations must keep no per-call state: queued requests may
// run on several worker threads at once.
class ResourceSerializer : public VeltaneWorkQueue::RequestHandler, public VeltaneWorkQueue::ResponseHandler {
public:
    enum REQUEST_TYPE : uint16_t { REQUEST_LOAD = 0, REQUEST_DUMP = 1 };

    struct Listener {
        virtual ~Listener() = default;
        virtual void PrepareLoadComplete(Resource* /*resource*/) {}
        virtual void LoadComplete(Resource* /*resource*/) {}
        virtual void PrepareUnloadComplete(Resource* /*resource*/) {}
        virtual void UnloadComplete(Resource* /*resource*/) {}
        virtual void PrepareDumpComplete(Resource* /*resource*/) {}
        virtual void DumpComplete(Resource* /*resource*/) {}
    };

    ResourceSerializer() = default;
    ResourceSerializer(const ResourceSerializer&) = delete;
    ResourceSerializer& operator=(const ResourceSerializer&) = delete;
    ~ResourceSerializer() override;

    virtual std::vector<std::string> GetSerializerTypeName() = 0;

    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);

    // Synchronous steps. LoadResource stores the new entity in the reference; the
    // caller attaches it to the resource.
    bool LoadResource(Resource* resource, ResourceEntity*& entity);
    bool UnloadResource(Resource* resource);
    // Writes the resource's entity to its file, unless the serializer knows that the
    // file holds the entity as it is already. The file is replaced by a new one written
    // whole, so that a failed write leaves it as it was. The resource manager script is
    // written to its backup first and then copied over the script (safe save).
    bool DumpResource(Resource* resource);

    void PrepareLoad(Resource* resource);
    void PrepareUnload(Resource* resource);
    void PrepareDump(Resource* resource);
    void PrepareLoadComplete(Resource* resource);
    void PrepareUnloadComplete(Resource* resource);
    void PrepareDumpComplete(Resource* resource);
    void LoadComplete(Resource* resource, ResourceEntity* entity);
    void UnLoadComplete(Resource* resource);
    void DumpComplete(Resource* resource);
    void PreLoad() { PreLoadImpl(); }
    void PostLoad() { PostLoadImpl(); }
    void PreUnload() { PreUnloadImpl(); }
    void PostUnload() { PostUnloadImpl(); }
    void PreDump() { PreDumpImpl(); }
    void PostDump() { PostDumpImpl(); }

protected:
    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue* queue) override;
    std::vector<std::string> GetRequestChannels() override { return GetSerializerTypeName(); }
    void HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue* queue) override;
    std::vector<std::string> GetResponseChannels() override { return GetSerializerTypeName(); }

    virtual bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) = 0;
    virtual void PrepareImpl() {}
    virtual void PreLoadImpl() {}
    virtual void PostLoadImpl() {}
    virtual void LoadCompleteImpl(Resource* /*resource*/) {}
    virtual bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) = 0;
    virtual void PrepareUnloadImpl() {}
    virtual void PreUnloadImpl() {}
    virtual void PostUnloadImpl() {}
    virtual void UnloadCompleteImpl(Resource* /*resource*/) {}
    virtual bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) = 0;
    virtual void PrepareDumpImpl() {}
    virtual void PreDumpImpl() {}
    virtual void PostDumpImpl() {}
    virtual void DumpCompleteImpl(Resource* /*resource*/) {}
    // Whether the file (the resource's relative path) holds the resource's entity as
    // it is, so that a dump has nothing to write. Serializers that cannot tell answer
    // false, and each dump writes.
    virtual bool IsWrittenAlreadyImpl(Resource* /*resource*/, const std::string& /*file*/) { return false; }
    // The resource's entity was just written whole to the file.
    virtual void WrittenImpl(Resource* /*resource*/, const std::string& /*file*/) {}

private:
    GuardedListenerSet<Listener> m_Listeners;
};

} // namespace ns_zarn
