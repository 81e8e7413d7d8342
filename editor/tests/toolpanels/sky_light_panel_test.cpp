// The sky and light page: choosing, rotating, adding and editing sky boxes, their settings arrays, and the light.
#include "PanelSettingsProject.h"

#include "toolpanels/outdoorlightskyboxwidget.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/settingsarray.h"
#include "resourcemanager/materialedittoolbutton.h"
#include "utilsmodule/userdialogs.h"
#include "ScriptedDialogs.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <string>

namespace ns_zarn::test {
namespace {

// The project settings arrays under which custom outer and inner sky boxes are stored.
const QString OUTER_ARRAY = "Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox";
const QString INNER_ARRAY = "Project/Outdoor/SkyBox/Material/InnerSkyBoxComboBox";

// Prints "null" for a null pointer; otherwise it reads exactly six strings from faces and joins
// them with commas.
QString facesText(const std::string* faces)
{
    if (faces == nullptr)
        return "null";
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << QString::fromStdString(faces[i]);
    return names.join(',');
}

// Every sky and light request the page puts on the bus, as text, in order.
class SkyBusRecord {
public:
    // Each connection writes one line per emission: a short word for the signal, then its
    // arguments.
    SkyBusRecord()
    {
        MessageHandler* bus = MessageHandler::getInstance();
        m_Connections << QObject::connect(
            bus, &MessageHandler::outdoorSkyBoxChanged,
            [this](const QString& name, int height) { m_Lines << QString("changed %1 %2").arg(name).arg(height); });
        m_Connections << QObject::connect(bus, &MessageHandler::outdoorSkyBoxCustomMaterialComplete,
                                          [this](const QString& name, const std::string* faces, float height) {
                                              m_Lines
                                                  << QString("custom %1 %2 %3").arg(name, facesText(faces)).arg(height);
                                          });
        m_Connections << QObject::connect(bus, &MessageHandler::updateSkyBox,
                                          [this](const QString& name, const std::string* faces) {
                                              m_Lines << QString("update %1 %2").arg(name, facesText(faces));
                                          });
        m_Connections << QObject::connect(
            bus, &MessageHandler::setSecondSkyBox, [this](bool create, const std::string* faces, const QString& name) {
                // arg on a bool prints 1 or 0, so removing the inner sky box reads "second 0 null
                // NONE".
                m_Lines << QString("second %1 %2 %3").arg(create).arg(facesText(faces), name);
            });
        m_Connections << QObject::connect(bus, &MessageHandler::outdoorSkyBoxRotated,
                                          [this](bool on, float outer, float inner) {
                                              m_Lines << QString("rotated %1 %2 %3").arg(on).arg(outer).arg(inner);
                                          });
        m_Connections << QObject::connect(
            bus, &MessageHandler::signalEnvironmentLightButtonGroupClicked, [this](QVariant* colour) {
                // The colour arrives as a QVariant pointer and is written as #AARRGGBB.
                m_Lines << QString("light %1").arg(colour->value<QColor>().name(QColor::HexArgb));
            });
    }
    // The lambdas capture this, so they are disconnected before the record goes away.
    ~SkyBusRecord()
    {
        for (const auto& connection : m_Connections)
            QObject::disconnect(connection);
    }
    // Returns the lines so far and empties the record, so each check sees only what happened since
    // the last take.
    QStringList take() { return std::exchange(m_Lines, {}); }

private:
    QStringList m_Lines;
    QList<QMetaObject::Connection> m_Connections;
};

// Face lists in the dialog's button order: right, left, top, bottom, front, back.
const QStringList FACES_A = {"a_rt.png", "a_lf.png", "a_up.png", "a_dn.png", "a_ft.png", "a_bk.png"};
const QStringList FACES_B = {"b_rt.png", "b_lf.png", "b_up.png", "b_dn.png", "b_ft.png", "b_bk.png"};

class SkyLightPanel : public PanelOnSettingsProject<OutdoorLightSkyBoxWidget> {
protected:
    QComboBox* outerList() const { return child<QComboBox>("OuterSkyBoxComboBox"); }
    QComboBox* innerList() const { return child<QComboBox>("InnerSkyBoxComboBox"); }
    // Reads SkyBoxNameRole rather than the item text, for every entry including NONE.
    QStringList names(QComboBox* list) const
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->itemData(i, OutdoorLightSkyBoxWidget::SkyBoxNameRole).toString();
        return result;
    }

