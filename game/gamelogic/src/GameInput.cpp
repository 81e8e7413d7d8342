// The game input: events to the translator and the command manager, the
// messages they call for, and the per-frame movement, animation, camera turn
// and jump of the player character.
#include "GameInput.h"

#include "CommandManager.h"
#include "GameLogicMessages.h"
#include "GameMessageTypes.h"
#include "IGameGraphics.h"
#include "StringHelper.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

// These static switches are shared by all instances and gate the mouse and keyboard handling.
bool GameInput::_mouse_enable = true;
bool GameInput::_keyboard_enable = true;
// This value bounds the accumulated pitch to plus or minus it in RotateCamera.
const float GameInput::MAX_CAM_ROT_X = 0.2616667f;
const float GameInput::MAX_CAM_ROT_Y = 0.785f;

namespace {

const char* SwitchText(bool on)
{
    return on ? "true" : "false";
}

} // namespace

GameInput::GameInput() = default;

GameInput::~GameInput()
{
    // Its running commands come back here (OnCommandInterrupt) as it goes.
    if (m_CommandManager && Singleton<CommandManager>::GetSingletonPtr() == m_CommandManager)
        delete m_CommandManager;
}

// The translator is made before the receivers get this object as their listener. Listeners are set
// only when Setup succeeds, since the receivers are null otherwise. The command factory is
// registered even when the window is not found, and the method then returns false.
bool GameInput::init(VeltaneGameLogic* logic, GraphicsRoot*, int, int)
{
    if (!logic)
        return false;
    m_Logic = logic;
    m_MoveVector = Vector3::ZERO;
    m_Translator = std::make_unique<DeviecInputTranslator>(logic->Graphics(), *logic);
    const bool ready = m_Receivers.Setup(logic->Graphics().GetWindowHandle(0));
    if (ready) {
        m_Receivers.mouse->SetListener(this);
        m_Receivers.keyboard->SetListener(this);
    }
    m_CommandManager = CommandManager::GetSingletonPtr();
    m_CommandManager->AddCommandFactory(this);
    return ready;
}

IVeltaneDeviceEventReceiver* GameInput::GetMouseReceiver() const
{
    return m_Receivers.mouse.get();
}

IVeltaneDeviceEventReceiver* GameInput::GetKeyboardReceiver() const
{
    return m_Receivers.keyboard.get();
}

// Returns to the idle state, clears the translator's flags and motion, and plays the idle
// animation.
void GameInput::reset()
{
    m_AnimationState = ANIMATION_IDLE;
    m_Jumping = false;
    m_WasInAir = false;
    m_MoveVector = Vector3::ZERO;
    if (m_Translator) {
        m_Translator->ClearFlags();
        m_Translator->reset();
    }
    if (m_Logic)
        Animate(m_Logic->playerAnimations.idleAnimation);
}

void GameInput::SetWalkSpeed(float speed)
{
    if (m_Translator)
        m_Translator->SetWalkSpeed(speed);
}

void GameInput::SetRunSpeed(float speed)
{
    if (m_Translator)
        m_Translator->SetRunSpeed(speed);
}

void GameInput::OnCommandEnd(Command* command)
{
    // Commands handed back here at their end, or at their interrupt below, are deleted.
    delete command;
}

void GameInput::OnCommandInterrupt(Command* command)
{
    delete command;
}

bool GameInput::OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons)
{
    // A set translator shows that init has run, since init sets it together with the command
    // manager.
    if (!_mouse_enable || !m_Translator)
        return true;
    m_Translator->OnMouseMove(dx, dy, x, y, buttons);
    m_CommandManager->OnMouseMove(dx, dy, x, y, buttons);
    return true;
}

bool GameInput::OnMouseScroll(int32_t delta)
{
    if (_mouse_enable && m_CommandManager)
        m_CommandManager->OnMouseScroll(delta);
    return true;
}

