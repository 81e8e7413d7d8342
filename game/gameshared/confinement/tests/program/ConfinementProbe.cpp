// Preloaded into a player by the program tests: at the player's first connection to
// the X display, which comes after its confinement, it does what a library of the
// player could do past the file gate and prints on standard error what it met
// ("confinement probe: <what>: ok" or the error's name). Set before the player's main,
// it can hide Landlock from it, as a kernel without Landlock would, and start a thread
// of a library's own, as log4cplus starts its pool, that reads once the player has
// confined itself. It can also stop the player at a chosen call into Xlib, for the test
// to do what it will to the X server meanwhile.
#include "ConfinementProbes.h"
#include "HiddenLandlock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <dlfcn.h>

#include <X11/Xlib.h>

namespace {

using namespace ns_zarn::test;

void Say(const std::string& what, const std::string& answer)
{
    std::fprintf(stderr, "confinement probe: %s: %s\n", what.c_str(), answer.c_str());
}

// Each path of a list of them separated by ':'.
template <class Attempt>
void ForEachPath(const char* variable, const char* what, Attempt attempt)
{
    const char* value = std::getenv(variable);
    const std::string paths = value != nullptr ? value : "";
    for (size_t start = 0; start < paths.size();) {
        const size_t end = std::min(paths.find(':', start), paths.size());
        const std::string path = paths.substr(start, end - start);
        Say(std::string(what) + " " + path, attempt(path));
        start = end + 1;
    }
}

void Probe()
{
    ForEachPath("CONFINEMENT_PROBE_READ", "read", TryRead);
    ForEachPath("CONFINEMENT_PROBE_WRITE", "write", TryWrite);
    Say("IPv4 UDP", TrySocket(AF_INET, SOCK_DGRAM));
    Say("IPv6 TCP", TrySocket(AF_INET6, SOCK_STREAM));
    Say("Unix stream", TrySocket(AF_UNIX, SOCK_STREAM));
    if (const char* port = std::getenv("CONFINEMENT_PROBE_PORT"))
        Say(std::string("connect ") + port, TryConnect(static_cast<uint16_t>(std::atoi(port))));
    std::fflush(stderr);
}

// The seccomp filters on the calling thread, as /proc counts them; -1 where it does not.
int SeccompFilters()
{
    std::ifstream status("/proc/thread-self/status");
    const std::string field = "Seccomp_filters:";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::atoi(line.c_str() + field.size());
    }
    return -1;
}

// Reads once the player's socket filter, the last of its confinement, binds the thread.
void ReadOnceConfined(int filtersBefore)
{
    while (SeccompFilters() == filtersBefore)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ForEachPath("CONFINEMENT_PROBE_THREAD_READ", "thread read", TryRead);
    std::fflush(stderr);
}

// CONFINEMENT_PROBE_HOLD="<function>@<library>" stops the player (SIGSTOP) at the
// function's first call from the library (a part of its file's name), before the
// call: "XOpenDisplay@libQt5XcbQpa" is Qt's connection, "XOpenDisplay@RenderSystem_GL"
// the render system's, "XCreateWindow@RenderSystem_GL" its GL window's creation.
void HoldWhenAsked(std::string_view function, const void* caller)
{
    static std::atomic<bool> held{false};
    const char* asked = std::getenv("CONFINEMENT_PROBE_HOLD");
    if (asked == nullptr || held)
        return;
    const std::string_view hold(asked);
    const size_t at = hold.find('@');
    Dl_info library = {};
    if (at == std::string_view::npos || hold.substr(0, at) != function || ::dladdr(caller, &library) == 0 ||
        library.dli_fname == nullptr ||
        std::string_view(library.dli_fname).find(hold.substr(at + 1)) == std::string_view::npos)
        return;
    if (!held.exchange(true))
        std::raise(SIGSTOP);
}

__attribute__((constructor)) void BeforeThePlayersMain()
{
    if (std::getenv("CONFINEMENT_PROBE_NO_LANDLOCK") != nullptr && !HideLandlock())
        Say("hiding Landlock", "failed");
    if (std::getenv("CONFINEMENT_PROBE_THREAD_READ") != nullptr)
        std::thread(ReadOnceConfined, SeccompFilters()).detach();
}

} // namespace

extern "C" Display* XOpenDisplay(const char* name)
{
    static std::once_flag probed;
    std::call_once(probed, Probe);
    HoldWhenAsked("XOpenDisplay", __builtin_return_address(0));
    using Open = Display* (*)(const char*);
    static const auto open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "XOpenDisplay"));
    return open != nullptr ? open(name) : nullptr;
}

extern "C" Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned width, unsigned height,
                                unsigned borderWidth, int depth, unsigned windowClass, Visual* visual,
                                unsigned long valueMask, XSetWindowAttributes* attributes)
{
    HoldWhenAsked("XCreateWindow", __builtin_return_address(0));
    using Create = Window (*)(Display*, Window, int, int, unsigned, unsigned, unsigned, int, unsigned, Visual*,
                              unsigned long, XSetWindowAttributes*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "XCreateWindow"));
    return create != nullptr ? create(display, parent, x, y, width, height, borderWidth, depth, windowClass, visual,
                                      valueMask, attributes)
                             : 0;
}
