// The test player's first page, lent to the game's gate.
#pragma once

#include <string>

namespace ns_zarn {
class FileGate;
}

namespace ns_zarn::testplayer {

// Serves page to gate when it is a regular file under its own name, as it was opened:
// a name that stands for a link (or is swapped for one while this looks) lends the
// gate nothing, where a look by name and then a serve by name could lend it the
// link's end.
void ServeStartPage(FileGate& gate, const std::string& page);

} // namespace ns_zarn::testplayer
