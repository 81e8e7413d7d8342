// Showing numbers in spin boxes cheaply: set only when the shown value changes, laid out without shaping.
#pragma once

class QDoubleSpinBox;
class QWidget;

namespace ns_zarn {

// Sets the box to the value unless it already holds the value at its decimals. Qt's
// setValue formats the number twice and repaints even when nothing changes, and
// filling a form sets dozens of boxes, most of them to what they show. A box that
// keeps its value emits nothing either way.
void showSpinValue(QDoubleSpinBox& box, double value);

// Lets every spin box of the form lay its text out without the font shaper (scripts
// that need shaping keep it). Each new value of a spin box lays its text out again,
// hidden boxes included, and a form load sets dozens of them; digits, signs and points
// need neither ligatures nor reordering, and the glyphs and their advances stay the
// font's own. Call once the widgets are in place, and again for boxes added later.
void layOutNumbersUnshaped(QWidget& form);

} // namespace ns_zarn
