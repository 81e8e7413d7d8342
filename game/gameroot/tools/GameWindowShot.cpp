// GameWindowShot <seconds> <picture.png> <program> [arguments...]: starts a game
// player, lets it run for the given seconds once its window shows, saves a
// picture of the window, then closes the window as a player does (the window
// manager's close request) and answers the player's exit status.
#include "ProgramRun.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace ns_zarn::test;
    if (argc < 4) {
        std::fprintf(stderr, "usage: GameWindowShot <seconds> <picture.png> <program> [arguments...]\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    const int seconds = std::atoi(argv[1]);
    ProgramLaunch launch;
    launch.program = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i)
        launch.arguments << QString::fromLocal8Bit(argv[i]);
    launch.onDisplay = true;
    ProgramRun player(launch);
    if (!player.Started()) {
        std::fprintf(stderr, "GameWindowShot: cannot start %s on the X display\n", argv[3]);
        return 2;
    }
    const unsigned long window = player.WaitForWindow(60000);
    if (window == 0) {
        std::fprintf(stderr, "GameWindowShot: the player showed no window\n");
        return 1;
    }
    // The game plays on its own meanwhile; a player that ended by itself or crashed
    // answers for itself (a crash as 1).
    if (player.WaitForExit(seconds * 1000))
        return player.ExitCode() >= 0 ? player.ExitCode() : 1;
    const QImage picture = GrabX11Window(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2])))
        std::fprintf(stderr, "GameWindowShot: no picture of the window saved\n");
    else
        std::printf("GameWindowShot: %s\n", argv[2]);
    player.Watch().requestClose(window);
    if (!player.WaitForExit(60000))
        return 1;
    return player.ExitCode() >= 0 ? player.ExitCode() : 1;
}
