// The command manager: lazy creation, priority order, consumption, and the
// return of ended and interrupted commands.
#include "CommandManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

// This list is shared by the factory, the commands and their destructors, so one list shows the
// order across all of them. SetUp and TearDown clear it so each test starts empty.
std::vector<std::string> g_Events; // "<command>:<what>" in the order things happened

// Records "end" or "interrupt" without a command name, then deletes the command, so the command's
// own ":deleted" event follows right after.
class RecordingFactory : public CommandFactory {
public:
    void OnCommandEnd(Command* command) override
    {
        g_Events.push_back("end");
        delete command;
    }
    void OnCommandInterrupt(Command* command) override
    {
        g_Events.push_back("interrupt");
        delete command;
    }
};

// Each overridden handler records "<name>:<what>" through Note and answers the fixed m_Takes.
// Scroll and release are not overridden, so they record nothing and take nothing.
class ScriptedCommand : public Command {
public:
    ScriptedCommand(const std::string& name, CommandFactory* creator, uint32_t priority, bool takes)
        : Command(creator, priority), m_Name(name), m_Takes(takes)
    {
    }
    // This event shows when a command was deleted, whether by its factory or by the manager.
    ~ScriptedCommand() override { g_Events.push_back(m_Name + ":deleted"); }

    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override
    {
        return Note("move " + std::to_string(dx) + "," + std::to_string(dy) + "," + std::to_string(x) + "," +
                    std::to_string(y) + "," + std::to_string(buttons));
    }
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t, int32_t) override
    {
        return Note("press " + std::to_string(button));
    }
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override
    {
        // The command still records and answers this key; the manager gives it back at the end of
        // the same offer.
        if (key == KC_ESCAPE)
            SetProcessEnd(true);
        return Note("key " + std::to_string(key) + "/" + std::to_string(state));
    }
    uint32_t GetCommandType() const override { return 4; }

    // Runs inside the handler, letting a test act on the manager in the middle of an offer.
    std::function<void()> onInput;

private:
    bool Note(const std::string& what)
    {
        g_Events.push_back(m_Name + ":" + what);
        if (onInput)
            onInput();
        return m_Takes;
    }

    std::string m_Name;
    bool m_Takes;
};

class CommandManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_Events.clear(); }
    void TearDown() override
    {
        // The base accessor returns the current manager without making one (null when none exists,
        // as the first test checks). Deleting it interrupts any commands still running, so the
        // events are cleared afterwards.
        delete Singleton<CommandManager>::GetSingletonPtr();
        g_Events.clear();
    }

    static CommandManager& Manager() { return *CommandManager::GetSingletonPtr(); }

    // Lives in the fixture, and TearDown deletes the manager before the fixture is destroyed, so
    // the factory outlives every command given back to it.
    RecordingFactory m_Factory;
};

} // namespace

TEST_F(CommandManagerTest, MadeOnFirstUseAndAgainAfterDeletion)
{
    EXPECT_EQ(Singleton<CommandManager>::GetSingletonPtr(), nullptr);
    CommandManager* first = CommandManager::GetSingletonPtr();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CommandManager::GetSingletonPtr(), first);
    delete first;
    EXPECT_EQ(Singleton<CommandManager>::GetSingletonPtr(), nullptr);
    EXPECT_NE(CommandManager::GetSingletonPtr(), nullptr);
}

// Higher priority first, equal priorities in push order; the first command that
// takes the input ends the offer.
TEST_F(CommandManagerTest, InputGoesByPriorityUntilTaken)
{
    Manager().AddCommandFactory(&m_Factory);
    Manager().PushCommand(new ScriptedCommand("low", &m_Factory, 100, false));
    Manager().PushCommand(new ScriptedCommand("high", &m_Factory, 200, false));
    Manager().PushCommand(new ScriptedCommand("low2", &m_Factory, 100, true));
    Manager().PushCommand(new ScriptedCommand("lowest", &m_Factory, 1, false));

    // The offer order is high (200), low and low2 (100, in push order), then lowest (1). low2
    // takes the input, so lowest never sees it. A buttons value of 3 means buttons 1 and 2 are
    // held.
    EXPECT_TRUE(Manager().OnMouseMove(10, -5, 110, 95, 3));
    EXPECT_EQ(g_Events, (std::vector<std::string>{"high:move 10,-5,110,95,3", "low:move 10,-5,110,95,3",
                                                  "low2:move 10,-5,110,95,3"}));
    g_Events.clear();
    // Nobody takes a scroll (the base version): it is offered to all.
    EXPECT_FALSE(Manager().OnMouseScroll(-120));
    // No command ends, so all four are still running.
    EXPECT_TRUE(g_Events.empty());
    EXPECT_EQ(Manager().GetCommandCount(), 4u);
}

