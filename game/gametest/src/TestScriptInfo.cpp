// The script info queue.
#include "TestScriptInfo.h"

#include <utility>

namespace ns_zarn::testplayer {

void TestScriptInfoQueue::Push(TestScriptInfo info)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Infos.push_back(std::move(info));
}

std::vector<TestScriptInfo> TestScriptInfoQueue::Drain()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::vector<TestScriptInfo> drained(std::make_move_iterator(m_Infos.begin()),
                                        std::make_move_iterator(m_Infos.end()));
    m_Infos.clear();
    return drained;
}

} // namespace ns_zarn::testplayer
