// The terrain paint page and the outdoor tool panel around it: default and loaded layer
// slots, the spare swap, rows without a slot, the brush without a project, and the
// panel's page switching and enabling.
#include "LargePictures.h"
#include "MessageCapture.h"
#include "PanelSettingsProject.h"
#include "toolpanels/outdooreditorwidget.h"
#include "toolpanels/outdoormaterialeditwidget.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/materialedittoolbutton.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace ns_zarn {
namespace {

// A fresh terrain paint page on an open settings project for each test.
class PaintPage : public test::PanelSettingsProject {
protected:
    void SetUp() override
    {
        PanelSettingsProject::SetUp();
        // Built only after the base setup has run.
        m_Page = std::make_unique<OutdoorMaterialEditWidget>();
    }
    void TearDown() override
    {
        m_Page.reset();
        PanelSettingsProject::TearDown();
        MessageHandler::destroyInstance();
    }
    template <typename T>
    T& field(const char* name)
    {
        return *m_Page->findChild<T*>(name);
    }
    // Slot rows 0 to 4 are the buttons pSelectedMatBtn0 to pSelectedMatBtn4.
    QToolButton& slotButton(int row) { return field<QToolButton>(qPrintable(QString("pSelectedMatBtn%1").arg(row))); }
    MaterialEditToolButton& spare(int id)
    {
        // Spare ids start at 0 while the button names start at 1: spare 5 is pMaterialBtn6.
        return field<MaterialEditToolButton>(qPrintable(QString("pMaterialBtn%1").arg(id + 1)));
    }
    QStringList slotNames()
    {
        QStringList names;
        // A slot shows its texture name as its tooltip; an empty slot has an empty one.
        for (int row = 0; row < 5; ++row)
            names.append(slotButton(row).toolTip());
        return names;
    }
    // The spares disabled on their own (the box around them may be disabled as a whole).
    QList<int> disabledSpares()
    {
        QList<int> ids;
        // Checks all twelve spares, ids 0 to 11, and returns the disabled ones in rising order.
        for (int id = 0; id < 12; ++id)
            if (!spare(id).isEnabledTo(&field<QGroupBox>("pSpareMatGroupBox")))
                ids.append(id);
        return ids;
    }
    static void press(QAbstractButton& button)
    {
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
    }
    QString info() { return field<QLabel>("pInfoLabel").text(); }

    std::unique_ptr<OutdoorMaterialEditWidget> m_Page;
    MessageHandler* m_Bus = MessageHandler::getInstance();
};

TEST_F(PaintPage, ANewTerrainGetsTheDefaultSparesAndALoadedOneStartsFromEmptySlots)
{
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    // The default slots are 1, 7, 3, 4 and 10. The spares disabled are exactly those ids, so a
    // spare is disabled while a slot uses its texture: spare n holds outdoorterrain_n.png.
    EXPECT_EQ(slotNames(), (QStringList{"outdoorterrain_1.png", "outdoorterrain_7.png", "outdoorterrain_3.png",
                                        "outdoorterrain_4.png", "outdoorterrain_10.png"}));
    EXPECT_EQ(disabledSpares(), (QList<int>{1, 3, 4, 7, 10}));
    EXPECT_FALSE(slotButton(0).icon().isNull());
    EXPECT_FALSE(spare(0).icon().isNull());

    // A loaded terrain of two layers: the three slots it does not fill show nothing.
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(true);
    // Starting a loaded terrain clears every slot use, so no spare is disabled until layers
    // arrive.
    EXPECT_TRUE(disabledSpares().isEmpty());
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("outdoorterrain_5.png", 0);
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("outdoorterrain_6.png", 1);
    EXPECT_EQ(slotNames(), (QStringList{"outdoorterrain_5.png", "outdoorterrain_6.png", "", "", ""}));
    EXPECT_TRUE(slotButton(3).icon().isNull());
    EXPECT_EQ(disabledSpares(), (QList<int>{5, 6}));
    // The spare box stays disabled while no slot is checked.
    EXPECT_FALSE(field<QGroupBox>("pSpareMatGroupBox").isEnabled());
}

TEST_F(PaintPage, ALargeTextureGivesItsSpareAndSlotIconsOfTheirSizeOnly)
{
    // An 8192 by 8192 picture replaces the default texture used by slot 0 and spare 1.
    ASSERT_TRUE(test::WriteLargeGreyPng(programFolder() + "/Model/outdoorterrain_1.png", 8192, 8192));
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    EXPECT_EQ(slotButton(0).toolTip(), "outdoorterrain_1.png");
    // Read while the page goes on: the other pictures show at once.
    EXPECT_FALSE(spare(0).icon().isNull());
    // Waits up to 30 seconds for both large pictures to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !slotButton(0).icon().isNull() && !spare(1).icon().isNull(); }, 30000));
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(&slotButton(0)), static_cast<QAbstractButton*>(&spare(1))}) {
        // The space the icon has on screen in device pixels; no picture the icon holds may be
        // larger than that.
        const QSize shown = button->iconSize() * button->devicePixelRatioF();
        const QSize held = test::LargestIconSize(button->icon());
        EXPECT_TRUE(held.width() <= shown.width() && held.height() <= shown.height())
            << button->objectName().toStdString() << " holds " << held.width() << " x " << held.height();
    }
}

