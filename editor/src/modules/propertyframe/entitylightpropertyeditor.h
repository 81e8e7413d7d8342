// The property page of a light entity: name, transform, intensity and colours, attenuation, spot cone.
#pragma once

#include "abstractentitypropertyeditor.h"

#include <memory>

namespace Ui {
class EntityLightPropertyEditor;
}

namespace ns_zarn {

// Colour fields hold 0 to 255 of the colour before the intensity: a field shows
// component / intensity x 255 and sends field / 255 x intensity. The page writes
// nothing itself; every edit goes to the world editor on the bus.
class EntityLightPropertyEditor : public AbstractEntityPropertyEditor {
    Q_OBJECT

public:
    explicit EntityLightPropertyEditor(QWidget* parent = nullptr);
    ~EntityLightPropertyEditor() override;

    // 0 point, 1 directional, 2 spot: which groups apply.
    void setEntityType(int nType) override;
    void clearContent() override;
    void updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId) override;

    // A colour component of the light as a field value, truncated; 0 for an
    // intensity of 0 (no colour is left to show).
    static int fieldOfComponent(float component, float intensity);

private Q_SLOTS:
    void nameLineEditTextChanged();
    void entityPositionValueChanged();
    void entityRotationValueChanged();
    void entityDiffuseValueChanged();
    void entitySpecularValueChanged();
    void entityAttenuationValueChanged();
    void entitySpotParaValueChanged();

private:
    std::unique_ptr<Ui::EntityLightPropertyEditor> m_Form;
};

} // namespace ns_zarn
