// The player's X display judged and opened once before Qt starts; Xlib stays in this file.
#include "confinement/PlayerDisplay.h"

#include "confinement/DisplayName.h"
#include "VeltaneLogSystem.h"

#include <cstdlib>
#include <string_view>

#include <X11/Xlib.h>

namespace ns_zarn {

namespace {

// Qt's X platform plug-in, which it also takes when no platform is named. The
// variable names a platform, arguments after a ":" (and with several platforms, the
// first is tried first).
bool ShowsOnX(const char* platform)
{
    if (platform == nullptr)
        return true;
    std::string_view name(platform);
    name = name.substr(0, name.find(';'));
    name = name.substr(0, name.find(':'));
    return name.empty() || name == "xcb";
}

} // namespace

std::string XDisplayRefusal(const char* platform, const char* display)
{
    if (!ShowsOnX(platform))
        return std::string();
    const std::string lacking = "The player has no X display to show its window on: ";
    if (display == nullptr || *display == '\0')
        return lacking + (display == nullptr ? "DISPLAY is not set" : "DISPLAY is empty");
    const XDisplayName name = ReadXDisplayName(display);
    if (!name.refusal.empty())
        return lacking + "DISPLAY \"" + display + "\" names none (" + name.refusal + ")";
    XInitThreads();
    Display* opened = XOpenDisplay(display);
    if (opened == nullptr)
        return std::string("The player cannot open its X display \"") + display + "\": no X server there lets it in";
    XCloseDisplay(opened);
    return std::string();
}

bool PlayerDisplayOpens(const char* logger)
{
    const std::string refusal = XDisplayRefusal(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (refusal.empty())
        return true;
    VELTANE_LOG_ERROR(logger, "%s", refusal.c_str());
    return false;
}

} // namespace ns_zarn
