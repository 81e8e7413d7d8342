// The game input: takes the window's mouse and keyboard events (through the
// device receivers it sets up), forwards them to the translator and the command
// manager, posts the messages they call for, and once per rendered frame moves,
// animates and jumps the player character and turns the camera.
#pragma once

#include "Command.h"
#include "DeviceEventReceivers.h"
#include "DeviecInputTranslator.h"
#include "IFrameListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ns_zarn {

class CommandManager;
class GraphicsRoot;
class IGameGraphics;
class VeltaneGameLogic;

class GameInput final : public IFrameListener, public CommandFactory, public IMouseListener, public IKeyboardListener {
public:
    enum ENUM_ANIMATION_STATE : int32_t { ANIMATION_IDLE = 0, ANIMATION_WALK = 1, ANIMATION_RUN = 2 };

    // Mouse and keyboard input on or off for every game input (messages 2).
    static bool _mouse_enable;
    static bool _keyboard_enable;
    // Limits of the camera's accumulated pitch and (unused) yaw, in radians.
    static const float MAX_CAM_ROT_X;
    static const float MAX_CAM_ROT_Y;

    GameInput();
    // Deletes the command manager taken in init, unless another user did already.
    ~GameInput() override;

    // Makes the translator and, for the render window's handle, the device
    // receivers, and registers with the command manager. The graphics come through
    // the logic; the root, width and height are not used. False when the window is
    // unknown: events then reach nobody here.
    bool init(VeltaneGameLogic* logic, GraphicsRoot* root, int width, int height);
    // Everything at rest: idle, not jumping, no move, no rotation, no flags.
    void reset();
    void SetWalkSpeed(float speed);
    void SetRunSpeed(float speed);

    // Once per rendered frame: applies the translator's state. Always true.
    bool frameStarted(float elapsedSeconds) override;
    bool frameRenderingQueued(float) override { return true; }
    bool frameEnded(float) override { return true; }

    // The receivers the player's device-event router feeds; null before a
    // successful init.
    IVeltaneDeviceEventReceiver* GetMouseReceiver() const;
    IVeltaneDeviceEventReceiver* GetKeyboardReceiver() const;
    DeviecInputTranslator* GetTranslator() const { return m_Translator.get(); }
    ENUM_ANIMATION_STATE GetAnimationState() const { return m_AnimationState; }
    uint8_t GetModifiers() const { return m_Modifiers; }

    void OnCommandEnd(Command* command) override;
    void OnCommandInterrupt(Command* command) override;

    // Each returns true; nothing happens while the matching switch is off.
    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override;
    bool OnMouseScroll(int32_t delta) override;
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override;
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override;

private:
    void PostFunctionKeyMessages();
    void Animate(const std::string& name);
    void RotateCamera();
    void HandleJump();

    VeltaneGameLogic* m_Logic = nullptr;
    std::unique_ptr<DeviecInputTranslator> m_Translator;
    DeviceEventReceivers m_Receivers;
    CommandManager* m_CommandManager = nullptr; // taken in init, deleted here
    ENUM_ANIMATION_STATE m_AnimationState = ANIMATION_IDLE;
    bool m_Jumping = false;
    bool m_WasInAir = false;
    int32_t m_PickCounter = 0; // id of the next pick message
    uint8_t m_Modifiers = 0;   // of the last key event
    Vector3 m_MoveVector = Vector3::ZERO;
    float m_AccumulatedPitch = 0.0f;
};

} // namespace ns_zarn
