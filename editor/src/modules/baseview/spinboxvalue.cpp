// Showing numbers in spin boxes cheaply: set only when the shown value changes, laid out without shaping.
#include "spinboxvalue.h"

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

void layOutTextUnshaped(QWidget& form)
{
    // A widget under a style sheet takes its whole font from its parent when polished,
    // and a font set on it later does not reach its children. So the form is
    // polished first and every widget in it gets the strategy; a widget polished
    // later under one of them takes it from its parent.
    form.ensurePolished();
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
        widget->setFont(font);
    }
}

} // namespace ns_zarn
