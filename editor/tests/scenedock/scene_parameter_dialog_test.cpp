// The scene parameter dialog on the Harbour sample: loading and saving against the
// graphics library and the scene record, the depth-of-field check, a scene the view
// does not show, a material that cannot be saved, and the advanced part.
#include "SceneTreeFixture.h"

#include "Compositor.h"
#include "IObject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Vector4.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/sceneparametereditordialog.h"
#include "redoundomanager/dataspheremanager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace ns_zarn::test {
namespace {

// Two material resources of the sample: the crate's and the quay stone's.
constexpr unsigned int WALL_MATERIAL = 1026;
constexpr unsigned int FLOOR_MATERIAL = 1027;

class SceneParameters : public SceneTreeFixture {
protected:
    // Writes the wall and floor material ids into two properties of the scene record. Data
    // recording is switched off only for these two writes and is on again before returning.
    void giveHarbourMaterials(unsigned int wall, unsigned int floor)
    {
        engine().DisableDataRecording();
        object(SCENE).SetProperty(property(1009), wall);
        object(SCENE).SetProperty(property(1010), floor);
        engine().EnableDataRecording();
    }
    // Looks up a dialog child by type and object name. It returns null when nothing matches, and
    // the callers use the result directly.
    template <typename T>
    static T* field(QDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(name);
    }
    // Opens the parameter dialog of the scene from its menu; the answer works on it.
    void openFromMenu(unsigned int scene, ScriptedDialogs::DialogAnswer answer)
    {
        // The answer is queued before the menu choice, so it is waiting when choose opens the
        // dialog.
        m_Dialogs.answerDialog(std::move(answer));
        choose(item(scene), {"Scene Parameter Editor..."});
    }
};

// One save through the scene's menu. The values set in the dialog reach the two materials, the
// graphics library's fog, depth of field and HDR, the compositors, and the scene record. The save
// adds no undo package, and a fresh dialog reads the values back.
TEST_F(SceneParameters, SaveAppliesTheValuesToTheViewMaterialsAndRecordAndLoadReadsThemBack)
{
    giveHarbourMaterials(WALL_MATERIAL, FLOOR_MATERIAL);
    buildTree();
    // This is the undo package count before the save. It is compared at the end.
    const size_t packages = undoPackages();
    openFromMenu(SCENE, [](QDialog& dialog) {
        // A dialog opened from the menu for this scene starts on page 0. The outdoor-mode dialog
        // in the last test shows page 1.
        EXPECT_EQ(field<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 0);
        field<QCheckBox>(dialog, "pWallShadowCheckBox")->setChecked(false);
        field<QSpinBox>(dialog, "pWallLightNumSpinBox")->setValue(3);
        field<QSpinBox>(dialog, "pFloorLightNumSpinBox")->setValue(5);
        field<QGroupBox>(dialog, "pFogCheckGrpBox")->setChecked(true);
        field<QDoubleSpinBox>(dialog, "pFogStartHeightSpinBox")->setValue(12.5);
        field<QDoubleSpinBox>(dialog, "pFogHeightRangeSpinBox")->setValue(80);
        field<QGroupBox>(dialog, "pDOFCheckGrpBox")->setChecked(true);
        field<QDoubleSpinBox>(dialog, "pDOFNearDepthSpinBox")->setValue(3);
        // The near and far depths are both 3. The check refuses only a near depth beyond the far
        // one, so equal depths are saved.
        field<QDoubleSpinBox>(dialog, "pDOFFarDepthSpinBox")->setValue(3);
        field<QDoubleSpinBox>(dialog, "pDOFFarRangeSpinBox")->setValue(40);
        field<QCheckBox>(dialog, "pHDRCheckBox")->setChecked(true);
        field<QCheckBox>(dialog, "pBloomCheckBox")->setChecked(true);
        field<QPushButton>(dialog, "pSaveBtn")->click();
        return int(QDialog::Accepted);
    });
    // Exactly one dialog ran, so every check below sees the effect of this single save.
    ASSERT_EQ(m_Dialogs.m_DialogsRun.size(), 1);

    MaterialManager& materials = MaterialManager::GetSingleton();
    EXPECT_FALSE(materials.GetMaterial(WALL_MATERIAL)->GetShadow());
    EXPECT_EQ(materials.GetMaterial(WALL_MATERIAL)->GetLightNumber(), 3);
    EXPECT_EQ(materials.GetMaterial(FLOOR_MATERIAL)->GetLightNumber(), 5);
    const FogSettings fog = graphics().GetSceneFog();
    EXPECT_TRUE(fog.on);
    EXPECT_FLOAT_EQ(fog.start, 12.5f);
    EXPECT_FLOAT_EQ(fog.range, 80.0f);
    // The fog colour was never touched in the dialog, so it stays white (1, 1, 1, 1) in the view
    // and in the record.
    EXPECT_EQ(fog.colour, Color(1, 1, 1, 1));
    EXPECT_TRUE(graphics().GetSceneDOF().on) << "equal depths pass";
    EXPECT_TRUE(graphics().GetPostRenderingEffect(POST_EFFECT_HDR));
    EXPECT_TRUE(CompositorManager::GetSingletonPtr()->GetCompositorEffect("BLOOM"));
    // SSAO was not ticked, so its compositor stays off while BLOOM's is on.
    EXPECT_FALSE(CompositorManager::GetSingletonPtr()->GetCompositorEffect("SSAO"));

    IObject& harbour = object(SCENE);
    EXPECT_TRUE(harbour[property(1501)].AsBool());
    EXPECT_FLOAT_EQ(harbour[property(1530)].AsReal(), 12.5f);
    EXPECT_EQ(harbour[property(1532)].AsVector4(), Vector4(1, 1, 1, 1));
    EXPECT_TRUE(harbour[property(2020)].AsBool());
    EXPECT_TRUE(harbour[property(2022)].AsBool());
    EXPECT_TRUE(harbour[property(2570)].AsBool());
    EXPECT_FLOAT_EQ(harbour[property(2574)].AsReal(), 40.0f);
    EXPECT_EQ(undoPackages(), packages) << "the parameters are not undoable";
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());

