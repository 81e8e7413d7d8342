// The scene creation dialog: its four modes with the controls they show and what OK
// sends, the terrain precision cap and the precision OK accepts.
#include "SceneTreeFixture.h"

#include "scenedock/newsceneeditordialog.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

// The dialog needs only the bus and the dialog seam, but runs in the one engine
// process of these tests.
class SceneCreationDialog : public ::testing::Test {
protected:
    // Destroys the bus singleton after every test, so connections and state left by one test's
    // dialogs and spies do not reach the next test's bus.
    void TearDown() override { MessageHandler::destroyInstance(); }

    // Returns the fields the dialog would show, in the fixed order of the names below rather than
    // layout order. isVisibleTo judges visibility relative to the dialog, so the check works
    // although the dialog itself is never shown. A name with no child is skipped.
    static QStringList shownFields(const QDialog& dialog)
    {
        QStringList shown;
        for (const char* name : {"nameLineEdit", "sizeLineEdit", "templateCombo", "lightCombo",
                                 "pTerrianPrecisionComboBox", "terrainLayersLineEdit", "textureCombo"}) {
            const QWidget* field = dialog.findChild<QWidget*>(name);
            if (field != nullptr && field->isVisibleTo(&dialog))
                shown << name;
        }
        return shown;
    }
    // Assumes the named button exists; a null from findChild would be dereferenced.
    static void click(QDialog& dialog, const char* button) { dialog.findChild<QPushButton*>(button)->click(); }

    // Scripted answers for any dialog the code under test opens; its m_ToolTips collects the
    // warnings raised, which the precision tests clear and read.
    ScriptedDialogs m_Dialogs;
};

// Sets a dialog up as for a new scene: the name is shown, it is not an edit, and the outdoor
// fields appear only when outdoor is true.
void configureNew(IndoorSceneEditorDialog& dialog, bool outdoor)
{
    dialog.setNameParamHide(false);
    dialog.setIsEditOldSceneItem(false);
    dialog.setOutdoorParamVisible(outdoor);
}

// Sets a dialog up as an edit of an existing scene: the name is hidden, and the outdoor parameters
// and right menu appear only for outdoor. The size and precision are set after this call.
void configureEdit(IndoorSceneEditorDialog& dialog, bool outdoor)
{
    dialog.setIsEditOldSceneItem(true);
    dialog.setOutdoorParamVisible(outdoor);
    dialog.setOutdoorRightMenuVisible(outdoor);
    dialog.setNameParamHide(true);
}

TEST_F(SceneCreationDialog, EachModeShowsItsFieldsAndSendsItsResultsInOrder)
{
    // Each row pairs a mode with the names of the fields it should show and the names of the
    // signals OK should send, in the order they are sent.
    struct Row {
        const char* mode;
        WORLD_EDITOR_TYPE type;
        bool edit;
        QStringList fields;
        QStringList sent;
    };
    const Row rows[] = {
        {"new indoor",
         INDOOR_SCENE_MODE,
         false,
         {"nameLineEdit", "sizeLineEdit", "templateCombo", "lightCombo"},
         {"createNewIndoorSceneParam", "createNewIndoorSceneName", "editIndoorSceneEnvironmentLight"}},
        {"new outdoor",
         OUTDOOR_SCENE_MODE,
         false,
         {"nameLineEdit", "sizeLineEdit", "templateCombo", "lightCombo", "pTerrianPrecisionComboBox",
          "terrainLayersLineEdit", "textureCombo"},
         {"createNewOutdoorSceneParam", "createNewOutdoorSceneName", "outdoorLoadedEnvironmentLight",
          "outdoorLoadedMaterialTexture", "outdoorUpdateMaterialTextureList", "outdoorLoadedWaterParam",
          "outdoorLoadSkyBoxComplete"}},
        {"edit indoor, size changed",
         INDOOR_SCENE_MODE,
         true,
         {"sizeLineEdit"},
         {"updateIndoorScene", "updateIndoorSceneParamComplete", "editIndoorSceneEnvironmentLight"}},
        {"edit outdoor", OUTDOOR_SCENE_MODE, true, {"pTerrianPrecisionComboBox"}, {"updateOutdoorSceneSize"}},
    };
    // Every row gets its own dialog and its own connections, which are disconnected at the end of
    // the row so notes from one row never land in the next row's list.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        IndoorSceneEditorDialog dialog(row.type);
        const bool outdoor = row.type == OUTDOOR_SCENE_MODE;
        // An edit stores size 50 and precision 257 through initSceneParamStruct as the scene's old
        // values. The indoor edit then changes the size to 60, so OK has a change to report; the
        // outdoor edit changes nothing and is still expected to send updateOutdoorSceneSize.
        if (row.edit) {
            configureEdit(dialog, outdoor);
            dialog.setSceneSize("50");
            dialog.setTerrian(257);
            dialog.initSceneParamStruct();
            if (!outdoor)
                dialog.setSceneSize("60");
        } else {
            configureNew(dialog, outdoor);
        }
        EXPECT_EQ(shownFields(dialog), row.fields);

        QStringList sent;
        // note makes a slot that appends the signal's name, so sent records both how many times
        // each signal fires and in what order. The reference capture holds because every
        // connection is dropped before sent goes out of scope.
        const auto note = [&sent](const char* name) { return [&sent, name] { sent << name; }; };
        MessageHandler* bus = MessageHandler::getInstance();
        // Both the dialog's own signals and the bus's are watched, since the expected lists
        // interleave them.
        QList<QMetaObject::Connection> connections{
            QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewIndoorSceneParam,
                             note("createNewIndoorSceneParam")),
            QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewIndoorSceneName,
                             note("createNewIndoorSceneName")),
            QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneParam,
                             note("createNewOutdoorSceneParam")),
            QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneName,
                             note("createNewOutdoorSceneName")),
            QObject::connect(&dialog, &IndoorSceneEditorDialog::updateIndoorScene, note("updateIndoorScene")),
            QObject::connect(bus, &MessageHandler::editIndoorSceneEnvironmentLight,
                             note("editIndoorSceneEnvironmentLight")),
            QObject::connect(bus, &MessageHandler::updateIndoorSceneParamComplete,
                             note("updateIndoorSceneParamComplete")),
            QObject::connect(bus, &MessageHandler::updateOutdoorSceneSize, note("updateOutdoorSceneSize")),
            QObject::connect(bus, &MessageHandler::outdoorLoadedEnvironmentLight,
                             note("outdoorLoadedEnvironmentLight")),
            QObject::connect(bus, &MessageHandler::outdoorLoadedMaterialTexture, note("outdoorLoadedMaterialTexture")),
            QObject::connect(bus, &MessageHandler::outdoorUpdateMaterialTextureList,
                             note("outdoorUpdateMaterialTextureList")),
            QObject::connect(bus, &MessageHandler::outdoorLoadedWaterParam, note("outdoorLoadedWaterParam")),
            QObject::connect(bus, &MessageHandler::outdoorLoadSkyBoxComplete, note("outdoorLoadSkyBoxComplete")),
        };
        click(dialog, "OKBtn");
        // An exact list comparison: an extra, missing or reordered signal fails the row.
        EXPECT_EQ(sent, row.sent);
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }
}

