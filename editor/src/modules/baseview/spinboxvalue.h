// Showing a number in a spin box only when the box would show something else.
#pragma once

class QDoubleSpinBox;

namespace ns_zarn {

// Sets the box to the value unless it already holds the value at its decimals. Qt's
// setValue formats the number twice and repaints even when nothing changes, and
// filling a form sets dozens of boxes, most of them to what they show. A box that
// keeps its value emits nothing either way.
void showSpinValue(QDoubleSpinBox& box, double value);

} // namespace ns_zarn
