// TestScriptInfo and its queue: the notifications the test player's host scripts
// collect with "__getInfo".
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace ns_zarn::testplayer {

// One notification for the host scripts.
struct TestScriptInfo {
    // The sending side: "graphics" (collision triggers) or "ui" (the page's "__sendInfo").
    std::string module;
    int32_t id = 0;
    std::string type;
    // Filled by the senders; "__getInfo" does not pass it on.
    std::string extra;
    std::string msg;
    int32_t callback = 0;
};

// First in, first out, under one lock: the collision listener (on whatever thread
// reports a trigger) and the page's forwarded calls push, "__getInfo" drains on the
// frame-loop thread. A drain takes every record pushed before it, in order, once,
// handing the queue's storage over whole rather than moving each record.
class TestScriptInfoQueue {
public:
    void Push(TestScriptInfo info);
    std::deque<TestScriptInfo> Drain();
    // Takes drained records back once read, so that the frame-loop thread does not
    // spend its frame freeing them: each later Push frees one of them.
    void Recycle(std::deque<TestScriptInfo> drained);

private:
    std::mutex m_Lock;
    std::deque<TestScriptInfo> m_Infos;
    std::deque<TestScriptInfo> m_Spent;
};

} // namespace ns_zarn::testplayer
