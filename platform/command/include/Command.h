// A command: a unit of input handling that the command manager offers events to
// until it reports its end, and the factory that made it and takes it back.
#pragma once

#include "InputListeners.h"

#include <cstdint>

namespace ns_zarn {

class Command;

// Gets its commands back from the command manager, when they end and when they
// are interrupted; the usual answer is to delete them.
class CommandFactory {
public:
    virtual ~CommandFactory() = default;
    virtual void OnCommandEnd(Command* command) = 0;
    virtual void OnCommandInterrupt(Command* command) = 0;
};

class Command : public IJoyStickListener, public IMouseListener, public IKeyboardListener {
public:
    explicit Command(CommandFactory* creator, uint32_t priority = 0) : m_Creator(creator), m_Priority(priority) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Commands of higher priority are offered input first.
    uint32_t GetPriority() const { return m_Priority; }
    CommandFactory* GetCreator() const { return m_Creator; }
    // Set by the command when its work is done; the manager then ends it.
    bool GetProcessEnd() const { return m_ProcessEnd; }
    // What kind of command this is; the meaning of the values is the caller's.
    virtual uint32_t GetCommandType() const { return 0; }

protected:
    void SetPriority(uint32_t priority) { m_Priority = priority; }
    void SetProcessEnd(bool end) { m_ProcessEnd = end; }

private:
    CommandFactory* m_Creator;
    uint32_t m_Priority;
    bool m_ProcessEnd = false;
};

} // namespace ns_zarn