TEST_F(PaintPage, ASparePressedWithASlotCheckedReplacesTheSlotsTexture)
{
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    QSignalSpy selected(m_Bus, &MessageHandler::currentMaterialTextureSelected);
    QSignalSpy changed(m_Bus, &MessageHandler::outdoorMaterialChoiceChanged);

    // Without a checked slot, a spare press changes nothing.
    press(spare(5));
    EXPECT_TRUE(changed.isEmpty()) << "no slot checked yet";

    // Checking slot 2 enables the spare box and announces the slot's texture as the current brush.
    press(slotButton(2));
    EXPECT_TRUE(field<QGroupBox>("pSpareMatGroupBox").isEnabled());
    EXPECT_EQ(selected.takeFirst(), QList<QVariant>{"outdoorterrain_3.png"});
    EXPECT_EQ(info(), "Material Current Brush: outdoorterrain_3.png");

    press(spare(5));
    // The change carries the old name and then the new one.
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{"outdoorterrain_3.png", "outdoorterrain_5.png"}));
    EXPECT_EQ(slotButton(2).toolTip(), "outdoorterrain_5.png");
    EXPECT_EQ(slotButton(2).icon().pixmap(8, 8).toImage().pixelColor(4, 4),
              spare(5).icon().pixmap(8, 8).toImage().pixelColor(4, 4));
    // Slot 2 moved from texture 3 to 5, so spare 3 is enabled again and spare 5 disabled.
    EXPECT_EQ(disabledSpares(), (QList<int>{1, 4, 5, 7, 10}));
    EXPECT_EQ(info(), "Material Current Selected: outdoorterrain_5.png.");
}

TEST_F(PaintPage, LayersAreShownFromTheModelFolderOrTheTextureLibrary)
{
    // Written under texture/png in the program folder; layer 0 finds rock.png there and shows it
    // blue.
    writePicture("texture/png/rock.png", Qt::blue);

    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(true);
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("rock.png", 0);
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("missing.png", 1);
    EXPECT_EQ(slotNames(), (QStringList{"rock.png", "", "", "", ""})) << "a picture that loads nowhere changes nothing";
    EXPECT_EQ(slotButton(0).icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));

    // An undo restores layer 1's texture: its old spare comes back, the new one goes.
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("outdoorterrain_2.png", 1);
    QSignalSpy sent(m_Bus, &MessageHandler::outdoorMaterialChoiceChanged);
    Q_EMIT m_Bus->outdoorUpdateMaterialTextureList("outdoorterrain_9.png", 1);
    EXPECT_EQ(slotNames().at(1), "outdoorterrain_9.png");
    // Only spare 9 is disabled: spare 2 came back, and rock.png belongs to no spare.
    EXPECT_EQ(disabledSpares(), QList<int>{9});
    EXPECT_EQ(info(), "Update Terrain: outdoorterrain_9.png");
    // An update from the world editor changes the slot and the spares but sends no choice back.
    EXPECT_TRUE(sent.isEmpty());

    // Row 0 with the name it shows changes nothing, not even the information line.
    m_Page->clearInfoLabel();
    Q_EMIT m_Bus->outdoorUpdateMaterialTextureList("rock.png", 0);
    EXPECT_TRUE(info().isEmpty());
}

