// The script info queue.
#include "TestScriptInfo.h"

#include <utility>

namespace ns_zarn::testplayer {

void TestScriptInfoQueue::Push(TestScriptInfo info)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Infos.push_back(std::move(info));
}

std::deque<TestScriptInfo> TestScriptInfoQueue::Drain()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::deque<TestScriptInfo> drained;
    drained.swap(m_Infos);
    return drained;
}

} // namespace ns_zarn::testplayer
