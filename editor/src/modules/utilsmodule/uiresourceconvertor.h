// The import of images for the game's user interface.
#pragma once

#include "resourcefileconvertor.h"

namespace ns_zarn {

// A "jpg", "png" or "gif" file becomes a resource of the type "ui/" and its
// extension, named by the prefix followed by its source path. A file larger than a
// picture may be (ResourceFileBounds.h) or whose header gives more pixels than
// ShownPicture::PIXEL_LIMIT is refused.
class UIResourceConvertor : public ResourceFileConvertor {
public:
    using ResourceFileConvertor::ResourceFileConvertor;

    // The parameters are not used.
    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) override;
};

} // namespace ns_zarn
