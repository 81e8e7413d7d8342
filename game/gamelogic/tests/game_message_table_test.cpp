// A handler's table of message rows: the types it gives for registration and the
// actions it runs, a second row for one type refused.
#include "GameMessageTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ns_zarn {
namespace {

// Writes down which action ran for which message.
struct Recorder {
    void First(const GAME_MSG& message) { ran.push_back("first " + std::to_string(message.type)); }
    void Second(const GAME_MSG& message) { ran.push_back("second " + std::to_string(message.type)); }
    std::vector<std::string> ran;
};

constexpr int32_t LISTED[] = {7, 300};

GAME_MSG Message(int32_t type)
{
    GAME_MSG message;
    message.type = type;
    return message;
}

TEST(GameMessageTableTest, RowsGiveTheTypesInOrderAndTheActionOfEach)
{
    GameMessageTable<Recorder> table({{41, &Recorder::First}, {2, &Recorder::Second}});
    table.AddEach(LISTED, &Recorder::First);
    EXPECT_EQ(table.Types(), (std::vector<unsigned>{41, 2, 7, 300}));

    Recorder recorder;
    for (int32_t type : {2, 41, 300, 7})
        EXPECT_TRUE(table.Dispatch(recorder, Message(type))) << type;
    EXPECT_EQ(recorder.ran, (std::vector<std::string>{"second 2", "first 41", "first 300", "first 7"}));
}

TEST(GameMessageTableTest, TypesWithoutARowRunNothing)
{
    const GameMessageTable<Recorder> table({{5, &Recorder::First}});
    Recorder recorder;
    for (int32_t type : {-1, 0, 4, 6, 1000000}) {
        EXPECT_FALSE(table.HasRow(type)) << type;
        EXPECT_FALSE(table.Dispatch(recorder, Message(type))) << type;
    }
    EXPECT_TRUE(recorder.ran.empty());
}

// A type listed twice would be registered twice with two meanings: the first row
// stays, the second is refused, and so are rows without an action or a type.
TEST(GameMessageTableTest, SecondRowOfATypeAndEmptyRowsAreRefused)
{
    GameMessageTable<Recorder> table(
        {{3, &Recorder::First}, {3, &Recorder::Second}, {-2, &Recorder::First}, {9, nullptr}});
    table.AddEach(LISTED, &Recorder::Second).AddEach(LISTED, &Recorder::First);
    EXPECT_EQ(table.Types(), (std::vector<unsigned>{3, 7, 300}));
    EXPECT_FALSE(table.HasRow(9));
    Recorder recorder;
    table.Dispatch(recorder, Message(3));
    table.Dispatch(recorder, Message(7));
    EXPECT_EQ(recorder.ran, (std::vector<std::string>{"first 3", "second 7"}));
}

} // namespace
} // namespace ns_zarn
