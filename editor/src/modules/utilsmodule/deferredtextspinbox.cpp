// A decimal spin box of a paged form that lays out the text of a value it is filled with out of sight when it shows.
#include "deferredtextspinbox.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace ns_zarn {

DeferredTextSpinBox::DeferredTextSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

bool DeferredTextSpinBox::outOfSight() const
{
    return !isVisible() && window()->isVisible();
}

void DeferredTextSpinBox::setValueUnseen(double value)
{
    const QSignalBlocker quiet(this);
    const bool keep = outOfSight();
    m_KeepText = keep;
    setValue(value);
    m_KeepText = false;
    m_TextBehind = m_TextBehind || keep;
}

QString DeferredTextSpinBox::valueText() const
{
    if (!m_TextBehind)
        return text();
    if (!specialValueText().isEmpty() && value() == minimum())
        return specialValueText();
    return prefix() + textFromValue(value()) + suffix();
}

QString DeferredTextSpinBox::textFromValue(double value) const
{
    if (!m_KeepText)
        return QDoubleSpinBox::textFromValue(value);
    // The text shown now, so that the box finds its text up to date and lays nothing
    // out; the value's own comes with the show event.
    const QString shown = lineEdit()->displayText();
    return shown.mid(prefix().size(), shown.size() - prefix().size() - suffix().size());
}

void DeferredTextSpinBox::showEvent(QShowEvent* event)
{
    m_TextBehind = false;
    QDoubleSpinBox::showEvent(event);
}

} // namespace ns_zarn
