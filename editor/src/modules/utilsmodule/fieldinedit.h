// Fields that take what the designer typed when they are left, and the save's taking of the field in edit.
#pragma once

#include <functional>

class QLineEdit;

namespace ns_zarn {

// A field of the editor takes what the designer typed into it by Return or by being
// left (the focus going elsewhere: a click on another control, another window, a menu's
// action), and what it cannot take it does not keep: a spin box without keyboard
// tracking and an item's editor do so by themselves, a line edit through
// takeOnReturnOrLeave, a database page's input through its page script. Nothing typed
// then stays in a field without reaching what the field edits, except in the one field
// that has the focus: takeFieldInEdit takes that one, as leaving it would, where the
// designer's work is written or handed on (every whole save: Save, Test Play, the
// packer's save, quitting, leaving the project). GUI thread only.

// Runs take on the edit's Return (even with the text unchanged, as before) and when
// the edit is left holding a text typed since it was last set or taken. A typed text
// the edit's validator does not accept is not taken: when the edit is left it shows
// again the text it held before the designer typed. take runs while the edit lives.
void takeOnReturnOrLeave(QLineEdit& edit, const std::function<void()>& take);

// Takes the value the focus widget of the active window shows, when it is a field that
// takes typing: the focus leaves it and comes back to it (unless leaving closed it, as
// it closes an item's editor), so that it does what leaving it does, with the one undo
// step its Return would make.
void takeFieldInEdit();

} // namespace ns_zarn
