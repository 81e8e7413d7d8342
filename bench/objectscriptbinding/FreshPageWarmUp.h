// Running a benchmark step before the clock until it no longer touches memory the
// process has never used.
#pragma once

#include <sys/resource.h>

namespace ns_zarn::bench {

// Pages the process has touched for the first time so far (its minor page faults).
inline long FreshPagesSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs step until quietSteps runs in a row have touched no fresh page, at most maxSteps
// runs in all; false when the step still took fresh pages then. A step whose garbage
// the collector has not yet handed back grows the heap onto new pages, each of them a
// page fault that costs more than the step's own work (tens of microseconds on a
// virtual machine): a cost of the process's first seconds, which the clock must not
// see. A short quiet run is not enough: the first steps may reuse memory that an
// earlier benchmark freed.
template <class Step>
bool WarmUntilNoFreshPages(Step&& step, int quietSteps, int maxSteps)
{
    int quiet = 0;
    for (int run = 0; run < maxSteps && quiet < quietSteps; ++run) {
        const long before = FreshPagesSoFar();
        step();
        quiet = FreshPagesSoFar() == before ? quiet + 1 : 0;
    }
    return quiet >= quietSteps;
}

} // namespace ns_zarn::bench
