// GameWindowShot <seconds> <picture.png> <program> [arguments...]: starts a game
// player, lets it run for the given seconds once its window shows, saves a
// picture of the window, then closes the window as a player does (the window
// manager's close request) and answers the player's exit status.
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: GameWindowShot <seconds> <picture.png> <program> [arguments...]\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    const int seconds = std::atoi(argv[1]);
    QStringList arguments;
    for (int i = 4; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    ns_zarn::test::X11WindowWatch watch;
    if (!watch.isConnected()) {
        std::fprintf(stderr, "GameWindowShot: no X display\n");
        return 2;
    }
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start(QString::fromLocal8Bit(argv[3]), arguments);
    if (!player.waitForStarted()) {
        std::fprintf(stderr, "GameWindowShot: cannot start %s\n", argv[3]);
        return 2;
    }
    const unsigned long window = ns_zarn::FindX11Window(player.processId(), 60000);
    if (window == 0) {
        std::fprintf(stderr, "GameWindowShot: the player showed no window\n");
        player.kill();
        player.waitForFinished();
        return 1;
    }
    // The game plays on its own meanwhile.
    player.waitForFinished(seconds * 1000);
    if (player.state() == QProcess::NotRunning)
        return player.exitCode();
    const QImage picture = ns_zarn::GrabX11Window(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2])))
        std::fprintf(stderr, "GameWindowShot: no picture of the window saved\n");
    else
        std::printf("GameWindowShot: %s\n", argv[2]);
    watch.requestClose(window);
    if (!player.waitForFinished(60000)) {
        player.kill();
        player.waitForFinished();
        return 1;
    }
    return player.exitStatus() == QProcess::NormalExit ? player.exitCode() : 1;
}
