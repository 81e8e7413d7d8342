// JsonResourceSerializer: resources kept as JSON documents.
#pragma once

#include "ResourceSerializer.h"

#include <string>
#include <vector>

namespace ns_zarn {

// Reads and writes resources of the given types as JsonResource documents.
class JsonResourceSerializer : public ResourceSerializer {
public:
    explicit JsonResourceSerializer(std::vector<std::string> typeNames) : m_TypeNames(std::move(typeNames)) {}
    std::vector<std::string> GetSerializerTypeName() override { return m_TypeNames; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
    bool IsWrittenAlreadyImpl(Resource* resource, const std::string& file) override;
    void WrittenImpl(Resource* resource, const std::string& file) override;

private:
    std::vector<std::string> m_TypeNames;
};

} // namespace ns_zarn
