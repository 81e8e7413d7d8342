// A message handler for tests: serves the types it is given under one module and
// writes every message it receives to a log shared with other handlers.
#pragma once

#include "IGameMessageHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace ns_zarn::test {

struct ReceivedMessage {
    std::string handler; // the receiving handler's name
    GAME_MSG message;
};

class RecordingMessageHandler final : public IGameMessageHandler {
public:
    RecordingMessageHandler(std::string name, ENUM_MODULE_IDENTIFIER module, std::vector<unsigned> types,
                            std::vector<ReceivedMessage>& log)
        : m_Name(std::move(name)), m_Module(module), m_Types(std::move(types)), m_Log(log)
    {
    }

    void HandleMessage(const GAME_MSG& message) override
    {
        m_Log.push_back({m_Name, message});
        if (onMessage)
            onMessage(message);
    }
    void GetTargetMsgs(std::vector<unsigned>& types) const override { types = m_Types; }
    ENUM_MODULE_IDENTIFIER GetModuleId() const override { return m_Module; }
    const std::string& GetClassNameStr() const override { return m_Name; }

    // Runs after each message is logged (to queue, add or remove from inside a handler).
    std::function<void(const GAME_MSG&)> onMessage;

private:
    std::string m_Name;
    ENUM_MODULE_IDENTIFIER m_Module;
    std::vector<unsigned> m_Types;
    std::vector<ReceivedMessage>& m_Log;
};

inline GAME_MSG MakeMessage(int32_t type, uint8_t targetModule, int32_t id = 0, std::string info = std::string())
{
    GAME_MSG message;
    message.type = type;
    message.targetModule = targetModule;
    message.id = id;
    message.info = std::move(info);
    return message;
}

inline std::vector<std::string> Receivers(const std::vector<ReceivedMessage>& log)
{
    std::vector<std::string> names;
    for (const ReceivedMessage& received : log)
        names.push_back(received.handler);
    return names;
}

} // namespace ns_zarn::test
