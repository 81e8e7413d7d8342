// The packer's mark on the folders it makes: what it made them for, for which game, and which folder they are.
#pragma once

#include <filesystem>
#include <string>

namespace ns_zarn {

// The packer marks each folder it makes with the file ".veltane-pack-mark", written
// before anything else goes in: the folder's purpose, its own device and inode
// numbers and the game's name. A copy of the folder, or of its mark into another, is
// another folder, whose mark is not its own: only a folder carrying a mark of its own
// identity was made by the packer. A rename keeps the identity.
enum class PACK_FOLDER_PURPOSE {
    // A temporary folder of a running or killed pack, holding the package being written.
    PACKING,
    // A temporary folder holding an old package set aside during a replacement.
    REPLACED,
    // A package itself, under its game's name once the pack is done.
    PACKAGE,
};

// The word of the purpose, as the mark and the temporary folders' names give it.
const char* PurposeWord(PACK_FOLDER_PURPOSE purpose);

// Writes the mark into the open folder; false with errno telling why.
bool WriteMark(int folder, PACK_FOLDER_PURPOSE purpose, const std::string& game);
// The same into the folder at path, not reached through a link.
bool MarkFolder(const std::filesystem::path& folder, PACK_FOLDER_PURPOSE purpose, const std::string& game);

// What the mark in the open folder says, when it is the mark of this very folder.
bool ReadMark(int folder, PACK_FOLDER_PURPOSE& purpose, std::string& game);

// Whether entry is a folder, not reached through a link, that the packer made as the
// package of the game: what a pack may replace.
bool IsPackageOf(const std::filesystem::path& entry, const std::string& game);

} // namespace ns_zarn
