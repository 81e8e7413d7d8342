// Serves a test's folders at the game's file gate for as long as the object lives, as a
// player serves its game's folders.
#pragma once

#include "FileGate.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

class ScopedGameGate {
public:
    explicit ScopedGameGate(const std::vector<std::string>& folders) : m_Before(FileGate::Game())
    {
        FileGate::Game() = FileGate(folders);
    }
    ~ScopedGameGate() { FileGate::Game() = m_Before; }
    ScopedGameGate(const ScopedGameGate&) = delete;
    ScopedGameGate& operator=(const ScopedGameGate&) = delete;

private:
    FileGate m_Before;
};

} // namespace ns_zarn::test
