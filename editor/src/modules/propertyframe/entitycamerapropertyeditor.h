// The property page of a camera entity: name, transform, mode, field of view, clip distances, projection.
#pragma once

#include "abstractentitypropertyeditor.h"

#include <memory>

namespace Ui {
class EntityCameraPropertyEditor;
}

namespace ns_zarn {

// A load reconciles the record with the camera object, unrecorded: a value the
// record holds goes to the camera, a missing one is taken from the camera into the
// record. Edits go to the world editor on the bus; the game-rotate flag is written
// into the record by the page, as an undo package of its own.
class EntityCameraPropertyEditor : public AbstractEntityPropertyEditor {
    Q_OBJECT

public:
    explicit EntityCameraPropertyEditor(QWidget* parent = nullptr);
    ~EntityCameraPropertyEditor() override;

    void clearContent() override;
    void updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId) override;

    // The mode codings: the combo index shown and sent, and the mode value stored
    // (index 0 is mode 1, index 1 mode 2; a stored 0 shows as index 1). -1 for a
    // value that has no index.
    static int indexOfMode(unsigned int mode);
    static unsigned int modeOfIndex(int index);

private Q_SLOTS:
    void on_pEntityNameEdit_textChanged(const QString& sName);
    void entityPositionValueChanged();
    void entityRotationValueChanged();
    void on_pFovEdit_valueChanged(double dFov);
    void on_pPerspecitivityCheckBox_stateChanged(int nPer);
    void on_pMaxFarEdit_valueChanged(double dMaxFar);
    void on_pMaxNearEdit_valueChanged(double dMaxNear);
    void on_pModeComboBox_currentIndexChanged(int nIndex);
    void on_pGameRotateCheckBox_clicked(bool bRotate);

private:
    std::unique_ptr<Ui::EntityCameraPropertyEditor> m_Form;
    unsigned int m_nObjectId = NO_ENTITY;
};

} // namespace ns_zarn
