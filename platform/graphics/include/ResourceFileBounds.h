// The largest file the library reads for each kind of resource.
#pragma once

#include "FileSizeBound.h"

#include <string>

namespace ns_zarn {

// A resource file past the bound of its kind is refused before a byte of it is read
// (the library reads a resource file whole, and OGRE's readers take what they are
// given); the editor refuses such a file when it is imported.
// The bound of a resource type as the resource script names it ("mesh", "texture/png",
// "particle", ...); a type of no kind of its own has the largest bound.
const FileSizeBound& FileBoundOfType(const std::string& typeName);
// The bound of a file OGRE reads from its resource folders, by the file's suffix
// (".mesh", ".png", ...); any other file (scripts, programs, fonts) has a bound of its own.
const FileSizeBound& FileBoundOfName(const std::string& fileName);

} // namespace ns_zarn
