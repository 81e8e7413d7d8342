// A listener on the loopback interface, for tests that show nothing reaches the network.
#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace ns_zarn::test {

// Listens on 127.0.0.1 at a port of the system's choice, answers every request with
// an empty page and keeps what it was sent. It runs on a thread of its own, so that a
// library that fetches an address synchronously on the test's thread is answered too
// and the test goes on.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener(); // stops
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool IsListening() const { return m_Port != 0; }
    // "http://127.0.0.1:<port>".
    std::string Address() const;
    // Everything received so far.
    std::string Received() const;
    // Stops the thread, then takes what the connections still waiting to be accepted
    // sent; nothing is accepted afterwards. Answers everything received.
    std::string Stop();

private:
    void Serve();
    void Answer(int peer, int stop, int waitMs);

    int m_Socket = -1;
    int m_Stop[2] = {-1, -1}; // a pipe: its write end wakes the thread to stop
    int m_Port = 0;
    mutable std::mutex m_Lock;
    std::string m_Received; // under m_Lock
    std::thread m_Thread;   // last: it starts once the members above stand
};

} // namespace ns_zarn::test
