// The socket filter, written with libseccomp.
#include "SocketFilter.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include <netinet/in.h>
#include <seccomp.h>
#include <sys/socket.h>
#include <sys/syscall.h>

namespace ns_zarn {

namespace {

// A socket's type sits in the low four bits of its argument, beside the flags
// SOCK_NONBLOCK and SOCK_CLOEXEC.
constexpr uint64_t SOCKET_TYPE_MASK = 0xF;

// Each rule answers the calls it matches with the error; the calls no rule matches pass.
class Filter {
public:
    Filter() : m_Context(seccomp_init(SCMP_ACT_ALLOW)) {}
    ~Filter()
    {
        if (m_Context != nullptr)
            seccomp_release(m_Context);
    }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    bool Made() const { return m_Context != nullptr; }

    void Refuse(int error, int call, std::initializer_list<scmp_arg_cmp> arguments = {})
    {
        if (m_Result == 0)
            m_Result = seccomp_rule_add_array(m_Context, SCMP_ACT_ERRNO(static_cast<uint32_t>(error)), call,
                                              static_cast<unsigned>(arguments.size()), arguments.begin());
    }

    // The whole process, not this thread alone; a call of another architecture's
    // numbering (int 0x80) fails as a call that does not exist.
    int Load()
    {
        if (m_Result == 0)
            m_Result = seccomp_attr_set(m_Context, SCMP_FLTATR_CTL_TSYNC, 1);
        if (m_Result == 0)
            m_Result = seccomp_attr_set(m_Context, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_ERRNO(ENOSYS));
        if (m_Result == 0)
            m_Result = seccomp_load(m_Context);
        return m_Result;
    }

private:
    scmp_filter_ctx m_Context;
    int m_Result = 0;
};

// IPv4 or IPv6 sockets other than TCP streams: other types, or other protocols of a
// stream (SCTP, MPTCP). Protocol 0 is the stream's default, TCP.
void RefuseAllButTcp(Filter& filter, int family)
{
    const scmp_arg_cmp isFamily = SCMP_A0(SCMP_CMP_EQ, static_cast<uint64_t>(family));
    for (uint64_t type = 0; type <= SOCKET_TYPE_MASK; ++type)
        if (type != SOCK_STREAM)
            filter.Refuse(EACCES, SCMP_SYS(socket), {isFamily, SCMP_A1(SCMP_CMP_MASKED_EQ, SOCKET_TYPE_MASK, type)});
    const scmp_arg_cmp isStream = SCMP_A1(SCMP_CMP_MASKED_EQ, SOCKET_TYPE_MASK, SOCK_STREAM);
    filter.Refuse(EACCES, SCMP_SYS(socket), {isFamily, isStream, SCMP_A2(SCMP_CMP_GT, IPPROTO_TCP)});
    for (uint64_t protocol = 1; protocol < IPPROTO_TCP; ++protocol)
        filter.Refuse(EACCES, SCMP_SYS(socket), {isFamily, isStream, SCMP_A2(SCMP_CMP_EQ, protocol)});
}

} // namespace

bool FilterSockets(bool allowTcp, std::string& failure)
{
    Filter filter;
    if (!filter.Made()) {
        failure = "the socket filter could not be made";
        return false;
    }
    // Every family but AF_UNIX (1) and AF_NETLINK (16). The family is compared in all
    // 64 bits of its register: a value with high bits set (which the kernel would cut
    // to an int) is at least 17, and refused.
    static_assert(AF_UNIX == 1 && AF_NETLINK == 16, "the families allowed lie where the rules below expect");
    for (int family = 0; family < AF_NETLINK; ++family) {
        if (family == AF_UNIX)
            continue;
        if (allowTcp && (family == AF_INET || family == AF_INET6))
            RefuseAllButTcp(filter, family);
        else
            filter.Refuse(EACCES, SCMP_SYS(socket), {SCMP_A0(SCMP_CMP_EQ, static_cast<uint64_t>(family))});
    }
    filter.Refuse(EACCES, SCMP_SYS(socket), {SCMP_A0(SCMP_CMP_GT, AF_NETLINK)});
    filter.Refuse(ENOSYS, SCMP_SYS(io_uring_setup));
    const int result = filter.Load();
    if (result != 0) {
        failure = std::string("the socket filter: ") + std::strerror(-result);
        return false;
    }
    return true;
}

} // namespace ns_zarn
