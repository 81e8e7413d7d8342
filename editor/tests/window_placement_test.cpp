// Placing a window of a wanted size inside the available screen area.
#include "utilsmodule/windowplacement.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Each expected rectangle is the wanted size cut down to the area and centred in it. For "roomy",
// (1920 - 1400) / 2 = 260 and (1080 - 800) / 2 = 140. For "second screen", the area's left edge is
// added: 1920 + (1600 - 1400) / 2 = 2020.
TEST(WindowPlacement, TheWindowShrinksToTheAreaAndIsCentredInIt)
{
    struct Case {
        const char* name;
        QRect available;
        QRect expected;
    };
    const QSize wanted(1400, 800);
    for (const Case& c : {
             Case{"roomy", QRect(0, 0, 1920, 1080), QRect(260, 140, 1400, 800)},
             Case{"narrow", QRect(0, 0, 1280, 1024), QRect(0, 112, 1280, 800)},
             Case{"small", QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 600)},
             Case{"below a panel", QRect(0, 30, 1366, 738), QRect(0, 30, 1366, 738)},
             Case{"second screen", QRect(1920, 0, 1600, 900), QRect(2020, 50, 1400, 800)},
         }) {
        SCOPED_TRACE(c.name);
        const QRect placed = placeInside(wanted, c.available);
        EXPECT_EQ(placed, c.expected);
        // Whatever the sizes, the placed rectangle has to lie wholly inside the area.
        EXPECT_TRUE(c.available.contains(placed));
    }
}

} // namespace
} // namespace ns_zarn
