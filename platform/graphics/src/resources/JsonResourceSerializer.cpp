// Resources kept as JSON documents.
#include "JsonResourceSerializer.h"

#include "GraphicsLog.h"
#include "JsonResource.h"
#include "JsonStreamIO.h"
#include "Resource.h"
#include "ResourceFileBounds.h"
#include "StreamBytes.h"
#include "VeltaneDataStream.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

bool JsonResourceSerializer::LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream,
                                              ResourceEntity*& entity)
{
    auto* resource = new JsonResource(typeName);
    // The entity is handed out before any step can fail, so it is set on every return, false ones
    // included; UnloadResourceImpl is what deletes it.
    entity = resource;
    // Read within the bound of a document first: the parse takes many times the
    // text's size.
    std::vector<uint8_t> bytes;
    // A false return from the bounded read ends the load before any parsing.
    if (!ReadStreamBytes(stream, bytes, FileBoundOfType(typeName)))
        return false;
    std::string errors;
    if (!JsonStreamIO::ParseText(std::string(bytes.begin(), bytes.end()), resource->GetDocument(), errors)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Failed to parse input file [%s]: %s", stream.GetFileName().c_str(),
                          errors.c_str());
        return false;
    }
    // Text that parses but is not an object, such as an array or a bare number, still fails the
    // load.
    return resource->GetDocument().isObject();
}

bool JsonResourceSerializer::UnloadResourceImpl(const std::string&, ResourceEntity* entity)
{
    delete entity;
    return true;
}

bool JsonResourceSerializer::DumpResourceImpl(const std::string&, VeltaneDataStream& stream, ResourceEntity* entity)
{
    // An entity that is not a JsonResource, or a null one, makes the dump return false without
    // writing.
    const auto* resource = dynamic_cast<const JsonResource*>(entity);
    return resource != nullptr && JsonStreamIO::Write(stream, resource->GetDocument());
}

bool JsonResourceSerializer::IsWrittenAlreadyImpl(Resource* resource, const std::string& file)
{
    const auto* document = dynamic_cast<const JsonResource*>(resource->GetResourceEntity());
    // True only when the entity is a JsonResource that WrittenImpl already marked as written to
    // this very file; any other file or entity gives false.
    return document != nullptr && document->IsWrittenTo(file);
}

void JsonResourceSerializer::WrittenImpl(Resource* resource, const std::string& file)
{
    if (auto* document = dynamic_cast<JsonResource*>(resource->GetResourceEntity()))
        document->SetWrittenTo(file);
}

} // namespace ns_zarn
