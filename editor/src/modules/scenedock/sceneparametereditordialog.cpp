// The dialog of one scene's rendering parameters: material shadows and light numbers, fog, depth of field, HDR and
// bloom.
#include "sceneparametereditordialog.h"

#include "ui_sceneparametereditordialog.h"

#include "resourcemanager/designrecords.h"

#include "Color.h"
#include "Compositor.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Vector4.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/materialsaving.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"

#include <QPixmap>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

namespace {

// Returns null for the NONE handle or when no material manager exists, so callers can test the
// pointer alone.
Material* materialOf(uint32_t handle)
{
    MaterialManager* materials = MaterialManager::GetSingletonPtr();
    return handle != NONE && materials != nullptr ? materials->GetMaterial(handle) : nullptr;
}

uint32_t terrainMaterialIndex()
{
    const GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    // NONE when no graphics root exists, which materialOf then turns into a null material.
    return root != nullptr ? root->GetTerrainMaterialIndex() : NONE;
}

// Turns 0–255 channels into 0–1 floats for the engine: 255 gives 1.0, 51 gives 0.2, 0 gives 0.0.
Color colourOf(const QColor& colour)
{
    return Color(static_cast<float>(colour.red() / 255.0), static_cast<float>(colour.green() / 255.0),
                 static_cast<float>(colour.blue() / 255.0), static_cast<float>(colour.alpha() / 255.0));
}

} // namespace

SceneParameterEditorDialog::SceneParameterEditorDialog(WORLD_EDITOR_TYPE type, unsigned int sceneId, QWidget* parent)
    : QDialog(parent), ui(new Ui::SceneParameterEditorDialog), editorType(type), sceneObjectId(sceneId)
{
    ui->setupUi(this);
    // Page 1 holds the outdoor material controls; every other editor type gets page 0, the indoor
    // one.
    ui->stackedWidget->setCurrentIndex(editorType == OUTDOOR_SCENE_MODE ? 1 : 0);
    resize(400, 300);
    // The depth-of-field box and the advanced group start hidden, which is why advancedShown
    // starts false; the advanced button toggles both.
    ui->pDOFCheckGrpBox->hide();
    ui->pAdvancedGroup->hide();
    advancedShown = false;
    wallMaterial = NONE;
    floorMaterial = NONE;
    terrainMaterial = NONE;
    fogColor = Qt::white;
    // The SSAO controls stay hidden, yet setSceneParameterData still loads the box and Save still
    // writes and applies its state.
    ui->pSSAOCheckBox->hide();
    ui->ssaoswitch->hide();
}

SceneParameterEditorDialog::~SceneParameterEditorDialog()
{
    delete ui;
}

void SceneParameterEditorDialog::loadMaterials()
{
    const IObject* scene = findRecord(sceneObjectId);
    const auto load = [](uint32_t handle, QCheckBox* shadow, QSpinBox* lights) {
        if (const Material* material = materialOf(handle)) {
            shadow->setChecked(material->GetShadow());
            lights->setValue(material->GetLightNumber());
        }
    };
    // Indoor handles come from the scene record and are kept in the members; a handle with no
    // loaded material leaves its check box and spin box at the form's defaults.
    if (editorType == INDOOR_SCENE_MODE && scene != nullptr) {
        wallMaterial = readNumber(*scene, INDOOR_WALL_MATERIAL);
        floorMaterial = readNumber(*scene, INDOOR_FLOOR_MATERIAL);
        load(wallMaterial, ui->pWallShadowCheckBox, ui->pWallLightNumSpinBox);
        load(floorMaterial, ui->pFloorShadowCheckBox, ui->pFloorLightNumSpinBox);
    } else if (editorType == OUTDOOR_SCENE_MODE && scene != nullptr && sceneShown) {
        // The terrain in the view belongs to the shown scene only.
        terrainMaterial = terrainMaterialIndex();
        load(terrainMaterial, ui->pOutdoorShadowCheckBox, ui->pOutdoorLightNumSpinBox);
    }
}

