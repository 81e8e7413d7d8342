// Where a game package may go: the one rule of the packer, which the editor keeps too before it asks to save.
#pragma once

#include <filesystem>
#include <string>

namespace ns_zarn {

// What keeps a package from a destination.
enum class PACKAGE_PLACE {
    FREE,
    // The destination cannot be resolved (the error number in failure).
    UNRESOLVED,
    // The destination lies inside the game's "json" folder, which the pack copies: the
    // package would be copied into itself.
    IN_THE_JSON_FOLDER,
    // The package would take the place of a guarded folder,
    TAKES_THE_PLACE,
    // lie inside it,
    LIES_INSIDE,
    // or take the place of a folder that holds it.
    TAKES_A_HOLDER,
};

// The folders a package keeps clear of: replacing or filling them would remove or
// change what the package is made from.
enum class GUARDED_FOLDER {
    PROJECT, // the project's folder, the one holding "json"
    EDITOR,  // the editor's folder
};

// What a package is made from: the names the packer is given or finds.
struct PackageSources {
    // The package folder's name: the game's folder, the one holding "json".
    std::string name;
    std::filesystem::path editorFolder;
    std::filesystem::path projectFolder;
    std::filesystem::path jsonFolder;
};

struct PackagePlaceVerdict {
    PACKAGE_PLACE place = PACKAGE_PLACE::FREE;
    // The folder kept clear of: for TAKES_THE_PLACE, LIES_INSIDE and TAKES_A_HOLDER.
    GUARDED_FOLDER folder = GUARDED_FOLDER::PROJECT;
    // The error number of UNRESOLVED.
    int failure = 0;
};

// Whether the package of sources may be written into destination/<name>. Folders are
// told apart by their device and inode numbers, whatever path (links, another mount
// of a file system) reaches them, so the names may hold links. The game's "json"
// folder is judged first, then the project's folder, then the editor's; a source
// folder that cannot be found guards nothing (the packer refuses it on its own). The
// judge writes nothing; the callers word the verdict.
PackagePlaceVerdict JudgePackagePlace(const PackageSources& sources, const std::filesystem::path& destination);

} // namespace ns_zarn
