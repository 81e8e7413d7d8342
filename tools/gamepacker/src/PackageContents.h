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
    // The editor's and the project's folders, resolved: a package never takes the
    // place of either, nor lies inside one.
    std::filesystem::path editorFolder;
    std::filesystem::path projectFolder;
    // The game's "json" folder where it really lies, copied without its links: its
    // folders (the places of the folder itself and of every folder below it), then
    // its files, each at its place below "json" in the package.
    std::filesystem::path jsonFolder;
    std::vector<std::filesystem::path> documentFolders;
    std::vector<PackageFile> documents;
    // The resource manager script and every resource file it names, the general
    // game's pages, then the game player's programs with the plug-in they load; each
    // read from where its path really leads.
    std::vector<PackageFile> resourceFiles;
    // The links left out of the package, each with where it leads.
    std::vector<std::string> notes;
};

// Reads what a package of the game holds. The editor's folder holds the resource
// manager script "ResourceScript.script", whose resources' "path" entries are files
// below that folder, the general game's pages below its "ui/game" folder, and the
// game player beside the editor: each of its two builds
// that the folder holds goes into the package with the shader generator plug-in the
// player loads from beside itself. No link is followed in the folders walked (the
// documents, the pages): one that stays inside the editor's or the project's folder
// is left out with a note. False, with the reason in error, when a source is missing
// (the plug-in too, when a player is there), the script cannot be read, it names a
// file outside the folder, or a path or a link leads outside the editor's and the
// project's folders.
bool ReadPackageContents(const std::filesystem::path& editorFolder, const std::filesystem::path& jsonFolder,
                         bool withResources, PackageContents& contents, std::string& error);

} // namespace ns_zarn
