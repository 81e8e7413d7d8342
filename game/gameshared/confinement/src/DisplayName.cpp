// An X display's name read into where the display is.
#include "confinement/DisplayName.h"

#include <algorithm>
#include <string_view>

namespace ns_zarn {

namespace {

// The first TCP port of the X displays, and the most digits a number is read with.
constexpr unsigned X_TCP_PORT = 6000;
// Nine digits keep a number below 10^9, so std::stoul below cannot throw out_of_range, and adding
// X_TCP_PORT cannot overflow.
constexpr size_t MOST_DIGITS = 9;

bool IsDecimal(std::string_view text)
{
    return !text.empty() && text.size() <= MOST_DIGITS &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty host passes here; ReadXDisplayName then takes it as a Unix socket.
bool IsHostName(std::string_view host)
{
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_';
    });
}

// An address in brackets: IPv6 (hexadecimal digits and ":"), IPv4 at its end included.
bool IsBracketedAddress(std::string_view host)
{
    // At least three characters, so the brackets hold an address of at least one character.
    if (host.size() < 3 || host.front() != '[' || host.back() != ']')
        return false;
    const std::string_view address = host.substr(1, host.size() - 2);
    return std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
}

XDisplayName Refused(const std::string& why)
{
    XDisplayName name;
    name.refusal = why;
    return name;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

XDisplayName ReadXDisplayName(const std::string& text)
{
    if (text.empty())
        return Refused("it is empty");
    // The last colon is taken, so an IPv6 address keeps its own colons in the host: "[::1]:0"
    // gives host "[::1]" and number "0".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return Refused("it has no \":\" before the display's number");
    std::string_view host(text.data(), colon);
    std::string_view protocol;
    // Only the first slash splits off a protocol: "tcp/box:1" gives protocol "tcp" and host "box".
    // A second slash stays in the host, which IsHostName then refuses.
    if (const size_t slash = host.find('/'); slash != std::string_view::npos) {
        protocol = host.substr(0, slash);
        host.remove_prefix(slash + 1);
        if (protocol != "tcp" && protocol != "inet" && protocol != "inet6" && protocol != "unix")
            return Refused("its protocol " + Quoted(protocol) + " is none of tcp, inet, inet6 and unix");
    }
    if (!IsHostName(host) && !IsBracketedAddress(host))
        return Refused("its host " + Quoted(host) + " is no host name or address in brackets");
    const std::string_view rest(text.data() + colon + 1, text.size() - colon - 1);
    const size_t dot = rest.find('.');
    // With no dot, substr(0, npos) takes all of the rest as the number.
    const std::string_view number = rest.substr(0, dot);
    if (!IsDecimal(number))
        return Refused("its number " + Quoted(number) + " is no decimal number");
    if (dot != std::string_view::npos && !IsDecimal(rest.substr(dot + 1)))
        return Refused("its screen " + Quoted(rest.substr(dot + 1)) + " is no decimal number");
    XDisplayName name;
    // The server name keeps the host and number but not the screen: "box:1.2" gives server "box:1"
    // and screen 2.
    name.server = text.substr(0, colon + 1 + number.size());
    if (dot != std::string_view::npos)
        name.screen = static_cast<uint32_t>(std::stoul(std::string(rest.substr(dot + 1))));
    const bool unixSocket = protocol == "unix" || host.empty() || host == "unix";
    if (unixSocket) {
        // "tcp/:0" is refused here, because a TCP connection needs a host to reach.
        if (protocol != "" && protocol != "unix")
            return Refused("its protocol " + Quoted(protocol) + " needs a host");
        return name;
    }
    // "box:10" gives port 6010. "box:60000" gives 66000, which the next check refuses.
    const unsigned long port = X_TCP_PORT + std::stoul(std::string(number));
    if (port > 0xFFFF)
        return Refused("its number " + std::string(number) + " gives no TCP port (" + std::to_string(port) + ")");
    name.tcpPort = static_cast<uint16_t>(port);
    return name;
}

} // namespace ns_zarn
