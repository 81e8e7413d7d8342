// ImageSerializer: reads and writes "texture/png" resources as PNG files.
#pragma once

#include "ResourceSerializer.h"

namespace ns_zarn {

// Reads and writes "texture/png" resources as PNG files. A file whose header gives more
// pixels than a picture may have (PictureLimit.h) is refused, named in the log, before
// it is decoded.
class ImageSerializer : public ResourceSerializer {
public:
    static const char* const TYPE_NAME;

    std::vector<std::string> GetSerializerTypeName() override { return {TYPE_NAME}; }

protected:
    bool LoadResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity*& entity) override;
    bool UnloadResourceImpl(const std::string& typeName, ResourceEntity* entity) override;
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

} // namespace ns_zarn
