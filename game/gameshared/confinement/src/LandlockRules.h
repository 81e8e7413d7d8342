// Landlock's system calls and the rules a plan becomes. glibc has no wrappers and the
// system's header may predate the rights used here: the kernel's interface is written
// out below, and only the rights of the ABI the kernel reports are handled.
#pragma once

#include "LandlockThreads.h"
#include "confinement/ConfinementPlan.h"

#include <cstdint>
#include <string>

namespace ns_zarn::landlock {

// The system calls' numbers, the same on every architecture.
inline constexpr long SYS_CREATE_RULESET = 444;
inline constexpr long SYS_ADD_RULE = 445;
inline constexpr long SYS_RESTRICT_SELF = 446;

// Access rights of the file system, by the ABI that brought them.
inline constexpr uint64_t FS_EXECUTE = 1ULL << 0;
inline constexpr uint64_t FS_WRITE_FILE = 1ULL << 1;
inline constexpr uint64_t FS_READ_FILE = 1ULL << 2;
inline constexpr uint64_t FS_READ_DIR = 1ULL << 3;
inline constexpr uint64_t FS_REMOVE_DIR = 1ULL << 4;
inline constexpr uint64_t FS_REMOVE_FILE = 1ULL << 5;
inline constexpr uint64_t FS_MAKE_CHAR = 1ULL << 6;
inline constexpr uint64_t FS_MAKE_DIR = 1ULL << 7;
inline constexpr uint64_t FS_MAKE_REG = 1ULL << 8;
inline constexpr uint64_t FS_MAKE_SOCK = 1ULL << 9;
inline constexpr uint64_t FS_MAKE_FIFO = 1ULL << 10;
inline constexpr uint64_t FS_MAKE_BLOCK = 1ULL << 11;
inline constexpr uint64_t FS_MAKE_SYM = 1ULL << 12;
inline constexpr uint64_t FS_REFER = 1ULL << 13;     // ABI 2
inline constexpr uint64_t FS_TRUNCATE = 1ULL << 14;  // ABI 3
inline constexpr uint64_t FS_IOCTL_DEV = 1ULL << 15; // ABI 5
// Network rights (ABI 4).
inline constexpr uint64_t NET_BIND_TCP = 1ULL << 0;
inline constexpr uint64_t NET_CONNECT_TCP = 1ULL << 1;

// The file-system rights the given ABI handles.
uint64_t HandledFileRights(int abi);
// What a plan's path use allows, on a folder or on a file (a device file included),
// among the rights handled.
uint64_t AllowedRights(PATH_USE use, bool folder, uint64_t handled);

// The kernel's ABI version; 0 where it has none or it is off.
int QueryAbi();

struct Restriction {
    bool restricted = false; // the calling thread, and the threads it starts later
    ThreadsReached threads;  // every thread of the process
    std::string failure;     // why the calling thread is not restricted
};

// Restricts the process to the plan: every thread of it at once from ABI 8 on; before
// that, each other thread by its own call (LandlockThreads.h), then the caller.
// no_new_privs must be set on the calling thread.
Restriction Restrict(const ConfinementPlan& plan, int abi);

} // namespace ns_zarn::landlock
