// A whole file of the game, read through the game's file gate and bounded in size.
#pragma once

#include <cstddef>
#include <string>

namespace ns_zarn {

// Reads path whole when the game's gate (FileGate::Game()) lets it be read and it has
// at most maxBytes. False otherwise, with missing set when there is simply no file
// there, and the reason in words to follow the file's name ("it leads out of the
// folders it belongs to", "it has 70000000 bytes, more than the 67108864 it may
// have", the system's word for a failed read). Nothing that could wait is opened: a
// pipe is refused by its kind.
bool ReadGameFile(const std::string& path, size_t maxBytes, std::string& text, std::string& reason, bool& missing);

} // namespace ns_zarn
