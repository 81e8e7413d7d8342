// The test player VeltaneGameTest: runs the demo scene below its own folder. It
// takes no command line of its own.
#include "gameshared/FrameClock.h"
#include "gameshared/PageWorkWatch.h"
#include "TestPlayer.h"
#include "VeltaneJsInterfaceFactory.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    ns_zarn::SetPageEngineOptions();
    QApplication application(argc, argv);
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
