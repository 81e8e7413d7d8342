// The largest file the library reads for each kind of resource.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

// The largest file of one kind of resource: a file past it is refused before a byte
// of it is read (the library reads a resource file whole, and OGRE's readers take
// what they are given), so that no file can take the program's memory.
struct ResourceFileBound {
    const char* kind; // as a refusal names it: "a mesh", "a picture", ...
    uint64_t bytes;
};

// The bound of a resource type as the resource script names it ("mesh", "texture/png",
// "particle", ...); a type of no kind of its own has the largest bound.
const ResourceFileBound& FileBoundOfType(const std::string& typeName);
// The bound of a file OGRE reads from its resource folders, by the file's suffix
// (".mesh", ".png", ...); any other file (scripts, programs, fonts) has a bound of its own.
const ResourceFileBound& FileBoundOfName(const std::string& fileName);

// Why a file of that size (in bytes, measured in 64 bits) is refused ("it holds 2684354560
// bytes, more than the 256 MiB a mesh may have"); empty when it is within the bound.
std::string FileSizeRefusal(uint64_t size, const ResourceFileBound& bound);

} // namespace ns_zarn
