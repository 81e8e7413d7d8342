// The command manager: running commands in priority order, input offered to
// them, and their return to their factories.
#include "CommandManager.h"

#include "CommandLog.h"

#include <algorithm>

namespace ns_zarn {

CommandManager* CommandManager::GetSingletonPtr()
{
    if (!SINGLETON)
        new CommandManager; // the constructor makes it the singleton; its user deletes it
    return SINGLETON;
}

// Gives each still-running command back as interrupted, in the order input was offered: a
// registered factory gets OnCommandInterrupt, and any other command is deleted here.
CommandManager::~CommandManager()
{
    // Taken out first: a factory's answer may push or end commands.
    std::vector<Command*> running;
    // The swap empties m_Commands before any factory runs, so the loop walks a list that no
    // callback can change.
    running.swap(m_Commands);
    for (Command* command : running)
        GiveBack(command, true);
}

void CommandManager::AddCommandFactory(CommandFactory* factory)
{
    // Null and already-registered factories are skipped, so a factory added twice still gets each
    // of its commands back once.
    if (factory && !IsRegisteredFactory(factory))
        m_Factories.push_back(factory);
}

bool CommandManager::IsRegisteredFactory(const CommandFactory* factory) const
{
    return std::find(m_Factories.begin(), m_Factories.end(), factory) != m_Factories.end();
}

bool CommandManager::PushCommand(Command* command)
{
    if (!command || std::find(m_Commands.begin(), m_Commands.end(), command) != m_Commands.end()) {
        VELTANE_LOG_ERROR(COMMAND_LOGGER, "PushCommand: %s command refused", command ? "a running" : "a null");
        return false;
    }
    // Behind every command of the same or a higher priority.
    auto at = std::find_if(m_Commands.begin(), m_Commands.end(), [command](const Command* running) {
        // The command goes before the first running command of lower priority, or at the end. With
        // running priorities 200, 100, 100, pushing 100 lands at the end and pushing 150 lands at
        // index 1.
        return running->GetPriority() < command->GetPriority();
    });
    m_Commands.insert(at, command);
    return true;
}

template <typename OFFER>
bool CommandManager::Offer(OFFER&& offer)
{
    // A snapshot: a command may push others while it handles the input.
    const std::vector<Command*> running = m_Commands;
    bool taken = false;
    // Because the loop walks the snapshot, a command pushed during the offer is not offered this
    // input but is in m_Commands for the next one.
    for (Command* command : running) {
        if (offer(*command)) {
            taken = true;
            break;
        }
    }
    // Runs whether or not the input was taken, and only after the loop, so no command is given
    // back while it is still being offered input.
    EndFinishedCommands();
    return taken;
}

void CommandManager::EndFinishedCommands()
{
    std::vector<Command*> finished;
    // stable_partition keeps the remaining commands in their priority and push order. The finished
    // ones are erased before any is given back, so a factory's answer sees a list without them.
    auto firstFinished = std::stable_partition(m_Commands.begin(), m_Commands.end(),
                                               [](const Command* command) { return !command->GetProcessEnd(); });
    finished.assign(firstFinished, m_Commands.end());
    m_Commands.erase(firstFinished, m_Commands.end());
    for (Command* command : finished)
        GiveBack(command, false);
}

void CommandManager::GiveBack(Command* command, bool interrupted)
{
    CommandFactory* creator = command->GetCreator();
    // A command with a null or unregistered creator has no one to take it back, so the manager
    // deletes it. Otherwise the factory decides what happens to the command.
    if (!creator || !IsRegisteredFactory(creator)) {
        delete command;
        return;
    }
    if (interrupted)
        creator->OnCommandInterrupt(command);
    else
        creator->OnCommandEnd(command);
}

// Each handler wraps its call in a lambda that captures the arguments by reference; Offer calls it
// on each command in turn.
bool CommandManager::OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons)
{
    return Offer([&](Command& command) { return command.OnMouseMove(dx, dy, x, y, buttons); });
}

bool CommandManager::OnMouseScroll(int32_t delta)
{
    return Offer([&](Command& command) { return command.OnMouseScroll(delta); });
}

bool CommandManager::OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    return Offer([&](Command& command) { return command.OnMousePressed(button, x, y); });
}

bool CommandManager::OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    return Offer([&](Command& command) { return command.OnMouseReleased(button, x, y); });
}

bool CommandManager::OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state)
{
    return Offer([&](Command& command) { return command.OnKeyPressed(key, state); });
}

bool CommandManager::OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state)
{
    return Offer([&](Command& command) { return command.OnKeyReleased(key, state); });
}

} // namespace ns_zarn