    // A second dialog is made but never shown. It fills its controls through
    // setSceneParameterData, so these checks show that the saved values come back.
    SceneParameterEditorDialog again(INDOOR_SCENE_MODE, SCENE);
    again.setSceneParameterData();
    EXPECT_FALSE(field<QCheckBox>(again, "pWallShadowCheckBox")->isChecked());
    EXPECT_EQ(field<QSpinBox>(again, "pWallLightNumSpinBox")->value(), 3);
    EXPECT_TRUE(field<QGroupBox>(again, "pFogCheckGrpBox")->isChecked());
    EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>(again, "pFogStartHeightSpinBox")->value(), 12.5);
    EXPECT_TRUE(field<QCheckBox>(again, "pBloomCheckBox")->isChecked());
}

// Three rows with the far depth at 3. Depth of field on with near depth 5 is refused with a
// tooltip. Depth of field off with near depth 5 is saved, and so is depth of field on with near
// depth 3.
TEST_F(SceneParameters, ANearDepthBeyondTheFarDepthIsRefusedWithDepthOfFieldOn)
{
    buildTree();
    struct Row {
        bool dofOn;
        double nearDepth;
        bool saved;
    };
    for (const Row& row : {Row{true, 5, false}, Row{false, 5, true}, Row{true, 3, true}}) {
        SCOPED_TRACE(row.dofOn);
        // The tooltips are cleared on each row, so first() below reads only this row's tooltip.
        m_Dialogs.m_ToolTips.clear();
        engine().DisableDataRecording();
        // The property is deleted before each row. Its presence after the click then shows whether
        // this row's save wrote it.
        object(SCENE).DeleteProperty(property(2571));
        engine().EnableDataRecording();
        SceneParameterEditorDialog dialog(INDOOR_SCENE_MODE, SCENE);
        dialog.setSceneParameterData();
        field<QGroupBox>(dialog, "pDOFCheckGrpBox")->setChecked(row.dofOn);
        field<QDoubleSpinBox>(dialog, "pDOFNearDepthSpinBox")->setValue(row.nearDepth);
        field<QDoubleSpinBox>(dialog, "pDOFFarDepthSpinBox")->setValue(3);
        field<QPushButton>(dialog, "pSaveBtn")->click();
        EXPECT_EQ(object(SCENE).HaveProperty(property(2571)), row.saved);
        // A refused save writes nothing and leaves a tooltip. An accepted save writes the property
        // and shows no tooltip.
        EXPECT_EQ(m_Dialogs.m_ToolTips.isEmpty(), row.saved);
        if (!row.saved) {
            EXPECT_EQ(m_Dialogs.m_ToolTips.first().toStdString(),
                      "DOF Far Depth is less than DOF Near Depth, please input DOF Far Depth Again!");
        }
    }
}

