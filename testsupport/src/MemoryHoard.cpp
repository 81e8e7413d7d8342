// An address-space limit put on a running program, and the hoarding page's script.
#include "MemoryHoard.h"

#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace ns_zarn::test {

// The page's script asks for go.txt every 20 ms with a synchronous request and returns quietly
// when the request throws; once the answer has any text, hoard() pushes million-element arrays
// without end, so memory grows only after the test says so.
const char* const HOARD_ONCE_TOLD =
    "function hoard() { var hoard = []; while (true) hoard.push(new Array(1000000).fill(1.5)); }"
    "setInterval(function () {"
    "  var told = new XMLHttpRequest();"
    "  try { told.open('GET', 'go.txt', false); told.send(); } catch (e) { return; }"
    "  if (told.responseText) hoard();"
    "}, 20);";

bool LimitAddressSpace(qint64 processId, uint64_t headroom)
{
    std::ifstream statm("/proc/" + std::to_string(processId) + "/statm");
    uint64_t pages = 0;
    if (!(statm >> pages))
        return false;
    rlimit limit{};
    if (prlimit(static_cast<pid_t>(processId), RLIMIT_AS, nullptr, &limit) != 0)
        return false;
    // The soft limit is the present size plus headroom, since statm's first number counts pages:
    // 50,000 pages of 4,096 bytes with 100,000,000 bytes of headroom give 304,800,000; the hard
    // limit read above stays as it was.
    limit.rlim_cur = pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) + headroom;
    return prlimit(static_cast<pid_t>(processId), RLIMIT_AS, &limit, nullptr) == 0;
}

} // namespace ns_zarn::test
