// The X display a player's window goes to, judged before Qt starts: Qt's X platform
// plug-in ends a program that cannot open its display by an abort, with nothing in its
// log.
#pragma once

#include <string>

struct _XDisplay;

namespace ns_zarn {

// Why the player cannot show its window on its X display; empty when it can, or when Qt
// is to use another platform (QT_QPA_PLATFORM names one other than "xcb", such as
// "offscreen"). platform and display are the values of QT_QPA_PLATFORM and DISPLAY,
// null when unset. The display's name is judged (ReadXDisplayName), then the display is
// opened and closed again.
std::string XDisplayRefusal(const char* platform, const char* display);

// The player's X display of this process's environment, judged as XDisplayRefusal
// judges it, and held open until Close: an X server whose last client leaves starts
// afresh and refuses connections meanwhile, so it is closed only once Qt has opened its
// own. Make it once the player is confined, so that the display is reached as the
// player will reach it, and before Qt starts.
class PlayerXDisplay {
public:
    // A refusal is logged as an error on the logger given.
    explicit PlayerXDisplay(const char* logger);
    ~PlayerXDisplay();
    PlayerXDisplay(const PlayerXDisplay&) = delete;
    PlayerXDisplay& operator=(const PlayerXDisplay&) = delete;

    // False when the player cannot show its window (the refusal is logged).
    bool Usable() const { return m_Usable; }
    void Close();

private:
    _XDisplay* m_Display = nullptr; // null also where Qt is to use another platform
    bool m_Usable = false;
};

} // namespace ns_zarn
