// Whether a resource's file may be opened for reading.
#pragma once

namespace ns_zarn {

class Resource;

// True when the resource has a file path that names a regular file, or nothing yet
// (a missing file is for its codec to report). Otherwise nothing is to be opened,
// and the refusal is logged with the resource's id and name: a resource without a
// path, or one whose path names a folder, a device or a pipe, whose size means
// nothing and whose reading may never end.
bool IsReadableResourceFile(Resource& resource);

} // namespace ns_zarn
