// Confining the calling process with the kernel's own means: Landlock for the file
// system and TCP, a seccomp filter for the sockets it may make.
#pragma once

#include "confinement/ConfinementPlan.h"

#include <string>
#include <vector>

namespace ns_zarn {

struct ConfinementOutcome {
    int landlockAbi = 0;        // the kernel's Landlock ABI version; 0: it has none, or it is off
    bool filesConfined = false; // Landlock's file rules bind the calling thread and the threads it starts
    // The process's threads when Landlock was put in place, the caller included, and the
    // name of each of them that its rules do not bind.
    int threads = 1;
    std::vector<std::string> threadsOutside;
    bool socketsFiltered = false; // only Unix and netlink sockets (and TCP to the plan's ports) can be made
    std::string failure;          // what could not be put in place and why; empty when all was

    // Whether Landlock's file rules bind every thread of the process.
    bool EveryThreadConfined() const { return filesConfined && threadsOutside.empty(); }
    // Whether Landlock's TCP rules bind it: they come with its file rules from ABI 4 on.
    bool TcpConfined() const { return EveryThreadConfined() && landlockAbi >= 4; }
};

// The kernel's Landlock ABI version, 0 where it has none or it is off.
int LandlockAbi();

// Restricts the calling process for the rest of its life (and every process it
// starts): files and folders only as the plan allows (Landlock; a path that is missing
// is left out); TCP bind nowhere and connect only to the plan's ports (Landlock,
// ABI 4 on); and a seccomp filter that answers socket() with EACCES for every family
// but Unix and netlink (IPv4 and IPv6 TCP to the plan's ports excepted; UDP, raw and
// packet sockets never) and io_uring_setup() with ENOSYS, whose requests would make
// sockets past it. Landlock binds every thread that runs by then: at once from ABI 8
// on; before, each other thread by its own call, in the handler of a signal sent to it,
// and a thread that blocks the signal (log4cplus's pool blocks every one) or does not
// answer it stays outside, named in the outcome. The seccomp filter binds them all.
// Sets no_new_privs. Where the kernel lacks Landlock, only the filter is put in place.
// Threads and processes started later inherit everything.
ConfinementOutcome ConfineProcess(const ConfinementPlan& plan);

} // namespace ns_zarn
