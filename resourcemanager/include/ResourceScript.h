// The resource manager script: its entity and its serializer.
#pragma once

#include "Resource.h"
#include "ResourceSerializer.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

// The resource manager script document ("ResourceScript.script").
class ResourceScriptEntity : public ResourceEntity {
public:
    static const std::string RESOURCE_TYPE_NAME;

    // The document starts as an empty JSON value, so GetResourceScriptPtr never returns null, even
    // before the serializer has loaded anything into the entity.
    ResourceScriptEntity() : m_Document(std::make_unique<Json::Value>()) {}
    ResourceScriptEntity(const ResourceScriptEntity&) = delete;
    ResourceScriptEntity& operator=(const ResourceScriptEntity&) = delete;

    std::string GetEntityType() override { return "ResourceScriptEntity"; }
    // The entity keeps ownership: the pointer is valid only while the entity lives, and edits made
    // through it change the document that a dump writes.
    Json::Value* GetResourceScriptPtr() { return m_Document.get(); }

private:
    std::unique_ptr<Json::Value> m_Document;
};

// Reads and writes the resource manager script.
class ResourceScriptSerializer : public ResourceSerializer {
public:
    // This single name is also the serializer's only work-queue request and response channel,
    // because the base class returns these names for both.
    std::vector<std::string> GetSerializerTypeName() override { return {ResourceScriptEntity::RESOURCE_TYPE_NAME}; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

} // namespace ns_zarn
