// A kernel without Landlock, as a process finds it: its system calls answer ENOSYS.
#pragma once

namespace ns_zarn::test {

// Loads a seccomp filter into the calling process (and what it starts later) that
// answers landlock_create_ruleset() with ENOSYS. False when it could not be loaded.
bool HideLandlock();

} // namespace ns_zarn::test
