// The handler registry: fan-out, replacement, removal and what it refuses.
#include "GameMessageHandlerManager.h"
#include "RecordingMessageHandler.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using Names = std::vector<std::string>;

// Handlers live in m_Handlers behind unique_ptr, so the references Make and Add return stay valid
// as the vector grows.
class HandlerRegistryTest : public ::testing::Test {
protected:
    // Creates a handler without registering it, for the cases where registration is meant to fail.
    RecordingMessageHandler& Make(const std::string& name, ENUM_MODULE_IDENTIFIER module, std::vector<unsigned> types)
    {
        m_Handlers.push_back(std::make_unique<RecordingMessageHandler>(name, module, std::move(types), m_Log));
        return *m_Handlers.back();
    }

    RecordingMessageHandler& Add(const std::string& name, ENUM_MODULE_IDENTIFIER module, std::vector<unsigned> types)
    {
        RecordingMessageHandler& handler = Make(name, module, std::move(types));
        EXPECT_TRUE(m_Registry.AddMessageHandler(&handler));
        return handler;
    }

    // Clears the shared log first, so the names returned are only the receivers of this one
    // message; HandleMsg's result is not checked here.
    Names Deliver(int32_t type, uint8_t target)
    {
        m_Log.clear();
        m_Registry.HandleMsg(MakeMessage(type, target));
        return Receivers(m_Log);
    }

    GameMessageHandlerManager m_Registry;
    std::vector<ReceivedMessage> m_Log;
    std::vector<std::unique_ptr<RecordingMessageHandler>> m_Handlers;
};

} // namespace

// Registered in scrambled order, every module's handler of the type gets a
// message for everybody, lowest module first.
TEST_F(HandlerRegistryTest, EverybodyMessageReachesEachModuleInModuleOrder)
{
    // Added as audio, logic, system, graphics, ui, yet delivered as system, ui, graphics, logic,
    // audio: the order comes from the record's module slots, not from registration.
    Add("audio", MODULE_AUDIO, {41});
    Add("logic", MODULE_LOGIC, {7, 41});
    Add("system", MODULE_SYSTEM, {41, 2});
    Add("graphics", MODULE_GRAPHICS, {41});
    Add("ui", MODULE_UI, {17, 41});
    EXPECT_TRUE(m_Registry.HandleMsg(MakeMessage(41, MODULE_ALL)));
    EXPECT_EQ(Receivers(m_Log), (Names{"system", "ui", "graphics", "logic", "audio"}));
    // Type 17 is listed only by ui, so its record has a single filled slot.
    EXPECT_EQ(Deliver(17, MODULE_ALL), (Names{"ui"}));
}

TEST_F(HandlerRegistryTest, TargetedMessageReachesOnlyThatModulesHandler)
{
    Add("graphics", MODULE_GRAPHICS, {6});
    Add("logic", MODULE_LOGIC, {41});
    EXPECT_EQ(Deliver(6, MODULE_GRAPHICS), (Names{"graphics"}));
    m_Log.clear();
    // Type 6 has a record, but not for the logic module.
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(6, MODULE_LOGIC)));
    EXPECT_TRUE(m_Log.empty());
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(99, MODULE_ALL))); // no record at all
}

