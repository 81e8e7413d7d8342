// Writing a game package so that it appears whole or not at all.
#pragma once

#include "PackageContents.h"

#include <filesystem>
#include <functional>
#include <string>

namespace ns_zarn {

// Writes the package into a fresh temporary folder inside the destination and, once
// every file is there, gives it the mode the umask gives a new folder and renames it
// to destination/<name>. The package carries the packer's mark (PackMark.h). Only a
// package the packer made for the game is replaced, and only when replace is set:
// anything else under the name is left as it is and the pack refused. The two folders
// swap names in one rename, so that whenever the pack is killed the name holds the old
// package or the new one, and the old one is then removed. (A file system that cannot
// swap two folders gets two renames, the old package set aside first and put back if
// the new one cannot take its place; killed between them, it leaves the name empty
// until the next pack puts the old one back.)
// Before anything is written, a place inside or in the place of the folders the
// package is made from is refused (PackagePlace.h), and so is a destination that
// another program holds locked. Then the leftovers of killed packs in the
// destination are cleared (see PackFolder); apart from them, on failure nothing below
// the destination changes and error says why. Answers the package's folder on success.
// The moments of writing a package after which a kill leaves the destination changed,
// in order (tests stop a pack at each, as a kill would).
enum class PackMoment {
    // The package is whole in its packing folder; nothing else has changed.
    FILLED,
    // Where a package stands under the name: it was looked at again just before it
    // leaves the name; nothing else has changed.
    NAME_LOOKED_AT,
    // Only where two folders cannot be swapped in one rename: the old package has left
    // its name, and the new one has not taken it yet.
    OLD_SET_ASIDE,
    // The new package has the name; the old one, if any, waits to be removed.
    IN_PLACE,
};

// What a test changes in a pack: a call at each moment, and whether the file system is
// taken for one that cannot swap two folders in one rename.
struct PackSeams {
    std::function<void(PackMoment)> atMoment;
    bool withoutSwap = false;
};

bool WritePackage(const PackageContents& contents, const std::filesystem::path& destination, bool replace,
                  std::filesystem::path& package, std::string& error, const PackSeams& seams = PackSeams());

} // namespace ns_zarn
