// Whether the game player can play the data root it was given.
#pragma once

#include "FileGate.h"

#include <string>
#include <vector>

namespace ns_zarn {

// The folders of the game the player reads: its program's folder and the data root
// (one folder when they are the same). The game's file gate serves these, the data
// root is judged inside them, and the kernel lets the player read them: one list, so
// that the three never disagree.
std::vector<std::string> GameReadFolders(const std::string& dataRoot);

// ALLOWED for a folder the player may list and enter; otherwise MISSING (nothing
// there, or a folder on the way is missing), NOT_A_FOLDER (a file, a pipe, a device)
// or UNREADABLE (a folder its user may not read or enter, a loop of links). It opens
// nothing that could wait: a pipe is judged by its kind, never opened.
FILE_ACCESS CheckDataRoot(const std::string& dataRoot);

// The document a data root's game begins with: it names the game's other documents.
inline constexpr const char* GAME_ROOT_DOCUMENT = "json/4.json";

// Why the player cannot play the data root, in words that follow "the data root ...
// cannot be played: "; empty when it can. It can when CheckDataRoot allows it and it
// holds a game: its root document GAME_ROOT_DOCUMENT is a regular file the game's
// file gate lets the player read (the data root and the program's folder served). A
// game without scenes is a game all the same; one whose documents do not read is the
// object engine's to name.
std::string DataRootRefusal(const std::string& dataRoot);

} // namespace ns_zarn
