// The process's threads under one Landlock ruleset where the kernel's
// landlock_restrict_self binds only its caller (ABI below 8): each other thread makes
// the call itself.
#pragma once

#include <string>
#include <vector>

namespace ns_zarn::landlock {

struct ThreadsReached {
    int count = 1;                    // the process's threads, the caller included
    std::vector<std::string> outside; // the name (/proc's "comm") of each one left outside
};

// The process's threads now, the caller included.
int CountThreads();

// Has each other thread of the process restrict itself to the ruleset: a real-time
// signal that nothing handles is sent to it, whose handler sets no_new_privs and calls
// landlock_restrict_self(ruleset, 0) on that thread. The threads are listed again until
// none is new, so that one born meanwhile of a thread not yet restricted is reached
// too. A thread whose call fails, or that has not answered within two seconds (it
// blocks the signal, as log4cplus's pool blocks every one), stays outside; one that
// ends meanwhile is not counted. Call it before the caller restricts itself: the
// threads are read from /proc, which the rules may not allow. The signal's handling is
// left as it was.
ThreadsReached RestrictOtherThreads(int ruleset);

} // namespace ns_zarn::landlock
