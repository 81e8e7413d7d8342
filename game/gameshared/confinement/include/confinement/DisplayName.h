// An X display's name (DISPLAY) judged once, in one place: whether it names a display,
// and the TCP port that reaches it. The players' start refuses a name that names none,
// and their confinement lets TCP through to that port alone.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

struct XDisplayName {
    std::string refusal;  // why the text names no display; empty when it names one
    uint16_t tcpPort = 0; // 6000 + its number for a display reached over TCP; 0 otherwise
    std::string server;   // the text without its screen: the X server's display (":1" of ":1.2")
    uint32_t screen = 0;  // the screen it names on that server, 0 when it names none
};

// Reads "[protocol/][host]:number[.screen]". Without a host, or with the host or the
// protocol "unix", the display is reached through a Unix socket; with a host name
// (letters, digits, "-", "." and "_") or an address in brackets ("[::1]"), over TCP
// (the protocol "tcp", "inet", "inet6" or none). Anything else is refused with why: an
// empty text, no number or one that is not decimal, a host of other characters
// (":1:2:191"), another protocol, a TCP port past 65535.
XDisplayName ReadXDisplayName(const std::string& text);

} // namespace ns_zarn
