// The input translator: key and mouse events into a move direction, rotation
// deltas, requests and function-key flags.
#include "DeviecInputTranslator.h"

#include "IGameGraphics.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

namespace {

// With a run speed of 5, a held key moves 0.5 per frame.
constexpr float STEP = 0.1f; // share of the speed moved per frame

// Whether a button (1, 2 or 4) is held in a button-state word, where button 1
// is bit 0, button 2 bit 1 and button 4 bit 2.
bool IsHeld(uint32_t buttons, int32_t button)
{
    // Values other than these three give false even when they share bits with the word. With
    // buttons 0b101, button 4 is held and button 2 is not.
    const bool known = button == MB_LEFT || button == MB_RIGHT || button == MB_MIDDLE;
    return known && (buttons & static_cast<uint32_t>(button)) != 0;
}

} // namespace

DeviecInputTranslator::DeviecInputTranslator(IGameGraphics& graphics, VeltaneGameLogic& logic)
    : m_Graphics(graphics), m_Logic(logic)
{
}

// Clears movement and rotation only; the requests and key flags are left to ClearFlags.
void DeviecInputTranslator::reset()
{
    m_MoveDirection = Vector3::ZERO;
    m_RotationDeltaX = 0.0f;
    m_RotationDeltaY = 0.0f;
}

void DeviecInputTranslator::ClearFlags()
{
    m_Requests = 0;
    m_Escape = m_Confirm = m_F12 = m_F11 = m_F10 = m_F1 = m_F2 = m_F3 = m_F4 = false;
}

// Each delta is read and cleared together, so a rotation is applied on one frame only.
void DeviecInputTranslator::GetRotateAngle(float& x, float& y)
{
    x = m_RotationDeltaX;
    y = m_RotationDeltaY;
    m_RotationDeltaX = 0.0f;
    m_RotationDeltaY = 0.0f;
}

// Tests and clears the request's bit, so a jump press is taken once.
bool DeviecInputTranslator::TakeRequest(ENUM_REQUEST request)
{
    const bool set = (m_Requests & request) != 0;
    m_Requests &= ~static_cast<uint32_t>(request);
    return set;
}

// Reads and clears the flag, so each key press yields one take.
bool DeviecInputTranslator::Take(bool& flag)
{
    const bool set = flag;
    flag = false;
    return set;
}

// The drag needs a player graphics object. Each move overwrites the rotation deltas rather than
// adding to them, so the last move before a frame wins. The vertical mouse delta becomes the X
// rotation and the horizontal delta the Y rotation.
bool DeviecInputTranslator::OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons)
{
    if (m_Logic.input.mouseMoveEnabled && m_Logic.playerGraphics && IsHeld(buttons, m_Logic.input.mouseMoveButton))
        DragTowards(x, y);
    if (m_Logic.input.cameraRotateEnabled && IsHeld(buttons, m_Logic.input.cameraRotateButton)) {
        m_RotationDeltaY = static_cast<float>(dx) * ROTATION_FACTOR;
        m_RotationDeltaX = static_cast<float>(dy) * ROTATION_FACTOR;
    }
    return true;
}

// The character walks away from the pointer's side of it on screen: slowly
// near it, running from the run start length on.
void DeviecInputTranslator::DragTowards(int32_t x, int32_t y)
{
    // Example: with the character at (400, 300) and the pointer at (430, 340), the offset is (30,
    // 40) and its length 50. That walks if the run start length is at least 50. The unit vector is
    // (0.6, 0.8); at walk speed 2 this gives x = -0.12 and z = -0.16.
    const Vector2 character = m_Graphics.GetScreenCoord(m_Logic.playerGraphics);
    const Vector2 offset(static_cast<float>(x) - character.x, static_cast<float>(y) - character.y);
    const float length = offset.Length();
    m_Walked = length <= static_cast<float>(m_RunStartLength);
    const float speed = m_Walked ? m_WalkSpeed : m_RunSpeed;
    // A zero length keeps the zero offset as the unit vector, avoiding division by zero and giving
    // no movement.
    const Vector2 unit = length > 0.0f ? offset / length : offset;
    m_MoveDirection.x = -(speed * unit.x * STEP);
    m_MoveDirection.z = -(speed * unit.y * STEP);
}

// Releasing only the configured buttons stops movement or rotation; other buttons change nothing.
bool DeviecInputTranslator::OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t, int32_t)
{
    if (m_Logic.input.mouseMoveEnabled && button == m_Logic.input.mouseMoveButton)
        m_MoveDirection = Vector3::ZERO;
    if (m_Logic.input.cameraRotateEnabled && button == m_Logic.input.cameraRotateButton) {
        m_RotationDeltaX = 0.0f;
        m_RotationDeltaY = 0.0f;
    }
    return true;
}

bool DeviecInputTranslator::OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t)
{
    const bool moving = m_Logic.input.keyboardMoveEnabled;
    // Keyboard moves always use the run speed and mark the move as not walked.
    const float step = m_RunSpeed * STEP;
    switch (key) {
    case KC_W:
    case KC_UP:
    case KC_S:
    case KC_DOWN:
        if (moving) {
            // Up keys give positive z and down keys negative z. With W and then S pressed, the
            // later key's sign replaces the earlier one.
            m_MoveDirection.z = key == KC_W || key == KC_UP ? step : -step;
            m_Walked = false;
        }
        break;
    case KC_A:
    case KC_LEFT:
    case KC_D:
    case KC_RIGHT:
        if (moving) {
            m_MoveDirection.x = key == KC_A || key == KC_LEFT ? step : -step;
            m_Walked = false;
        }
        break;
    case KC_X:
        // The jump request stays set until TakeRequest reads it.
        if (m_Logic.input.jumpEnabled)
            m_Requests |= REQUEST_JUMP;
        break;
    case KC_SPACE:
    case KC_RETURN:
    case KC_ENTER:
        m_Confirm = true;
        break;
    case KC_ESCAPE:
        m_Escape = true;
        break;
    case KC_F1:
        m_F1 = true;
        break;
    case KC_F2:
        m_F2 = true;
        break;
    case KC_F3:
        m_F3 = true;
        break;
    case KC_F4:
        m_F4 = true;
        break;
    case KC_F10:
        m_F10 = true;
        break;
    case KC_F11:
        m_F11 = true;
        break;
    case KC_F12:
        m_F12 = true;
        break;
    default:
        break;
    }
    return true;
}

// Releasing either key of an axis zeroes the whole axis, even while the opposite key is still
// held. The function-key and escape flags are not cleared here.
bool DeviecInputTranslator::OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t)
{
    switch (key) {
    case KC_SPACE:
    case KC_RETURN:
    case KC_ENTER:
        m_Confirm = false;
        break;
    case KC_A:
    case KC_D:
    case KC_LEFT:
    case KC_RIGHT:
        m_MoveDirection.x = 0.0f;
        break;
    case KC_W:
    case KC_S:
    case KC_UP:
    case KC_DOWN:
        m_MoveDirection.z = 0.0f;
        break;
    default:
        break;
    }
    return true;
}

} // namespace ns_zarn
