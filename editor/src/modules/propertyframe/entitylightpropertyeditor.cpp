// The light entity page: the groups of a light type, colours by intensity, and the spot-cone correction.
#include "entitylightpropertyeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/designrecords.h"
#include "ui_entitylightpropertyeditor.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/fieldinedit.h"

#include <array>
#include <cmath>

namespace ns_zarn {

EntityLightPropertyEditor::EntityLightPropertyEditor(QWidget* parent)
    : AbstractEntityPropertyEditor(parent), m_Form(std::make_unique<Ui::EntityLightPropertyEditor>())
{
    m_Form->setupUi(this);
    // Sends through sendName with the default DONE, so a refused name is put back as soon as it is
    // taken.
    takeOnReturnOrLeave(*m_Form->pEntityNameEdit, [this] { nameLineEditTextChanged(); });
    const auto doubleChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    for (QDoubleSpinBox* box : {m_Form->pXPos, m_Form->pYPos, m_Form->pZPos})
        connect(box, doubleChanged, this, &EntityLightPropertyEditor::entityPositionValueChanged);
    for (QDoubleSpinBox* box : {m_Form->pXRotation, m_Form->pYRotation, m_Form->pZRotation})
        connect(box, doubleChanged, this, &EntityLightPropertyEditor::entityRotationValueChanged);
    for (QSpinBox* box : {m_Form->pDiffRed, m_Form->pDiffGreen, m_Form->pDiffBlue, m_Form->pDiffAlpha})
        connect(box, intChanged, this, &EntityLightPropertyEditor::entityDiffuseValueChanged);
    // An intensity change sends the diffuse colour first, then the specular one.
    connect(m_Form->pIntensity, doubleChanged, this, &EntityLightPropertyEditor::entityDiffuseValueChanged);
    for (QSpinBox* box : {m_Form->pSpecularRed, m_Form->pSpecularGreen, m_Form->pSpecularBlue, m_Form->pSpecularAlpha})
        connect(box, intChanged, this, &EntityLightPropertyEditor::entitySpecularValueChanged);
    connect(m_Form->pIntensity, doubleChanged, this, &EntityLightPropertyEditor::entitySpecularValueChanged);
    // The connect order does not matter here: the slot reads all four boxes and sends them as
    // range, constant, linear, quadric.
    for (QDoubleSpinBox* box : {m_Form->pRange, m_Form->pConstant, m_Form->pQuadric, m_Form->pLinear})
        connect(box, doubleChanged, this, &EntityLightPropertyEditor::entityAttenuationValueChanged);
    for (QDoubleSpinBox* box : {m_Form->pInside, m_Form->pOutside, m_Form->pAttenuation})
        connect(box, doubleChanged, this, &EntityLightPropertyEditor::entitySpotParaValueChanged);
}

EntityLightPropertyEditor::~EntityLightPropertyEditor() = default;

// Example: component 0.5 at intensity 2 gives 0.5 / 2 x 255 = 63.75, truncated to 63. The field is
// clamped to -1..256 before truncation, so a component above the intensity shows 256. A non-finite
// quotient, such as one from an infinite component, shows 0.
int EntityLightPropertyEditor::fieldOfComponent(float component, float intensity)
{
    if (intensity == 0.0f)
        return 0;
    const float field = component / intensity * 255.0f;
    if (!std::isfinite(field))
        return 0;
    return static_cast<int>(std::fmax(-1.0f, std::fmin(field, 256.0f)));
}

void EntityLightPropertyEditor::setEntityType(int nType)
{
    // A type outside 0..2 leaves the groups as they are.
    if (nType < 0 || nType > 2)
        return;
    // A point light (0) hides rotation, a directional light (1) hides attenuation, and only a spot
    // light (2) shows the spot group.
    m_Form->pRotationGroupBox->setVisible(nType != 0);
    m_Form->pAttenuationGroupBox->setVisible(nType != 1);
    m_Form->pSpotParaGroupBox->setVisible(nType == 2);
}

void EntityLightPropertyEditor::clearContent()
{
    Updating updating(*this);
    // Under the guard, the name and every spin box except the intensity are emptied without
    // sending edits.
    m_Form->pEntityNameEdit->clear();
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{
             m_Form->pXPos,         m_Form->pYPos,          m_Form->pZPos,        m_Form->pXRotation,
             m_Form->pYRotation,    m_Form->pZRotation,     m_Form->pDiffRed,     m_Form->pDiffGreen,
             m_Form->pDiffBlue,     m_Form->pDiffAlpha,     m_Form->pSpecularRed, m_Form->pSpecularGreen,
             m_Form->pSpecularBlue, m_Form->pSpecularAlpha, m_Form->pRange,       m_Form->pConstant,
             m_Form->pLinear,       m_Form->pQuadric,       m_Form->pInside,      m_Form->pOutside,
             m_Form->pAttenuation})
        box->clear();
}

