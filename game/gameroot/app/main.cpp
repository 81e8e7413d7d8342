// The game player VeltaneGameRoot: runs a game made with the editor from its data
// root. Built twice; the builds differ in the screen mode used without arguments.
#include "confinement/PlayerConfinement.h"
#include "confinement/PlayerDisplay.h"
#include "gameshared/FrameClock.h"
#include "gameshared/PageWorkWatch.h"
#include "GamePlayer.h"
#include "GameRootLog.h"
#include "LogErrorEcho.h"
#include "PlayerArguments.h"
#include "PlayerDataRoot.h"
#include "ProcessPaths.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneLogSystem.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef VELTANE_DEFAULT_FULL_SCREEN
#define VELTANE_DEFAULT_FULL_SCREEN 1
#endif

namespace {

// The working folder a relative data root is taken from; empty when it cannot be told.
std::string WorkingFolder()
{
    std::error_code failure;
    const std::filesystem::path folder = std::filesystem::current_path(failure);
    return failure ? std::string() : folder.string();
}

// What the player reads of its game (GameReadFolders); where it writes: the save
// document's folder, or all of the game's folder when it plays from there (a packed
// game), where its resource manager also sets a damaged resource script aside and
// rebuilds it from its backup. A program's folder that is not the game's (the
// editor's, in Test Play) is never written. The log files need no rule: the log system
// opened them before, and writes through what it opened.
ns_zarn::GameFolders GameFoldersOf(const std::string& dataRoot)
{
    const std::vector<std::string> read = ns_zarn::GameReadFolders(dataRoot);
    if (read.size() == 1)
        return {read, {}, read};
    return {read, {}, {dataRoot + "/json"}};
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace ns_zarn;
    SetPageEngineOptions();
    // A designer sees why a game fails without setting up logging first.
    EchoLoggedErrorsToStandardError(true);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const PlayerArguments player =
        ReadPlayerArguments(arguments, ExecutableFolder(), WorkingFolder(), VELTANE_DEFAULT_FULL_SCREEN != 0);
    if (player.usedProgramFolder)
        std::printf("%s\n", player.dataRoot.c_str());
    if (!player.accepted) {
        std::fprintf(stderr, "VeltaneGameRoot: the data root is longer than %zu bytes\n",
                     PlayerArguments::MAX_DATA_ROOT_BYTES);
        return 2;
    }
    // A data root that cannot be played ends the player before anything of it is read
    // and before any window: an empty game would not say why it is empty.
    const std::string unplayable = DataRootRefusal(player.dataRoot);
    if (!unplayable.empty()) {
        std::fprintf(stderr, "VeltaneGameRoot: the data root \"%s\" cannot be played: %s\n", player.dataRoot.c_str(),
                     unplayable.c_str());
        return 2;
    }
    std::printf("!////////////////////////////////////////!\n%s\n", player.dataRoot.c_str());
    std::fflush(stdout);
    // From here on the kernel keeps every library to the game's folders and the
    // system's, and away from the network, whatever the file gate is asked; the log
    // system opened its files above, and its library's idle threads, which the rules
    // could not reach, end first. The first thread of our own is Qt's.
    VeltaneLogSystem::EndLibraryThreads();
    ConfinePlayer(GameFoldersOf(player.dataRoot), GAME_ROOT_LOGGER);
    // Qt would end the player by an abort on a display it cannot open, and Xlib wait
    // for good on one that never answers. The display is held until Qt has its own
    // connection; from then on a lost connection ends the player saying so.
    PlayerXDisplay display(GAME_ROOT_LOGGER);
    if (!display.Usable())
        return 1;

    QApplication application(argc, argv);
    display.HandOverToQt();
    // The factory is there before anything asks for a script host.
    auto scriptFactory = std::make_unique<VeltaneJsInterfaceFactory>();
    scriptFactory->EndProgramOnScriptsBeyondReach();
    SteadyFrameClock clock;
    bool played = false;
    {
        GamePlayer game(player, clock);
        played = game.Run();
    }
    scriptFactory.reset();
    return played ? 0 : 1;
}
