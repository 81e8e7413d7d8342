// The size a picture's header gives in each format OGRE's codecs decode, and the refusal
// of a picture of more pixels than a picture may have.
#include "ForgedPictures.h"
#include "PictureHeader.h"
#include "PictureLimit.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// Writes the lowest `count` bytes of `value`, lowest byte first; higher bytes are dropped. For
// example, 20000 is 0x4E20, so with a count of 2 it gives the bytes 0x20 then 0x4E.
std::string LittleEndianBytes(uint64_t value, int count)
{
    std::string bytes;
    for (int index = 0; index < count; ++index)
        bytes += char((value >> (8 * index)) & 0xFF);
    return bytes;
}

std::string Zeros(size_t count)
{
    return std::string(count, '\0');
}

// Gives the refusal text for the file's bytes. The tests read an empty text as "not refused".
std::string Refusal(const std::string& file)
{
    return PicturePixelRefusal(BytesInMemory(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

// Returns whether a size was read from the header; `size` is checked only when this returns true.
bool SizeOf(const std::string& file, PictureSize& size)
{
    return ReadPictureSize(BytesInMemory(reinterpret_cast<const uint8_t*>(file.data()), file.size()), size);
}

// Fields are 4 bytes each, little-endian, in this order: height, then width, then depth after a
// 4-byte gap. Two fields change when depth is above 1. The header is 108 bytes before the closing
// `Zeros(4)` and 128 bytes in all.
std::string DdsFile(uint32_t width, uint32_t height, uint32_t depth)
{
    std::string file = "DDS " + LittleEndianBytes(124, 4) + LittleEndianBytes(depth > 1 ? 0x80100F : 0x100F, 4) +
                       LittleEndianBytes(height, 4) + LittleEndianBytes(width, 4) + Zeros(4) +
                       LittleEndianBytes(depth, 4) + Zeros(80);
    return file + Zeros(4) + LittleEndianBytes(depth > 1 ? 0x200000 : 0, 4) + Zeros(12);
}

// A cube map: the volume flag off, the six faces on.
std::string DdsCubeFile(uint32_t side)
{
    // Offset 112 is 108 header bytes plus the 4 zero bytes. It is the field that `DdsFile` sets
    // only for depth above 1, and here it is always 0 because depth is 1.
    return DdsFile(side, side, 1).replace(112, 4, LittleEndianBytes(0xFE00, 4));
}

// Every 4-byte field, the first one included, follows `little`, so a reader must handle either
// byte order. `faces` goes in after width, height and two zero fields.
std::string KtxFile(uint32_t width, uint32_t height, bool little, uint32_t faces = 1)
{
    const auto field = [little](uint64_t value) {
        return little ? LittleEndianBytes(value, 4) : BigEndianBytes(value, 4);
    };
    return std::string("\xABKTX 11\xBB\r\n\x1A\n", 12) + field(0x04030201) + field(0) + field(1) + field(0) +
           field(0x8D64) + field(0x1907) + field(width) + field(height) + field(0) + field(0) + field(faces) +
           field(1) + field(0);
}

// A file of the format whose header says width x height pixels, each as a writer of the
// format lays it out (with what a reader must step over before the size).
struct Format {
    // Shown by `SCOPED_TRACE`, so a failing check names the format.
    const char* name;
    // Builds the whole file from a width and a height.
    std::function<std::string(uint32_t width, uint32_t height)> file;
};

const std::vector<Format>& Formats()
{
    // Built once on the first call and shared by every test that loops over formats.
    static const std::vector<Format> formats = {
        {"PNG", [](uint32_t w, uint32_t h) { return ForgedPng(w, h); }},
        {"PNG made for phones",
         [](uint32_t w, uint32_t h) {
             const std::string png = ForgedPng(w, h);
             // Puts an extra chunk between the first 8 bytes and the first chunk, which a reader
             // must step over to reach the size.
             return png.substr(0, 8) + PngChunk("CgBI", std::string("\x50\x00\x20\x06", 4)) + png.substr(8);
         }},
        {"JPEG (baseline)",
         [](uint32_t w, uint32_t h) {
             // A 20-byte lead, then a segment of length 6 (2 length bytes plus "note"), then the
             // segment holding the size. That segment's length is 17 = 2 + 1 + 2 + 2 + 1 + 9, with
             // height written before width, each 2 bytes big-endian.
             return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
                    "\xFF\xFE" + BigEndianBytes(6, 2) + "note" + "\xFF\xC0" + BigEndianBytes(17, 2) + "\x08" +
                    BigEndianBytes(h, 2) + BigEndianBytes(w, 2) + "\x03" + Zeros(9);
         }},
        {"JPEG (progressive, padded)",
         [](uint32_t w, uint32_t h) {
             // A segment of length 67 (2 + 65 zeros), then padding bytes before the size segment.
             // That segment's length is 11 = 2 + 1 + 2 + 2 + 4.
             return std::string("\xFF\xD8\xFF\xDB", 4) + BigEndianBytes(67, 2) + Zeros(65) +
                    std::string("\x00\x00\xFF\xFF\xFF\xC2", 6) + BigEndianBytes(11, 2) + "\x08" + BigEndianBytes(h, 2) +
                    BigEndianBytes(w, 2) + std::string("\x01\x01\x11\x00", 4);
         }},
        {"BMP",
         [](uint32_t w, uint32_t h) {
             // Stored top row first: a negative height.
             return "BM" + Zeros(12) + LittleEndianBytes(40, 4) + LittleEndianBytes(w, 4) +
                    LittleEndianBytes(uint32_t(-int32_t(h)), 4) + LittleEndianBytes(1, 2) + LittleEndianBytes(24, 2) +
                    Zeros(24);
         }},
        {"BMP (OS/2)",
         [](uint32_t w, uint32_t h) {
             // After the field of 12, width and height are 2 bytes each instead of 4, so 65535 is
             // the largest side this file can hold.
             return "BM" + Zeros(12) + LittleEndianBytes(12, 4) + LittleEndianBytes(w, 2) + LittleEndianBytes(h, 2) +
                    LittleEndianBytes(1, 2) + LittleEndianBytes(24, 2);
         }},
        {"GIF",
         [](uint32_t w, uint32_t h) {
             // Width, then height, 2 bytes each, little-endian, right after the 6-byte lead.
             return "GIF89a" + LittleEndianBytes(w, 2) + LittleEndianBytes(h, 2) + Zeros(3) + ";";
         }},
        {"PSD",
         [](uint32_t w, uint32_t h) {
             // Big-endian, with height before width, 4 bytes each.
             return "8BPS" + BigEndianBytes(1, 2) + Zeros(6) + BigEndianBytes(3, 2) + BigEndianBytes(h, 4) +
                    BigEndianBytes(w, 4) + BigEndianBytes(8, 2) + BigEndianBytes(3, 2);
         }},
        {"Softimage PIC",
         [](uint32_t w, uint32_t h) {
             // The size starts at offset 92 (4 + 84 bytes, then "PICT"): width first, 2 bytes
             // each, big-endian.
             return "\x53\x80\xF6\x34" + Zeros(84) + "PICT" + BigEndianBytes(w, 2) + BigEndianBytes(h, 2) + Zeros(8);
         }},
        {"PNM",
         [](uint32_t w, uint32_t h) {
             // Written as text with a comment line and two spaces between the numbers, so the
             // reader must skip both to reach "20000  12000".
             return "P6\n# made by hand\n" + std::to_string(w) + "  " + std::to_string(h) + "\n255\n";
         }},
        {"Radiance HDR",
         [](uint32_t w, uint32_t h) {
             // Height (after "-Y") comes before width (after "+X"). The last test shows that a
             // line starting "+Y" gives no size.
             return "#?RADIANCE\n# made by hand\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(h) + " +X " +
                    std::to_string(w) + "\n";
         }},
        {"TGA",
         [](uint32_t w, uint32_t h) {
             // Width and height sit at offset 12 (3 + 9 bytes). The third byte is 2 here; the same
             // header with 5 there gives no size in the last test.
             return std::string("\x00\x00\x02", 3) + Zeros(9) + LittleEndianBytes(w, 2) + LittleEndianBytes(h, 2) +
                    "\x18" + Zeros(1);
         }},
        {"TGA (colour-mapped)",
         [](uint32_t w, uint32_t h) {
             return std::string("\x00\x01\x01\x00\x00\x00\x01\x18", 8) + Zeros(4) + LittleEndianBytes(w, 2) +
                    LittleEndianBytes(h, 2) + "\x08" + Zeros(1);
         }},
        {"DDS", [](uint32_t w, uint32_t h) { return DdsFile(w, h, 1); }},
        {"KTX", [](uint32_t w, uint32_t h) { return KtxFile(w, h, true); }},
        {"KTX (big-endian)", [](uint32_t w, uint32_t h) { return KtxFile(w, h, false); }},
        {"PKM",
         [](uint32_t w, uint32_t h) {
             // Sizes rounded up to a multiple of 4 come before the real ones. For example, 16385
             // becomes 16388, so the refusal text showing 16385 proves the real pair is the one
             // read.
             return "PKM 10" + BigEndianBytes(0, 2) + BigEndianBytes((w + 3) & ~3u, 2) +
                    BigEndianBytes((h + 3) & ~3u, 2) + BigEndianBytes(w, 2) + BigEndianBytes(h, 2);
         }},
        {"ASTC",
         [](uint32_t w, uint32_t h) {
             // A 7-byte lead, then width, height and depth, each 3 bytes little-endian.
             return "\x13\xAB\xA1\x5C\x04\x04\x01" + LittleEndianBytes(w, 3) + LittleEndianBytes(h, 3) +
                    LittleEndianBytes(1, 3);
         }},
    };
    return formats;
}

// Each format's header is read, and a picture past the limit by one row, or of the
// 20000 x 20000 pixels that took 1.6 GB to decode, is refused; one at the limit is not.
TEST(PictureHeader, EachFormatsSizeIsReadAndOnlyAPictureOfMorePixelsThanTheLimitIsRefused)
{
    for (const Format& format : Formats()) {
        SCOPED_TRACE(format.name);
        PictureSize size;
        // 20000 x 12000 is 240,000,000 pixels, below 16384 x 16384 = 268,435,456. Every format
        // here holds 20000 in its size fields.
        ASSERT_TRUE(SizeOf(format.file(20000, 12000), size));
        EXPECT_EQ(size.width, 20000u);
        EXPECT_EQ(size.height, 12000u);
        EXPECT_EQ(size.depth, 1u);
        // 400,000,000 pixels, more than 268,435,456.
        EXPECT_EQ(Refusal(format.file(20000, 20000)),
                  "it is 20000 x 20000 pixels, more than the 16384 x 16384 a picture may have");
        // One row past the limit: 268,435,456 + 16384 pixels.
        EXPECT_EQ(Refusal(format.file(PICTURE_SIDE_LIMIT, PICTURE_SIDE_LIMIT + 1)),
                  "it is 16384 x 16385 pixels, more than the 16384 x 16384 a picture may have");
        EXPECT_EQ(Refusal(format.file(PICTURE_SIDE_LIMIT, PICTURE_SIDE_LIMIT)), "");
        // 65535 pixels in all, though one side is four times the limit's side: the pixel count is
        // what is refused, not the sides.
        EXPECT_EQ(Refusal(format.file(65535, 1)), "") << "a long thin picture has few pixels";
        EXPECT_EQ(Refusal(format.file(64, 32)), "");
    }
}

TEST(PictureHeader, AVolumeOrCubeMapCountsEveryLayerAndSidesPastSixtyFourBitsAreRefused)
{
    // 8192 x 8192 x 4 is exactly 268,435,456, the limit, so it is not refused; with 5 layers it
    // is.
    EXPECT_EQ(Refusal(DdsFile(8192, 8192, 4)), "");
    EXPECT_EQ(Refusal(DdsFile(8192, 8192, 5)),
              "it is 8192 x 8192 x 5 pixels, more than the 16384 x 16384 a picture may have");
    // The product is near 2^96; the refusal text shows it is not taken as a wrapped 64-bit value.
    EXPECT_EQ(Refusal(DdsFile(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu)),
              "it is 4294967295 x 4294967295 x 4294967295 pixels, more than the 16384 x 16384 a picture may have");
    EXPECT_EQ(Refusal(DdsFile(0, 0xFFFFFFFFu, 0xFFFFFFFFu)), "") << "no pixels: the codec refuses it";
    // 4096 x 4096 x 6 = 100,663,296 is under the limit; 8192 x 8192 x 6 = 402,653,184 is over it.
    EXPECT_EQ(Refusal(DdsCubeFile(4096)), "");
    EXPECT_EQ(Refusal(DdsCubeFile(8192)),
              "it is 8192 x 8192 x 6 pixels, more than the 16384 x 16384 a picture may have");
    EXPECT_EQ(Refusal(KtxFile(4096, 4096, true, 6)), "");
    EXPECT_EQ(Refusal(KtxFile(8192, 8192, false, 6)),
              "it is 8192 x 8192 x 6 pixels, more than the 16384 x 16384 a picture may have");
}

// What real writers make is read as they made it.
TEST(PictureHeader, PicturesWrittenByQtAreReadAtTheirSize)
{
    // Odd sides, so a width or height read from the wrong place would not match by chance.
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::vector<QByteArray> written = {"png", "bmp", "ppm", "pgm"};
    // JPEG is written only where Qt has a JPEG writer.
    if (QImageWriter::supportedImageFormats().contains("jpg"))
        written.push_back("jpg");
    for (const QByteArray& format : written) {
        SCOPED_TRACE(format.toStdString());
        QBuffer bytes;
        ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&bytes, format.constData()));
        PictureSize size;
        ASSERT_TRUE(SizeOf(bytes.data().toStdString(), size));
        EXPECT_EQ(size.width, 37u);
        EXPECT_EQ(size.height, 23u);
    }
}

// Files that are no picture, or end before their size, give no size and no refusal:
// what they are is the codec's to say.
TEST(PictureHeader, FilesWithoutAPicturesSizeAreLeftToTheCodecs)
{
    // A 20000 x 20000 file, so any of its cut or altered copies that was read would be refused.
    const std::string png = ForgedPng(20000, 20000);
    // A PNG with a "tEXt" chunk first gives no size, unlike the chunk inserted in the phone entry.
    const std::string cases[] = {
        "",
        std::string("\x00\x10[MeshSerializer_v1.100]", 25),
        "material Stone\n{\n    technique\n    {\n    }\n}\n",
        png.substr(0, 20),
        png.substr(0, 8) + PngChunk("tEXt", "Comment") + png.substr(8),
        std::string("\xFF\xD8\xFF\xE1\x00\x08JFIF\x00\x00\xFF\xD9", 14),
        std::string("\xFF\xD8\xFF\xE0\x00\x01", 6),
        "BM" + Zeros(12) + LittleEndianBytes(99, 4) + Zeros(16),
        "P6\n#only a comment",
        "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n+Y 20000 +X 20000\n",
        std::string("\x00\x00\x05", 3) + Zeros(9) + LittleEndianBytes(20000, 2) + LittleEndianBytes(20000, 2) + "\x18",
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        PictureSize size;
        // Both checks are needed: a size read here would be 20000 x 20000, and its refusal would
        // show in `Refusal`.
        EXPECT_FALSE(SizeOf(file, size));
        EXPECT_EQ(Refusal(file), "");
    }
}

} // namespace
} // namespace ns_zarn::test
