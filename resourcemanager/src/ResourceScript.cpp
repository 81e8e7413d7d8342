// The resource manager script's serializer: reading and writing the script document.
#include "ResourceScript.h"

#include "JsonStreamIO.h"
#include "ResourceManagerLog.h"
#include "VeltaneDataStream.h"

namespace ns_zarn {

const std::string ResourceScriptEntity::RESOURCE_TYPE_NAME = "Resource_manager_script";

bool ResourceScriptSerializer::LoadResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                                ResourceEntity*& entity)
{
    // The entity is handed out before parsing, so the caller gets an entity to release even when
    // parsing fails.
    auto* script = new ResourceScriptEntity();
    entity = script;
    Json::Value& document = *script->GetResourceScriptPtr();
    if (!JsonStreamIO::Parse(stream, document))
        return false;
    // Every edit of the script indexes into its top-level object.
    if (!document.isObject() && !document.isNull()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Failed to parse input file [%s]: %s", stream.GetFileName().c_str(),
                          "the resource manager script must be a JSON object");
        return false;
    }
    return true;
}

bool ResourceScriptSerializer::UnloadResourceImpl(const std::string& /*typeName*/, ResourceEntity* entity)
{
    // A null entity gives false; any other entity is deleted, whatever its class.
    if (entity == nullptr)
        return false;
    delete entity;
    return true;
}

bool ResourceScriptSerializer::DumpResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                                ResourceEntity* entity)
{
    // An entity that is not a ResourceScriptEntity makes the dump fail, and nothing is written.
    auto* script = dynamic_cast<ResourceScriptEntity*>(entity);
    return script != nullptr && JsonStreamIO::Write(stream, *script->GetResourceScriptPtr());
}

} // namespace ns_zarn
