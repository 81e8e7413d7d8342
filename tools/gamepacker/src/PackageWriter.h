// Writing a game package so that it appears whole or not at all.
#pragma once

#include "PackageContents.h"

#include <filesystem>
#include <string>

namespace ns_zarn {

// Writes the package into a fresh temporary folder inside the destination and, once
// every file is there, gives it the mode the umask gives a new folder and renames it
// to destination/<name>. An existing package of that name is replaced only when
// replace is set (it is renamed aside first and put back if the new one cannot take
// its place). First the temporary folders that killed packs left in the destination
// are removed (see PackingFolder); apart from them, on failure nothing below the
// destination changes and error says why. Answers the package's folder on success.
bool WritePackage(const PackageContents& contents, const std::filesystem::path& destination, bool replace,
                  std::filesystem::path& package, std::string& error);

} // namespace ns_zarn
