// The test player VeltaneGameTest: runs the demo scene below its own folder. It
// takes no command line of its own.
#include "confinement/PlayerConfinement.h"
#include "confinement/PlayerDisplay.h"
#include "gameshared/FrameClock.h"
#include "gameshared/PageWorkWatch.h"
#include "ProcessPaths.h"
#include "TestCEF.h"
#include "TestPlayer.h"
#include "TestPlayerLog.h"
#include "TestScriptHost.h"
#include "LogErrorEcho.h"
#include "VeltaneJsInterfaceFactory.h"
#include "VeltaneLogSystem.h"

#include <QApplication>

#include <memory>
#include <string>

namespace {

// What the player reads of its demo: its folders (TestPlayer::DemoFolders) and the
// working folder's first page (as a file of that folder's own); where it writes: its
// resource root, where its resource manager mends a damaged resource script. The log
// files need no rule: the log system opened them before, and writes through what it
// opened.
ns_zarn::GameFolders DemoFolders()
{
    using namespace ns_zarn;
    return {testplayer::TestPlayer::DemoFolders(),
            {testplayer::TestCEF::StartPagePath()},
            {ExecutableFolder() + "/" + testplayer::TestPlayer::RESOURCE_ROOT}};
}

} // namespace

int main(int argc, char* argv[])
{
    ns_zarn::SetPageEngineOptions();
    // The log files are opened before the kernel confines the player to its demo and
    // the system, before any thread of our own starts, and the log library's idle
    // threads, which the rules could not reach, end; errors, and warnings no log file
    // takes, are said on standard error too.
    ns_zarn::EchoLoggedErrorsToStandardError(true);
    ns_zarn::VeltaneLogSystem::EndLibraryThreads();
    ns_zarn::ConfinePlayer(DemoFolders(), ns_zarn::testplayer::TEST_PLAYER_LOGGER);
    // Qt would end the player by an abort on a display it cannot open, and Xlib wait
    // for good on one that never answers. The display is held until Qt has its own
    // connection; from then on a lost connection ends the player saying so.
    ns_zarn::PlayerXDisplay display(ns_zarn::testplayer::TEST_PLAYER_LOGGER);
    if (!display.Usable())
        return 1;
    QApplication application(argc, argv);
    display.HandOverToQt();
    // The factory is there before anything asks for a script host.
    auto scriptFactory = std::make_unique<ns_zarn::VeltaneJsInterfaceFactory>();
    scriptFactory->EndProgramOnScriptsBeyondReach();
    ns_zarn::SteadyFrameClock clock;
    int exitCode = 0;
    {
        ns_zarn::testplayer::TestPlayer player(clock);
        exitCode = player.Run();
    }
    scriptFactory.reset();
    return exitCode;
}
