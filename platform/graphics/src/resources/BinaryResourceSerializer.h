// BinaryResourceSerializer: resources kept as the bytes of their files.
#pragma once

#include "ResourceSerializer.h"

#include <string>
#include <vector>

namespace ns_zarn {

// Reads and writes resources of the given types as BinaryResource entities: the
// file's bytes as they are.
class BinaryResourceSerializer : public ResourceSerializer {
public:
    explicit BinaryResourceSerializer(std::vector<std::string> typeNames) : m_TypeNames(std::move(typeNames)) {}
    std::vector<std::string> GetSerializerTypeName() override { return m_TypeNames; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;

private:
    std::vector<std::string> m_TypeNames;
};

} // namespace ns_zarn
