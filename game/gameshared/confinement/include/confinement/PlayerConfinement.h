// A player confined by the kernel at the start of its main: the backstop of its file
// gate, holding whatever a library reads or sends on its own.
#pragma once

#include "confinement/ProcessConfinement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// Set to "off", the players are not confined: for a machine whose drivers need more
// than the confinement allows. The player's log says so.
inline constexpr const char* CONFINEMENT_SWITCH = "VELTANE_CONFINEMENT";

// The game's own folders, as a player's main names them.
struct GameFolders {
    std::vector<std::string> read;  // the program's folder, the game's data
    std::vector<std::string> files; // single files, never reached through a link under their name
    std::vector<std::string> write; // where the player writes: its saves (its log files are open by then)
};

struct PlayerConfinement {
    bool switchedOff = false;
    uint16_t displayPort = 0; // the TCP port of an X display reached over TCP
    ConfinementOutcome outcome;
};

// Confines the calling process to the game's folders and what the system gives every
// player (SystemNeeds.h, the sound client pointed at a folder of its own where it needs
// one), unless the switch is off. Call it before any thread of the program starts, and
// after the log system has opened its files and ended its library's threads
// (VeltaneLogSystem::EndLibraryThreads). Says once, on the logger given, how the
// player is confined: fully, on some of its threads only (an error naming those
// outside), without Landlock (the gate alone for files; an error where Landlock
// failed), or not at all (switched off); into the logger's log file, or on standard
// error when it has none (VeltaneLogSystem::LogOrSay).
PlayerConfinement ConfinePlayer(const GameFolders& game, const char* logger);

// The line the log gets.
std::string DescribePlayerConfinement(const PlayerConfinement& confinement);

} // namespace ns_zarn
