// Tests of the PNG codec of the light-map images and the thumbnails.
#include "Image.h"
#include "PngCodec.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ns_zarn {
namespace {

// Allocates GetDataSize() bytes for the given width, height and format with malloc, and hands the
// buffer to the image.
std::unique_ptr<Image> MakeImage(uint32_t width, uint32_t height, ENUM_PIXEL_FORMAT format)
{
    auto image = std::make_unique<Image>();
    image->SetWidth(width);
    image->Setheight(height);
    image->SetPixelFormat(format);
    image->SetImageFormat(IMAGE_FORMAT_PNG);
    image->SetEntityType("texture/png");
    image->SetDataPointer(std::malloc(image->GetDataSize()));
    return image;
}

TEST(PngCodec, EightBitGreyRoundTrips)
{
    auto image = MakeImage(5, 3, PIXEL_FORMAT_L8);
    auto* texels = static_cast<uint8_t*>(image->GetDataPointer());
    for (size_t i = 0; i < image->GetDataSize(); ++i)
        texels[i] = uint8_t(i * 17);
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(*image, png));
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);

    std::unique_ptr<Image> read(DecodePng(png.data(), png.size()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetWidth(), 5u);
    EXPECT_EQ(read->GetHeight(), 3u);
    EXPECT_EQ(read->GetPixelFormat(), uint32_t(PIXEL_FORMAT_L8));
    // The decoder itself sets the entity type.
    EXPECT_EQ(read->GetEntityType(), "texture/png");
    EXPECT_EQ(std::memcmp(read->GetDataPointer(), texels, image->GetDataSize()), 0);
}

TEST(PngCodec, SixteenBitGreyKeepsHostByteOrderInMemory)
{
    auto image = MakeImage(4, 2, PIXEL_FORMAT_L16);
    auto* texels = static_cast<uint16_t*>(image->GetDataPointer());
    // The high and low bytes differ in most values; for example, 256 is 0x0100 and 4660 is 0x1234.
    // PNG stores 16-bit samples with the high byte first, so the memcmp only matches if decoding
    // restores host order.
    const uint16_t values[8] = {0, 1, 255, 256, 4660, 32768, 65534, 65535};
    std::memcpy(texels, values, sizeof(values));
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(*image, png));
    std::unique_ptr<Image> read(DecodePng(png.data(), png.size()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPixelFormat(), uint32_t(PIXEL_FORMAT_L16));
    EXPECT_EQ(std::memcmp(read->GetDataPointer(), values, sizeof(values)), 0);
}

TEST(PngCodec, RefusesImagesWithoutTexelsAndBytesThatAreNoPng)
{
    std::vector<uint8_t> png;
    // A zero width is refused, and so is an unknown pixel format.
    auto empty = MakeImage(0, 4, PIXEL_FORMAT_L8);
    EXPECT_FALSE(EncodePng(*empty, png));
    auto unknown = MakeImage(2, 2, PIXEL_FORMAT_UNKNOWN);
    EXPECT_FALSE(EncodePng(*unknown, png));

    // The garbage is the bytes 1, 2, 3 followed by zeros, so it has no PNG signature.
    const uint8_t garbage[16] = {1, 2, 3};
    EXPECT_EQ(DecodePng(garbage, sizeof(garbage)), nullptr);
    auto image = MakeImage(8, 8, PIXEL_FORMAT_L8);
    std::memset(image->GetDataPointer(), 7, image->GetDataSize());
    ASSERT_TRUE(EncodePng(*image, png));
    // Cut short: the decoder reports the fault instead of reading past the data.
    EXPECT_EQ(DecodePng(png.data(), png.size() / 2), nullptr);
}

TEST(PngCodec, RgbPicturesRoundTripThroughQtAndPaddedRowsAreSkipped)
{
    // Two rows of three pixels, each row padded to twelve bytes.
    const uint8_t pixels[24] = {255, 0,  0,  0,  255, 0,  0,  0,  255, 99, 99, 99,
                                10,  20, 30, 40, 50,  60, 70, 80, 90,  99, 99, 99};
    std::vector<uint8_t> png;
    // The stride is 12 bytes for 3 RGB pixels, which is 9 bytes of pixels and 3 of padding. The
    // 99s must not show up as pixels.
    ASSERT_TRUE(EncodeRgbPng(pixels, 3, 2, 12, png));
    const QImage read = QImage::fromData(png.data(), int(png.size()), "PNG");
    ASSERT_FALSE(read.isNull());
    ASSERT_EQ(read.size(), QSize(3, 2));
    // An RGB encoding carries no alpha.
    EXPECT_FALSE(read.hasAlphaChannel());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // The pixel offset is y * 12 + x * 3. For example, (1, 1) is at 15, which gives 40,
            // 50, 60.
            const uint8_t* pixel = pixels + y * 12 + x * 3;
            EXPECT_EQ(read.pixel(x, y), qRgb(pixel[0], pixel[1], pixel[2])) << x << "," << y;
        }

    EXPECT_FALSE(EncodeRgbPng(nullptr, 3, 2, 12, png));
    EXPECT_FALSE(EncodeRgbPng(pixels, 0, 2, 12, png));
    EXPECT_FALSE(EncodeRgbPng(pixels, 3, 0, 12, png));
    // A stride of 8 is shorter than the 9 bytes of three pixels, so it is refused.
    EXPECT_FALSE(EncodeRgbPng(pixels, 3, 2, 8, png)) << "rows shorter than their pixels";
}

} // namespace
} // namespace ns_zarn
