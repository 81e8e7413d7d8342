// A listener on the loopback interface that takes down every connection made to it: for
// tests that show that nothing reaches the network.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ns_zarn::test {

// Listens on 127.0.0.1 at a port of the system's choice from construction on. A thread
// accepts each connection, keeps the first line it sends (an HTTP request line) and
// closes it, so a client is never left waiting for an answer.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool IsListening() const { return m_Socket >= 0; }
    // "http://127.0.0.1:<port>".
    std::string Address() const;
    // Stops listening; the first lines of every connection made, those still waiting
    // to be accepted included ("" for one that sent nothing).
    std::vector<std::string> Stop();

private:
    void Serve();
    void Take(int connection);

    int m_Socket = -1;
    int m_Wake = -1; // an eventfd that ends the thread's wait
    uint16_t m_Port = 0;
    std::mutex m_Lock;
    std::vector<std::string> m_Lines;
    std::thread m_Thread;
};

} // namespace ns_zarn::test
