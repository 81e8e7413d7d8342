// Whether the game player can play its data root.
#include "PlayerDataRoot.h"

#include "ProcessPaths.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ns_zarn {

std::vector<std::string> GameReadFolders(const std::string& dataRoot)
{
    const std::string program = ExecutableFolder();
    std::error_code failure;
    if (std::filesystem::equivalent(program, dataRoot, failure))
        return {program};
    return {program, dataRoot};
}

FILE_ACCESS CheckDataRoot(const std::string& dataRoot)
{
    // A gate that serves nothing judges only the kind of what it opens.
    const FileGate anywhere;
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const int folder = anywhere.OpenFolder(dataRoot, verdict);
    if (folder < 0)
        return verdict;
    // Opened, it may still be closed to its user's search: nothing in it could be read.
    const bool enterable = ::faccessat(folder, ".", X_OK, 0) == 0;
    ::close(folder);
    return enterable ? FILE_ACCESS::ALLOWED : FILE_ACCESS::UNREADABLE;
}

std::string DataRootRefusal(const std::string& dataRoot)
{
    const FILE_ACCESS root = CheckDataRoot(dataRoot);
    if (root != FILE_ACCESS::ALLOWED)
        return FileGate::Describe(root);
    // Judged as the player will read it: inside the game's folders.
    const FileGate game(GameReadFolders(dataRoot));
    const FILE_ACCESS document = game.JudgeRead(dataRoot + "/" + GAME_ROOT_DOCUMENT);
    if (document == FILE_ACCESS::ALLOWED)
        return std::string();
    if (document == FILE_ACCESS::MISSING)
        return std::string("it holds no game: it has no \"") + GAME_ROOT_DOCUMENT +
               "\", the document that names the game's others";
    return std::string("its game's root document \"") + GAME_ROOT_DOCUMENT +
           "\" is refused: " + FileGate::Describe(document);
}

} // namespace ns_zarn