bool GameInput::OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    if (!_mouse_enable || !m_Translator)
        return true;
    // Presses go to the command manager and to picking, but not to the translator.
    m_CommandManager->OnMousePressed(button, x, y);
    const uint32_t picked = m_Logic->Graphics().PickObject(x, y);
    // Graphics ids name no object with 0 either.
    if (picked != IGameGraphics::NO_PICK && picked != 0)
        QueueForNextPass(MakeGameMessage(GAME_MSG_OBJECT_PICKED, MODULE_LOGIC, MODULE_GRAPHICS, m_PickCounter++,
                                         std::string(), static_cast<int32_t>(picked)));
    return true;
}

bool GameInput::OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    if (!_mouse_enable || !m_Translator)
        return true;
    m_Translator->OnMouseReleased(button, x, y);
    m_CommandManager->OnMouseReleased(button, x, y);
    return true;
}

bool GameInput::OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state)
{
    // The low byte of the key state is recorded even while the keyboard is disabled.
    m_Modifiers = static_cast<uint8_t>(state & 0xFF);
    if (!_keyboard_enable || !m_Translator)
        return true;
    m_Translator->OnKeyPressed(key, state);
    m_CommandManager->OnKeyPressed(key, state);
    // The flags just set by the translator are turned into messages at once, so a flag lives only
    // within one key press.
    PostFunctionKeyMessages();
    return true;
}

bool GameInput::OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state)
{
    m_Modifiers = static_cast<uint8_t>(state & 0xFF);
    if (!_keyboard_enable || !m_Translator)
        return true;
    m_Translator->OnKeyReleased(key, state);
    m_CommandManager->OnKeyReleased(key, state);
    return true;
}

// Each take clears its flag, so one press yields one message. F11 and F12 toggle their logic flags
// and send the new value as "true" or "false". The escape flag is not taken here.
void GameInput::PostFunctionKeyMessages()
{
    DeviecInputTranslator& keys = *m_Translator;
    const auto deliver = [](int32_t type, ENUM_MODULE_IDENTIFIER target, const std::string& info = std::string()) {
        DeliverNow(MakeGameMessage(type, target, MODULE_GRAPHICS, 0, info));
    };
    if (keys.TakeF1())
        deliver(GAME_MSG_KEY_F1, MODULE_LOGIC);
    if (keys.TakeF2())
        deliver(GAME_MSG_KEY_F2, MODULE_LOGIC);
    if (keys.TakeF3())
        deliver(GAME_MSG_KEY_F3, MODULE_LOGIC);
    if (keys.TakeF4())
        deliver(GAME_MSG_KEY_F4, MODULE_LOGIC);
    if (keys.TakeF10())
        deliver(GAME_MSG_KEY_F10, MODULE_LOGIC);
    if (keys.TakeF11()) {
        m_Logic->displayFlag = !m_Logic->displayFlag;
        deliver(GAME_MSG_DISPLAY_SWITCHED, MODULE_UI, SwitchText(m_Logic->displayFlag));
    }
    if (keys.TakeF12()) {
        m_Logic->physicsDebugFlag = !m_Logic->physicsDebugFlag;
        deliver(GAME_MSG_PHYSICS_DEBUG, MODULE_GRAPHICS, SwitchText(m_Logic->physicsDebugFlag));
    }
    if (keys.TakeConfirm())
        deliver(GAME_MSG_CONFIRM, MODULE_LOGIC);
}

