// The five message handlers the game logic registers in the message center: the
// system, user-interface, graphics, logic and audio modules.
#pragma once

#include "IGameMessageHandler.h"

#include <string>
#include <vector>

namespace ns_zarn {

class VeltaneGameLogic;

// What the five share: the logic whose state they act on, their module, name
// and message types.
class GameLogicMessageHandler : public IGameMessageHandler {
public:
    void SetLogic(VeltaneGameLogic* logic) { m_Logic = logic; }
    void GetTargetMsgs(std::vector<unsigned>& types) const override { types = m_Types; }
    ENUM_MODULE_IDENTIFIER GetModuleId() const override { return m_Module; }
    const std::string& GetClassNameStr() const override { return m_ClassName; }

protected:
    GameLogicMessageHandler(ENUM_MODULE_IDENTIFIER module, const std::string& className, std::vector<unsigned> types)
        : m_Module(module), m_ClassName(className), m_Types(std::move(types))
    {
    }
    ~GameLogicMessageHandler() = default;

    VeltaneGameLogic* m_Logic = nullptr;

private:
    ENUM_MODULE_IDENTIFIER m_Module;
    const std::string& m_ClassName;
    std::vector<unsigned> m_Types; // in the order they are listed
};

// Input switch (2), physics switch (5); completions (41) are ignored.
class SystemMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    SystemMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
};

// Loads pages (17) and passes every other message of its list to the page.
class UIMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    UIMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
};

// Scene, characters, cameras, effects and triggers, through the logic's graphics
// root; without a root its messages have no effect.
class GraphicsMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    GraphicsMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
};

// Settings, timers, saves, reports and switches; keeps the other messages of its
// list for the scripts.
class LogicMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    LogicMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;

private:
    void BindGameSettings(const GAME_MSG& message);
    void StoreGameState(const GAME_MSG& message);
    void ReportMovement(const GAME_MSG& message);
    void SetTimer(const GAME_MSG& message);
};

// Music, sounds and their volumes (135 to 138).
class AudioMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    AudioMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
};

} // namespace ns_zarn
