// A wait with the event loop running: windows closed meanwhile are closed once it is over.
#pragma once

namespace ns_zarn {

// A wait that runs the event loop (WaitingWork, waitForProgramEnd) runs inside what
// asked for it, a save for example. A window closed meanwhile through the window system
// (its title bar, which the wait's hold on input does not stop) would run its close
// there: the main window's saves the project again halfway through that save. While
// any wait is under way such closes are held back; once the last one is over and the
// event loop that began it runs again, the windows still open are closed. Made on the
// stack of the GUI thread around the wait (elsewhere it does nothing).
class WaitUnderWay {
public:
    WaitUnderWay();
    ~WaitUnderWay();
    WaitUnderWay(const WaitUnderWay&) = delete;
    WaitUnderWay& operator=(const WaitUnderWay&) = delete;

private:
    bool m_Counted = false;
};

} // namespace ns_zarn
