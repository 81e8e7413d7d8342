// Whether a resource's file may be opened for reading.
#pragma once

namespace ns_zarn {

class Resource;

// True when the resource has a file path that names a regular file the game may read
// (FileGate::Game(): in a player, one inside the game's folders once ".." and links
// are followed), or nothing yet (a missing file is for its codec to report).
// Otherwise nothing is to be opened, and the refusal is logged with the resource's id
// and name (a refused file once): a resource without a path, or one whose path names
// a folder, a device or a pipe, whose size means nothing and whose reading may never
// end, or a file outside the game.
bool IsReadableResourceFile(Resource& resource);

} // namespace ns_zarn