    // Custom sky boxes stored before the project is read: (name, faces, pending).
    void storeOuter(int index, const QString& name, const QStringList& faces, bool pending)
    {
        // The key names, spelling included, are the ones the page reads back. A createStatus of
        // true marks an entry whose faces have not yet been sent on the bus.
        writeSettingsArrayElement(*settings(), OUTER_ARRAY, index,
                                  {{"skyboxName", name},
                                   {"skyboxMatrial", faces},
                                   {"createStatus", pending},
                                   {"materialPath", "texture/png"}});
    }
    void storeInner(int index, const QString& name, const QStringList& faces)
    {
        // Inner entries carry no createStatus.
        writeSettingsArrayElement(*settings(), INNER_ARRAY, index,
                                  {{"skyboxName", name}, {"skyboxMatrial", faces}, {"materialPath", "texture/png"}});
    }
    QVariant element(const QString& array, int index, const QString& key) const
    {
        // Opens the array, reads one key of one element, then closes it, so later reads and writes
        // start outside the array.
        settings()->beginReadArray(array);
        settings()->setArrayIndex(index);
        const QVariant value = settings()->value(key);
        settings()->endArray();
        return value;
    }
    int size(const QString& array) const { return settingsArraySize(*settings(), array); }

    // The next sky box dialog: the name typed, the six faces (right, left, top, bottom,
    // front, back) chosen in folder, then OK.
    void answerSkyBoxDialog(const QString& name, const QStringList& faces, const QString& folder = "texture/png")
    {
        // Scripts the next dialog the page opens: the name is typed only if the field is editable,
        // which it is not in EDIT mode, then six faces are chosen and OK is pressed.
        m_Dialogs.answerDialog([=](QDialog& dialog) {
            QLineEdit* nameEdit = dialog.findChild<QLineEdit*>("pSkyBoxNameEdit");
            if (!nameEdit->isReadOnly())
                nameEdit->setText(name);
            const char* buttons[] = {"pRightImgSetBtn",  "pLeftImgSetBtn",  "pTopImgSetBtn",
                                     "pBottomImgSetBtn", "pFrontImgSetBtn", "pBackImgSetBtn"};
            for (int i = 0; i < 6; ++i)
                dialog.findChild<MaterialEditToolButton*>(buttons[i])->setMaterialImagePath(folder + "/" + faces[i]);
            QTest::mouseClick(dialog.findChild<QPushButton*>("pOKBtn"), Qt::LeftButton);
            // The dialog's own result is returned, so a failed check inside the dialog still reads
            // as not accepted.
            return dialog.result();
        });
    }
    // The stored arrays reach the lists only once this signal is sent, as the tests that store
    // entries and then read show.
    void readProject() { Q_EMIT MessageHandler::getInstance()->openProjectComplete(); }

