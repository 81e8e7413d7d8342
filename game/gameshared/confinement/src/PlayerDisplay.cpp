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

// Opens the display Qt is to show the player on; answers why it cannot, empty when it
// can or when Qt is to use another platform (opened stays null then).
std::string OpenXDisplay(const char* platform, const char* display, Display*& opened)
{
    opened = nullptr;
    if (!ShowsOnX(platform))
        return std::string();
    const std::string lacking = "The player has no X display to show its window on: ";
    if (display == nullptr || *display == '\0')
        return lacking + (display == nullptr ? "DISPLAY is not set" : "DISPLAY is empty");
    const XDisplayName name = ReadXDisplayName(display);
    if (!name.refusal.empty())
        return lacking + "DISPLAY \"" + display + "\" names none (" + name.refusal + ")";
    XInitThreads();
    opened = XOpenDisplay(display);
    if (opened == nullptr)
        return std::string("The player cannot open its X display \"") + display + "\": no X server there lets it in";
    return std::string();
}

} // namespace

std::string XDisplayRefusal(const char* platform, const char* display)
{
    Display* opened = nullptr;
    const std::string refusal = OpenXDisplay(platform, display, opened);
    if (opened != nullptr)
        XCloseDisplay(opened);
    return refusal;
}

PlayerXDisplay::PlayerXDisplay(const char* logger)
{
    const std::string refusal = OpenXDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), m_Display);
    m_Usable = refusal.empty();
    if (!m_Usable)
        VELTANE_LOG_ERROR(logger, "%s", refusal.c_str());
}

PlayerXDisplay::~PlayerXDisplay()
{
    Close();
}

void PlayerXDisplay::Close()
{
    if (m_Display != nullptr)
        XCloseDisplay(m_Display);
    m_Display = nullptr;
}

} // namespace ns_zarn
