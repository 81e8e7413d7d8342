// Large pictures shown as icons: read at the icon's size where their reader shrinks them
// while decoding, else decoded whole only while that takes no more than 256 MiB.
#include "LargePictures.h"
#include "TestFolder.h"

#include "utilsmodule/shownpicture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTest>

#include <string>

namespace ns_zarn::test {
namespace {

// The longest a large picture's icon may take to be read here.
constexpr int ICON_BOUND_MS = 30000;
const QSize ICON(64, 64);

struct LargePictureCase {
    const char* name;
    int width;
    int height;
    QImage::Format format;
    bool shown;
};

class ShownLargePicture : public ::testing::TestWithParam<LargePictureCase> {};

TEST_P(ShownLargePicture, ShowsAnIconOfItsSizeOrNothingWhenItsWholeDecodeIsTooLarge)
{
    const LargePictureCase& picture = GetParam();
    TestFolder folder;
    const QString path = QString::fromStdString(folder / "texture.png");
    ASSERT_TRUE(WriteLargePng(path, picture.width, picture.height, picture.format));

    QObject target;
    bool applied = false;
    QImage icon;
    ShownPicture::show(&target, QStringLiteral("icon"), path, ICON, Qt::KeepAspectRatio, [&](const QImage& image) {
        applied = true;
        icon = image;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return applied; }, ICON_BOUND_MS));
    if (picture.shown) {
        EXPECT_EQ(icon.size(), QSize(picture.width, picture.height).scaled(ICON, Qt::KeepAspectRatio));
        EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(90, 90, 90));
    } else {
        EXPECT_TRUE(icon.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShownLargePicture,
                         ::testing::Values(
                             // Grey is decoded whole and scaled at 32 bits a pixel: 256 MiB, the most taken.
                             LargePictureCase{"GreyAtTheBound", 8192, 8192, QImage::Format_Grayscale8, true},
                             LargePictureCase{"GreyOneRowOver", 8192, 8193, QImage::Format_Grayscale8, false},
                             // 16 bits a channel is decoded whole at 8 bytes a pixel.
                             LargePictureCase{"SixteenBitRgbaOver", 5793, 5793, QImage::Format_RGBA64, false},
                             // 8-bit RGBA rows are shrunk while they are decoded, however many there are.
                             LargePictureCase{"RgbaOverTheBound", 8192, 8193, QImage::Format_ARGB32, true}),
                         [](const ::testing::TestParamInfo<LargePictureCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace ns_zarn::test