TEST_F(SceneCreationDialog, NewScenesPassTheirDefaultsAndTemplates)
{
    IndoorSceneEditorDialog indoor(INDOOR_SCENE_MODE);
    configureNew(indoor, false);
    QSignalSpy param(&indoor, &IndoorSceneEditorDialog::createNewIndoorSceneParam);
    QSignalSpy name(&indoor, &IndoorSceneEditorDialog::createNewIndoorSceneName);
    // Template index 1 is expected to send floor_small2.png and wall_small1.png, alongside the
    // untouched defaults: size "50", white light and the name "scenename" with 1 as its second
    // argument.
    indoor.findChild<QComboBox*>("templateCombo")->setCurrentIndex(1);
    click(indoor, "OKBtn");
    ASSERT_EQ(param.count(), 1);
    EXPECT_EQ(param.at(0).at(0).toString(), "50");
    EXPECT_EQ(param.at(0).at(1).toStringList(), (QStringList{"floor_small2.png", "wall_small1.png"}));
    EXPECT_EQ(param.at(0).at(2).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(name.at(0).at(0).toString(), "scenename");
    EXPECT_EQ(name.at(0).at(1).toUInt(), 1u);

    IndoorSceneEditorDialog outdoor(OUTDOOR_SCENE_MODE);
    configureNew(outdoor, true);
    // Choosing outdoor template 2 is expected to set the light combo to "Noon", checked before the
    // texture choice changes anything else.
    outdoor.findChild<QComboBox*>("templateCombo")->setCurrentIndex(2);
    EXPECT_EQ(outdoor.findChild<QComboBox*>("lightCombo")->currentText(), "Noon");
    outdoor.findChild<QComboBox*>("textureCombo")->setCurrentIndex(1);
    QSignalSpy outdoorName(&outdoor, &IndoorSceneEditorDialog::createNewOutdoorSceneName);
    QSignalSpy textures(MessageHandler::getInstance(), &MessageHandler::outdoorUpdateMaterialTextureList);
    QSignalSpy water(MessageHandler::getInstance(), &MessageHandler::outdoorLoadedWaterParam);
    QSignalSpy sky(MessageHandler::getInstance(), &MessageHandler::outdoorLoadSkyBoxComplete);
    click(outdoor, "OKBtn");
    ASSERT_EQ(outdoorName.count(), 1);
    // The third argument of the name signal, read as unsigned short, is expected to be 65 with the
    // size and precision left as offered.
    EXPECT_EQ(outdoorName.at(0).at(2).value<unsigned short>(), 65);
    // Texture index 1 ("Brick-1") is expected to send no texture-list update, while water and sky
    // still arrive once each.
    EXPECT_EQ(textures.count(), 0) << "Brick-1 leaves the first layer";
    ASSERT_EQ(water.count(), 1);
    EXPECT_EQ(water.at(0).at(0).value<LoadedWaterParam>().texture, "water.jpg");
    ASSERT_EQ(sky.count(), 1);
    EXPECT_EQ(sky.at(0).at(0).toString(), "Sky_dusk");
    EXPECT_FLOAT_EQ(sky.at(0).at(1).toFloat(), 500.0f);
}

TEST_F(SceneCreationDialog, ThePrecisionIsCappedByTheSideLength)
{
    struct Row {
        QString side;
        QString typed;
        QString kept;
    };
    // Each row is a side length, a typed precision and the text kept. With side 50, typing 129
    // leaves 65; side 1000 cuts 2049 to 1025 but keeps 1025; an empty side leaves 2049 as typed.
    const Row rows[] = {{"1", "129", "2"},        {"50", "129", "65"},      {"100", "257", "129"},
                        {"1000", "2049", "1025"}, {"1000", "1025", "1025"}, {"", "2049", "2049"}};
    for (const Row& row : rows) {
        SCOPED_TRACE((row.side + " " + row.typed).toStdString());
        // Cleared for every row so each row sees only its own warning.
        m_Dialogs.m_ToolTips.clear();
        IndoorSceneEditorDialog dialog(OUTDOOR_SCENE_MODE);
        configureNew(dialog, true);
        dialog.findChild<QLineEdit*>("sizeLineEdit")->setText(row.side);
        auto* precision = dialog.findChild<QComboBox*>("pTerrianPrecisionComboBox");
        precision->setEditText(row.typed);
        EXPECT_EQ(precision->currentText(), row.kept);
        // The warning, naming the kept value, is checked only when the typed value was cut;
        // uncapped rows are not checked for silence.
        if (row.kept != row.typed) {
            EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"The terrain precision not larger than the " + row.kept});
        }
    }
}

