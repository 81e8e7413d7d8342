// The loopback listener's thread: accepts, keeps what it is sent, answers an empty page.
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ns_zarn::test {

namespace {

// Long enough for any request's head to arrive; a client that sends less is let go.
constexpr int READ_WAIT_MS = 5000;
// A connection taken after the stop has sent what it will send by then.
constexpr int READ_WAIT_AFTER_STOP_MS = 100;

// Whether descriptor becomes readable before stop does (-1: no stop) or the wait ends.
bool Readable(int descriptor, int stop, int waitMs)
{
    pollfd watched[2] = {{descriptor, POLLIN, 0}, {stop, POLLIN, 0}};
    return ::poll(watched, 2, waitMs) > 0 && watched[1].revents == 0 && watched[0].revents != 0;
}

} // namespace

LoopbackListener::LoopbackListener()
{
    m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_Socket >= 0 && ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(m_Socket, 64) == 0 && ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_Port = ntohs(address.sin_port);
    if (m_Port != 0 && ::pipe2(m_Stop, O_CLOEXEC) == 0)
        m_Thread = std::thread([this] { Serve(); });
}

LoopbackListener::~LoopbackListener()
{
    Stop();
    for (const int descriptor : {m_Socket, m_Stop[0], m_Stop[1]}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

std::string LoopbackListener::Address() const
{
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

std::string LoopbackListener::Received() const
{
    const std::lock_guard<std::mutex> guard(m_Lock);
    return m_Received;
}

std::string LoopbackListener::Stop()
{
    if (m_Thread.joinable()) {
        const char stop = 0;
        (void)::write(m_Stop[1], &stop, 1);
        m_Thread.join();
        // Connections the thread did not come to wait in the backlog.
        ::fcntl(m_Socket, F_SETFL, ::fcntl(m_Socket, F_GETFL) | O_NONBLOCK);
        for (int peer; (peer = ::accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            Answer(peer, -1, READ_WAIT_AFTER_STOP_MS); // the stop pipe is readable now
            ::close(peer);
        }
    }
    return Received();
}

void LoopbackListener::Serve()
{
    while (Readable(m_Socket, m_Stop[0], -1)) {
        const int peer = ::accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        Answer(peer, m_Stop[0], READ_WAIT_MS);
        ::close(peer);
    }
}

void LoopbackListener::Answer(int peer, int stop, int waitMs)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && Readable(peer, stop, waitMs)) {
        const ssize_t got = ::read(peer, buffer, sizeof(buffer));
        if (got <= 0)
            break;
        request.append(buffer, static_cast<size_t>(got));
    }
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Received += request;
    }
    const std::string answer = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
    (void)::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
}

} // namespace ns_zarn::test
