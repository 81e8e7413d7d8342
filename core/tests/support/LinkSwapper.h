// Test helper: a name of a game's swapped for a link out and back, as fast as it goes.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace ns_zarn::test {

// While the object lives, a thread of its own exchanges what stands under name (a
// file or a folder) with a symbolic link to outside, and back, each time in one
// rename: the name always stands for one or the other, as when another program
// changes a game's folder while it plays. Gone, the name is what it was again.
class LinkSwapper {
public:
    LinkSwapper(std::string name, const std::string& outside);
    ~LinkSwapper();
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    // How many times the link out took the name so far.
    uint64_t Swaps() const { return m_Swaps.load(); }
    // Whether every exchange so far succeeded.
    bool Swapping() const { return !m_Failed.load(); }

private:
    // Exchanges the name and the link beside it.
    bool Exchange() const;
    void Swap();

    const std::string m_Name;
    const std::string m_Link; // beside the name, leading out while the name does not
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Failed{false};
    std::atomic<uint64_t> m_Swaps{0};
    std::thread m_Thread;
};

} // namespace ns_zarn::test
