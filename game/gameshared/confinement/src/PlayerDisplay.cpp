// The player's X display judged and opened once before Qt starts, its set-up bounded,
// and its loss said; Xlib stays in this file.
#include "confinement/PlayerDisplay.h"

#include "confinement/DisplayName.h"
#include "StepDeadline.h"
#include "VeltaneLogSystem.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <sys/stat.h>

#include <X11/Xlib.h>

namespace ns_zarn {

namespace {

// The display the player shows on, for the handlers below, which are given no context
// of their own: set once the player's own connection is made.
struct SHOWN_DISPLAY {
    const char* logger = nullptr;
    std::string name;
    QtMessageHandler qtMessages = nullptr; // Qt's own handler, while ours stands in for it
};
SHOWN_DISPLAY g_Shown;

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

std::string CannotOpen(const std::string& display, const std::string& why)
{
    return "The player cannot open its X display \"" + display + "\": " + why;
}

[[noreturn]] void EndPlayer(const std::string& reason)
{
    VELTANE_LOG_ERROR(g_Shown.logger, "%s", reason.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

// Stands in for Qt's message handler while Qt makes its connection: a fatal message
// there is Qt's X platform failing to start, which would end the player by an abort.
void EndOnQtFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        EndPlayer(CannotOpen(g_Shown.name, "Qt's X platform did not start on it"));
    g_Shown.qtMessages(type, context, message);
}

// Xlib's own would exit without a word in the log, running the exit handlers while the
// GL driver's and the engine's threads still run.
int EndOnLostConnection(Display*)
{
    EndPlayer("The player lost its X display \"" + g_Shown.name + "\": the connection to its X server broke");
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
    const std::string authority = XAuthorityRefusal(std::getenv("XAUTHORITY"), std::getenv("HOME"));
    if (!authority.empty())
        return CannotOpen(display, authority);
    XInitThreads();
    // The server alone, so that a screen it lacks is told from a server that is not there.
    opened = XOpenDisplay(name.server.c_str());
    if (opened == nullptr)
        return CannotOpen(display, "no X server there lets it in");
    const int screens = ScreenCount(opened);
    if (name.screen >= static_cast<uint32_t>(screens)) {
        XCloseDisplay(opened);
        opened = nullptr;
        return CannotOpen(display, "its X server has no screen " + std::to_string(name.screen) + " (it has " +
                                       std::to_string(screens) + ")");
    }
    return std::string();
}

} // namespace

std::string XAuthorityRefusal(const char* authority, const char* home)
{
    std::string path;
    if (authority != nullptr)
        path = authority;
    else if (home != nullptr)
        path = std::string(home) == "/" ? "/.Xauthority" : std::string(home) + "/.Xauthority";
    struct stat status = {};
    // A file that cannot be reached is not read either.
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::string();
    const std::string file = "its authority file \"" + path + "\"";
    if (!S_ISREG(status.st_mode))
        return file + " is no regular file";
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > MAX_X_AUTHORITY_BYTES)
        return file + " holds " + std::to_string(size) + " bytes, more than the " +
               std::to_string(MAX_X_AUTHORITY_BYTES) + " an authority file is read with";
    return std::string();
}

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
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (ShowsOnX(platform) && display != nullptr)
        m_SetUp = std::make_unique<StepDeadline>(logger);
    if (m_SetUp)
        m_SetUp->Begin(std::chrono::seconds(OWN_X_CONNECTION_SECONDS),
                       CannotOpen(display, "its X server has not answered within " +
                                               std::to_string(OWN_X_CONNECTION_SECONDS) + " s"));
    const std::string refusal = OpenXDisplay(platform, display, m_Display);
    m_Usable = refusal.empty();
    if (!m_Usable)
        VELTANE_LOG_ERROR(logger, "%s", refusal.c_str());
    if (m_Display == nullptr) {
        m_SetUp.reset();
        return;
    }
    g_Shown.logger = logger;
    g_Shown.name = display;
    g_Shown.qtMessages = qInstallMessageHandler(EndOnQtFatal);
    m_SetUp->Begin(std::chrono::seconds(QT_X_CONNECTION_SECONDS),
                   CannotOpen(display, "its X server has not answered Qt within " +
                                           std::to_string(QT_X_CONNECTION_SECONDS) + " s"));
}

PlayerXDisplay::~PlayerXDisplay()
{
    if (m_Display != nullptr) {
        qInstallMessageHandler(g_Shown.qtMessages);
        XCloseDisplay(m_Display);
    }
}

void PlayerXDisplay::HandOverToQt()
{
    if (m_Display == nullptr)
        return;
    m_SetUp.reset();
    qInstallMessageHandler(g_Shown.qtMessages);
    XCloseDisplay(m_Display);
    m_Display = nullptr;
    // Qt has set its own handler by now, for every connection of the process.
    XSetIOErrorHandler(EndOnLostConnection);
}

} // namespace ns_zarn
