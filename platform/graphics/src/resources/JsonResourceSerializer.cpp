// Resources kept as JSON documents.
#include "JsonResourceSerializer.h"

#include "JsonResource.h"
#include "JsonStreamIO.h"
#include "Resource.h"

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
    const auto* resource = dynamic_cast<const JsonResource*>(entity);
    return resource != nullptr && JsonStreamIO::Write(stream, resource->GetDocument());
}

bool JsonResourceSerializer::IsWrittenAlreadyImpl(Resource* resource, const std::string& file)
{
    const auto* document = dynamic_cast<const JsonResource*>(resource->GetResourceEntity());
    return document != nullptr && document->IsWrittenTo(file);
}

void JsonResourceSerializer::WrittenImpl(Resource* resource, const std::string& file)
{
    if (auto* document = dynamic_cast<JsonResource*>(resource->GetResourceEntity()))
        document->SetWrittenTo(file);
}

} // namespace ns_zarn
