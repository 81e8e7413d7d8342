// Resources kept as the bytes of their files.
#include "BinaryResourceSerializer.h"

#include "BinaryResource.h"
#include "ResourceFileBounds.h"
#include "StreamBytes.h"

namespace ns_zarn {

bool BinaryResourceSerializer::LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream,
                                                ResourceEntity*& entity)
{
    // The entity is handed out before the read, so even when the read fails the caller holds the
    // allocated resource.
    auto* resource = new BinaryResource(typeName);
    entity = resource;
    // The read stops at the size bound for this type's files.
    return ReadStreamBytes(stream, resource->GetBytes(), FileBoundOfType(typeName));
}

bool BinaryResourceSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    delete entity;
    return true;
}

bool BinaryResourceSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    auto* resource = dynamic_cast<BinaryResource*>(entity);
    // An entity of another type is refused rather than written.
    return resource != nullptr && WriteStreamBytes(stream, resource->GetBytes());
}

} // namespace ns_zarn
