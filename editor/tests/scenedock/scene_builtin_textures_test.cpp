// The textures the panels offer, as a designer meets them: a new outdoor scene made in
// the scene tree shows its grass and a paint stroke shows its texture; a new indoor
// scene shows the textures of its room style. The resource root is the sample's,
// which names the built-in pictures as texture resources, and nothing else supplies them.
#include "SceneTreeFixture.h"

#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "scenedock/newsceneeditordialog.h"
#include "toolpanels/outdoormaterialeditwidget.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/createwalldialog.h"
#include "worldeditor/createwallwidget.h"
#include "worldeditor/indoorsceneimpliment.h"
#include "worldeditor/outdoorsceneimpliment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstdlib>

namespace ns_zarn::test {
namespace {

// Two pixels differ by more than rounding.
bool differ(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 12;
}

// A picture's pixels that differ from another's of the same size.
int changedPixels(const QImage& before, const QImage& after)
{
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += differ(before.pixel(x, y), after.pixel(x, y)) ? 1 : 0;
    return changed;
}

// The summed channels of the pixels where the pictures differ (or of every pixel when
// no second picture is given).
struct ChannelSums {
    qint64 red = 0, green = 0, blue = 0;
};
ChannelSums sumsOf(const QImage& picture, const QImage& unlike = QImage())
{
    ChannelSums sums;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (!unlike.isNull() && !differ(unlike.pixel(x, y), pixel))
                continue;
            sums.red += qRed(pixel);
            sums.green += qGreen(pixel);
            sums.blue += qBlue(pixel);
        }
    return sums;
}

class BuiltInTextures : public SceneTreeFixture {
protected:
    void SetUp() override
    {
        SceneTreeFixture::SetUp();
        if (HasFatalFailure())
            return;
        buildTree();
        showView();
    }

    // A new scene at the top of the tree, the dialog answered with a name and a size
    // and its other choices as offered.
    void newScene(const QString& entry, const QString& size)
    {
        m_Dialogs.answerDialog([size](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("nameLineEdit")->setText("Made");
            dialog.findChild<QLineEdit*>("sizeLineEdit")->setText(size);
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return int(QDialog::Accepted);
        });
        choose(m_Tree->rootItem(), {entry});
        processEvents();
    }

