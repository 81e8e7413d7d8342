// Landlock hidden from a process by a seccomp filter of its own.
#include "HiddenLandlock.h"

#include <cerrno>

#include <seccomp.h>

namespace ns_zarn::test {

bool HideLandlock(HIDDEN_LANDLOCK mode)
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr)
        return false;
    const int rule = mode == HIDDEN_LANDLOCK::MISSING
                         ? seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(landlock_create_ruleset), 0)
                         : seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(landlock_restrict_self), 0);
    const bool hidden = rule == 0 && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return hidden;
}

} // namespace ns_zarn::test