// A later handler of the same module takes the type over; removing either one
// afterwards empties that module's slot.
TEST_F(HandlerRegistryTest, SameModuleReplacesAndEitherRemovalEmptiesTheSlot)
{
    // Each pass builds its own registry, log and handlers, so the two removal orders do not see
    // each other's state.
    for (bool removeFirst : {true, false}) {
        SCOPED_TRACE(removeFirst ? "remove the first" : "remove the second");
        GameMessageHandlerManager registry;
        std::vector<ReceivedMessage> log;
        RecordingMessageHandler first("first", MODULE_LOGIC, {41, 44}, log);
        RecordingMessageHandler second("second", MODULE_LOGIC, {41}, log);
        RecordingMessageHandler other("other", MODULE_SYSTEM, {41}, log);
        ASSERT_TRUE(registry.AddMessageHandler(&first));
        ASSERT_TRUE(registry.AddMessageHandler(&second));
        ASSERT_TRUE(registry.AddMessageHandler(&other));
        registry.HandleMsg(MakeMessage(41, MODULE_LOGIC));
        registry.HandleMsg(MakeMessage(44, MODULE_LOGIC));
        // second replaced first in the logic slot of 41, but first keeps its id and its slot of
        // 44, so both are reached.
        EXPECT_EQ(Receivers(log), (Names{"second", "first"}));

        log.clear();
        EXPECT_TRUE(registry.RemoveMessageHandler(removeFirst ? &first : &second));
        // Removing either handler empties the logic slot of 41; the record stays because other
        // fills its system slot.
        EXPECT_FALSE(registry.HandleMsg(MakeMessage(41, MODULE_LOGIC)));
        registry.HandleMsg(MakeMessage(41, MODULE_ALL));
        EXPECT_EQ(Receivers(log), (Names{"other"}));
    }
}

TEST_F(HandlerRegistryTest, LastRemovalDropsTheTypeAndTheHandlerCanComeBack)
{
    RecordingMessageHandler& system = Add("system", MODULE_SYSTEM, {5, 41});
    RecordingMessageHandler& logic = Add("logic", MODULE_LOGIC, {41});
    EXPECT_TRUE(m_Registry.RemoveMessageHandler(&system));
    EXPECT_EQ(system.GetHandlerId(), IGameMessageHandler::NO_HANDLER_ID);
    // Type 5 had only system, so its record is gone, while 41 still has logic.
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(5, MODULE_ALL)));
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"logic"}));
    EXPECT_TRUE(m_Registry.RemoveMessageHandler(&logic));
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(41, MODULE_ALL)));

    // Removal reset system's id, so the same object registers again and gets type 5 back.
    EXPECT_TRUE(m_Registry.AddMessageHandler(&system));
    EXPECT_EQ(Deliver(5, MODULE_SYSTEM), (Names{"system"}));
}

// Types from 2,097,152 on, negative ones among them, are never registered nor
// delivered; the handler's other types are.
TEST_F(HandlerRegistryTest, TypesBeyondTheTableAreSkippedAndNegativeTypesReachNobody)
{
    // 2097152 and 4294967295 are skipped with a log, yet the add succeeds; 2097151 is the last
    // type that fits.
    Add("logic", MODULE_LOGIC, {2097152, 4294967295u, 2097151, 0});
    EXPECT_EQ(Deliver(2097151, MODULE_ALL), (Names{"logic"}));
    EXPECT_EQ(Deliver(0, MODULE_LOGIC), (Names{"logic"}));
    m_Log.clear();
    // -1 becomes 4294967295 once cast to uint32_t, beyond the limit.
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(-1, MODULE_ALL)));
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(2097152, MODULE_LOGIC)));
    // INT32_MIN is written as -2147483647 - 1 because 2147483648 alone does not fit an int; cast
    // to uint32_t it is 2147483648, also beyond the limit.
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(-2147483647 - 1, MODULE_ALL)));
    EXPECT_TRUE(m_Log.empty());
}