TEST_F(PaintPage, RowsWithoutASlotAreLeftOutWithADebugLine)
{
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    const QStringList before = slotNames();
    // Slots are rows 0 to 4, so 5 and -1 fall outside them on either side.
    for (int row : {5, -1}) {
        SCOPED_TRACE(row);
        test::MessageCapture log;
        Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("outdoorterrain_0.png", row);
        Q_EMIT m_Bus->outdoorUpdateMaterialTextureList("outdoorterrain_2.png", row);
        // One line from the load and one from the update.
        EXPECT_EQ(log.startingWith("terrain layer").size(), 2);
        EXPECT_EQ(slotNames(), before);
        EXPECT_EQ(disabledSpares(), (QList<int>{1, 3, 4, 7, 10}));
    }
}

TEST_F(PaintPage, WithoutAProjectTheBrushShowsItsDefaultsAndStoresNothing)
{
    // Stored as 20 while the project is open.
    field<QSlider>("pSizeSlider").setValue(20);
    closeProject();
    QSignalSpy sizes(m_Bus, &MessageHandler::outdoorMaterialPenSizeValueChanged);
    QSignalSpy speeds(m_Bus, &MessageHandler::outdoorMaterialPenSpeedValueChanged);
    // The completion signal arrives with no project: the brush shows its defaults of 100 without
    // sending them.
    Q_EMIT m_Bus->openProjectComplete();
    EXPECT_EQ(field<QSlider>("pSizeSlider").value(), 100);
    EXPECT_EQ(field<QSpinBox>("pSpeedSpinBox").value(), 100);
    EXPECT_TRUE(sizes.isEmpty());
    EXPECT_TRUE(speeds.isEmpty());

    field<QSpinBox>("pSizeSpinBox").setValue(37);
    EXPECT_EQ(sizes.takeFirst(), QList<QVariant>{37});
    EXPECT_EQ(field<QSlider>("pSizeSlider").value(), 37);
    EXPECT_EQ(info(), "Material Brush Size: 37");
    openProject();
    // The move to 37 made without a project was not stored; the earlier 20 remains.
    EXPECT_EQ(settings()->value("Project/Outdoor/Terrain/Material/Brush/Size").toInt(), 20);
}

TEST_F(PaintPage, TheBrushIsKeptInTheProjectAndLoadsSilentlyWithinItsRange)
{
    QSignalSpy sizes(m_Bus, &MessageHandler::outdoorMaterialPenSizeValueChanged);
    field<QSpinBox>("pSizeSpinBox").setValue(37);
    field<QSlider>("pSpeedSlider").setValue(12);
    EXPECT_EQ(settings()->value("Project/Outdoor/Terrain/Material/Brush/Size").toInt(), 37);
    EXPECT_EQ(settings()->value("Project/Outdoor/Terrain/Material/Brush/Speed").toInt(), 12);
    sizes.clear();

    // 250 is written straight into the settings, beyond what the size slider can show.
    settings()->setValue("Project/Outdoor/Terrain/Material/Brush/Size", 250);
    closeProject();
    field<QSlider>("pSizeSlider").setValue(50);
    field<QSlider>("pSpeedSlider").setValue(50);
    sizes.clear();
    openProject();
    // The stored 250 shows as 100 on both the slider and the spin box, and loading sends no size.
    EXPECT_EQ(field<QSlider>("pSizeSlider").value(), 100);
    EXPECT_EQ(field<QSpinBox>("pSizeSpinBox").value(), 100);
    EXPECT_EQ(field<QSlider>("pSpeedSlider").value(), 12);
    EXPECT_TRUE(sizes.isEmpty());
    EXPECT_EQ(settings()->value("Project/Outdoor/Terrain/Material/Brush/Size").toInt(), 250) << "nothing written back";
}

