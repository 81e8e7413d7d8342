// Resources kept as JSON documents.
#include "JsonResourceSerializer.h"

#include "JsonResource.h"
#include "JsonStreamIO.h"

namespace ns_zarn {

bool JsonResourceSerializer::LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream,
                                              ResourceEntity*& entity)
{
    auto* resource = new JsonResource(typeName);
    entity = resource;
    return JsonStreamIO::Parse(stream, resource->GetDocument()) && resource->GetDocument().isObject();
}

bool JsonResourceSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    delete entity;
    return true;
}

bool JsonResourceSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    auto* resource = dynamic_cast<JsonResource*>(entity);
    return resource != nullptr && JsonStreamIO::Write(stream, resource->GetDocument());
}

} // namespace ns_zarn
