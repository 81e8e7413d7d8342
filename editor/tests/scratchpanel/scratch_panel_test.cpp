// The scratch panel follows the resource choice the bus announces.
#include "messagehandler/messagehandler.h"
#include "scratchpanel/scratchpanel.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

TEST(ScratchPanel, NamesTheResourceTheBusAnnounces)
{
    ScratchPanel panel;
    EXPECT_EQ(panel.shownText(), "No resource chosen");
    Q_EMIT MessageHandler::getInstance()->resourceItemSelectChanged(3, 12, 41);
    EXPECT_EQ(panel.shownText(), "Record 41, kind 12");
}

} // namespace
} // namespace ns_zarn