    ScriptedDialogs m_Dialogs;
};

TEST_F(SkyLightPanel, ChoosingNoneSendsOnlyTheRemovalAndDisablesEverythingTheSkyCarries)
{
    // Sky_day is shown with rotation on and a speed, so there is something to disable.
    m_Panel->setSkyBoxUiValue("Sky_day", 600.0f, true, 0.05f, 0.0f, "");
    SkyBusRecord bus;
    outerList()->setCurrentIndex(0);
    // Only the removal is sent, with no rotation or inner sky box message after it.
    EXPECT_EQ(bus.take(), QStringList{"changed NONE 0"});
    for (const char* name : {"pOuterSkyBoxHeightSlider", "pOuterSkyBoxHeightSpinBox", "pOuterSkyBoxRotationGrpBox",
                             "pInnerSkyBoxGrpBox", "pEditOuterSkyBoxBtn"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    // The inner list falls back to NONE as well.
    EXPECT_EQ(innerList()->currentIndex(), 0);
}

TEST_F(SkyLightPanel, ChoosingAPresetNamesItAtTheHeightAndRemovesTheInnerSkyBox)
{
    SkyBusRecord bus;
    // The outer list runs NONE, Sky_day, Sky_dusk, Sky_night, so index 2 is Sky_dusk, sent at
    // height 500 with the inner sky box removed.
    outerList()->setCurrentIndex(2);
    EXPECT_EQ(bus.take(), (QStringList{"changed Sky_dusk 500", "second 0 null NONE"}));
    EXPECT_TRUE(child<QWidget>("pInnerSkyBoxGrpBox")->isEnabled());
    // Presets cannot be edited.
    EXPECT_FALSE(child<QWidget>("pEditOuterSkyBoxBtn")->isEnabled());
}

TEST_F(SkyLightPanel, RotationSpeedsAreSliderTimesDirectionSignOverAHundred)
{
    struct Case {
        int direction;
        int slider;
        QString sent;
    };
    // Direction 0 makes the speed negative: slider 3 gives -0.03 and 10 gives -0.1. Direction 1
    // keeps it positive, so 10 gives 0.1. The inner speed stays 0.
    const Case cases[] = {
        {0, 3, "rotated 1 -0.03 0"},
        {1, 10, "rotated 1 0.1 0"},
        {0, 10, "rotated 1 -0.1 0"},
    };
    m_Panel->setSkyBoxUiValue("Sky_day", 500.0f, true, 0.0f, 0.0f, "");
    for (const Case& c : cases) {
        // The slider goes to 0 first so the next setValue is a real change and emits; the
        // direction is chosen before the record exists.
        child<QSlider>("pOuterSkyBoxSpeedSlider")->setValue(0);
        child<QComboBox>("pOuterSkyBoxDirComboBox")->setCurrentIndex(c.direction);
        SkyBusRecord bus;
        child<QSlider>("pOuterSkyBoxSpeedSlider")->setValue(c.slider);
        EXPECT_EQ(bus.take(), QStringList{c.sent}) << c.direction << " " << c.slider;
        // The label shows the raw slider value, not the speed.
        EXPECT_EQ(child<QLabel>("pOuterRotateRateDisplayLb")->text(), QString::number(c.slider));
    }
}

TEST_F(SkyLightPanel, AStoredSceneIsShownWithoutSendingAnything)
{
    struct Case {
        float speed;
        int direction;
        int slider;
    };
    // -0.03 is stored as -0.0299999...: it must show 3, as sent.
    const Case cases[] = {{-0.1f, 0, 10}, {0.0f, 1, 0}, {-0.03f, 0, 3}, {0.07f, 1, 7}};
    // Read back, a negative speed shows direction 0 and a zero or positive one shows direction 1.
    // The slider is the magnitude times 100, rounded, so -0.1 shows 10 and 0.07 shows 7.
    for (const Case& c : cases) {
        SkyBusRecord bus;
        m_Panel->setSkyBoxUiValue("Sky_night", 812.7f, true, c.speed, c.speed, "");
        EXPECT_EQ(bus.take(), QStringList());
        EXPECT_EQ(child<QComboBox>("pOuterSkyBoxDirComboBox")->currentIndex(), c.direction) << c.speed;
        EXPECT_EQ(child<QSlider>("pOuterSkyBoxSpeedSlider")->value(), c.slider) << c.speed;
        EXPECT_EQ(child<QComboBox>("pInnerSkyBoxDirComboBox")->currentIndex(), c.direction) << c.speed;
        EXPECT_EQ(child<QSlider>("pInnerSkyBoxSpeedSlider")->value(), c.slider) << c.speed;
    }
    // Sky_night is index 3, and the height 812.7 shows as 812 on both the slider and the spin box.
    EXPECT_EQ(outerList()->currentIndex(), 3);
    EXPECT_EQ(child<QLabel>("pCurOuterSkyBoxLb")->text(), "Sky_night");
    EXPECT_EQ(child<QSlider>("pOuterSkyBoxHeightSlider")->value(), 812);
    EXPECT_EQ(child<QSpinBox>("pOuterSkyBoxHeightSpinBox")->value(), 812);
    EXPECT_TRUE(child<QGroupBox>("pOuterSkyBoxRotationGrpBox")->isChecked());
}

TEST_F(SkyLightPanel, UnknownStoredNamesShowNone)
{
    m_Panel->setSkyBoxUiValue("Sky_day", 500.0f, false, 0.0f, 0.0f, "");
    // An inner name missing from the list selects NONE and leaves the inner group disabled.
    m_Panel->setSkyBoxUiValue("Sky_day", 500.0f, false, 0.0f, 0.0f, "Gone");
    EXPECT_EQ(innerList()->currentIndex(), 0);
    EXPECT_FALSE(child<QWidget>("pInnerSkyBoxGrpBox")->isEnabled());
    // Names are matched case-sensitively, so "sky_day" finds no preset and the outer list shows
    // NONE.
    m_Panel->setSkyBoxUiValue("sky_day", 500.0f, false, 0.0f, 0.0f, "");
    EXPECT_EQ(outerList()->currentIndex(), 0);
    EXPECT_FALSE(child<QWidget>("pOuterSkyBoxHeightSlider")->isEnabled());
}

TEST_F(SkyLightPanel, TheHeightFollowsTheSliderOnlyWhileASkyBoxIsShown)
{
    SkyBusRecord bus;
    // At the start no sky box is shown, so the slider moves alone: nothing is sent and the spin
    // box keeps 500.
    child<QSlider>("pOuterSkyBoxHeightSlider")->setValue(900);
    EXPECT_EQ(bus.take(), QStringList());
    EXPECT_EQ(child<QSpinBox>("pOuterSkyBoxHeightSpinBox")->value(), 500);

    m_Panel->setSkyBoxUiValue("Sky_day", 500.0f, false, 0.0f, 0.0f, "");
    // Once a sky box is shown, the spin box sends the new height and the slider follows.
    child<QSpinBox>("pOuterSkyBoxHeightSpinBox")->setValue(1000);
    EXPECT_EQ(bus.take(), QStringList{"changed Sky_day 1000"});
    EXPECT_EQ(child<QSlider>("pOuterSkyBoxHeightSlider")->value(), 1000);
}

TEST_F(SkyLightPanel, ALoadedLightIsShownSilentlyAndAMovedSliderSendsTheWholeColour)
{
    SkyBusRecord bus;
    // Each channel is scaled by 255 and truncated: 0.5 gives 127, 0.25 gives 63 and 1.0 gives 255.
    // Loading sends nothing.
    Q_EMIT MessageHandler::getInstance()->outdoorLoadedEnvironmentLight(0.5f, 0.25f, 1.0f);
    EXPECT_EQ(bus.take(), QStringList());
    EXPECT_EQ(child<QSlider>("pEnvirLightRedSlider")->value(), 127);
    EXPECT_EQ(child<QSpinBox>("pEnvirLightGreenSpinBox")->value(), 63);
    EXPECT_EQ(child<QSlider>("pEnvirLightBlueSlider")->value(), 255);
    child<QSpinBox>("pEnvirLightGreenSpinBox")->setValue(64);
    // Moving green alone sends all four channels: alpha ff, red 7f (127), green 40 (64), blue ff
    // (255).
    EXPECT_EQ(bus.take(), QStringList{"light #ff7f40ff"});
}

// Custom sky boxes: added pending, handed over on the first selection.
TEST_F(SkyLightPanel, ACustomOuterSkyBoxIsAddedPendingAndHandedOverOnItsFirstSelection)
{
    // After reading, the custom entries follow NONE and the three presets, so list indices 4 to 6
    // are array elements 0 to 2.
    storeOuter(0, "Dawn", FACES_A, true);
    storeOuter(1, "Dusk2", FACES_A, false);
    storeOuter(2, "Storm", FACES_A, false);
    readProject();
    ASSERT_EQ(names(outerList()), (QStringList{"NONE", "Sky_day", "Sky_dusk", "Sky_night", "Dawn", "Dusk2", "Storm"}));

    // The typed name has spaces around it, and the stored name is trimmed.
    answerSkyBoxDialog("  Aurora ", FACES_B);
    QTest::mouseClick(child<QPushButton>("pAddOuterSkeyBoxBtn"), Qt::LeftButton);
    // The new entry is appended but not selected. It is the fourth array element, pending, stored
    // with the dialog's folder.
    EXPECT_EQ(outerList()->count(), 8);
    EXPECT_EQ(outerList()->currentIndex(), 0);
    ASSERT_EQ(size(OUTER_ARRAY), 4);
    EXPECT_EQ(element(OUTER_ARRAY, 3, "skyboxName").toString(), "Aurora");
    EXPECT_EQ(element(OUTER_ARRAY, 3, "skyboxMatrial").toStringList(), FACES_B);
    EXPECT_EQ(element(OUTER_ARRAY, 3, "materialPath").toString(), "texture/png");
    EXPECT_TRUE(element(OUTER_ARRAY, 3, "createStatus").toBool());

    SkyBusRecord bus;
    // Dawn was stored pending, so its first selection sends its faces at height 500 and removes
    // the inner sky box.
    outerList()->setCurrentIndex(4);
    EXPECT_EQ(bus.take(), (QStringList{"custom Dawn " + FACES_A.join(',') + " 500", "second 0 null NONE"}));
    // After the hand-over the pending mark is cleared in both the list item and the stored
    // element; no element is added or renamed.
    EXPECT_FALSE(outerList()->itemData(4, OutdoorLightSkyBoxWidget::SkyBoxPendingRole).toBool());
    EXPECT_FALSE(element(OUTER_ARRAY, 0, "createStatus").toBool());
    EXPECT_EQ(size(OUTER_ARRAY), 4);
    EXPECT_EQ(element(OUTER_ARRAY, 3, "skyboxName").toString(), "Aurora");
    EXPECT_TRUE(child<QWidget>("pEditOuterSkyBoxBtn")->isEnabled());

    // Choosing "NONE" in between put the height back to 400.
    outerList()->setCurrentIndex(0);
    bus.take();
    // Now that it has been handed over, Dawn is sent only by name and height, without its faces.
    outerList()->setCurrentIndex(4);
    EXPECT_EQ(bus.take(), (QStringList{"changed Dawn 400", "second 0 null NONE"}));
}

TEST_F(SkyLightPanel, AStoredSkyBoxWithoutSixFacesStaysPendingAndIsNeverHandedOver)
{
    // Three outer faces and one inner face, so neither entry can be shown.
    storeOuter(0, "Broken", {"x_rt.png", "x_lf.png", "x_up.png"}, true);
    storeInner(0, "BrokenInner", {"y_rt.png"});
    readProject();
    SkyBusRecord bus;
    outerList()->setCurrentIndex(4);
    // Selecting it sends nothing, and the entry stays pending in both the list and the settings.
    EXPECT_EQ(bus.take(), QStringList());
    EXPECT_TRUE(outerList()->itemData(4, OutdoorLightSkyBoxWidget::SkyBoxPendingRole).toBool());
    EXPECT_TRUE(element(OUTER_ARRAY, 0, "createStatus").toBool());
    innerList()->setCurrentIndex(1);
    EXPECT_EQ(bus.take(), QStringList());
    // The designer is told at the list why nothing shows.
    EXPECT_EQ(m_Dialogs.m_ToolTips,
              (QStringList{"The sky box Broken has 3 of its six pictures: it is not shown. Edit it to choose all six.",
                           "The sky box BrokenInner has 1 of its six pictures: it is not shown. Edit it to choose all "
                           "six."}));
}

TEST_F(SkyLightPanel, EditingRewritesFacesAndFolderAndUpdatesOnlyAHandedOverSkyBox)
{
    // Only an entry without six faces can be current and still pending.
    storeOuter(0, "Pending", FACES_A.mid(0, 3), true);
    storeOuter(1, "Shown", FACES_A, false);
    storeOuter(2, "Other", FACES_A, false);
    readProject();
    struct Case {
        int index;
        QStringList sent;
    };
    // The list index minus 4 is the array element. Pending sends nothing on selection or edit,
    // though its stored faces and folder are rewritten. Shown is announced on selection, and its
    // edit sends update with the new faces.
    const Case cases[] = {
        {4, {}},
        {5, {"changed Shown 500", "second 0 null NONE", "update Shown " + FACES_B.join(',')}},
    };
    for (const Case& c : cases) {
        SkyBusRecord bus;
        outerList()->setCurrentIndex(c.index);
        answerSkyBoxDialog("ignored in edit mode", FACES_B, "texture/sky");
        QTest::mouseClick(child<QPushButton>("pEditOuterSkyBoxBtn"), Qt::LeftButton);
        EXPECT_EQ(bus.take(), c.sent) << c.index;
        EXPECT_EQ(element(OUTER_ARRAY, c.index - 4, "skyboxMatrial").toStringList(), FACES_B);
        EXPECT_EQ(element(OUTER_ARRAY, c.index - 4, "materialPath").toString(), "texture/sky");
        // Edit mode ignores the typed name, so the item text stays.
        EXPECT_EQ(outerList()->itemText(c.index), c.index == 4 ? "Pending" : "Shown");
    }
    // Each edit touches only its own element: the count is still 3, and Other keeps FACES_A.
    EXPECT_EQ(size(OUTER_ARRAY), 3);
    EXPECT_EQ(element(OUTER_ARRAY, 2, "skyboxMatrial").toStringList(), FACES_A);
    // Edited to six faces, the pending one is handed over on its next selection.
    SkyBusRecord bus;
    outerList()->setCurrentIndex(4);
    // Now that it has six faces, the pending entry is handed over with FACES_B when selected.
    EXPECT_EQ(bus.take().value(0), "custom Pending " + FACES_B.join(',') + " 500");
}

TEST_F(SkyLightPanel, AnInnerSkyBoxIsHandedOverOnEverySelectionAndItsEditsSurviveReopening)
{
    readProject();
    // Sky_day is shown with rotation on, so the inner controls are enabled.
    m_Panel->setSkyBoxUiValue("Sky_day", 500.0f, true, 0.0f, 0.0f, "");
    answerSkyBoxDialog("Clouds", FACES_A);
    QTest::mouseClick(child<QPushButton>("pAddInnerSkyBoxBtn"), Qt::LeftButton);
    SkyBusRecord bus;
    innerList()->setCurrentIndex(1);
    // An inner sky box is sent with create flag 1, its faces and its name each time it is
    // selected.
    EXPECT_EQ(bus.take(), QStringList{"second 1 " + FACES_A.join(',') + " Clouds"});
    EXPECT_TRUE(child<QWidget>("pInnerRotateGrpBox")->isEnabled());

    // The inner speed goes with the outer one while an inner sky box is shown.
    child<QComboBox>("pInnerSkyBoxDirComboBox")->setCurrentIndex(1);
    // Inner direction 1 with slider 2 gives +0.02.
    child<QSlider>("pInnerSkyBoxSpeedSlider")->setValue(2);
    bus.take();
    // The stored outer speed 0.0 set the outer direction to 1, so slider 4 gives +0.04, and the
    // inner 0.02 is sent with it.
    child<QSlider>("pOuterSkyBoxSpeedSlider")->setValue(4);
    EXPECT_EQ(bus.take(), QStringList{"rotated 1 0.04 0.02"});

    answerSkyBoxDialog("Clouds", FACES_B);
    QTest::mouseClick(child<QPushButton>("pEditInnerSkyBoxBtn"), Qt::LeftButton);
    // Editing an inner sky box sends nothing on the bus; the new faces reach only the settings, as
    // the reopening below shows.
    EXPECT_EQ(bus.take(), QStringList());
    closeProject();
    // Closing drops the custom entries; reopening and reading restores Clouds with the edited
    // faces.
    EXPECT_EQ(names(innerList()), QStringList{"NONE"});
    openProject();
    readProject();
    ASSERT_EQ(names(innerList()), (QStringList{"NONE", "Clouds"}));
    EXPECT_EQ(innerList()->itemData(1, OutdoorLightSkyBoxWidget::SkyBoxFacesRole).toStringList(), FACES_B);
}

TEST_F(SkyLightPanel, ACancelledDialogChangesNothing)
{
    readProject();
    // No answer is scripted. The run is recorded by the dialog's class name, and neither the list
    // nor the array grows.
    QTest::mouseClick(child<QPushButton>("pAddOuterSkeyBoxBtn"), Qt::LeftButton);
    EXPECT_EQ(outerList()->count(), 4);
    EXPECT_EQ(size(OUTER_ARRAY), 0);
    EXPECT_EQ(m_Dialogs.m_DialogsRun, QStringList{"SkyBoxSettingsDialog"});
}

TEST_F(SkyLightPanel, ClosingTheProjectLeavesThePresetsAndResetsTheControls)
{
    storeOuter(0, "Dawn", FACES_A, false);
    storeInner(0, "Clouds", FACES_A);
    m_Panel->setSkyBoxUiValue("Dawn", 1200.0f, true, 0.05f, 0.0f, "Clouds");
    // Dawn is the first custom entry, at index 4.
    ASSERT_EQ(outerList()->currentIndex(), 4);
    SkyBusRecord bus;
    closeProject();
    // Closing sends nothing on the bus, even with a custom outer and inner sky box shown.
    EXPECT_EQ(bus.take(), QStringList());
    EXPECT_EQ(names(outerList()), (QStringList{"NONE", "Sky_day", "Sky_dusk", "Sky_night"}));
    EXPECT_EQ(names(innerList()), QStringList{"NONE"});
    EXPECT_EQ(child<QLabel>("pCurOuterSkyBoxLb")->text(), "N/A");
    EXPECT_EQ(child<QLabel>("pCurInnerSkyBoxLb")->text(), "N/A");
    // The controls return to height 500 with rotation off, and both labels return to N/A.
    EXPECT_EQ(child<QSlider>("pOuterSkyBoxHeightSlider")->value(), 500);
    EXPECT_EQ(child<QSpinBox>("pOuterSkyBoxHeightSpinBox")->value(), 500);
    EXPECT_FALSE(child<QGroupBox>("pOuterSkyBoxRotationGrpBox")->isChecked());
}

TEST_F(SkyLightPanel, WithoutAProjectNothingIsReadOrStored)
{
    storeOuter(0, "Dawn", FACES_A, true);
    // With the project closed, reading adds no stored entry, so the list keeps its four entries.
    closeProject();
    readProject();
    EXPECT_EQ(outerList()->count(), 4);
    answerSkyBoxDialog("Aurora", FACES_B);
    QTest::mouseClick(child<QPushButton>("pAddOuterSkeyBoxBtn"), Qt::LeftButton);
    // The new entry still joins the list and is handed over on selection as usual.
    EXPECT_EQ(outerList()->count(), 5);
    SkyBusRecord bus;
    outerList()->setCurrentIndex(4);
    EXPECT_EQ(bus.take().value(0), "custom Aurora " + FACES_B.join(',') + " 500");
    openProject();
    // After reopening, the array holds only the one element stored before, Dawn, still pending:
    // Aurora was never written.
    EXPECT_EQ(size(OUTER_ARRAY), 1);
    EXPECT_TRUE(element(OUTER_ARRAY, 0, "createStatus").toBool());
}

TEST_F(SkyLightPanel, Screenshot)
{
    storeOuter(0, "Dawn", FACES_A, false);
    storeInner(0, "Clouds", FACES_A);
    // Outer speed -0.04 shows direction 0 with slider 4; inner 0.02 shows direction 1 with slider
    // 2.
    m_Panel->setSkyBoxUiValue("Dawn", 800.0f, true, -0.04f, 0.02f, "Clouds");
    m_Panel->resize(340, 430);
    const QImage picture = screenshot(*m_Panel, "sky-light-panel");
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(child<QLabel>("pCurOuterSkyBoxLb")->text(), "Dawn");
}

} // namespace
} // namespace ns_zarn::test
