// Where a package may go: never in the place of the folders it is made from, nor inside them.
#pragma once

#include "PackageContents.h"

#include <filesystem>
#include <string>

namespace ns_zarn {

// Whether the package of contents may be written into destination, an existing
// folder. It may not lie inside the game's "json" folder, which the pack copies (the
// package would be copied into itself), nor take the place of, lie inside or hold the
// project's folder or the editor's: replacing or filling them would remove or change
// what the package is made from. Folders are told apart by their identity, whatever
// path (links, another mount of a file system) reaches them. False, with error saying
// why and what to do, before anything is written.
bool CheckPackagePlace(const PackageContents& contents, const std::filesystem::path& destination, std::string& error);

} // namespace ns_zarn
