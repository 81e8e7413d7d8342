// The sockets a confined process can still make and where TCP reaches: no IPv4 or
// IPv6 socket (UDP included), Unix sockets as before, and with a display reached over
// TCP only TCP to its port.
#include "ChildProcess.h"
#include "ConfinementProbes.h"
#include "confinement/ProcessConfinement.h"

#include <gtest/gtest.h>

#include <linux/netlink.h>
#include <sys/syscall.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

constexpr int IPPROTO_MPTCP_NUMBER = 262;

struct SOCKET_CASE {
    const char* name;
    long family; // as the system call takes it: all of its 64 bits reach the filter
    int type;
    int protocol;
    const char* answer;
};

// The answers of socket() for each case, and of io_uring_setup(), in a child confined
// by the plan.
std::vector<std::string> SocketAnswers(const ConfinementPlan& plan, const std::vector<SOCKET_CASE>& cases)
{
    const ChildResult child = RunInChild([&] {
        std::vector<std::string> answers{ConfineProcess(plan).failure};
        for (const SOCKET_CASE& c : cases) {
            const long socket = ::syscall(SYS_socket, c.family, c.type, c.protocol);
            answers.push_back(Answer(socket >= 0));
            if (socket >= 0)
                ::close(static_cast<int>(socket));
        }
        answers.push_back(Answer(::syscall(SYS_io_uring_setup, 1, nullptr) >= 0));
        return answers;
    });
    EXPECT_TRUE(child.exited);
    return child.answers;
}

void ExpectAnswers(const std::vector<std::string>& answers, const std::vector<SOCKET_CASE>& cases)
{
    ASSERT_EQ(answers.size(), cases.size() + 2);
    EXPECT_EQ(answers.front(), "") << "the confinement failed";
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(answers[i + 1], cases[i].answer) << cases[i].name;
    EXPECT_EQ(answers.back(), "ENOSYS") << "io_uring, which makes sockets without socket()";
}

// What every confined process gets, with or without Landlock.
const std::vector<SOCKET_CASE> ALWAYS = {
    {"IPv4 UDP", AF_INET, SOCK_DGRAM, 0, "EACCES"},
    {"IPv6 UDP", AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0, "EACCES"},
    {"IPv4 raw", AF_INET, SOCK_RAW, IPPROTO_ICMP, "EACCES"},
    {"packet", AF_PACKET, SOCK_RAW, 0, "EACCES"},
    {"IPv4 with high bits set", 0x100000000L | AF_INET, SOCK_DGRAM, 0, "EACCES"},
    {"Unix stream", AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, "ok"},
    {"Unix datagram", AF_UNIX, SOCK_DGRAM, 0, "ok"},
    {"netlink", AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE, "ok"},
};

std::vector<SOCKET_CASE> With(std::vector<SOCKET_CASE> cases, std::initializer_list<SOCKET_CASE> more)
{
    cases.insert(cases.end(), more);
    return cases;
}

TEST(SocketRulesTest, NoInternetSocketWithoutATcpDisplay)
{
    const std::vector<SOCKET_CASE> cases =
        With(ALWAYS, {{"IPv4 TCP", AF_INET, SOCK_STREAM, 0, "EACCES"},
                      {"IPv4 TCP, flags", AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP, "EACCES"},
                      {"IPv6 TCP", AF_INET6, SOCK_STREAM, 0, "EACCES"}});
    ExpectAnswers(SocketAnswers(ConfinementPlan{}, cases), cases);
}

TEST(SocketRulesTest, ATcpDisplayKeepsTcpStreamsAlone)
{
    ConfinementPlan plan;
    plan.tcpPorts = {6010};
    const std::vector<SOCKET_CASE> cases =
        With(ALWAYS, {{"IPv4 TCP", AF_INET, SOCK_STREAM, 0, "ok"},
                      {"IPv4 TCP, flags", AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP, "ok"},
                      {"IPv6 TCP", AF_INET6, SOCK_STREAM, IPPROTO_TCP, "ok"},
                      {"IPv4 SCTP stream", AF_INET, SOCK_STREAM, IPPROTO_SCTP, "EACCES"},
                      {"IPv6 MPTCP", AF_INET6, SOCK_STREAM, IPPROTO_MPTCP_NUMBER, "EACCES"},
                      {"IPv4 SCTP", AF_INET, SOCK_SEQPACKET, IPPROTO_SCTP, "EACCES"}});
    ExpectAnswers(SocketAnswers(plan, cases), cases);
}

// A listener of this process on the loopback address, on a port the system chose. It
// serves no connection, so it starts no thread (the tests' LoopbackListener does): these
// tests fork, and a thread of the parent's that holds the allocator's lock at the fork
// leaves the child waiting on it for good. Connections complete in its backlog.
class Listener {
public:
    Listener()
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_Socket, 4) == 0 &&
            ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_Port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_Socket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    uint16_t Port() const { return m_Port; }

private:
    int m_Socket = -1;
    uint16_t m_Port = 0;
};

TEST(SocketRulesTest, TcpReachesOnlyTheDisplaysPort)
{
    if (LandlockAbi() < 4)
        GTEST_SKIP() << "the kernel has no Landlock rules for TCP (ABI 4): TCP is bound by the socket filter alone";
    Listener display;
    Listener other;
    ASSERT_NE(display.Port(), 0);
    ASSERT_NE(other.Port(), 0);
    ConfinementPlan plan;
    plan.tcpPorts = {display.Port()};
    const ChildResult child = RunInChild([&] {
        ConfineProcess(plan);
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) == 0;
        const std::string bind = Answer(bound);
        ::close(socket);
        return std::vector<std::string>{TryConnect(display.Port()), TryConnect(other.Port()), bind};
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.answers, (std::vector<std::string>{"ok", "EACCES", "EACCES"}));
}

} // namespace
