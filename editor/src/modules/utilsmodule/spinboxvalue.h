// Showing numbers in spin boxes cheaply: set only when the shown value changes, laid out without shaping.
#pragma once

class QDoubleSpinBox;
class QSpinBox;
class QString;
class QWidget;

namespace ns_zarn {

// How a box set by showSpinValue tells of its new value.
enum class SpinChange {
    // valueChanged and textChanged go out as for an edit of the user's.
    Signalled,
    // Nothing goes out: the form is being filled from what it edits, and its slots
    // would drop the change.
    Quiet,
};

// Sets the box to the value unless it already holds the value (at its decimals). Qt's
// setValue formats the number twice and repaints even when nothing changes, and
// filling a form sets dozens of boxes, most of them to what they show. A box that
// keeps its value emits nothing either way. A quiet change also spares the box's line
// edit the checks and cursor moves that only serve the user's typing, and leaves the
// text of a DeferredTextSpinBox out of sight for its show event.
void showSpinValue(QDoubleSpinBox& box, double value, SpinChange change = SpinChange::Signalled);
void showSpinValue(QSpinBox& box, int value, SpinChange change = SpinChange::Signalled);

// The box's text for its value, also while a DeferredTextSpinBox out of sight still
// shows an earlier one: read instead of text() where boxes may be out of sight.
QString shownText(const QDoubleSpinBox& box);

// Lets every spin box of the form lay its text out without the font shaper (scripts
// that need shaping keep it). Each new value of a spin box lays its text out again,
// hidden boxes included, and a form load sets dozens of them; digits, signs and points
// need neither ligatures nor reordering, and the glyphs and their advances stay the
// font's own. Call once the widgets are in place, and again for boxes added later.
void layOutNumbersUnshaped(QWidget& form);

} // namespace ns_zarn
