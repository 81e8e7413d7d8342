// The indoor tool panel: light presets and sliders, built-in and stored textures per scene, sizes and the blueprint.
#include "PanelSettingsProject.h"

#include "toolpanels/indooreditoraction.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/settingsarray.h"
#include "TextureLibraryAnswers.h"
#include "resourcemanager/imagematerialmodel.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace ns_zarn::test {
namespace {

// Settings array holding one element per indoor scene: its scene id and optionally a floor and a
// wall texture name.
const QString MATERIAL_ARRAY = "Project/UiSetting/Indoor/Material";

// Each test starts from a fresh indoor panel on an open settings project, and m_Lights records
// every environment light colour the panel puts on the bus.
class IndoorToolPanel : public PanelOnSettingsProject<IndoorEditorAction> {
protected:
    void SetUp() override
    {
        // The library keeps the section it shows and listens to the bus it was made
        // with, which an earlier test may have replaced: each test starts with a new one.
        MaterialManagerDialog::destroyInstance();
        PanelOnSettingsProject::SetUp();
        // The panel is the context object, so the connection goes away with the panel; the slot
        // reads the colour out of the QVariant the signal carries.
        QObject::connect(MessageHandler::getInstance(), &MessageHandler::signalEnvironmentLightButtonGroupClicked,
                         m_Panel.get(), [this](QVariant* colour) { m_Lights << colour->value<QColor>(); });
    }
    void TearDown() override
    {
        // Destroyed again on the way out, so no library built during this test outlives it.
        MaterialManagerDialog::destroyInstance();
        PanelOnSettingsProject::TearDown();
    }
    // A real mouse click, so the button reacts as it does for a user, not through a direct call.
    void click(const char* button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }
    QString status() const { return child<QLabel>("pInfoLabel")->text(); }
    // Red, green and blue slider positions, in that order, for comparing with a triple in one
    // step.
    QVector<int> sliders() const
    {
        return {child<QSlider>("pEnvLightSlider_R")->value(), child<QSlider>("pEnvLightSlider_G")->value(),
                child<QSlider>("pEnvLightSlider_B")->value()};
    }
    // The picture a preview shows, to compare with the one expected.
    QImage preview(const char* label) const { return child<QLabel>(label)->pixmap(Qt::ReturnByValue).toImage(); }
    static QImage picture(const QString& path)
    {
        // Scaled to 44 by 44, ignoring the aspect ratio and smoothed, so the result can be
        // compared pixel for pixel with a preview label's picture.
        return QPixmap(path).scaled(44, 44, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    }
    // The button's icon rendered at the same 44 by 44 as picture(), for scenes whose preview falls
    // back to a built-in button's picture.
    QImage buttonIcon(const char* button) const { return child<QToolButton>(button)->icon().pixmap(44, 44).toImage(); }
    QString model(const QString& name) const { return programFolder() + "/Model/" + name; }

    // One array element as the tests write and read it; an empty name stands for a key that is
    // absent.
    struct Element {
        unsigned int scene;
        QString floor;
        QString wall;
        // Needed so EXPECT_EQ can compare whole QVector<Element> values.
        bool operator==(const Element& other) const
        {
            return scene == other.scene && floor == other.floor && wall == other.wall;
        }
    };
    // Writes one element at the given index; an empty name leaves its key out, so that element has
    // no floor or no wall entry at all.
    void storeElement(int index, const Element& element)
    {
        QVariantMap values{{"sceneObjectID", element.scene}};
        if (!element.floor.isEmpty())
            values.insert("floorMaterialName", element.floor);
        if (!element.wall.isEmpty())
            values.insert("wallMaterialName", element.wall);
        writeSettingsArrayElement(*settings(), MATERIAL_ARRAY, index, values);
    }
    QVector<Element> elements() const
    {
        QVector<Element> result;
        // beginReadArray gives the stored element count, 0 when the array does not exist, so
        // elements() is empty then.
        const int count = settings()->beginReadArray(MATERIAL_ARRAY);
        for (int i = 0; i < count; ++i) {
            settings()->setArrayIndex(i);
            // A key that is absent reads as an invalid QVariant, and toString() on that gives an
            // empty string, which matches how storeElement leaves keys out.
            result.append({settings()->value("sceneObjectID").toUInt(),
                           settings()->value("floorMaterialName").toString(),
                           settings()->value("wallMaterialName").toString()});
        }
        // endArray closes the array group opened above; without it later reads would still be
        // inside the array.
        settings()->endArray();
        return result;
    }
    void announceScene(unsigned int scene)
    {
        // The same signal the world editor sends when a scene becomes current, so the panel treats
        // this as a scene switch.
        Q_EMIT MessageHandler::getInstance()->setCurrentIndoorSceneObjectID(scene);
    }

    QVector<QColor> m_Lights;
};

TEST_F(IndoorToolPanel, APresetIsAnnouncedThenEachMovedSliderAnnouncesAgain)
{
    struct Case {
        const char* button;
        QVector<QColor> announced;
        QString status;
    };
    // All three sliders start at 255. The preset's colour is announced first, then each slider it
    // actually moves announces the colour as it stands. Preset 3 gives (68,199,157), then R moving
    // gives (68,255,255), G gives (68,199,255) and B gives (68,199,157); preset 1 is white, moves
    // nothing and gives one announcement.
    const Case cases[] = {
        {"EnvirLightBtn2",
         {QColor(0, 255, 64), QColor(0, 255, 255), QColor(0, 255, 64)},
         "Set Indoor Environment RGB:(0,255,64)"},
        {"EnvirLightBtn1", {QColor(255, 255, 255)}, "Set Environment Light: #ffffff"},
        {"EnvirLightBtn3",
         {QColor(68, 199, 157), QColor(68, 255, 255), QColor(68, 199, 255), QColor(68, 199, 157)},
         "Set Indoor Environment RGB:(68,199,157)"},
    };
    for (const Case& c : cases) {
        // The sliders are reset before m_Lights is cleared, so the announcements from the reset
        // are not counted.
        child<QSlider>("pEnvLightSlider_R")->setValue(255);
        child<QSlider>("pEnvLightSlider_G")->setValue(255);
        child<QSlider>("pEnvLightSlider_B")->setValue(255);
        m_Lights.clear();
        click(c.button);
        EXPECT_EQ(m_Lights, c.announced) << c.button;
        EXPECT_EQ(status(), c.status) << c.button;
    }
}

TEST_F(IndoorToolPanel, ALoadedLightMovesSlidersAndSpinBoxesSilently)
{
    // A light loaded from the scene, given as fractions of full intensity.
    Q_EMIT MessageHandler::getInstance()->editIndoorSceneEnvironmentLight(1.0f, 0.5f, 0.0f);
    // 0.5 of 255 is 127.5, which shows as 127; the test expects no announcement from this load.
    EXPECT_EQ(sliders(), (QVector<int>{255, 127, 0}));
    EXPECT_EQ(child<QSpinBox>("pEnvLightSpinBox_G")->value(), 127);
    EXPECT_TRUE(m_Lights.isEmpty());
    // A spin box edited after the load announces the whole colour, the loaded red and green along
    // with the new blue.
    child<QSpinBox>("pEnvLightSpinBox_B")->setValue(10);
    EXPECT_EQ(m_Lights, QVector<QColor>{QColor(255, 127, 10)});
}

TEST_F(IndoorToolPanel, TextureChoicesAreStoredPerSceneKeepingEveryOtherElement)
{
    // Elements 12 and 13 are stored with a missing key and with names that are not built-in
    // buttons; the expected result keeps both unchanged.
    storeElement(0, {11, "floor_small2.png", ""});
    storeElement(1, {12, "", "wall_small4.png"});
    storeElement(2, {13, "stone.png", "brick.png"});
    storeElement(3, {14, "floor_small3.png", "wall_small1.png"});
    QSignalSpy walls(MessageHandler::getInstance(), &MessageHandler::wallTextureChanged);
    // Scene 11 already has an element, so the wall and then the floor are written into it in
    // place.
    announceScene(11);
    click("WallBtn3");
    EXPECT_EQ(walls.takeFirst().value(0).toString(), "wall_small3.png");
    EXPECT_EQ(status(), "Set Wall Material: wall_small3.png");
    click("FloorBtn1");
    // Scene 15 has no element, so its floor choice is appended as a fifth element with no wall.
    announceScene(15);
    click("FloorBtn4");
    EXPECT_EQ(elements(), (QVector<Element>{{11, "floor_small1.png", "wall_small3.png"},
                                            {12, "", "wall_small4.png"},
                                            {13, "stone.png", "brick.png"},
                                            {14, "floor_small3.png", "wall_small1.png"},
                                            {15, "floor_small4.png", ""}}));
}

TEST_F(IndoorToolPanel, AChoiceBeforeAnySceneOrWithoutAProjectIsNotStored)
{
    QSignalSpy floors(MessageHandler::getInstance(), &MessageHandler::floorTextureChanged);
    // No scene has been announced yet: the choice still reaches the bus, but nothing is written.
    click("FloorBtn2");
    EXPECT_EQ(floors.count(), 1);
    EXPECT_TRUE(elements().isEmpty());
    // With the project closed, a scene and a wall choice are given; after reopening, the array is
    // still empty.
    closeProject();
    announceScene(7);
    click("WallBtn2");
    openProject();
    EXPECT_TRUE(elements().isEmpty());
}

TEST_F(IndoorToolPanel, AReopenedSceneShowsItsStoredTextures)
{
    // Written under the program folder, so the stored name stone.png can be found as a texture
    // picture.
    writePicture("texture/png/stone.png", QColor(90, 90, 90));
    storeElement(0, {21, "floor_small1.png", "wall_small3.png"});
    storeElement(1, {22, "stone.png", ""});
    // A fresh panel shows the second wall picture; a scene without an element the first.
    EXPECT_EQ(preview("pShowWallLabel"), picture(model("wall_small2.png")));
    struct Case {
        unsigned int scene;
        QImage floor;
        QImage wall;
    };
    // Scene 21 shows its two stored built-in pictures. Scene 22 shows stone.png for its floor and,
    // having no wall name, the first wall button's icon. Scene 23 has no element and shows the
    // first floor and first wall buttons' icons.
    const Case cases[] = {
        {21, picture(model("floor_small1.png")), picture(model("wall_small3.png"))},
        {22, picture(programFolder() + "/texture/png/stone.png"), buttonIcon("WallBtn1")},
        {23, buttonIcon("FloorBtn1"), buttonIcon("WallBtn1")},
    };
    QSignalSpy walls(MessageHandler::getInstance(), &MessageHandler::wallTextureChanged);
    for (const Case& c : cases) {
        announceScene(c.scene);
        EXPECT_EQ(preview("pShowFloorLabel"), c.floor) << c.scene;
        EXPECT_EQ(preview("pShowWallLabel"), c.wall) << c.scene;
    }
    // Showing a scene's stored textures sends no wall change and no light.
    EXPECT_EQ(walls.count(), 0);
    EXPECT_TRUE(m_Lights.isEmpty());
}

TEST_F(IndoorToolPanel, SizesAreSentAsTypedWhenAcceptable)
{
    struct Case {
        const char* field;
        const char* typed;
        QString kept;
        QString status;
        float sent;
    };
    // Each row is one Return in one field. "12.55" keeps "12.5", since the last keystroke is not
    // taken, and "12.5" is sent. Every value is sent with false as its second argument.
    const Case cases[] = {
        {"wallHeightLineEdit", "12.5", "12.5", "Set Wall Height: 12.5", 12.5f},
        {"wallHeightLineEdit", "12.55", "12.5", "Set Wall Height: 12.5", 12.5f},
        {"wallLineEdit", "6", "6", "Set Wall Title Size: 6", 6.0f},
        {"floorLineEdit", "1000", "1000", "Set Floor Size: 1000", 1000.0f},
    };
    MessageHandler* bus = MessageHandler::getInstance();
    QVector<QPair<float, bool>> sent;
    // The three size signals share one recorder, so each case expects exactly one pair from
    // whichever field it used.
    auto record = [&sent](float value, bool sceneCreate) { sent.append({value, sceneCreate}); };
    QObject::connect(bus, &MessageHandler::wallHeightReset, m_Panel.get(), record);
    QObject::connect(bus, &MessageHandler::wallTitleSizeReset, m_Panel.get(), record);
    QObject::connect(bus, &MessageHandler::signalFloorMaterialAdjustSize, m_Panel.get(), record);
    for (const Case& c : cases) {
        QLineEdit* field = child<QLineEdit>(c.field);
        // The same field is used in more than one row, so it is emptied before typing.
        field->clear();
        sent.clear();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(status(), c.status) << c.typed;
        EXPECT_EQ(sent, (QVector<QPair<float, bool>>{{c.sent, false}})) << c.typed;
    }
    // Out of range: Enter sends nothing.
    QLineEdit* floor = child<QLineEdit>("floorLineEdit");
    // setText rather than typing, since the field might refuse a keystroke and never hold 1001.
    floor->setText("1001");
    sent.clear();
    QTest::keyClick(floor, Qt::Key_Return);
    EXPECT_TRUE(sent.isEmpty());
}

// A size typed and left for another control is sent as its Return sends it; what the
// field cannot take is not kept.
TEST_F(IndoorToolPanel, ASizeTypedAndLeftIsSentOnceAndARefusedOneIsNotKept)
{
    // The panel is shown and made the active window; focus changes, and with them the field losing
    // focus, need a window that is active.
    m_Panel->show();
    QApplication::setActiveWindow(m_Panel.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Panel.get()));
    QVector<float> sent;
    auto record = [&sent](float value, bool) { sent.append(value); };
    MessageHandler* bus = MessageHandler::getInstance();
    QObject::connect(bus, &MessageHandler::wallHeightReset, m_Panel.get(), record);
    QObject::connect(bus, &MessageHandler::wallTitleSizeReset, m_Panel.get(), record);
    QObject::connect(bus, &MessageHandler::signalFloorMaterialAdjustSize, m_Panel.get(), record);
    const struct {
        const char* field;
        const char* typed;
        QVector<float> sent;
        QString shown;
    } cases[] = {
        {"floorLineEdit", "7", {7.0f}, "7"},
        {"wallLineEdit", "2.5", {2.5f}, "2.5"},
        {"wallHeightLineEdit", "4", {4.0f}, "4"},
        {"floorLineEdit", "", {}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        sent.clear();
        QLineEdit* field = child<QLineEdit>(c.field);
        field->setFocus();
        // Ctrl+A then Delete empties the field as a user would, before the new text is typed.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, c.typed);
        // Moving focus to another control ends the editing, which is what sends the size.
        child<QWidget>("pEnvLightSpinBox_R")->setFocus();
        EXPECT_EQ(sent, c.sent);
        // In the last row the floor field is left empty: nothing is sent and it shows the 7
        // accepted in the first row again.
        EXPECT_EQ(field->text(), c.shown);
        // Focus goes into the field and out again without any edit; the expected list is
        // unchanged, so leaving alone sends nothing.
        field->setFocus();
        child<QWidget>("pEnvLightSpinBox_R")->setFocus();
        EXPECT_EQ(sent, c.sent) << "left again untouched: nothing more";
    }
}

TEST_F(IndoorToolPanel, TheBlueprintButtonOpensTheWallEditor)
{
    QSignalSpy blueprint(MessageHandler::getInstance(), &MessageHandler::showBlueprintEditor);
    click("BlueprintBtn");
    EXPECT_EQ(blueprint.count(), 1);
    EXPECT_EQ(status(), "Show Draw Wall Dialog.");
    EXPECT_EQ(m_Panel->windowTitle(), "Indoor Editor");
}

TEST_F(IndoorToolPanel, APressOnAPreviewOpensTheLibraryOnItsSectionWhileAProjectIsOpen)
{
    struct Case {
        const char* preview;
        bool projectOpen;
        int dialogsRun;
        MaterialManagerDialog::MaterialType section;
    };
    const Case cases[] = {
        {"pShowFloorLabel", true, 1, MaterialManagerDialog::Floor},
        {"pShowWallLabel", true, 1, MaterialManagerDialog::Wall},
        {"pShowFloorLabel", false, 0, MaterialManagerDialog::None},
    };
    // A scene is current, so a chosen texture could be stored; the check at the end shows that
    // none was.
    announceScene(41);
    QSignalSpy floors(MessageHandler::getInstance(), &MessageHandler::floorTextureChanged);
    QSignalSpy walls(MessageHandler::getInstance(), &MessageHandler::wallTextureChanged);
    for (const Case& c : cases) {
        if (!c.projectOpen)
            closeProject();
        // A new recorder for each case, so the count covers only the dialogs this press opened.
        ScriptedDialogs dialogs;
        QTest::mousePress(child<QLabel>(c.preview), Qt::LeftButton);
        EXPECT_EQ(dialogs.m_DialogsRun.size(), c.dialogsRun) << c.preview;
        // The library's section after the press: Floor or Wall for the preview pressed, and None
        // when no project is open and no dialog ran.
        EXPECT_EQ(MaterialManagerDialog::getInstance()->materialType(), c.section) << c.preview;
    }
    // The library was cancelled each time: nothing announced, nothing stored.
    EXPECT_EQ(floors.count() + walls.count(), 0);
    // Reopened only to read the settings array, which is not available while the project is
    // closed.
    openProject();
    EXPECT_TRUE(elements().isEmpty());
}

TEST_F(IndoorToolPanel, ALibraryTextureIsAnnouncedShownAndStoredForTheScene)
{
    writePicture("texture/png/stone.png", QColor(90, 90, 90));
    announceScene(51);
    ScriptedDialogs dialogs;
    // The answer adds stone.png to the library's list and then chooses it, as a user picking a
    // stored texture would.
    dialogs.answerDialog([](QDialog& library) {
        auto* shown = static_cast<ImageMaterialModel*>(library.findChild<QListView*>("pMaterialView")->model());
        shown->appendItem(1, "texture/png/stone.png", "stone.png", 2);
        return ChooseTexture("stone.png")(library);
    });
    QSignalSpy walls(MessageHandler::getInstance(), &MessageHandler::wallTextureChanged);
    QTest::mousePress(child<QLabel>("pShowWallLabel"), Qt::LeftButton);
    ASSERT_EQ(walls.count(), 1);
    EXPECT_EQ(walls.takeFirst().value(0).toString(), "stone.png");
    EXPECT_EQ(preview("pShowWallLabel"), picture(programFolder() + "/texture/png/stone.png"));
    // Stored for scene 51 under the wall only; the floor key stays absent and reads back as empty.
    EXPECT_EQ(elements(), (QVector<Element>{{51, "", "stone.png"}}));
}

TEST_F(IndoorToolPanel, Screenshot)
{
    storeElement(0, {31, "floor_small3.png", "wall_small1.png"});
    announceScene(31);
    click("EnvirLightBtn3");
    // Taken after scene 31 is shown and preset 3 applied; the wall preview must still be the
    // scene's stored picture.
    const QImage shot = screenshot(*m_Panel, "indoor-tool-panel");
    EXPECT_EQ(preview("pShowWallLabel"), picture(model("wall_small1.png")));
    EXPECT_FALSE(shot.isNull());
}

} // namespace
} // namespace ns_zarn::test
