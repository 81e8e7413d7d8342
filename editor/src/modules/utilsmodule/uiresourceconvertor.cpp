// User-interface images as resources.
#include "uiresourceconvertor.h"

namespace ns_zarn {

bool UIResourceConvertor::Convert(std::string sourcePath, ConvertParam&, const std::string& prefix)
{
    const std::string extension = GetExtension(sourcePath);
    if (extension != "jpg" && extension != "png" && extension != "gif")
        return false;
    return copyIntoResource(sourcePath, "ui/" + extension, prefix + sourcePath);
}

} // namespace ns_zarn