// Materials are loaded first and independently of the record's values; a missing record then
// leaves every other control at its default.
void SceneParameterEditorDialog::setSceneParameterData()
{
    loadMaterials();
    const IObject* scene = findRecord(sceneObjectId);
    if (scene == nullptr)
        return;
    // Each helper touches its widget only when the record has the property, so a scene saved
    // before a property existed shows the widget's default.
    const auto real = [scene](ENUM_OBJECT_PROPERTY property, QDoubleSpinBox* box) {
        if (scene->HaveProperty(property))
            box->setValue((*scene)[property].AsReal());
    };
    const auto flag = [scene](ENUM_OBJECT_PROPERTY property, QAbstractButton* box) {
        if (scene->HaveProperty(property))
            box->setChecked((*scene)[property].AsBool());
    };
    if (scene->HaveProperty(SCENE_FOG)) {
        ui->pFogCheckGrpBox->setChecked((*scene)[SCENE_FOG].AsBool());
        real(SCENE_FOG_START, ui->pFogStartHeightSpinBox);
        real(SCENE_FOG_RANGE, ui->pFogHeightRangeSpinBox);
    } else {
        ui->pFogCheckGrpBox->setChecked(false);
    }
    flag(SCENE_POST_EFFECT, ui->pHDRCheckBox);
    flag(SCENE_SSAO, ui->pSSAOCheckBox);
    if (scene->HaveProperty(SCENE_DEPTH_OF_FIELD)) {
        ui->pDOFCheckGrpBox->setChecked((*scene)[SCENE_DEPTH_OF_FIELD].AsBool());
        real(SCENE_DEPTH_OF_FIELD_NEAR_DEPTH, ui->pDOFNearDepthSpinBox);
        real(SCENE_DEPTH_OF_FIELD_NEAR_RANGE, ui->pDOFNearRangeSpinBox);
        real(SCENE_DEPTH_OF_FIELD_FAR_DEPTH, ui->pDOFFarDepthSpinBox);
        real(SCENE_DEPTH_OF_FIELD_FAR_RANGE, ui->pDOFFarRangeSpinBox);
        // Bloom is read only when the record has the depth-of-field flag, though Save always
        // writes it.
        flag(SCENE_BLOOM, ui->pBloomCheckBox);
    } else {
        ui->pDOFCheckGrpBox->setChecked(false);
    }
    if (scene->HaveProperty(SCENE_FOG_COLOUR)) {
        const Vector4 colour = (*scene)[SCENE_FOG_COLOUR].AsVector4();
        // The stored vector already holds 0–1 channels, so it goes straight to setRgbF; without it
        // the colour stays white.
        fogColor.setRgbF(colour.x, colour.y, colour.z, colour.w);
    }
    paintFogColourIcon();
}

void SceneParameterEditorDialog::paintFogColourIcon()
{
    // A square the height of the button, filled with the fog colour; called again after every
    // colour change.
    const int side = ui->pFogColorBtn->height();
    QPixmap square(side, side);
    square.fill(fogColor);
    ui->pFogColorBtn->setIcon(QIcon(square));
}

void SceneParameterEditorDialog::setAdvancedVisible(bool visible)
{
    ui->pDOFCheckGrpBox->setVisible(visible);
    ui->pAdvancedGroup->setVisible(visible);
}

