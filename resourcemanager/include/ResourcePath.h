// ResourcePath: path helpers of the resource manager.
#pragma once

#include <string>
#include <vector>

namespace ns_zarn {

// Path helpers of the resource manager.
namespace ResourcePath {

// The separator a path's names are cut at: a backslash when the path holds one,
// else a slash.
char SeparatorOf(const std::string& path);

// Splits a path into its folder and file names. A path holding a backslash is cut
// at backslashes only, any other at slashes; two adjacent separators give an empty
// name and a trailing separator adds none.
std::vector<std::string> SplitPathName(const std::string& path);

// Whether a path read from a file stays below the resource root: not empty, not
// absolute (leading separator or drive letter) and no ".." that climbs above the
// root. Paths that hosts pass as arguments are not checked.
bool IsInsideRoot(const std::string& path);

} // namespace ResourcePath
} // namespace ns_zarn
