// Whether the game player can play the data root it was given.
#pragma once

#include "FileGate.h"

#include <string>

namespace ns_zarn {

// ALLOWED for a folder the player may list and enter; otherwise MISSING (nothing
// there, or a folder on the way is missing), NOT_A_FOLDER (a file, a pipe, a device)
// or UNREADABLE (a folder its user may not read or enter, a loop of links). It opens
// nothing that could wait: a pipe is judged by its kind, never opened.
FILE_ACCESS CheckDataRoot(const std::string& dataRoot);

} // namespace ns_zarn
