// Damaged files moved out of the way under names that keep every earlier copy.
#pragma once

#include <string>

namespace ns_zarn {

// Moves the file at path to path + suffix, or, when that name is taken, to
// path + suffix + ".1", ".2", ... (the first free one), so that a file set aside
// once more never replaces an earlier copy. The move never replaces an entry that
// appears meanwhile, where the file system can refuse that in the rename itself (a
// file system that cannot is looked at just before). The new path; empty when the file
// could not be moved (it then stays where it was, and errno tells why).
std::string SetFileAside(const std::string& path, const std::string& suffix);

} // namespace ns_zarn
