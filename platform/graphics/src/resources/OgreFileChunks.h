// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn {

// OGRE's mesh and skeleton files are a header (chunk id 0x1000, in the byte order
// of the file, and a version line) and chunks of a 16-bit id and a 32-bit length
// that counts the chunk's own six header bytes. A whole file is filled exactly by
// its top-level chunks; a file cut short (or with bytes after its last chunk) is
// not. OGRE leaves a bone's name (a line at the start of the bone chunk) out of the
// bone chunk's length, so skeletons are read with that in mind.
enum class OgreFileKind { MESH, SKELETON };
bool ChunksFillFile(const std::vector<uint8_t>& bytes, OgreFileKind kind);

// Whether a file ChunksFillFile found whole holds none of the values OGRE's readers abort on: a mesh's
// bounds whose minimum corner lies above the maximum, a skeleton's parent link or
// animation track naming a bone handle the file does not have.
bool ValuesOgreAccepts(const std::vector<uint8_t>& bytes, OgreFileKind kind);

} // namespace ns_zarn
