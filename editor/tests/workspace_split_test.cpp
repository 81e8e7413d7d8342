// How the main window shares its width between the panel areas and the world editor view.
#include "app/workspacesplit.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Each expected list is left, view and right. When both panels want less than one and two eighths,
// or the sides would take more than half the window, the split is 1, 5 and 2 eighths of the
// window, rounded down: 1087 / 8 = 135 gives {135, 675, 270}. Otherwise the view gets what the
// sides leave of the space: 1270 - 232 - 380 = 658.
TEST(WorkspaceSplit, SidesGetWhatTheirPanelsWantWhileTheViewKeepsHalfOfTheWindow)
{
    struct Case {
        const char* name;
        int window;
        int space;
        int leftWanted;
        int rightWanted;
        QList<int> expected;
    };
    for (const Case& c : {
             Case{"panels want less than their eighths", 1600, 1590, 150, 300, {200, 1000, 400}},
             Case{"a 1280 screen fits both panels", 1280, 1270, 232, 380, {232, 658, 380}},
             Case{"only the left wants more", 1600, 1590, 232, 300, {232, 958, 400}},
             Case{"the view would keep exactly half", 1280, 1270, 240, 400, {240, 630, 400}},
             Case{"the view would keep less than half", 1280, 1270, 241, 400, {160, 800, 320}},
             Case{"a restored window on 1280", 960, 950, 232, 380, {120, 600, 240}},
             Case{"the split a 1087 window had", 1087, 1077, 232, 380, {135, 675, 270}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(workspaceSplit(c.window, c.space, c.leftWanted, c.rightWanted), c.expected);
    }
}

} // namespace
} // namespace ns_zarn
