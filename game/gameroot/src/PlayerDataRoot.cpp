// Whether the game player can play its data root.
#include "PlayerDataRoot.h"

#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn {

FILE_ACCESS CheckDataRoot(const std::string& dataRoot)
{
    // A gate that serves nothing judges only the kind of what it opens.
    const FileGate anywhere;
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const int folder = anywhere.OpenFolder(dataRoot, verdict);
    if (folder < 0)
        return verdict;
    // Opened, it may still be closed to its user's search: nothing in it could be read.
    const bool enterable = ::faccessat(folder, ".", X_OK, 0) == 0;
    ::close(folder);
    return enterable ? FILE_ACCESS::ALLOWED : FILE_ACCESS::UNREADABLE;
}

} // namespace ns_zarn