    // The view's frame with the camera placed, without the terrain brush.
    QImage frame(const Vector3& eye, const Vector3& direction)
    {
        graphics().SetCameraTranform(m_View->renderWindowId(), eye, direction);
        graphics().HideTerrainBush();
        m_View->update();
        processEvents();
        return m_View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(BuiltInTextures, ANewOutdoorSceneShowsItsGrassAndAPaintStrokeShowsItsTexture)
{
    // The paint page beside the view, as the outdoor tool panel holds it.
    OutdoorMaterialEditWidget paintPage;
    paintPage.show();
    newScene("New Outdoor Scene...", "64");
    OutdoorSceneImpliment& outdoor = *m_View->outdoorImpliment();
    // Five layers, each with its entry: the base and the fifth are both "Grass-1".
    const QMap<unsigned int, QString> layers{{0, "outdoorterrain_10.png"},
                                             {1, "outdoorterrain_7.png"},
                                             {2, "outdoorterrain_3.png"},
                                             {3, "outdoorterrain_4.png"},
                                             {4, "outdoorterrain_10.png"}};
    EXPECT_EQ(outdoor.layerTable(), layers);

    const Vector3 eye(0, 30, 36), down(0, -30, -36);
    const QImage grass = frame(eye, down);
    screenshot(*m_View, "builtin_textures_new_outdoor_scene");
    // The grass picture, lit: green over the whole view, in many shades.
    const ChannelSums shown = sumsOf(grass);
    EXPECT_GT(shown.green, shown.red * 5 / 4) << "the terrain shows its grass";
    EXPECT_GT(shown.green, shown.blue * 3 / 2);
    EXPECT_GT(DistinctColours(grass), 100) << "a textured ground, not a plain colour";

    // Painting "Land-1" (the earth of the second slot) across the middle with a
    // small brush, to and fro.
    Q_EMIT MessageHandler::getInstance()->setCurrentOutdoorOperatinType(0);
    paintPage.findChild<QSlider*>("pSizeSlider")->setValue(8);
    QTest::mouseClick(paintPage.findChild<QAbstractButton*>("pSelectedMatBtn1"), Qt::LeftButton);
    ASSERT_EQ(outdoor.currentPaintLayer(), 1u);
    graphics().SetCameraTranform(m_View->renderWindowId(), eye, down);
    const QPoint middle(VIEW_WIDTH / 2, VIEW_HEIGHT / 2);
    leftDrag(middle - QPoint(40, 0), middle + QPoint(40, 0), 12);
    leftDrag(middle + QPoint(40, 0), middle - QPoint(40, 0), 12);
    const QImage painted = frame(eye, down);
    screenshot(*m_View, "builtin_textures_painted");
    EXPECT_GT(changedPixels(grass, painted), VIEW_WIDTH * VIEW_HEIGHT / 40) << "the stroke shows";
    EXPECT_LT(changedPixels(grass, painted), VIEW_WIDTH * VIEW_HEIGHT / 2) << "where the brush went";
    // Where it shows, the ground turned from grass to earth.
    const ChannelSums earth = sumsOf(painted, grass);
    EXPECT_GT(earth.red, earth.green) << "the earth picture, not a plain or missing texture";
}

TEST_F(BuiltInTextures, ANewRoomShowsTheTexturesOfItsStyle)
{
    // "Room Style 1", as offered: floor_small1.png (boards) and wall_small2.png (plaster).
    m_Dialogs.answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText("Room");
        dialog.findChild<QLineEdit*>("sizeLineEdit")->setText("20");
        EXPECT_EQ(dialog.findChild<QComboBox*>("templateCombo")->currentText(), "Room Style 1");
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return int(QDialog::Accepted);
    });
    // The wall design: the whole canvas but a margin, applied.
    m_Dialogs.answerDialog([](QDialog& shown) {
        auto& dialog = static_cast<CreateWallDialog&>(shown);
        dialog.resize(802, 643);
        dialog.show();
        QApplication::processEvents();
        const QWidget* canvas = dialog.findChild<CreateWallWidget*>("pCreatWallWidget");
        const int w = canvas->width(), h = canvas->height();
        dialog.initWallParamters(20, 20, QPolygon(QRect(w / 8, h / 8, w * 3 / 4, h * 3 / 4)),
                                 CreateWallDialog::RECTANGLE);
        dialog.findChild<QPushButton*>("pApplyBtn")->click();
        return dialog.result();
    });
    choose(m_Tree->rootItem(), {"New Indoor  Scene..."});
    processEvents();
    IndoorSceneImpliment& indoor = *m_View->indoorSceneImpliment();
    ASSERT_FALSE(indoor.wallIds().empty());

    // From above one corner of the room towards the walls of the other.
    Vector3 low, high;
    ASSERT_TRUE(graphics().GetGraphicsObject(indoor.floorId())->GetWorldBounds(low, high));
    const Vector3 eye(low.x + (high.x - low.x) * 0.9f, low.y + 6.0f, low.z + (high.z - low.z) * 0.9f);
    const QImage room = frame(eye, Vector3(low.x, low.y + 1.5f, low.z) - eye);
    screenshot(*m_View, "builtin_textures_room_style_1");
    EXPECT_GT(DistinctColours(room), 150) << "walls and floor show their pictures";
    // Boards and plaster are warm: red over blue, nothing of a missing texture's
    // yellow and black.
    const ChannelSums shown = sumsOf(room);
    EXPECT_GT(shown.red, shown.blue * 11 / 10);
    int yellow = 0;
    for (int y = 0; y < room.height(); ++y)
        for (int x = 0; x < room.width(); ++x) {
            const QRgb pixel = room.pixel(x, y);
            if (qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) < 60)
                ++yellow;
        }
    EXPECT_LT(yellow, VIEW_WIDTH * VIEW_HEIGHT / 100);
}

} // namespace
} // namespace ns_zarn::test
