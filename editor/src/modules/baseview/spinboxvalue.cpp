// Showing a number in a spin box only when the box would show something else.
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

} // namespace ns_zarn