// An ended command goes back to its registered factory; one whose creator is
// unknown to the manager is deleted by it. The others stay.
TEST_F(CommandManagerTest, EndedCommandsGoBackToTheirFactory)
{
    RecordingFactory stranger;
    Manager().AddCommandFactory(&m_Factory);
    Manager().PushCommand(new ScriptedCommand("mine", &m_Factory, 10, false));
    Manager().PushCommand(new ScriptedCommand("orphan", &stranger, 10, false));
    Manager().PushCommand(new ScriptedCommand("none", nullptr, 5, false));
    // 16777216 is KC_ESCAPE, and the 2 is passed through unchanged as the state. No command takes
    // the key, and each one ends. "mine" goes to its registered factory ("end", then deleted).
    // "orphan"'s creator was never registered and "none" has no creator, so the manager deletes
    // both without a factory event.
    EXPECT_FALSE(Manager().OnKeyPressed(KC_ESCAPE, 2));
    EXPECT_EQ(g_Events, (std::vector<std::string>{"mine:key 16777216/2", "orphan:key 16777216/2", "none:key 16777216/2",
                                                  "end", "mine:deleted", "orphan:deleted", "none:deleted"}));
    EXPECT_EQ(Manager().GetCommandCount(), 0u);
}

TEST_F(CommandManagerTest, DeletingTheManagerInterruptsRunningCommands)
{
    Manager().AddCommandFactory(&m_Factory);
    // If the factory were registered twice, "a" would still be interrupted only once.
    Manager().AddCommandFactory(&m_Factory); // registered once
    Manager().PushCommand(new ScriptedCommand("a", &m_Factory, 10, false));
    Manager().PushCommand(new ScriptedCommand("b", nullptr, 10, false));
    // "a" is interrupted through its factory; "b" has a null creator and is deleted by the
    // manager.
    delete &Manager();
    EXPECT_EQ(g_Events, (std::vector<std::string>{"interrupt", "a:deleted", "b:deleted"}));
}

TEST_F(CommandManagerTest, RefusesNullAndRunningCommands)
{
    ScriptedCommand* command = new ScriptedCommand("a", nullptr, 10, true);
    EXPECT_FALSE(Manager().PushCommand(nullptr));
    EXPECT_TRUE(Manager().PushCommand(command));
    // The command stays running and has no creator, so TearDown's deletion of the manager deletes
    // it.
    EXPECT_FALSE(Manager().PushCommand(command));
    EXPECT_EQ(Manager().GetCommandCount(), 1u);
    EXPECT_EQ(command->GetCommandType(), 4u);
}

// A command pushed while input is offered waits for the next input.
TEST_F(CommandManagerTest, CommandPushedDuringAnOfferGetsTheNextInput)
{
    ScriptedCommand* first = new ScriptedCommand("first", nullptr, 10, false);
    first->onInput = [first] {
        // Clearing the hook means only the first press pushes "late"; later presses of "first"
        // push nothing more.
        first->onInput = nullptr;
        Manager().PushCommand(new ScriptedCommand("late", nullptr, 50, false));
    };
    Manager().PushCommand(first);
    Manager().OnMousePressed(MB_LEFT, 1, 2);
    Manager().OnMousePressed(MB_RIGHT, 1, 2);
    // On the first press the snapshot holds only "first", so "late" misses it. On the second press
    // "late" (priority 50) is offered before "first" (10). Neither takes the input, so both record
    // it.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"first:press 1", "late:press 2", "first:press 2"}));
}

TEST(InputListenerTest, BaseVersionsTakeNothing)
{
    // Overrides nothing. The interfaces' protected destructors still allow this, because
    // Listener's own implicit destructor is public, so it can be a local.
    struct Listener : IMouseListener, IKeyboardListener, IJoyStickListener {
    } listener;
    EXPECT_FALSE(listener.OnMouseMove(1, 1, 1, 1, 1));
    EXPECT_FALSE(listener.OnMouseScroll(1));
    EXPECT_FALSE(listener.OnMousePressed(MB_LEFT, 0, 0));
    EXPECT_FALSE(listener.OnMouseReleased(MB_LEFT, 0, 0));
    EXPECT_FALSE(listener.OnKeyPressed(KC_A, 0));
    EXPECT_FALSE(listener.OnKeyReleased(KC_A, 0));
    EXPECT_FALSE(listener.OnJoyStickButtonPressed(0));
    EXPECT_FALSE(listener.OnJoyStickButtonReleased(0));
    EXPECT_FALSE(listener.OnJoyStickAxisMoved(0, 0));
}
