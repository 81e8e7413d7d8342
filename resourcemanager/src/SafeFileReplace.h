// Replaces a file with a copy of another so that the target is never left half written.
#pragma once

#include <string>

namespace ns_zarn {

// Copies a file over another so that the target is either the old file or a
// complete copy: the bytes go to a temporary file beside the target, which is
// synced and then renamed over it. False (target untouched) on any failure.
bool ReplaceFileAtomically(const std::string& sourcePath, const std::string& targetPath);

} // namespace ns_zarn
