// The "json" and "text" serializers of the resource manager.
#pragma once

#include "ResourceSerializer.h"

#include <string>
#include <vector>

namespace ns_zarn {

// Serves the resource type "json": files load into a VeltaneJsoncppEntity.
class JsoncppSerializer : public ResourceSerializer {
public:
    static const std::string TYPE_NAME;

    std::vector<std::string> GetSerializerTypeName() override { return {TYPE_NAME}; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

// Serves the resource type "text": files load into a TextEntity.
class TextSerializer : public ResourceSerializer {
public:
    static const std::string TYPE_NAME;

    std::vector<std::string> GetSerializerTypeName() override { return {TYPE_NAME}; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

} // namespace ns_zarn
