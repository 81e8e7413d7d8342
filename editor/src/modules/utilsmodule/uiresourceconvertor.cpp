// User-interface images as resources.
#include "uiresourceconvertor.h"

#include "shownpicture.h"

namespace ns_zarn {

bool UIResourceConvertor::Convert(std::string sourcePath, ConvertParam&, const std::string& prefix)
{
    const std::string extension = GetExtension(sourcePath);
    if (extension != "jpg" && extension != "png" && extension != "gif")
        return false;
    // The game decodes the picture whole: one of more pixels than any picture may have
    // is refused by its header.
    QString why;
    if (!ShownPicture::fits(QString::fromStdString(sourcePath), &why)) {
        refuse(why.toStdString());
        return false;
    }
    return copyIntoResource(sourcePath, "ui/" + extension, prefix + sourcePath);
}

} // namespace ns_zarn