TEST_F(PaintPage, ASparesOwnPictureIsStoredWhenAppliedAndNamesTheSpareFromThenOn)
{
    writePicture("texture/png/123.png", Qt::green);
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    press(slotButton(0));
    // Spare 8 is given its own picture while slot 0 is checked.
    spare(8).setMaterialImagePath(programFolder() + "/texture/png/123.png");
    QSignalSpy changed(m_Bus, &MessageHandler::outdoorMaterialChoiceChanged);
    press(spare(8));
    // The new name is the picture's file name, 123.png, not the spare's default texture.
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{"outdoorterrain_1.png", "123.png"}));
    // The full path is stored under a key made from the spare's id.
    EXPECT_EQ(settings()->value("Project/UiSetting/Outdoor_Terrain/Material/MATERIAL_PHOTO_8").toString(),
              programFolder() + "/texture/png/123.png");
    EXPECT_EQ(slotButton(0).icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::green));

    // Reopened, a new page knows spare 8 by that picture: a layer of that name disables it.
    closeProject();
    // A new page is built while the project is closed, so all it knows of spare 8 comes from
    // opening the project.
    m_Page = std::make_unique<OutdoorMaterialEditWidget>();
    openProject();
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(true);
    EXPECT_EQ(spare(8).icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::green));
    Q_EMIT m_Bus->outdoorLoadedMaterialTextureList("123.png", 0);
    // A layer named 123.png now disables spare 8, which is known by its stored picture.
    EXPECT_EQ(disabledSpares(), QList<int>{8});
}

TEST_F(PaintPage, ActionsAndBrushChoicesAreNamedAndSentEachTime)
{
    QSignalSpy actions(m_Bus, &MessageHandler::outdoorMaterialActionTypeSelected);
    QSignalSpy shapes(m_Bus, &MessageHandler::outdoorMaterialPenShapeValueChanged);
    QSignalSpy styles(m_Bus, &MessageHandler::outdoorMaterialPenStyleValueChanged);
    press(field<QToolButton>("pRemoveBtn"));
    EXPECT_EQ(info(), "Material Current Action: Remove.");
    press(field<QToolButton>("pRemoveBtn"));
    press(field<QToolButton>("pAddBtn"));
    EXPECT_EQ(info(), "Material Current Action: Add.");
    // Pressing Remove again while it is checked sends it a second time, so three actions are sent:
    // remove 1, remove 1, add 0.
    EXPECT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(1), QList<QVariant>{1});
    EXPECT_EQ(actions.at(2), QList<QVariant>{0});
    press(field<QToolButton>("pSquareShapeBtn"));
    EXPECT_EQ(info(), "Current Brush Shape: Square.");
    press(field<QToolButton>("pPaintBtn"));
    EXPECT_EQ(info(), "Current Brush Style: Paint.");
    EXPECT_EQ(shapes.takeFirst(), QList<QVariant>{1});
    EXPECT_EQ(styles.takeFirst(), QList<QVariant>{1});
}

TEST_F(PaintPage, Screenshot)
{
    Q_EMIT m_Bus->outdoorLoadedMaterialTexture(false);
    press(slotButton(2));
    press(spare(5));
    m_Page->resize(320, 470);
    const QImage shot = screenshot(*m_Page, "outdoor-paint");
    ASSERT_FALSE(shot.isNull());
    // The slot shows the spare's picture where it sits on the page.
    const QPoint centre = slotButton(2).mapTo(m_Page.get(), slotButton(2).rect().center());
    const QColor shown = shot.pixelColor(centre);
    const QColor picture = spare(5).icon().pixmap(8, 8).toImage().pixelColor(4, 4);
    // The shot's pixel and the spare's picture may differ by at most 12 over the three channels
    // together.
    EXPECT_LE(qAbs(shown.red() - picture.red()) + qAbs(shown.green() - picture.green()) +
                  qAbs(shown.blue() - picture.blue()),
              12)
        << shown.name().toStdString() << " " << picture.name().toStdString();
}

