// The X display a player's window goes to, judged before Qt starts: Qt's X platform
// plug-in ends a program that cannot open its display by an abort, with nothing in its
// log.
#pragma once

#include <string>

namespace ns_zarn {

// Why the player cannot show its window on its X display; empty when it can, or when Qt
// is to use another platform (QT_QPA_PLATFORM names one other than "xcb", such as
// "offscreen"). platform and display are the values of QT_QPA_PLATFORM and DISPLAY,
// null when unset. The display's name is judged (ReadXDisplayName), then the display is
// opened and closed again.
std::string XDisplayRefusal(const char* platform, const char* display);

// XDisplayRefusal of this process's environment; a refusal is logged as an error on
// the logger given. Call it once the player is confined, so that the display is reached
// as the player will reach it, and before Qt starts.
bool PlayerDisplayOpens(const char* logger);

} // namespace ns_zarn
