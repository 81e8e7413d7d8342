// The game player VeltaneGameRoot: runs a game made with the editor from its data
// root. Built twice; the builds differ in the screen mode used without arguments.
#include "gameshared/FrameClock.h"
#include "gameshared/PageWorkWatch.h"
#include "GamePlayer.h"
#include "LogErrorEcho.h"
#include "PlayerArguments.h"
#include "ProcessPaths.h"
#include "VeltaneJsInterfaceFactory.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#ifndef VELTANE_DEFAULT_FULL_SCREEN
#define VELTANE_DEFAULT_FULL_SCREEN 1
#endif

int main(int argc, char* argv[])
{
    using namespace ns_zarn;
    SetPageEngineOptions();
    // A designer sees why a game fails without setting up logging first.
    EchoLoggedErrorsToStandardError(true);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const PlayerArguments player = ReadPlayerArguments(arguments, ExecutableFolder(), VELTANE_DEFAULT_FULL_SCREEN != 0);
    if (player.usedProgramFolder)
        std::printf("%s\n", player.dataRoot.c_str());
    if (!player.accepted) {
        std::fprintf(stderr, "VeltaneGameRoot: the data root is longer than %zu bytes\n",
                     PlayerArguments::MAX_DATA_ROOT_BYTES);
        return 2;
    }
    std::printf("!////////////////////////////////////////!\n%s\n", player.dataRoot.c_str());
    std::fflush(stdout);

    QApplication application(argc, argv);
    // The factory is there before anything asks for a script host.
    auto scriptFactory = std::make_unique<VeltaneJsInterfaceFactory>();
    scriptFactory->EndProgramOnScriptsBeyondReach();
    SteadyFrameClock clock;
    {
        GamePlayer game(player, clock);
        game.Run();
    }
    scriptFactory.reset();
    return 0;
}
