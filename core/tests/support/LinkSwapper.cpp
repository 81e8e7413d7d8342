// Test helper: a name of a game's swapped for a link out and back, as fast as it goes.
#include "LinkSwapper.h"

#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn::test {

LinkSwapper::LinkSwapper(std::string name, const std::string& outside)
    : m_Name(std::move(name)), m_Link(m_Name + ".swapped")
{
    if (::symlink(outside.c_str(), m_Link.c_str()) != 0) {
        m_Failed = true;
        return;
    }
    m_Thread = std::thread([this] { Swap(); });
}

LinkSwapper::~LinkSwapper()
{
    m_Stop = true;
    if (m_Thread.joinable())
        m_Thread.join();
    ::unlink(m_Link.c_str());
}

bool LinkSwapper::Exchange() const
{
    return ::renameat2(AT_FDCWD, m_Name.c_str(), AT_FDCWD, m_Link.c_str(), RENAME_EXCHANGE) == 0;
}

void LinkSwapper::Swap()
{
    // Out and back in each turn, so that the name is what it was whenever it stops.
    while (!m_Stop.load()) {
        const bool out = Exchange();
        if (out)
            ++m_Swaps;
        if (!out || !Exchange()) {
            m_Failed = true;
            return;
        }
    }
}

} // namespace ns_zarn::test
