// The loopback listener: accepts connections on a thread and keeps their first lines.
#include "LoopbackListener.h"

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace ns_zarn::test {

LoopbackListener::LoopbackListener()
{
    // SOCK_CLOEXEC keeps the listening socket from being inherited by any program the test process
    // starts.
    m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, so bind lets the system pick a free one; getsockname then reads the
    // chosen port back into address.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Steps run in order and stop at the first failure. On any failure m_Socket ends at -1, no
    // thread is started, IsListening reports false and Stop returns at once.
    if (m_Socket < 0 || ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Socket, 64) != 0 || ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (m_Wake = ::eventfd(0, EFD_CLOEXEC)) < 0) {
        if (m_Socket >= 0)
            ::close(m_Socket);
        m_Socket = -1;
        return;
    }
    m_Port = ntohs(address.sin_port);
    // The thread starts only after every descriptor and m_Port are set, so Serve and Address see
    // final values.
    m_Thread = std::thread(&LoopbackListener::Serve, this);
}

LoopbackListener::~LoopbackListener()
{
    // Stop joins the thread before m_Wake is closed. When Stop has already run, m_Socket is -1 and
    // this call returns at once.
    Stop();
    if (m_Wake >= 0)
        ::close(m_Wake);
}

std::string LoopbackListener::Address() const
{
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

void LoopbackListener::Serve()
{
    pollfd waits[2] = {{m_Socket, POLLIN, 0}, {m_Wake, POLLIN, 0}};
    // The loop ends once the eventfd turns readable or poll fails. Connections are served one at a
    // time, on this thread only.
    while (::poll(waits, 2, -1) >= 0 && (waits[1].revents & POLLIN) == 0) {
        if (waits[0].revents & POLLIN) {
            const int connection = ::accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                Take(connection);
        }
    }
}

void LoopbackListener::Take(int connection)
{
    // A client that connects and sends nothing is not waited for long.
    const timeval patience{2, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char bytes[512];
    // A single recv of at most 512 bytes. A request line longer than that, or split over packets,
    // is kept only as far as this read got. A timeout, an error or an immediate close yields "".
    const ssize_t received = ::recv(connection, bytes, sizeof bytes, 0);
    std::string text(bytes, received > 0 ? static_cast<size_t>(received) : 0);
    ::close(connection);
    const std::lock_guard<std::mutex> lock(m_Lock);
    // With no CRLF, find gives npos and the whole text is kept. The lock guards against Stop
    // reading m_Lines while the thread writes.
    m_Lines.push_back(text.substr(0, text.find("\r\n")));
}

std::vector<std::string> LoopbackListener::Stop()
{
    if (m_Socket < 0)
        return m_Lines;
    const uint64_t one = 1;
    // A write interrupted by a signal is retried, so the thread always gets its wake event.
    while (::write(m_Wake, &one, sizeof one) < 0 && errno == EINTR) {}
    m_Thread.join();
    // Connections the thread did not come to wait in the backlog.
    ::fcntl(m_Socket, F_SETFL, ::fcntl(m_Socket, F_GETFL) | O_NONBLOCK);
    // Non-blocking mode makes accept4 fail as soon as the backlog is empty, which ends the loop
    // instead of waiting for a client.
    for (int connection; (connection = ::accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        Take(connection);
    ::close(m_Socket);
    m_Socket = -1;
    return m_Lines;
}

} // namespace ns_zarn::test
