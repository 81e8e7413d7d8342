// ResourceSerializeManager: runs every load, unload and dump through the serializer of the resource's type.
#pragma once

#include "ResourceSerializer.h"
#include "VeltaneLock.h"
#include "VeltaneWorkQueue.h"

#include <cstdint>
#include <unordered_map>

namespace ns_zarn {

class Resource;
class ResourceEntity;

// Maps resource type ids to serializers and runs every load, unload and dump
// through the serializer of the resource's type.
struct ResourceSerializeManager {
    // The plain uint8_t priority taken by LoadResource and DumpResource is meant to hold one of
    // these values.
    enum ENUM_LOAD_PRIORITY : uint8_t { LOAD_PRIORITY_LOW = 0, LOAD_PRIORITY_NORMAL = 1, LOAD_PRIORITY_HIGH = 2 };

    ResourceSerializeManager() = default;
    ResourceSerializeManager(const ResourceSerializeManager&) = delete;
    ResourceSerializeManager& operator=(const ResourceSerializeManager&) = delete;

    // The base class ignores the queue, so only an override can make queued loads and dumps reach
    // a work queue.
    virtual void SetThreadQueue(VeltaneWorkQueue* /*queue*/) {}
    virtual ~ResourceSerializeManager() = default;
    virtual ResourceSerializer* GetSerializer(const uint32_t& typeId) const = 0;
    virtual void InsertSerializer(const uint32_t& typeId, ResourceSerializer* serializer) = 0;
    // The serializer registered under the type id is handed back to the caller, who disposes of
    // it; a plug-in does this in Uninstall.
    virtual ResourceSerializer* RemoveSerializer(const uint32_t& typeId) = 0;
    virtual void Clear() = 0;
    // Without queueing, the serializer's new entity is stored in the reference. With queueing, the
    // request's payload carries the entity and the resource, as in SERIALIZER_LOAD_DATA.
    virtual bool LoadResource(Resource* resource, ResourceEntity*& entity, bool queued, uint8_t priority) = 0;
    virtual bool UnloadResource(Resource* resource) = 0;
    virtual bool DumpResource(Resource* resource, bool queued, uint8_t priority) = 0;
    // Listens only to the serializer registered for this type id.
    virtual void AddSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener) = 0;
    virtual void RemoveSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener) = 0;
    // The All variants attach the listener to, or detach it from, every serializer in the map
    // rather than a single type.
    virtual void AddAllSerializerListener(ResourceSerializer::Listener* listener) = 0;
    virtual void RemoveAllSerializerListener(ResourceSerializer::Listener* listener) = 0;
};

// The serialize manager of the resource manager. Loads and dumps run on the
// caller's thread, or as work-queue requests when a queue is given.
class ResourceManualSerializeManager : public ResourceSerializeManager {
public:
    ResourceManualSerializeManager() = default;
    // The queue can be replaced later through SetThreadQueue. A null queue makes loads and dumps
    // run on the caller's thread.
    explicit ResourceManualSerializeManager(VeltaneWorkQueue* queue) : m_Queue(queue) {}

    void SetThreadQueue(VeltaneWorkQueue* queue) override { m_Queue = queue; }
    ResourceSerializer* GetSerializer(const uint32_t& typeId) const override;
    void InsertSerializer(const uint32_t& typeId, ResourceSerializer* serializer) override;
    ResourceSerializer* RemoveSerializer(const uint32_t& typeId) override;
    void Clear() override;
    bool LoadResource(Resource* resource, ResourceEntity*& entity, bool queued, uint8_t priority) override;
    bool UnloadResource(Resource* resource) override;
    bool DumpResource(Resource* resource, bool queued, uint8_t priority) override;
    void AddSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener) override;
    void RemoveSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener) override;
    void AddAllSerializerListener(ResourceSerializer::Listener* listener) override;
    void RemoveAllSerializerListener(ResourceSerializer::Listener* listener) override;

private:
    // Turns the uint8_t priority given by callers into the work queue's own priority type.
    static ENUM_WORK_PRIORITY ConvertPriority(uint8_t priority);
    // The request type is ResourceSerializer::REQUEST_LOAD or REQUEST_DUMP, and the payload
    // matches it: SERIALIZER_LOAD_DATA or SERIALIZER_DUMP_DATA.
    bool Enqueue(Resource* resource, uint16_t requestType, const Any& payload, uint8_t priority);
    // Looks up the serializer through the resource's type id, the same key that InsertSerializer
    // uses.
    ResourceSerializer* FindSerializer(const Resource* resource) const;

    std::unordered_map<uint32_t, ResourceSerializer*> m_Serializers;
    // Guards m_Serializers. It is mutable so that const lookups such as GetSerializer can take it.
    mutable VeltaneRWLock m_Lock;
    // While this is null, queued requests cannot go to a work queue.
    VeltaneWorkQueue* m_Queue = nullptr;
};

} // namespace ns_zarn