// Each frame runs in this order: read the move, switch the animation, then turn the camera and
// handle the jump.
bool GameInput::frameStarted(float)
{
    if (!m_Logic || !m_Translator)
        return true;
    IGameGraphics& graphics = m_Logic->Graphics();
    if (!graphics.HasCamera())
        return true;
    m_MoveVector = m_Translator->GetMoveDir();
    const bool moving = !(m_MoveVector == Vector3::ZERO);
    if (moving) {
        if (m_Logic->playerGraphics)
            DeliverNow(MakeGameMessage(GAME_MSG_PLAYER_MOVED, MODULE_LOGIC, MODULE_GRAPHICS, 0,
                                       StringHelper::ConvertToString(m_MoveVector.Length())));
        // Animations switch only when the state changes, so a walk or run is not restarted every
        // frame. A drag near the character walks; keyboard moves always run.
        if (m_AnimationState != ANIMATION_WALK && m_Translator->IsWalked()) {
            Animate(m_Logic->playerAnimations.walkAnimation);
            m_AnimationState = ANIMATION_WALK;
        } else if (m_AnimationState != ANIMATION_RUN && !m_Translator->IsWalked()) {
            Animate(m_Logic->playerAnimations.runAnimation);
            m_AnimationState = ANIMATION_RUN;
        }
    } else if (m_AnimationState != ANIMATION_IDLE) {
        Animate(m_Logic->playerAnimations.idleAnimation);
        m_AnimationState = ANIMATION_IDLE;
    }
    // The movement and animation above need only a camera; the turn and jump below need the game
    // camera.
    if (!graphics.HasGameCamera())
        return true;
    // A zero move would turn the character towards no direction at all.
    if (moving && graphics.GetGameCameraType() == IGameGraphics::GAME_CAMERA_TRACKING)
        graphics.MoveCameraCharacter(m_MoveVector);
    RotateCamera();
    HandleJump();
    return true;
}

void GameInput::Animate(const std::string& name)
{
    if (m_Logic->playerGraphics)
        m_Logic->Graphics().PlayAnimation(m_Logic->playerGraphics, name, false);
}

void GameInput::RotateCamera()
{
    float pitch = 0.0f;
    float yaw = 0.0f;
    // The translator's X delta, which came from vertical mouse motion, is the pitch.
    m_Translator->GetRotateAngle(pitch, yaw);
    if (pitch == 0.0f && yaw == 0.0f)
        return;
    // Example: with an accumulated pitch of 0.2 and a new pitch of 0.1, the sum of 0.3 is over the
    // limit. The pitch becomes 0.0616667 and the accumulation sits at the limit. Yaw is not
    // bounded.
    const float sum = m_AccumulatedPitch + pitch;
    if (sum > MAX_CAM_ROT_X) {
        pitch = MAX_CAM_ROT_X - m_AccumulatedPitch;
        m_AccumulatedPitch = MAX_CAM_ROT_X;
    } else if (sum < -MAX_CAM_ROT_X) {
        pitch = -MAX_CAM_ROT_X - m_AccumulatedPitch;
        m_AccumulatedPitch = -MAX_CAM_ROT_X;
    } else {
        m_AccumulatedPitch = sum;
    }
    IGameGraphics& graphics = m_Logic->Graphics();
    graphics.RotateGameCamera(-yaw, Vector3::UNIT_Y, false);
    graphics.RotateGameCamera(-pitch, Vector3::UNIT_X, true);
}

void GameInput::HandleJump()
{
    IGameGraphics& graphics = m_Logic->Graphics();
    // A jump ends on landing, which means the character was in the air last frame and is not now.
    // The air state is tracked only while jumping.
    if (m_Jumping) {
        const bool inAir = graphics.IsCameraCharacterInAir();
        // Requiring one frame in the air first keeps the jump's own start frame, still on the
        // ground, from ending it at once.
        if (m_WasInAir && !inAir) {
            m_Jumping = false;
            Animate(m_Logic->playerAnimations.idleAnimation);
        }
        m_WasInAir = inAir;
    }
    // A new request starts a jump even while one is running, replaying the jump animation.
    if (m_Translator->TakeRequest(DeviecInputTranslator::REQUEST_JUMP)) {
        m_Jumping = true;
        Animate(m_Logic->playerAnimations.jumpAnimation);
        graphics.JumpCameraCharacter();
    }
}

} // namespace ns_zarn
