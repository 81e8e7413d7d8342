// Test helper: the game's gate serving a game's folders, as a player serves them at start.
#pragma once

#include "FileGate.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// While the object lives, the game's gate (FileGate::Game()) serves the folders, as a
// player's does; afterwards it serves what it served before (nothing, as in the editor,
// unless a test serves a game around another).
class ServedGame {
public:
    explicit ServedGame(const std::vector<std::string>& folders) : m_Before(FileGate::Game())
    {
        FileGate::Game() = FileGate(folders);
    }
    ~ServedGame() { FileGate::Game() = m_Before; }
    ServedGame(const ServedGame&) = delete;
    ServedGame& operator=(const ServedGame&) = delete;

private:
    FileGate m_Before;
};

} // namespace ns_zarn::test
