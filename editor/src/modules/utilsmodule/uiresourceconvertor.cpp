// User-interface images as resources.
#include "uiresourceconvertor.h"

#include "ResourceFileBounds.h"
#include "shownpicture.h"

namespace ns_zarn {

bool UIResourceConvertor::Convert(std::string sourcePath, ConvertParam&, const std::string& prefix)
{
    const std::string extension = GetExtension(sourcePath);
    if (extension != "jpg" && extension != "png" && extension != "gif")
        return false;
    // The game decodes the picture whole: a file larger than a picture may be is
    // refused by its size, and one of more pixels than any picture may have by its header.
    const FileSizeBound& bound = FileBoundOfName(sourcePath);
    uint64_t size = 0;
    if (MeasureFileSize(sourcePath, size) && size > bound.bytes) {
        refuse(FileSizeRefusal(size, bound));
        return false;
    }
    QString why;
    if (!ShownPicture::fits(QString::fromStdString(sourcePath), &why)) {
        refuse(why.toStdString());
        return false;
    }
    return copyIntoResource(sourcePath, bound, "ui/" + extension, prefix + sourcePath);
}

} // namespace ns_zarn
