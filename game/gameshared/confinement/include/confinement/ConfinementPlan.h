// What a confined process may still reach: the paths it may use, by how, and the TCP
// ports it may connect to. Everything else on the file system and the network is closed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

enum class PATH_USE : uint8_t {
    READ,   // read its files and list its folders, with everything below it
    WRITE,  // READ, and make, write, truncate, rename and remove files and folders below it
    DEVICE, // read and write device files and send them control requests (a GPU, a sound card)
    RUN,    // read and run a program (a library's helper); no other program can be started
};

struct ConfinedPath {
    std::string path;
    PATH_USE use = PATH_USE::READ;
    // A link under the name itself is followed, and what it leads to is allowed; false
    // allows nothing through such a link (a file served only as a file of its folder's own).
    bool followLink = true;
    // A folder made (with the folders above it, for this user only) when missing, so
    // that a library's cache works from the first start on.
    bool makeIfMissing = false;
};

struct ConfinementPlan {
    // Paths that do not exist (or lead nowhere) are left out.
    std::vector<ConfinedPath> paths;
    // TCP ports it may connect to, on any host: an X display reached over TCP.
    std::vector<uint16_t> tcpPorts;
};

} // namespace ns_zarn
