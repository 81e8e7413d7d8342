// How the main window's width is shared between its three panel areas.
#pragma once

#include <QList>

namespace ns_zarn {

// The widths of the left panels, the world editor view and the right panels for a
// window `windowWidth` wide whose splitter has `splitterSpace` pixels for the three.
// The side areas take one and two eighths of the window (sizes the splitter scales to
// its space); when the panels want more (`leftWanted`, `rightWanted`) and the view
// still keeps at least half of the window, each side gets at least what its panels
// want, in pixels of the splitter's space, and the view the rest.
QList<int> workspaceSplit(int windowWidth, int splitterSpace, int leftWanted, int rightWanted);

} // namespace ns_zarn
