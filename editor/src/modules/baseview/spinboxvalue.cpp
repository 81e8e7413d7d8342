// Showing numbers in spin boxes cheaply: set only when the shown value changes, laid out without shaping.
#include "spinboxvalue.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>

#include <cmath>

namespace ns_zarn {

void showSpinValue(QDoubleSpinBox& box, double value)
{
    // The box holds its value rounded to its decimals. A value within a quarter step
    // of it rounds to it again (no other step is that near, and no tie is), so
    // setValue would change nothing.
    const double quarterStep = 0.25 * std::pow(10.0, -box.decimals());
    if (std::abs(value - box.value()) < quarterStep)
        return;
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
