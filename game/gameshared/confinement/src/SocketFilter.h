// The seccomp filter that keeps a process from making sockets that reach a network.
#pragma once

#include <string>

namespace ns_zarn {

// Loads into the process, every thread of it included, a filter that answers
// socket() with EACCES for every family but Unix and netlink, and io_uring_setup()
// with ENOSYS (its requests make sockets without socket()). With TCP ports to reach,
// IPv4 and IPv6 stream sockets of TCP stay allowed (where they may connect is
// Landlock's to bind). Sets no_new_privs. False with the reason when it failed.
bool FilterSockets(bool allowTcp, std::string& failure);

} // namespace ns_zarn