TEST_F(SceneCreationDialog, OkRefusesAPrecisionOutsideTheTerrainsRangeAndEmptyFields)
{
    struct Row {
        const char* what;
        QString precision;
        QString name;
        bool accepted;
    };
    // An empty precision, a precision of 1 and a name of only spaces are each refused with exactly
    // one warning and no name signal; precision 65 with name "Dunes" is accepted with none.
    const Row rows[] = {{"empty precision", "", "Dunes", false},
                        {"precision 1", "1", "Dunes", false},
                        {"empty name", "65", "  ", false},
                        {"good", "65", "Dunes", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_Dialogs.m_ToolTips.clear();
        IndoorSceneEditorDialog dialog(OUTDOOR_SCENE_MODE);
        configureNew(dialog, true);
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText(row.name);
        dialog.findChild<QComboBox*>("pTerrianPrecisionComboBox")->setEditText(row.precision);
        QSignalSpy name(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneName);
        click(dialog, "OKBtn");
        EXPECT_EQ(name.count(), row.accepted ? 1 : 0);
        EXPECT_EQ(m_Dialogs.m_ToolTips.size(), row.accepted ? 0 : 1);
    }
    // An edit shows the stored precision even when it is no entry of the list.
    IndoorSceneEditorDialog edit(OUTDOOR_SCENE_MODE);
    configureEdit(edit, true);
    // setTerrian with 100, which is no list entry, shows the number as edit text; 257 selects the
    // list's third entry.
    edit.setTerrian(100);
    EXPECT_EQ(edit.findChild<QComboBox*>("pTerrianPrecisionComboBox")->currentText(), "100");
    edit.setTerrian(257);
    EXPECT_EQ(edit.findChild<QComboBox*>("pTerrianPrecisionComboBox")->currentIndex(), 2);
}

TEST_F(SceneCreationDialog, Screenshots)
{
    struct Row {
        const char* file;
        WORLD_EDITOR_TYPE type;
        bool edit;
        const char* title;
    };
    // Creates the screenshot folder and any missing parents, since saving a PNG into an absent
    // folder fails.
    QDir().mkpath(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR));
    for (const Row& row : {Row{"new-indoor-scene-dialog", INDOOR_SCENE_MODE, false, "New Indoor Scene Editor"},
                           Row{"new-outdoor-scene-dialog", OUTDOOR_SCENE_MODE, false, "New Outdoor Scene Editor"},
                           Row{"edit-outdoor-scene-dialog", OUTDOOR_SCENE_MODE, true, "Edit Outdoor Scene Editor"}}) {
        IndoorSceneEditorDialog dialog(row.type);
        dialog.setWindowTitle(row.title);
        if (row.edit) {
            configureEdit(dialog, true);
            dialog.setSceneSize("1000");
            dialog.setTerrian(257);
        } else {
            configureNew(dialog, row.type == OUTDOOR_SCENE_MODE);
        }
        // Shown, resized to fit its visible fields and given an event pass so layout and painting
        // finish before the grab.
        dialog.show();
        dialog.adjustSize();
        QCoreApplication::processEvents();
        // The folder macro and "/" join as adjacent string literals; the save result is checked so
        // a failed write fails the test.
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR "/") + row.file + ".png", "PNG"));
    }
}

} // namespace
} // namespace ns_zarn::test
