// The script info queue.
#include "TestScriptInfo.h"

#include <utility>

namespace ns_zarn::testplayer {

void TestScriptInfoQueue::Push(TestScriptInfo info)
{
    TestScriptInfo spent; // freed after the lock is let go
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Infos.push_back(std::move(info));
    if (!m_Spent.empty()) {
        spent = std::move(m_Spent.front());
        m_Spent.pop_front();
    }
}

std::deque<TestScriptInfo> TestScriptInfoQueue::Drain()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::deque<TestScriptInfo> drained;
    drained.swap(m_Infos);
    return drained;
}

void TestScriptInfoQueue::Recycle(std::deque<TestScriptInfo> drained)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    // The longer list waits for the pushes; the shorter one goes when this returns.
    if (drained.size() > m_Spent.size())
        m_Spent.swap(drained);
}

} // namespace ns_zarn::testplayer
