// Test helper: the game's gate serving a game's folders, as a player serves them at start.
#pragma once

#include "FileGate.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// While the object lives, the game's gate (FileGate::Game()) serves the folders, as a
// player's does; afterwards it serves nothing again, as in the editor.
class ServedGame {
public:
    explicit ServedGame(const std::vector<std::string>& folders) { FileGate::Game() = FileGate(folders); }
    ~ServedGame() { FileGate::Game() = FileGate(); }
    ServedGame(const ServedGame&) = delete;
    ServedGame& operator=(const ServedGame&) = delete;
};

} // namespace ns_zarn::test
