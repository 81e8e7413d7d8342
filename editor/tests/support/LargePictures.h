// Picture files for the tests of what the editor decodes: a large one of one colour, and a PNG whose header claims any
// size.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtEndian>

namespace ns_zarn::test {

// A PNG of width x height pixels in one grey, its pixels stored as format gives them
// (grey, RGBA, 16 bits a channel...): a few hundred kilobytes on disk for an 8192 x 8192
// picture, written in about a second.
inline bool WriteLargePng(const QString& path, int width, int height, QImage::Format format, int grey = 90)
{
    QImage picture(width, height, format);
    picture.fill(QColor(grey, grey, grey));
    return picture.save(path, "PNG");
}

inline bool WriteLargeGreyPng(const QString& path, int width, int height, int grey = 90)
{
    return WriteLargePng(path, width, height, QImage::Format_Grayscale8, grey);
}

// A whole PNG file of one pixel whose header says it is width x height: the header's
// size is all a reader that looks before it decodes gets to see.
inline bool WritePngClaimingSize(const QString& path, quint32 width, quint32 height)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::gray);
    QBuffer bytes;
    if (!bytes.open(QIODevice::WriteOnly) || !pixel.save(&bytes, "PNG"))
        return false;
    QByteArray png = bytes.data();
    // The header chunk follows the 8-byte signature: length, "IHDR", width, height...
    constexpr int WIDTH_AT = 16;
    constexpr int CHUNK_AT = 12;
    constexpr int HEADER_BYTES = 13;
    if (png.size() < CHUNK_AT + 4 + HEADER_BYTES + 4 || png.mid(CHUNK_AT, 4) != "IHDR")
        return false;
    qToBigEndian(width, png.data() + WIDTH_AT);
    qToBigEndian(height, png.data() + WIDTH_AT + 4);
    // The chunk's CRC-32 over its type and data.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = CHUNK_AT; i < CHUNK_AT + 4 + HEADER_BYTES; ++i) {
        crc ^= static_cast<quint8>(png.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian(crc ^ 0xFFFFFFFFu, png.data() + CHUNK_AT + 4 + HEADER_BYTES);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size();
}

// The largest size among an icon's pixmaps: what it holds of its picture.
inline QSize LargestIconSize(const QIcon& icon)
{
    QSize largest;
    for (const QSize& size : icon.availableSizes())
        largest = largest.expandedTo(size);
    return largest;
}

} // namespace ns_zarn::test
