// The base of the entity property pages and the edits every page sends alike.
#include "abstractentitypropertyeditor.h"

#include "DesignRecordIds.h"
#include "Vector3.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/propertyvaluecheck.h"
#include "utilsmodule/userdialogs.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace ns_zarn {

AbstractEntityPropertyEditor::AbstractEntityPropertyEditor(QWidget* parent) : QWidget(parent) {}

void AbstractEntityPropertyEditor::setEntityType(int) {}

// Setting a box's value emits its valueChanged, which the pages connect to sendPosition or
// sendRotation, so a caller holds an Updating guard while it shows a vector.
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
    // Each of the three boxes calls this on its own change, so one box's change sends the current
    // values of all three.
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityPositionChanged(x.value(), y.value(), z.value());
}

void AbstractEntityPropertyEditor::sendRotation(const QDoubleSpinBox& x, const QDoubleSpinBox& y,
                                                const QDoubleSpinBox& z) const
{
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityRotationChanged(x.value(), y.value(), z.value());
}

void AbstractEntityPropertyEditor::showName(QLineEdit& edit, const QString& name)
{
    // Kept so that a refused edit can put back the last accepted name.
    m_ShownName = name;
    edit.setText(name);
}

void AbstractEntityPropertyEditor::sendName(QLineEdit& edit, Typing typing)
{
    if (m_bUpdating)
        return;
    // An empty refusal means the text is accepted.
    const QString refusal = PropertyValueCheck::refusal(design::ENTITY_NAME, edit.text());
    if (refusal.isEmpty()) {
        // Updated before the emit, so a later refusal restores this newly sent name rather than
        // the one loaded.
        m_ShownName = edit.text();
        Q_EMIT MessageHandler::getInstance()->entityNameChanged(m_ShownName, m_nEntityId);
        return;
    }
    // The point (0, height) mapped to global coordinates is the edit's bottom-left corner, so the
    // tooltip appears just under the edit.
    UserDialogs::current().showToolTip(edit.mapToGlobal(QPoint(0, edit.height())), refusal, &edit);
    // While typing goes on, the refused text stays, so the designer can keep editing it.
    if (typing == Typing::GOING_ON)
        return;
    // The guard keeps setText's textChanged from coming back into sendName on a page that sends as
    // it is typed.
    Updating updating(*this);
    edit.setText(m_ShownName);
}

} // namespace ns_zarn
