// The dialog of one scene's rendering parameters: material shadows and light numbers, fog, depth of field, HDR and
// bloom.
#pragma once

#include "worldeditortype.h"

#include <QColor>
#include <QDialog>

#include <cstdint>

namespace Ui {
class SceneParameterEditorDialog;
}

namespace ns_zarn {

// Save applies the values to the 3D view, saves the changed materials and stores
// the values in the scene record (not recorded for undo). For a scene the view
// does not show, only the record is written: the view and the shown scene's
// materials stay as they are.
class SceneParameterEditorDialog : public QDialog {
    Q_OBJECT
public:
    SceneParameterEditorDialog(WORLD_EDITOR_TYPE type, unsigned int sceneId, QWidget* parent = nullptr);
    ~SceneParameterEditorDialog() override;

    void setSceneParameterData();
    // Whether the 3D view shows the scene (true unless the opener says otherwise).
    void setSceneShown(bool shown) { sceneShown = shown; }
    QColor fogColour() const { return fogColor; }

private Q_SLOTS:
    void on_pAdvancedBtn_clicked();
    void on_pCancelBtn_clicked();
    void on_pFogColorBtn_clicked();
    void on_pSaveBtn_clicked();
    void on_pFogCheckGrpBox_clicked(bool checked);

private:
    void setAdvancedVisible(bool visible);
    void paintFogColourIcon();
    // Loads and stores the materials; a material that could not be written is said, and
    // is unsaved work until a save writes it (MaterialSaving).
    void loadMaterials();
    void saveMaterials();
    void applyToView() const;
    void writeRecord() const;

    Ui::SceneParameterEditorDialog* ui;
    WORLD_EDITOR_TYPE editorType;
    QColor fogColor = Qt::white;
    bool advancedShown = false;
    unsigned int sceneObjectId;
    uint32_t wallMaterial;
    uint32_t floorMaterial;
    uint32_t terrainMaterial;
    bool sceneShown = true;
};

} // namespace ns_zarn
