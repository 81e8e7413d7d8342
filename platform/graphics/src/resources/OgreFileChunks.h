// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths, and whether OGRE can take it.
#pragma once

#include <cstdint>
#include <string>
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

// Why OGRE's reader (or the renderer after it) cannot take a file ChunksFillFile
// found whole, as a phrase ("its bone handles do not run from 0 without a gap");
// empty when it can. See MeshFileRefusal and SkeletonFileRefusal.
std::string OgreFileRefusal(const std::vector<uint8_t>& bytes, OgreFileKind kind);

} // namespace ns_zarn
