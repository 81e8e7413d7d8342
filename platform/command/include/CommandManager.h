// The command manager: holds the running commands and offers them mouse and
// keyboard input, highest priority first.
#pragma once

#include "Command.h"
#include "Singleton.h"

#include <cstddef>
#include <vector>

namespace ns_zarn {

// One per process, made on first use by GetSingletonPtr and deleted by its last
// user (the game input). Used on the frame-loop thread only.
class CommandManager final : public Singleton<CommandManager>, public IMouseListener, public IKeyboardListener {
public:
    // The manager, created when there is none.
    static CommandManager* GetSingletonPtr();

    CommandManager() = default;
    // Interrupts the commands still running.
    ~CommandManager();

    // A factory whose commands end or are interrupted gets them back; a command
    // whose creator is not registered is deleted by the manager instead.
    void AddCommandFactory(CommandFactory* factory);
    // Takes the command over until it ends; commands of equal priority are
    // offered input in the order they were pushed. False for null or a command
    // already running.
    bool PushCommand(Command* command);
    size_t GetCommandCount() const { return m_Commands.size(); }

    // Offer the input to the commands, highest priority first, until one takes
    // it; then end the commands that report their end. True when one took it.
    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override;
    bool OnMouseScroll(int32_t delta) override;
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override;
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override;

private:
    template <typename OFFER>
    bool Offer(OFFER&& offer);
    void EndFinishedCommands();
    void GiveBack(Command* command, bool interrupted);
    bool IsRegisteredFactory(const CommandFactory* factory) const;

    std::vector<Command*> m_Commands; // running, in the order input is offered
    std::vector<CommandFactory*> m_Factories;
};

} // namespace ns_zarn
