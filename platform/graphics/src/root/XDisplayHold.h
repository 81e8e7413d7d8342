// Keeps a connection to the X display open until the process ends.
#pragma once

namespace ns_zarn {

// Opens a connection to the X display named by DISPLAY and keeps it open until the
// process ends. An X server resets when its last client leaves, and a connection
// made while it resets fails; held open, the server never resets under OGRE. A
// display that does not answer is tried again for a short while (a reset takes
// moments). False when there is no display.
bool HoldXDisplay();

} // namespace ns_zarn
