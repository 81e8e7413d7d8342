// What a player needs of the system besides its game: the libraries' folders and
// data, the X display's authority, fonts, the sound server, the GL driver's devices
// and caches. Found by running the players, each with the need it serves.
#pragma once

#include "confinement/ConfinementPlan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// The environment the needs depend on; empty where unset.
struct SystemEnvironment {
    std::string home;
    std::string accountHome; // the user's entry's (Mesa looks there, not at HOME)
    std::string xdgCacheHome;
    std::string xdgConfigHome;
    std::string xdgDataHome;
    std::string xdgRuntimeDir;
    std::string display;
    std::string xAuthority;
    std::string iceAuthority;
    std::string mesaShaderCacheDir;
    std::string openAlConfig;     // ALSOFT_CONF
    std::string soundRuntimePath; // PULSE_RUNTIME_PATH

    static SystemEnvironment Current();
};

// The folders of the sound server's client (PulseAudio's library, which OpenAL, libVLC
// and GStreamer load): its configuration folder, where it finds its cookie, and its
// runtime folder, where it finds the server. It makes each when missing, for its user
// only, and says so on standard error when it cannot: the confinement lets it read
// them, so they are made before it (PlayerSystemNeeds). Either is empty where the
// environment names none.
struct SoundClientFolders {
    std::string configuration; // "pulse" in XDG_CONFIG_HOME (by default ~/.config)
    std::string runtime;       // PULSE_RUNTIME_PATH, or "pulse" in XDG_RUNTIME_DIR
};
SoundClientFolders SoundClientFoldersOf(const SystemEnvironment& environment);

// Without XDG_RUNTIME_DIR (no login session) and PULSE_RUNTIME_PATH, the client would
// make its runtime folder in /tmp and a link to it in its configuration folder, neither
// of which the confinement lets it make. Then, unless such a link is there from before
// (a server started without a session leaves one, and the client follows it), the
// client is pointed at its configuration folder: PULSE_RUNTIME_PATH is set to it in the
// environment given and in the process's own. Call it before any thread starts.
void GiveSoundClientARuntimeFolder(SystemEnvironment& environment);

// The shared libraries the process has loaded so far.
struct LoadedLibraries {
    std::vector<std::string> folders; // the program's own, wherever its run path leads, and the system's
    std::string loader;               // the dynamic loader, which starts every program

    static LoadedLibraries Current();
};

// The system folders and files every player reads (libraries, their data and
// configuration, its own entries of /proc and /sys), writes (the caches of the GL
// driver, fontconfig and GStreamer, the shared-memory folder), drives (GPU and sound
// devices) and runs (GStreamer's plug-in scanner, with the loader), and of the user's
// home only the files and folders a library named in SystemNeeds.cpp reads (the sound
// client's folders made when missing); the TCP port of a display reached over TCP
// (ReadXDisplayName).
ConfinementPlan PlayerSystemNeeds(const SystemEnvironment& environment, const LoadedLibraries& libraries);

} // namespace ns_zarn
