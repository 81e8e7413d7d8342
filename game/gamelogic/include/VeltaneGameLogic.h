// The game logic: the state the game's message handlers and the game input
// share, and the life of the handlers, the input, the game timer and the
// physics worker.
#pragma once

#include "GameMessage.h"
#include "IGameGraphics.h"
#include "ObjectEngineTypes.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class AudioMessageHandler;
class CameraMovingListener;
class CharacterAnimationListener;
class CharacterMovingListener;
class CollisionTriggerListener;
class GameInput;
class GameLogicMessageHandler;
class GameTimer;
class GraphicsMessageHandler;
class GraphicsObject;
class GraphicsRoot;
class LogicMessageHandler;
class SystemMessageHandler;
class ThreadBaseWorker;
class UIMessageHandler;
class VeltaneGameUI;

// An effect made for a target object (attached-effect messages).
struct AttachedEffectRecord {
    uint32_t targetGraphicsId = 0;
    uint32_t effectObjectId = 0;
    GraphicsObject* effect = nullptr;
    uint32_t effectGraphicsId = 0;
};

// How the player character is steered. GAME_MSG_BIND_GAME_SETTINGS writes them
// from the game's input settings; the game input reads them.
struct GameInputSettings {
    bool keyboardMoveEnabled = true;
    bool mouseMoveEnabled = true;
    int32_t mouseMoveButton = 2;
    bool cameraRotateEnabled = true;
    int32_t cameraRotateButton = 1;
    bool jumpEnabled = true;
    float walkSpeed = 0.5f;
    float runSpeed = 1.0f;
};

// The player's window and screen. The player writes them; GAME_MSG_WINDOW_MODE
// changes the mode and the client size; GAME_MSG_BIND_GAME_SETTINGS copies them
// into the game settings.
struct GameWindowFacts {
    uint64_t windowHandle = 0;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t frameWidth = 16;
    int32_t frameHeight = 38;
    bool fullScreen = false;
};

// The animation names of the player character. The graphics handler writes them
// when it makes the player (GAME_MSG_CREATE_PLAYER); the game input plays them.
struct PlayerAnimations {
    std::string idleAnimation;
    std::string runAnimation;
    std::string walkAnimation;
    std::string jumpAnimation;
};

// What the graphics handler made for the scene, by graphics id unless stated. Its
// cases fill the tables; cleaning the scene (GAME_MSG_CLEAN_SCENE) empties them,
// after the scene whose timelines call the listeners.
struct GameSceneTables {
    std::map<uint32_t, uint32_t> objectGraphicsTable; // game-design object id to graphics id
    std::map<uint32_t, uint32_t> captionTable;        // a spawned character's caption billboard
    std::vector<AttachedEffectRecord> attachedEffects;
    std::map<uint32_t, std::vector<std::unique_ptr<CharacterAnimationListener>>> animationListenerTable;
    std::map<uint32_t, std::unique_ptr<CharacterMovingListener>> movementListenerTable;
    std::map<uint32_t, std::unique_ptr<CameraMovingListener>> cameraListenerTable;
};

// Every member is public: the player writes the window facts and the running
// flag, the handlers and the game input read and write the rest. Everything
// here is used on the frame-loop thread.
class VeltaneGameLogic {
public:
    // Graphics through the root's default answers.
    explicit VeltaneGameLogic(GraphicsRoot* root = nullptr);
    // Graphics through the given answers (tests, other hosts).
    VeltaneGameLogic(GraphicsRoot* root, std::unique_ptr<IGameGraphics> graphics);
    // Also gives back the game timer and the physics thread to their managers.
    ~VeltaneGameLogic();
    VeltaneGameLogic(const VeltaneGameLogic&) = delete;
    VeltaneGameLogic& operator=(const VeltaneGameLogic&) = delete;

    // Creates the game input, the game timer, the physics worker (registered,
    // not started), the collision-trigger listener and the five handlers, and
    // adds the handlers to the message center. False (logged) when initialised.
    bool Initialize(VeltaneGameUI* ui);
    // Removes and deletes the handlers, deletes the game input and the
    // collision-trigger listener; the timer and the physics worker stay registered.
    void Uninitialize();
    bool IsInitialized() const { return m_Initialized; }

    // The graphics runtime as the logic sees it.
    IGameGraphics& Graphics() { return *m_Graphics; }

    GraphicsRoot* graphicsRoot;
    VeltaneGameUI* gameUI = nullptr;
    std::unique_ptr<GameInput> gameInput;
    std::deque<GAME_MSG> scriptMessages; // for the scripts' "__getMsg"
    GameInputSettings input;
    bool displayFlag = false; // frame-rate and movement reports; F11 toggles it
    bool keyboardToUI = false;
    bool mouseToUI = true;
    bool running = false;
    uint32_t rootObjectId = NULL_OBJECT_ID;   // the game-setting holder (GAME_MSG_BIND_GAME_SETTINGS)
    uint32_t playerObjectId = NULL_OBJECT_ID; // the player character's object
    PlayerAnimations playerAnimations;
    uint32_t timerWorkerId = 0xFFFFFFFF;
    std::unique_ptr<ThreadBaseWorker> physicsWorker;
    uint32_t physicsThreadId = 0xFFFFFFFF;
    GameWindowFacts window;
    uint32_t frameCount = 0;
    bool reportStart = true;
    uint32_t cameraObjectId = 0;
    bool physicsDebugFlag = false; // F12 toggles it
    std::unique_ptr<CollisionTriggerListener> collisionListener;
    GraphicsObject* playerGraphics = nullptr;
    GameSceneTables scene;
    std::unique_ptr<LogicMessageHandler> logicHandler;
    std::unique_ptr<SystemMessageHandler> systemHandler;
    std::unique_ptr<GraphicsMessageHandler> graphicsHandler;
    std::unique_ptr<UIMessageHandler> uiHandler;
    std::unique_ptr<AudioMessageHandler> audioHandler;

private:
    // Logic, system, graphics, user interface, audio: the order of adding and removing.
    std::array<GameLogicMessageHandler*, 5> HandlersInOrder() const;
    void RegisterHandlers();
    void UnregisterHandlers();

    std::unique_ptr<IGameGraphics> m_Graphics;
    std::unique_ptr<GameTimer> m_GameTimer;
    bool m_Initialized = false;
};

} // namespace ns_zarn
