// A plain PNG standing in for a model's thumbnail.
#include "PlaceholderPhoto.h"

#include <QBuffer>
#include <QImage>

namespace ns_zarn {

namespace {
// The size and background of the graphics library's thumbnails.
const int THUMBNAIL_SIZE = 128;
const QRgb BACKGROUND = qRgb(51, 56, 66);

std::vector<uint8_t> EncodePlaceholder()
{
    QImage picture(THUMBNAIL_SIZE, THUMBNAIL_SIZE, QImage::Format_RGB32);
    picture.fill(BACKGROUND);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray& bytes = buffer.data();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
} // namespace

const std::vector<uint8_t>& PlaceholderPhotoPng()
{
    // Encoded once, by the first conversion, whatever its thread.
    static const std::vector<uint8_t> png = EncodePlaceholder();
    return png;
}

} // namespace ns_zarn