// Target modules 7 to 254 name no slot: the message is dropped. 0 to 6 name a
// slot (empty or not) and 255 everybody.
TEST_F(HandlerRegistryTest, TargetsBeyondTheModulesAreDropped)
{
    Add("system", MODULE_SYSTEM, {41});
    Add("audio", MODULE_AUDIO, {41});
    // 0 and 5 are valid modules with empty slots and get nothing; 7, 8, 100 and 254 are dropped;
    // 255 reaches both handlers in module order.
    const struct {
        unsigned target;
        Names expected;
    } cases[] = {{0, {}},   {1, {"system"}},           {5, {}}, {6, {"audio"}}, {7, {}}, {8, {}}, {100, {}},
                 {254, {}}, {255, {"system", "audio"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(Deliver(41, static_cast<uint8_t>(c.target)), c.expected);
    }
}

TEST_F(HandlerRegistryTest, RefusesModulesBeyondSixDoubleAddsAndStrangers)
{
    RecordingMessageHandler& seventh = Make("seventh", static_cast<ENUM_MODULE_IDENTIFIER>(7), {41});
    // MODULE_ALL is a target, not a module: 255 fails the same module check as 7.
    RecordingMessageHandler& everybody = Make("everybody", MODULE_ALL, {41});
    EXPECT_FALSE(m_Registry.AddMessageHandler(&seventh));
    EXPECT_FALSE(m_Registry.AddMessageHandler(&everybody));
    EXPECT_FALSE(m_Registry.AddMessageHandler(nullptr));
    // The refusals created no record for 41, so nothing receives it.
    EXPECT_FALSE(m_Registry.HandleMsg(MakeMessage(41, MODULE_ALL)));
    // seventh never got an id, so its removal is refused.
    EXPECT_FALSE(m_Registry.RemoveMessageHandler(&seventh));

    RecordingMessageHandler& logic = Add("logic", MODULE_LOGIC, {41});
    const uint16_t id = logic.GetHandlerId();
    // A second add of the same handler fails and leaves its id as it was.
    EXPECT_FALSE(m_Registry.AddMessageHandler(&logic));
    EXPECT_EQ(logic.GetHandlerId(), id);
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"logic"}));

    // A handler registered with another registry is a stranger here.
    GameMessageHandlerManager elsewhere;
    RecordingMessageHandler& foreign = Make("foreign", MODULE_LOGIC, {41});
    ASSERT_TRUE(elsewhere.AddMessageHandler(&foreign));
    // Two fresh registries hand out the same first id, so foreign carries logic's id.
    EXPECT_EQ(foreign.GetHandlerId(), id);
    // Under that id this registry holds logic, not foreign, so the removal is refused and logic
    // stays in place.
    EXPECT_FALSE(m_Registry.RemoveMessageHandler(&foreign));
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"logic"}));
    EXPECT_TRUE(elsewhere.RemoveMessageHandler(&foreign));
}

// A handler may remove another during a fan-out; the removed one is not called.
TEST_F(HandlerRegistryTest, HandlerRemovedDuringFanOutIsNotCalled)
{
    RecordingMessageHandler& system = Add("system", MODULE_SYSTEM, {41});
    RecordingMessageHandler& logic = Add("logic", MODULE_LOGIC, {41});
    Add("audio", MODULE_AUDIO, {41});
    // system (module 1) runs before logic (module 4), so logic leaves the handler table before its
    // turn and Deliver skips it.
    system.onMessage = [&](const GAME_MSG&) { m_Registry.RemoveMessageHandler(&logic); };
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"system", "audio"}));
    // system removes itself while being called; the fan-out goes on from its copy of the slots, so
    // audio still gets this message, and the next one goes only to audio.
    system.onMessage = [&](const GAME_MSG&) { m_Registry.RemoveMessageHandler(&system); };
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"system", "audio"}));
    EXPECT_EQ(Deliver(41, MODULE_ALL), (Names{"audio"}));
}

// The registry frees the records of types still registered when it goes.
TEST(HandlerRegistryLifetimeTest, DestroyedWithHandlersStillRegistered)
{
    std::vector<ReceivedMessage> log;
    // Type 1 is shared by two handlers, so its record has two filled slots yet must be freed only
    // once.
    RecordingMessageHandler logic("logic", MODULE_LOGIC, {0, 1, 128, 2097151}, log);
    RecordingMessageHandler ui("ui", MODULE_UI, {1, 17}, log);
    {
        GameMessageHandlerManager registry;
        ASSERT_TRUE(registry.AddMessageHandler(&logic));
        ASSERT_TRUE(registry.AddMessageHandler(&ui));
    }
    SUCCEED(); // the sanitizer build reports a leak or a double free here
}