void SceneParameterEditorDialog::on_pAdvancedBtn_clicked()
{
    advancedShown = !advancedShown;
    if (advancedShown) {
        setAdvancedVisible(true);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    } else {
        // Collapsing first pins the height to 240 and then fixes the size, so the dialog shrinks
        // to its layout's size instead of keeping the room the advanced controls took.
        setMinimumSize(width(), 240);
        setAdvancedVisible(false);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void SceneParameterEditorDialog::on_pFogCheckGrpBox_clicked(bool /*checked*/)
{
    // Any click on the group box, checking or unchecking, sets both fog heights back to 0, so a
    // record saved with fog off stores zero heights.
    ui->pFogStartHeightSpinBox->setValue(0.0);
    ui->pFogHeightRangeSpinBox->setValue(0.0);
}

void SceneParameterEditorDialog::on_pFogColorBtn_clicked()
{
    const QColor chosen = UserDialogs::current().getColor(fogColor, this, tr("Fog Color"));
    // A cancelled colour dialog returns an invalid colour, which keeps the previous fog colour and
    // icon.
    if (!chosen.isValid())
        return;
    fogColor = chosen;
    paintFogColourIcon();
}

void SceneParameterEditorDialog::on_pCancelBtn_clicked()
{
    close();
}

// The names of files that could not be written are gathered and reported once at the end, instead
// of one message per material.
void SceneParameterEditorDialog::saveMaterials()
{
    QStringList unwritten;
    const auto dump = [&unwritten](uint32_t handle) {
        if (!MaterialSaving::write(handle))
            unwritten << ResourceFiles::fileOf(handle);
    };
    const IObject* scene = findRecord(sceneObjectId);
    if (editorType == INDOOR_SCENE_MODE && scene != nullptr) {
        // The handles are read again from the record, not taken from what loadMaterials stored, so
        // a record changed while the dialog was open is followed.
        wallMaterial = readNumber(*scene, INDOOR_WALL_MATERIAL);
        floorMaterial = readNumber(*scene, INDOOR_FLOOR_MATERIAL);
        if (Material* wall = materialOf(wallMaterial)) {
            wall->SetShadow(ui->pWallShadowCheckBox->isChecked());
            wall->SetLightNumber(ui->pWallLightNumSpinBox->value());
        }
        if (Material* floor = materialOf(floorMaterial)) {
            floor->SetShadow(ui->pFloorShadowCheckBox->isChecked());
            floor->SetLightNumber(ui->pFloorLightNumSpinBox->value());
        }
        // A material is written only if it exists; the outdoor branch below does the same by
        // writing inside its own null test.
        if (materialOf(wallMaterial) != nullptr)
            dump(wallMaterial);
        if (materialOf(floorMaterial) != nullptr)
            dump(floorMaterial);
    } else if (editorType == OUTDOOR_SCENE_MODE && scene != nullptr && sceneShown) {
        terrainMaterial = terrainMaterialIndex();
        if (Material* terrain = materialOf(terrainMaterial)) {
            terrain->SetLightNumber(ui->pOutdoorLightNumSpinBox->value());
            terrain->SetShadow(ui->pOutdoorShadowCheckBox->isChecked());
            dump(terrainMaterial);
        }
    }
    if (!unwritten.isEmpty())
        ResourceFiles::reportUnwritten(this, tr("The shadow and light number of the scene's materials"), unwritten);
}

void SceneParameterEditorDialog::applyToView() const
{
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    // Without a graphics root the fog and depth of field are not applied, but the HDR signal and
    // the compositor effects below still are.
    if (root != nullptr) {
        root->SetSceneFog(ui->pFogCheckGrpBox->isChecked(), static_cast<float>(ui->pFogStartHeightSpinBox->value()),
                          static_cast<float>(ui->pFogHeightRangeSpinBox->value()), colourOf(fogColor));
        root->ToggleSceneDOF(ui->pDOFCheckGrpBox->isChecked(), static_cast<float>(ui->pDOFNearDepthSpinBox->value()),
                             static_cast<float>(ui->pDOFNearRangeSpinBox->value()),
                             static_cast<float>(ui->pDOFFarDepthSpinBox->value()),
                             static_cast<float>(ui->pDOFFarRangeSpinBox->value()));
    }
    // HDR goes over the bus, while bloom and SSAO go straight to the compositor by effect name.
    Q_EMIT MessageHandler::getInstance()->enableHDRRendering(ui->pHDRCheckBox->isChecked());
    if (CompositorManager* compositor = CompositorManager::GetSingletonPtr()) {
        compositor->SetCompositorEffect(std::string("BLOOM"), ui->pBloomCheckBox->isChecked());
        compositor->SetCompositorEffect(std::string("SSAO"), ui->pSSAOCheckBox->isChecked());
    }
}

void SceneParameterEditorDialog::writeRecord() const
{
    IObject* scene = findRecord(sceneObjectId);
    if (scene == nullptr)
        return;
    const Color colour = colourOf(fogColor);
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Recording is off for the writes, so these values go into no undo package and an undo of
    // scene edits does not bring back the old parameters.
    engine->DisableDataRecording();
    scene->SetProperty(SCENE_FOG, ui->pFogCheckGrpBox->isChecked());
    scene->SetProperty(SCENE_FOG_START, static_cast<float>(ui->pFogStartHeightSpinBox->value()));
    scene->SetProperty(SCENE_FOG_RANGE, static_cast<float>(ui->pFogHeightRangeSpinBox->value()));
    // The same 0–1 conversion as the view uses; a fog colour of (255, 128, 0, 255) is stored as
    // about (1.0, 0.502, 0.0, 1.0).
    scene->SetProperty(SCENE_FOG_COLOUR, Vector4(colour.r, colour.g, colour.b, colour.a));
    scene->SetProperty(SCENE_POST_EFFECT, ui->pHDRCheckBox->isChecked());
    scene->SetProperty(SCENE_SSAO, ui->pSSAOCheckBox->isChecked());
    scene->SetProperty(SCENE_BLOOM, ui->pBloomCheckBox->isChecked());
    scene->SetProperty(SCENE_DEPTH_OF_FIELD, ui->pDOFCheckGrpBox->isChecked());
    scene->SetProperty(SCENE_DEPTH_OF_FIELD_NEAR_DEPTH, static_cast<float>(ui->pDOFNearDepthSpinBox->value()));
    scene->SetProperty(SCENE_DEPTH_OF_FIELD_NEAR_RANGE, static_cast<float>(ui->pDOFNearRangeSpinBox->value()));
    scene->SetProperty(SCENE_DEPTH_OF_FIELD_FAR_DEPTH, static_cast<float>(ui->pDOFFarDepthSpinBox->value()));
    scene->SetProperty(SCENE_DEPTH_OF_FIELD_FAR_RANGE, static_cast<float>(ui->pDOFFarRangeSpinBox->value()));
    engine->EnableDataRecording();
}

void SceneParameterEditorDialog::on_pSaveBtn_clicked()
{
    // The depth check runs only with depth of field on; for example near 50 and far 20 shows the
    // tip at the far-depth box and returns with the dialog still open and nothing saved.
    if (ui->pDOFCheckGrpBox->isChecked() && ui->pDOFNearDepthSpinBox->value() > ui->pDOFFarDepthSpinBox->value()) {
        const QPoint at = ui->pDOFFarDepthSpinBox->mapToGlobal(QPoint(0, 0));
        UserDialogs::current().showToolTip(
            at, tr("DOF Far Depth is less than DOF Near Depth, please input DOF Far Depth Again!"), this);
        return;
    }
    // Order on Save: materials first, then the view (only for the shown scene), then the record,
    // then close.
    saveMaterials();
    // The view shows another scene: its look stays, the record is still written.
    if (sceneShown)
        applyToView();
    writeRecord();
    close();
}

} // namespace ns_zarn
