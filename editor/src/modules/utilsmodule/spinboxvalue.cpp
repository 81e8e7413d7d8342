// Showing numbers in spin boxes cheaply: set only when the shown value changes, laid out without shaping.
#include "spinboxvalue.h"

#include "deferredtextspinbox.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace ns_zarn {

namespace {
// Runs the setter with the box telling nobody, for a form being filled.
template <typename Setter>
void setQuietly(QAbstractSpinBox& box, Setter set)
{
    const QSignalBlocker quiet(&box);
    QLineEdit* edit = box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (edit == nullptr) {
        set();
        return;
    }
    // The box's validator would only read back the text the box itself writes.
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    // Qt moves the cursor to the end of the new text and back to where it was, and
    // each move is announced; a cursor at the end of a text as long stays put.
    if (edit->cursorPosition() < edit->text().size() && !box.hasFocus())
        edit->end(false);
    set();
    edit->setValidator(validator);
}
} // namespace

void showSpinValue(QDoubleSpinBox& box, double value, SpinChange change)
{
    // The box holds its value rounded to its decimals. A value within a quarter step
    // of it rounds to it again (no other step is that near, and no tie is), so
    // setValue would change nothing.
    const double quarterStep = 0.25 * std::pow(10.0, -box.decimals());
    if (std::abs(value - box.value()) < quarterStep)
        return;
    if (change == SpinChange::Signalled) {
        box.setValue(value);
        return;
    }
    auto* deferred = qobject_cast<DeferredTextSpinBox*>(&box);
    if (deferred != nullptr && deferred->outOfSight())
        deferred->setValueUnseen(value);
    else
        setQuietly(box, [&] { box.setValue(value); });
}

QString shownText(const QDoubleSpinBox& box)
{
    const auto* deferred = qobject_cast<const DeferredTextSpinBox*>(&box);
    return deferred != nullptr ? deferred->valueText() : box.text();
}

void showSpinValue(QSpinBox& box, int value, SpinChange change)
{
    if (value == box.value())
        return;
    if (change == SpinChange::Quiet)
        setQuietly(box, [&] { box.setValue(value); });
    else
        box.setValue(value);
}

void layOutNumbersUnshaped(QWidget& form)
{
    // A widget under a style sheet takes its whole font from its parent when polished,
    // so the form is polished first; each box and the line edit inside it then get the
    // strategy themselves. Labels and name fields keep their kerning and ligatures.
    form.ensurePolished();
    for (QAbstractSpinBox* box : form.findChildren<QAbstractSpinBox*>()) {
        QList<QWidget*> widgets = box->findChildren<QWidget*>();
        widgets.prepend(box);
        for (QWidget* widget : widgets) {
            QFont font = widget->font();
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            widget->setFont(font);
        }
    }
}

} // namespace ns_zarn