TEST_F(SceneParameters, ASceneTheViewDoesNotShowGetsItsRecordOnly)
{
    buildTree();
    // Harbour is current after buildTree, so the view shows Harbour and not the Lighthouse.
    ASSERT_EQ(m_Tree->currentItem(), item(SCENE));
    // The Lighthouse is not shown: its fog must not reach the view showing Harbour.
    openFromMenu(LIGHTHOUSE, [](QDialog& dialog) {
        field<QGroupBox>(dialog, "pFogCheckGrpBox")->setChecked(true);
        field<QDoubleSpinBox>(dialog, "pFogHeightRangeSpinBox")->setValue(55);
        field<QCheckBox>(dialog, "pHDRCheckBox")->setChecked(true);
        field<QPushButton>(dialog, "pSaveBtn")->click();
        return int(QDialog::Accepted);
    });
    // The view's fog and HDR stay off, although the saved Lighthouse settings turned both on.
    EXPECT_FALSE(graphics().GetSceneFog().on);
    EXPECT_FALSE(graphics().GetPostRenderingEffect(POST_EFFECT_HDR));
    EXPECT_TRUE(object(LIGHTHOUSE)[property(1501)].AsBool());
    // The range of 55 lands in the Lighthouse's own record.
    EXPECT_FLOAT_EQ(object(LIGHTHOUSE)[property(1531)].AsReal(), 55.0f);
}

TEST_F(SceneParameters, AMaterialThatCannotBeSavedIsToldAndTheRecordStillWritten)
{
    // A material of the graphics library with no resource behind it.
    const unsigned int unsaved = MaterialManager::GetSingleton().Create("Zarn/scene parameter test")->GetIndex();
    // The unsaved material takes the wall slot, while the floor keeps a material that has a
    // resource.
    giveHarbourMaterials(unsaved, FLOOR_MATERIAL);
    buildTree();
    openFromMenu(SCENE, [](QDialog& dialog) {
        field<QGroupBox>(dialog, "pFogCheckGrpBox")->setChecked(true);
        field<QPushButton>(dialog, "pSaveBtn")->click();
        return int(QDialog::Accepted);
    });
    // Exactly one message is shown for the material, and the record property is still written.
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(object(SCENE)[property(1501)].AsBool());
}

TEST_F(SceneParameters, TheAdvancedPartTogglesAndTheFogSwitchResetsItsHeights)
{
    buildTree();
    // In outdoor mode the dialog shows page 1 of its stacked widget. The advanced controls stay
    // hidden until pAdvancedBtn is pressed.
    SceneParameterEditorDialog dialog(OUTDOOR_SCENE_MODE, SCENE);
    dialog.setSceneParameterData();
    dialog.show();
    EXPECT_EQ(field<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 1);
    EXPECT_FALSE(field<QCheckBox>(dialog, "pSSAOCheckBox")->isVisible());
    EXPECT_FALSE(field<QGroupBox>(dialog, "pDOFCheckGrpBox")->isVisible());
    field<QPushButton>(dialog, "pAdvancedBtn")->click();
    EXPECT_TRUE(field<QGroupBox>(dialog, "pDOFCheckGrpBox")->isVisible());
    EXPECT_TRUE(field<QGroupBox>(dialog, "pAdvancedGroup")->isVisible());
    // SSAO stays hidden in this mode even with the advanced part open.
    EXPECT_FALSE(field<QCheckBox>(dialog, "pSSAOCheckBox")->isVisible());
    // The screenshot folder is made before saving, because saving an image does not create missing
    // folders. Events are processed so that the grab shows the laid-out dialog.
    QDir().mkpath(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(WORLD_EDITOR_SCREENSHOT_DIR "/scene-parameter-dialog-advanced.png")));
    // A second click folds the advanced part away. The minimum height must still be at least 240
    // afterwards.
    field<QPushButton>(dialog, "pAdvancedBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(field<QGroupBox>(dialog, "pDOFCheckGrpBox")->isVisible());
    EXPECT_GE(dialog.minimumHeight(), 240);

    auto* fog = field<QGroupBox>(dialog, "pFogCheckGrpBox");
    field<QDoubleSpinBox>(dialog, "pFogStartHeightSpinBox")->setValue(7);
    field<QDoubleSpinBox>(dialog, "pFogHeightRangeSpinBox")->setValue(9);
    // clicked is emitted by hand because setChecked does not emit it. The dialog's handler then
    // resets both heights, 7 and 9, to 0.
    Q_EMIT fog->clicked(true);
    EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>(dialog, "pFogStartHeightSpinBox")->value(), 0.0);
    EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>(dialog, "pFogHeightRangeSpinBox")->value(), 0.0);

    // The colour button lies in the fog group: usable while fog is on.
    fog->setChecked(true);
    // The colour dialog is scripted to answer red once. The second click gets no answer, and the
    // colour stays red.
    m_Dialogs.answerColor(QColor(255, 0, 0));
    field<QPushButton>(dialog, "pFogColorBtn")->click();
    EXPECT_EQ(dialog.fogColour(), QColor(255, 0, 0));
    field<QPushButton>(dialog, "pFogColorBtn")->click();
    EXPECT_EQ(dialog.fogColour(), QColor(255, 0, 0)) << "a cancelled colour changes nothing";
}

} // namespace
} // namespace ns_zarn::test
