// The game user interface's step of the host's frame loop: the browser's work,
// page calls to the game and paints happen here and nowhere else.
#pragma once

namespace ns_zarn {

// One step of the browser's message loop, on the frame-loop thread, once per
// frame while a user interface is started: Qt's pending events (page loads, page
// timers, the window's own events), then every page call queued since the last
// step is delivered to the game message center, then each page's changes are
// painted into its view. Does nothing without a Qt application; a call made from
// inside a step returns at once.
void GameUIDoMessageLoopWork();

} // namespace ns_zarn