class OutdoorPanel : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_Panel.reset();
        MessageHandler::destroyInstance();
    }
    QStackedWidget& pages() { return *m_Panel->findChild<QStackedWidget*>("stackedWidget"); }
    QToolButton& button(const char* name) { return *m_Panel->findChild<QToolButton*>(name); }

    std::unique_ptr<OutdoorEditorWidget> m_Panel = std::make_unique<OutdoorEditorWidget>();
    MessageHandler* m_Bus = MessageHandler::getInstance();
    // Declared after m_Bus, so the spy is built from a bus that already exists.
    QSignalSpy m_Operations{m_Bus, &MessageHandler::setCurrentOutdoorOperatinType};
};

TEST_F(OutdoorPanel, StartsOnTheDisabledPaintPageWithNoButtonChecked)
{
    EXPECT_EQ(pages().currentIndex(), 0);
    EXPECT_FALSE(pages().isEnabled());
    for (const char* name : {"pMaterialBtn", "pMountainBtn", "pWaterBtn", "pLightSkyBoxBtn"})
        EXPECT_FALSE(button(name).isChecked()) << name;
    // The title text is checked exactly as the panel sets it.
    EXPECT_EQ(m_Panel->windowTitle(), "Outdoor Eidtor");
}

TEST_F(OutdoorPanel, AClickShowsEnablesAndAnnouncesItsPageEvenTheCurrentOne)
{
    struct Click {
        const char* button;
        int page;
    };
    // Water is clicked twice: the second click on the page already shown still announces it.
    const Click clicks[] = {
        {"pWaterBtn", 2}, {"pWaterBtn", 2}, {"pMountainBtn", 1}, {"pLightSkyBoxBtn", 3}, {"pMaterialBtn", 0}};
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.button);
        // The tool switch disables the pages before each click, so each click must enable them
        // again.
        Q_EMIT m_Bus->editorToolStatusDisabled(true);
        QTest::mouseClick(&button(click.button), Qt::LeftButton);
        EXPECT_EQ(pages().currentIndex(), click.page);
        EXPECT_TRUE(pages().isEnabled());
        // Each click announces the index of the page it shows.
        EXPECT_EQ(m_Operations.takeFirst(), QList<QVariant>{click.page});
    }
}

TEST_F(OutdoorPanel, TheToolSwitchEnablesOrDisablesWithoutMovingAndEmptiesTheInformationLines)
{
    QTest::mouseClick(&button("pMountainBtn"), Qt::LeftButton);
    m_Operations.clear();
    QWidget* sculpt = pages().currentWidget();
    // Choosing align fills the sculpt page's information line, so the switch below has something
    // to empty.
    QTest::mouseClick(sculpt->findChild<QToolButton*>("pUniteBtn"), Qt::LeftButton);
    auto* sculptInfo = sculpt->findChild<QLabel*>("pInfoLabel");
    ASSERT_FALSE(sculptInfo->text().isEmpty());

    Q_EMIT m_Bus->editorToolStatusDisabled(true);
    EXPECT_FALSE(pages().isEnabled());
    EXPECT_TRUE(sculptInfo->text().isEmpty());
    Q_EMIT m_Bus->editorToolStatusDisabled(false);
    EXPECT_TRUE(pages().isEnabled());
    // Enabling again keeps the page shown and announces nothing.
    EXPECT_EQ(pages().currentIndex(), 1);
    EXPECT_TRUE(m_Operations.isEmpty());

    // Rise fills the information line again before the page switch.
    QTest::mouseClick(sculpt->findChild<QToolButton*>("pRiseBtn"), Qt::LeftButton);
    QTest::mouseClick(&button("pWaterBtn"), Qt::LeftButton);
    EXPECT_TRUE(sculptInfo->text().isEmpty()) << "a page switch empties every information line";
}

} // namespace
} // namespace ns_zarn
