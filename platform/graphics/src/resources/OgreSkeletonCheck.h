// Whether OGRE's skeleton reader can take a whole skeleton file.
#pragma once

#include "OgreChunkReader.h"

#include <string>

namespace ns_zarn {

// Why OGRE's skeleton reader cannot take the file whose chunks run from start (just
// after its version line) to its end; empty when it can. See SkeletonWalk.
std::string SkeletonFileRefusal(const OgreChunkReader& reader, size_t start);

} // namespace ns_zarn
