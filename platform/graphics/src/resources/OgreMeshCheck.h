// Whether OGRE's mesh reader can take a whole mesh file.
#pragma once

#include "OgreChunkReader.h"

#include <string>

namespace ns_zarn {

// Why OGRE's mesh reader, or the renderer after it, cannot take the file whose
// chunks run from start (just after its version line) to its end; empty when they
// can. See MeshWalk.
std::string MeshFileRefusal(const OgreChunkReader& reader, size_t start);

} // namespace ns_zarn
