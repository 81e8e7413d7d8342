// The property page of every entity that is neither a light nor a camera: name, scale, transform, switches.
#pragma once

#include "abstractentitypropertyeditor.h"

#include <memory>

namespace Ui {
class EntityStaticPropertyEditor;
}

namespace ns_zarn {

// Reads the transform and switches from the graphics library and the name from the
// record; every edit goes to the world editor on the bus.
class EntityStaticPropertyEditor : public AbstractEntityPropertyEditor {
    Q_OBJECT

public:
    explicit EntityStaticPropertyEditor(QWidget* parent = nullptr);
    ~EntityStaticPropertyEditor() override;

    void setEntityType(int nType) override;
    void clearContent() override;
    void updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId) override;

private Q_SLOTS:
    void nameLineEditTextChanged();
    void entityPositionValueChanged();
    void entityRotationValueChanged();
    void entityScaleValueChanged();
    void on_pShadowCheckBox_stateChanged(int nState);
    void on_pSurroundCheckBox_stateChanged(int nState);

private:
    std::unique_ptr<Ui::EntityStaticPropertyEditor> m_Form;
};

} // namespace ns_zarn
