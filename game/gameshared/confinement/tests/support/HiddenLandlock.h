// A kernel whose Landlock a process cannot use, as the process finds it.
#pragma once

namespace ns_zarn::test {

enum class HIDDEN_LANDLOCK {
    MISSING, // its system calls answer ENOSYS, as on a kernel without Landlock
    FAILING, // it is there, but landlock_restrict_self() answers EPERM
};

// Loads a seccomp filter into the calling process (and what it starts later) that
// answers the Landlock system call of the mode with its error. False when it could not
// be loaded.
bool HideLandlock(HIDDEN_LANDLOCK mode = HIDDEN_LANDLOCK::MISSING);

} // namespace ns_zarn::test
