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
    std::string openAlConfig; // ALSOFT_CONF

    static SystemEnvironment Current();
};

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
// home only the files and folders a library named in SystemNeeds.cpp reads; the TCP
// port of a display reached over TCP (ReadXDisplayName).
ConfinementPlan PlayerSystemNeeds(const SystemEnvironment& environment, const LoadedLibraries& libraries);

} // namespace ns_zarn
