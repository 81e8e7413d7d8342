// What goes into a game package: the game's "json" folder, the resources of the editor's folder and the game player.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ns_zarn {

// One file of the package: where it is read from, and its place inside the package.
struct PackageFile {
    std::filesystem::path source;
    std::filesystem::path place;
};

struct PackageContents {
    // The package folder's name: the game's folder, the one holding "json".
    std::string name;
    std::filesystem::path jsonFolder;
    // The resource manager script and every resource file it names, the general
    // game's pages, then the game player's programs with the plug-in they load.
    std::vector<PackageFile> resourceFiles;
};

// Reads what a package of the game holds. The editor's folder holds the resource
// manager script "ResourceScript.script", whose resources' "path" entries are files
// below that folder, the general game's pages below its "ui/game" folder, and the
// game player beside the editor: each of its two builds
// that the folder holds goes into the package with the shader generator plug-in the
// player loads from beside itself. False, with the reason in error, when a source is
// missing (the plug-in too, when a player is there), the script cannot be read, or it
// names a file outside the folder.
bool ReadPackageContents(const std::filesystem::path& editorFolder, const std::filesystem::path& jsonFolder,
                         bool withResources, PackageContents& contents, std::string& error);

} // namespace ns_zarn
