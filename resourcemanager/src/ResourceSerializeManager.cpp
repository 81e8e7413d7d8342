// ResourceSerializeManager: serializers by type, and loads and dumps, queued or at once.
#include "ResourceSerializeManager.h"

#include "Resource.h"
#include "ResourceManager.h"

namespace ns_zarn {

// Looks the type up under the shared read lock and returns null when no serializer is registered
// for it.
ResourceSerializer* ResourceManualSerializeManager::GetSerializer(const uint32_t& typeId) const
{
    VeltaneReadGuard guard(m_Lock);
    auto entry = m_Serializers.find(typeId);
    return entry != m_Serializers.end() ? entry->second : nullptr;
}

void ResourceManualSerializeManager::InsertSerializer(const uint32_t& typeId, ResourceSerializer* serializer)
{
    VeltaneWriteGuard guard(m_Lock);
    // Overwrites any serializer already registered for the same type id; the earlier pointer is
    // neither returned nor deleted here.
    m_Serializers[typeId] = serializer;
}

// Hands the removed serializer back so the caller can dispose of it, and returns null when nothing
// was registered for the type.
ResourceSerializer* ResourceManualSerializeManager::RemoveSerializer(const uint32_t& typeId)
{
    VeltaneWriteGuard guard(m_Lock);
    auto entry = m_Serializers.find(typeId);
    if (entry == m_Serializers.end())
        return nullptr;
    ResourceSerializer* serializer = entry->second;
    m_Serializers.erase(entry);
    return serializer;
}

void ResourceManualSerializeManager::Clear()
{
    VeltaneWriteGuard guard(m_Lock);
    // Drops the stored pointers only; the serializers themselves are not deleted by this call.
    m_Serializers.clear();
}

// Takes no lock of its own; LoadResource, UnloadResource and DumpResource call it while holding
// m_Lock for reading.
ResourceSerializer* ResourceManualSerializeManager::FindSerializer(const Resource* resource) const
{
    auto entry = m_Serializers.find(resource->GetResourceType());
    return entry != m_Serializers.end() ? entry->second : nullptr;
}

// Any value other than the low or high load priority, including an out-of-range one, maps to
// normal work priority.
ENUM_WORK_PRIORITY ResourceManualSerializeManager::ConvertPriority(uint8_t priority)
{
    switch (priority) {
    case LOAD_PRIORITY_LOW:
        return WORK_PRIORITY_LOW;
    case LOAD_PRIORITY_HIGH:
        return WORK_PRIORITY_HIGH;
    default:
        return WORK_PRIORITY_NORMAL;
    }
}

bool ResourceManualSerializeManager::Enqueue(Resource* resource, uint16_t requestType, const Any& payload,
                                             uint8_t priority)
{
    // Without a queue there is nowhere to put the request.
    if (m_Queue == nullptr)
        return false;
    // The request's channel is the type name of the resource, and a zero request id from
    // AddRequest is reported as failure.
    const std::string channel = ResourceManager::GetSingleton().GetResourceTypeName(resource->GetResourceType());
    return m_Queue->AddRequest(channel, requestType, payload, 0, ConvertPriority(priority), false) != 0;
}

bool ResourceManualSerializeManager::LoadResource(Resource* resource, ResourceEntity*& entity, bool queued,
                                                  uint8_t priority)
{
    // A queued load only packs the entity pointer and resource; loading, attaching the entity and
    // LoadComplete happen later in ResourceSerializer::HandleRequest and HandleResponse.
    if (queued)
        return Enqueue(resource, ResourceSerializer::REQUEST_LOAD, Any(SERIALIZER_LOAD_DATA{entity, resource}),
                       priority);
    // The read lock is held for the whole synchronous load, so InsertSerializer, RemoveSerializer
    // and Clear wait until the serializer has finished.
    VeltaneReadGuard guard(m_Lock);
    ResourceSerializer* serializer = FindSerializer(resource);
    if (serializer == nullptr)
        return false;
    serializer->PrepareLoad(resource);
    if (!serializer->LoadResource(resource, entity))
        return false;
    // The entity is attached before LoadComplete so that listeners notified there already see it
    // on the resource; a failed load skips both.
    resource->AddEntity(entity);
    serializer->LoadComplete(resource, entity);
    return true;
}

bool ResourceManualSerializeManager::UnloadResource(Resource* resource)
{
    VeltaneReadGuard guard(m_Lock);
    ResourceSerializer* serializer = FindSerializer(resource);
    if (serializer == nullptr)
        return false;
    serializer->PrepareUnload(resource);
    if (!serializer->UnloadResource(resource))
        return false;
    // The entity is detached only after the serializer's unload succeeded, and before
    // UnLoadComplete notifies listeners.
    resource->RemoveEntity();
    serializer->UnLoadComplete(resource);
    return true;
}

bool ResourceManualSerializeManager::DumpResource(Resource* resource, bool queued, uint8_t priority)
{
    // A queued dump carries only the resource; HandleRequest writes it and HandleResponse sends
    // DumpComplete.
    if (queued)
        return Enqueue(resource, ResourceSerializer::REQUEST_DUMP, Any(SERIALIZER_DUMP_DATA{resource}), priority);
    VeltaneReadGuard guard(m_Lock);
    ResourceSerializer* serializer = FindSerializer(resource);
    if (serializer == nullptr)
        return false;
    // Listeners hear of the dump before it starts; on failure no DumpComplete follows.
    serializer->PrepareDump(resource);
    if (!serializer->DumpResource(resource))
        return false;
    serializer->DumpComplete(resource);
    return true;
}

void ResourceManualSerializeManager::AddSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener)
{
    // A read lock is enough here because only the serializer's listener list changes, not the map;
    // unknown type ids are ignored.
    VeltaneReadGuard guard(m_Lock);
    auto entry = m_Serializers.find(typeId);
    if (entry != m_Serializers.end())
        entry->second->AddListener(listener);
}

void ResourceManualSerializeManager::RemoveSerializerListener(uint32_t typeId, ResourceSerializer::Listener* listener)
{
    VeltaneReadGuard guard(m_Lock);
    auto entry = m_Serializers.find(typeId);
    if (entry != m_Serializers.end())
        entry->second->RemoveListener(listener);
}

void ResourceManualSerializeManager::AddAllSerializerListener(ResourceSerializer::Listener* listener)
{
    VeltaneReadGuard guard(m_Lock);
    // Every serializer registered at this moment gets the listener; serializers inserted later do
    // not.
    for (auto& entry : m_Serializers)
        entry.second->AddListener(listener);
}

void ResourceManualSerializeManager::RemoveAllSerializerListener(ResourceSerializer::Listener* listener)
{
    VeltaneReadGuard guard(m_Lock);
    for (auto& entry : m_Serializers)
        entry.second->RemoveListener(listener);
}

} // namespace ns_zarn
