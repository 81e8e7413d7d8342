// The test player's first page, lent to the game's gate.
#include "StartPageServing.h"

#include "FileGate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::testplayer {

void ServeStartPage(FileGate& gate, const std::string& page)
{
    // O_PATH with O_NOFOLLOW opens a link as itself, never its end, and the gate takes
    // the place of what was opened, not the name again.
    const int descriptor = ::open(page.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        gate.ServeOpened(descriptor);
    ::close(descriptor);
}

} // namespace ns_zarn::testplayer
