// Keys the program tests type reach the program as one burst: nothing the program does
// in answer to the first of them (here, as a completion list does when it opens, the
// keyboard given to another window of its own) comes between them.
#include "ProgramRun.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ns_zarn::test {
namespace {

// Long enough that, sent without holding the server, the keys reach it in many writes
// and the program's answer to the first one falls between them most runs; Shift is
// needed for some of them.
const QString TYPED =
    QStringLiteral("/tmp/Veltane-Projects/Harbour/Harbour.qelproj and Meadow_2.qelproj ").repeated(100);

struct Typing {
    const char* name;
    // Types TYPED into the witness's window and ends its run; false when that failed.
    std::function<bool(ProgramRun&, unsigned long window)> type;
    const char* endedBy;
};

TEST(TypedKeys, AllComeBeforeWhatTheProgramDoesInAnswerToTheFirst)
{
    const Typing typings[] = {
        {"typed, then the window closed",
         [](ProgramRun& run, unsigned long window) {
             return FocusX11Window(window) && TypeX11Text(window, TYPED) && run.Watch().requestClose(window);
         },
         "close"},
        {"entered as into a dialog",
         [](ProgramRun& run, unsigned long window) { return run.EnterIntoDialog(window, TYPED, RUN_TIME_LIMIT_MS); },
         "Return"},
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.name);
        ProgramLaunch launch;
        launch.program = QStringLiteral(KEY_BURST_WITNESS);
        launch.keepOutput = true;
        launch.onDisplay = true;
        ProgramRun witness(launch);
        ASSERT_TRUE(witness.Started()) << "the test needs an X display";
        const unsigned long window = witness.WaitForWindow(RUN_TIME_LIMIT_MS);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(typing.type(witness, window));
        ASSERT_TRUE(witness.WaitForExit(RUN_TIME_LIMIT_MS));
        EXPECT_EQ(witness.Output(), "typed: " + TYPED.toStdString() +
                                        "\nkeys after the keyboard moved: 0\nended by: " + typing.endedBy + "\n");
    }
}

} // namespace
} // namespace ns_zarn::test
