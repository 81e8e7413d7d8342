// The base of the entity property pages and the edits every page sends alike.
#include "abstractentitypropertyeditor.h"

#include "Vector3.h"
#include "messagehandler/messagehandler.h"

#include <QDoubleSpinBox>

namespace ns_zarn {

AbstractEntityPropertyEditor::AbstractEntityPropertyEditor(QWidget* parent) : QWidget(parent) {}

void AbstractEntityPropertyEditor::setEntityType(int) {}

void AbstractEntityPropertyEditor::showVector(const Vector3& vector, QDoubleSpinBox& x, QDoubleSpinBox& y,
                                              QDoubleSpinBox& z)
{
    x.setValue(vector.x);
    y.setValue(vector.y);
    z.setValue(vector.z);
}

void AbstractEntityPropertyEditor::sendPosition(const QDoubleSpinBox& x, const QDoubleSpinBox& y,
                                                const QDoubleSpinBox& z) const
{
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityPositionChanged(x.value(), y.value(), z.value());
}

void AbstractEntityPropertyEditor::sendRotation(const QDoubleSpinBox& x, const QDoubleSpinBox& y,
                                                const QDoubleSpinBox& z) const
{
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityRotationChanged(x.value(), y.value(), z.value());
}

void AbstractEntityPropertyEditor::sendName(const QString& name) const
{
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->entityNameChanged(name, m_nEntityId);
}

} // namespace ns_zarn