void EntityLightPropertyEditor::updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId)
{
    // Set before the checks, so an early return still points the page at this entity.
    m_nEntityId = nEntityId;
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    auto* light = root != nullptr ? dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(nEntityId)) : nullptr;
    const IObject* record = designrecord::findRecord(nObjectId);
    if (light == nullptr || record == nullptr)
        return;
    Updating updating(*this);
    showName(*m_Form->pEntityNameEdit, designrecord::readText(*record, design::ENTITY_NAME));
    // Without a stored intensity, the box keeps its current value, and the colours below are
    // divided by that value.
    if (record->HaveProperty(design::LIGHT_INTENSITY))
        m_Form->pIntensity->setValue((*record)[design::LIGHT_INTENSITY].AsReal());
    // Read back from the box, so the colours are divided by the intensity as the box clamped and
    // rounded it.
    const float intensity = static_cast<float>(m_Form->pIntensity->value());
    const auto showColour = [intensity](const Color& colour, const std::array<QSpinBox*, 4>& fields) {
        const float components[4] = {colour.r, colour.g, colour.b, colour.a};
        for (int i = 0; i < 4; ++i)
            fields[i]->setValue(fieldOfComponent(components[i], intensity));
    };
    showColour(light->GetDiffuseColor(), {m_Form->pDiffRed, m_Form->pDiffGreen, m_Form->pDiffBlue, m_Form->pDiffAlpha});
    showColour(light->GetSpecularColor(),
               {m_Form->pSpecularRed, m_Form->pSpecularGreen, m_Form->pSpecularBlue, m_Form->pSpecularAlpha});
    // Attenuation components map as x to range, y to constant, z to linear and w to quadric, the
    // same order the edit sends them in.
    const Vector4 attenuation = light->GetAttenuation();
    m_Form->pRange->setValue(attenuation.x);
    m_Form->pConstant->setValue(attenuation.y);
    m_Form->pLinear->setValue(attenuation.z);
    m_Form->pQuadric->setValue(attenuation.w);
    // Spot parameters map as x to the inner angle, y to the outer angle and z to the falloff, the
    // same order as entitySpotParaValueChanged.
    const Vector3 spot = light->GetSpotlightParam();
    m_Form->pInside->setValue(spot.x);
    m_Form->pOutside->setValue(spot.y);
    m_Form->pAttenuation->setValue(spot.z);
    showVector(root->GetObjectPosition(nEntityId), *m_Form->pXPos, *m_Form->pYPos, *m_Form->pZPos);
    showVector(root->GetObjectRotation(nEntityId), *m_Form->pXRotation, *m_Form->pYRotation, *m_Form->pZRotation);
}

void EntityLightPropertyEditor::nameLineEditTextChanged()
{
    sendName(*m_Form->pEntityNameEdit);
}

void EntityLightPropertyEditor::entityPositionValueChanged()
{
    sendPosition(*m_Form->pXPos, *m_Form->pYPos, *m_Form->pZPos);
}

void EntityLightPropertyEditor::entityRotationValueChanged()
{
    sendRotation(*m_Form->pXRotation, *m_Form->pYRotation, *m_Form->pZRotation);
}

void EntityLightPropertyEditor::entityDiffuseValueChanged()
{
    if (m_bUpdating)
        return;
    // Example: red field 128 at intensity 2 sends 128 / 255 x 2, about 1.004. Alpha is scaled by
    // the intensity too, and the intensity itself goes as the last argument.
    const double i = m_Form->pIntensity->value();
    Q_EMIT MessageHandler::getInstance()->sceneEntityDiffuseChanged(
        m_Form->pDiffRed->value() / 255.0 * i, m_Form->pDiffGreen->value() / 255.0 * i,
        m_Form->pDiffBlue->value() / 255.0 * i, m_Form->pDiffAlpha->value() / 255.0 * i, i);
}

void EntityLightPropertyEditor::entitySpecularValueChanged()
{
    if (m_bUpdating)
        return;
    // Same scaling as the diffuse colour: field / 255 x intensity for each of the four components.
    const double i = m_Form->pIntensity->value();
    Q_EMIT MessageHandler::getInstance()->sceneEntitySpecularChanged(
        m_Form->pSpecularRed->value() / 255.0 * i, m_Form->pSpecularGreen->value() / 255.0 * i,
        m_Form->pSpecularBlue->value() / 255.0 * i, m_Form->pSpecularAlpha->value() / 255.0 * i, i);
}

void EntityLightPropertyEditor::entityAttenuationValueChanged()
{
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityAttenuationChanged(
            m_Form->pRange->value(), m_Form->pConstant->value(), m_Form->pLinear->value(), m_Form->pQuadric->value());
}

void EntityLightPropertyEditor::entitySpotParaValueChanged()
{
    if (m_bUpdating)
        return;
    // The inner angle stays below the outer one: the field is corrected, and the
    // correction's own change sends the cone.
    if (m_Form->pInside->value() >= m_Form->pOutside->value()) {
        // Example: outer 30 with step 1 sets inner to 29. That change reenters this slot, now with
        // inner below outer, and the cone is sent from there.
        m_Form->pInside->setValue(m_Form->pOutside->value() - m_Form->pOutside->singleStep());
        return;
    }
    Q_EMIT MessageHandler::getInstance()->sceneEntitySpotParaChanged(
        m_Form->pInside->value(), m_Form->pOutside->value(), m_Form->pAttenuation->value());
}

} // namespace ns_zarn
