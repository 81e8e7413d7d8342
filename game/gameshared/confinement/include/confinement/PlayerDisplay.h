// The X display a player's window goes to, judged before Qt starts: Qt's X platform
// plug-in ends a program that cannot open its display by an abort, with nothing in its
// log, and Xlib waits for good on a server that accepts the connection and never
// answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;

namespace ns_zarn {

class StepDeadline;

// The most an X authority file may hold to be read: each entry holds a few dozen bytes.
inline constexpr uintmax_t MAX_X_AUTHORITY_BYTES = uintmax_t{1} << 20;

// How long the player waits for its X server to answer: its own connection, then Qt's,
// in which Qt also loads its X plug-in and the GL driver (tenths of a second on a busy
// machine).
inline constexpr int OWN_X_CONNECTION_SECONDS = 5;
inline constexpr int QT_X_CONNECTION_SECONDS = 10;

// Why the X library is not to read the display's authority file: the file XAUTHORITY
// names, or ~/.Xauthority (HOME) where it is unset, as libXau picks it. Only a regular
// file of at most MAX_X_AUTHORITY_BYTES is read: libXau reads a device such as /dev/zero
// for good, and waits on a pipe. Empty when it may be read or when there is none to
// read. authority and home are the variables' values, null when unset.
std::string XAuthorityRefusal(const char* authority, const char* home);

// Why the player cannot show its window on its X display; empty when it can, or when Qt
// is to use another platform (QT_QPA_PLATFORM names one other than "xcb", such as
// "offscreen"). platform and display are the values of QT_QPA_PLATFORM and DISPLAY,
// null when unset. The display's name is judged (ReadXDisplayName), and the authority
// file (XAuthorityRefusal, from this process's environment), then the display's server
// is opened, its screen looked for, and closed again. No bound on the wait: that is the
// player's (PlayerXDisplay).
std::string XDisplayRefusal(const char* platform, const char* display);

// The player's X display of this process's environment, judged as XDisplayRefusal
// judges it, and held open until Qt has opened its own: an X server whose last client
// leaves starts afresh and refuses connections meanwhile. Make it once the player is
// confined, so that the display is reached as the player will reach it, and before Qt
// starts; hand it over once QApplication is made.
//
// Each connection's set-up is bounded, this one's by OWN_X_CONNECTION_SECONDS and Qt's
// by QT_X_CONNECTION_SECONDS: a server that does not answer within it ends the player
// there, with exit code 1 and the reason, and so does a Qt that cannot make its
// connection (where it would abort). After the hand-over a lost connection (Xlib's
// I/O error, on any of the process's connections: Qt's, OGRE's, the GL driver's) ends
// the player the same way, where Xlib would exit without a word in the log.
class PlayerXDisplay {
public:
    // A refusal is logged as an error on the logger given.
    explicit PlayerXDisplay(const char* logger);
    ~PlayerXDisplay();
    PlayerXDisplay(const PlayerXDisplay&) = delete;
    PlayerXDisplay& operator=(const PlayerXDisplay&) = delete;

    // False when the player cannot show its window (the refusal is logged).
    bool Usable() const { return m_Usable; }
    // Qt has its own connection now: this one closes, Qt's set-up is no longer bounded,
    // and a lost connection ends the player from now on.
    void HandOverToQt();

private:
    _XDisplay* m_Display = nullptr;        // null also where Qt is to use another platform
    std::unique_ptr<StepDeadline> m_SetUp; // until the hand-over, while the player shows on X
    bool m_Usable = false;
};

} // namespace ns_zarn
