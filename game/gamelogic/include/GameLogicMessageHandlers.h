// The five message handlers the game logic registers in the message center: the
// system, user-interface, graphics, logic and audio modules.
#pragma once

#include "IGameMessageHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

class GraphicsCases;
class VeltaneGameLogic;
template <typename Target>
class GameMessageTable;

// What the five share: the logic whose state they act on, their module, name and
// message types. Each keeps one table of {message type, action} rows (in its source
// file) that gives both the types it registers, in row order, and what it does
// with each.
class GameLogicMessageHandler : public IGameMessageHandler {
public:
    void SetLogic(VeltaneGameLogic* logic) { m_Logic = logic; }
    void GetTargetMsgs(std::vector<unsigned>& types) const override { types = m_Types; }
    ENUM_MODULE_IDENTIFIER GetModuleId() const override { return m_Module; }
    const std::string& GetClassNameStr() const override { return m_ClassName; }
    // Whether the handler's table has a row for the type.
    virtual bool HasRow(int32_t type) const = 0;

protected:
    GameLogicMessageHandler(ENUM_MODULE_IDENTIFIER module, const std::string& className,
                            const std::vector<unsigned>& types)
        : m_Module(module), m_ClassName(className), m_Types(types)
    {
    }
    ~GameLogicMessageHandler() = default;

    // The action of the types served without effect.
    void NoEffect(const GAME_MSG&) {}

    VeltaneGameLogic* m_Logic = nullptr;

private:
    ENUM_MODULE_IDENTIFIER m_Module;
    const std::string& m_ClassName;
    const std::vector<unsigned>& m_Types; // the table's, in row order
};

// Input switch (2), physics switch (5); completions (41) are ignored.
class SystemMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    SystemMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
    bool HasRow(int32_t type) const override;

private:
    static const GameMessageTable<SystemMessageHandler>& Table();
    void SwitchInput(const GAME_MSG& message);
    void SwitchPhysics(const GAME_MSG& message);
};

// Loads pages (17) and passes every other message of its table to the page.
class UIMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    UIMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
    bool HasRow(int32_t type) const override;

private:
    static const GameMessageTable<UIMessageHandler>& Table();
    void LoadPage(const GAME_MSG& message);
    void PassToPage(const GAME_MSG& message);
};

// Scene, characters, cameras, effects and triggers, through the logic's graphics
// root; without a root its messages have no effect.
class GraphicsMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    GraphicsMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
    bool HasRow(int32_t type) const override;

private:
    static const GameMessageTable<GraphicsCases>& Table();
};

// Settings, timers, saves, reports and switches; keeps the other messages of its
// table for the scripts.
class LogicMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    LogicMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
    bool HasRow(int32_t type) const override;

private:
    static const GameMessageTable<LogicMessageHandler>& Table();
    void SwitchInput(const GAME_MSG& message);
    void Log(const GAME_MSG& message);
    void BindGameSettings(const GAME_MSG& message);
    void ReportMovement(const GAME_MSG& message);
    void StoreGameState(const GAME_MSG& message);
    void SetTimer(const GAME_MSG& message);
    void SwitchKeyboardToPage(const GAME_MSG& message);
    void SwitchMouseToPage(const GAME_MSG& message);
    void EndGame(const GAME_MSG& message);
    void KeepForScripts(const GAME_MSG& message);
    void SendMovementReport(const GAME_MSG& message);
};

// Music, sounds and their volumes (135 to 138).
class AudioMessageHandler final : public GameLogicMessageHandler {
public:
    static const std::string CLASS_NAME;
    AudioMessageHandler();
    void HandleMessage(const GAME_MSG& message) override;
    bool HasRow(int32_t type) const override;

private:
    static const GameMessageTable<AudioMessageHandler>& Table();
    void PlayMusic(const GAME_MSG& message);
    void PlaySound(const GAME_MSG& message);
    void SetMusicVolume(const GAME_MSG& message);
    void SetSoundVolume(const GAME_MSG& message);
};

} // namespace ns_zarn
