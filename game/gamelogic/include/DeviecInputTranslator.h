// The input translator: keeps what key and mouse events build up for the player
// character and the camera (a move direction, rotation deltas, requests and
// function-key flags) until the game input applies it once per frame.
#pragma once

#include "InputListeners.h"
#include "Vector3.h"

#include <cstdint>

namespace ns_zarn {

class IGameGraphics;
class VeltaneGameLogic;

class DeviecInputTranslator final : public IMouseListener, public IKeyboardListener {
public:
    enum ENUM_REQUEST : uint32_t { REQUEST_SHAKE = 1u << 0, REQUEST_JUMP = 1u << 1 };

    DeviecInputTranslator(IGameGraphics& graphics, VeltaneGameLogic& logic);

    // Move direction and rotation deltas back to zero.
    void reset();
    // Requests, the escape flag and the function-key flags cleared.
    void ClearFlags();
    Vector3 GetMoveDir() const { return m_MoveDirection; }
    // Hands out the pitch (x) and yaw (y) deltas and zeroes them.
    void GetRotateAngle(float& x, float& y);
    void SetWalkSpeed(float speed) { m_WalkSpeed = speed; }
    void SetRunSpeed(float speed) { m_RunSpeed = speed; }
    void SetRunStartLength(uint32_t pixels) { m_RunStartLength = pixels; }
    void SetKeyboardMoveEnable(bool enable) { m_KeyboardMoveEnable = enable; }
    bool IsWalked() const { return m_Walked; }
    bool Confirm() const { return m_Confirm; }
    bool Escape() const { return m_Escape; }

    // A flag or request, cleared as it is taken.
    bool TakeRequest(ENUM_REQUEST request);
    bool TakeF1() { return Take(m_F1); }
    bool TakeF2() { return Take(m_F2); }
    bool TakeF3() { return Take(m_F3); }
    bool TakeF4() { return Take(m_F4); }
    bool TakeF10() { return Take(m_F10); }
    bool TakeF11() { return Take(m_F11); }
    bool TakeF12() { return Take(m_F12); }
    bool TakeConfirm() { return Take(m_Confirm); }

    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override;
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override;
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override;

private:
    static constexpr float ROTATION_FACTOR = 0.005f; // radians per mouse pixel

    static bool Take(bool& flag);
    void DragTowards(int32_t x, int32_t y);

    IGameGraphics& m_Graphics;
    bool m_Escape = false;
    Vector3 m_MoveDirection = Vector3::ZERO; // x and z; y stays 0
    VeltaneGameLogic& m_Logic;
    bool m_KeyboardMoveEnable = false; // kept for callers; the logic's setting decides
    float m_WalkSpeed = 0.5f;
    float m_RunSpeed = 1.5f;
    bool m_Walked = true;
    uint32_t m_RunStartLength = 200;
    float m_RotationDeltaX = 0.0f; // pitch since the last frame
    float m_RotationDeltaY = 0.0f; // yaw since the last frame
    uint32_t m_Requests = 0;
    bool m_Confirm = false;
    bool m_F12 = false;
    bool m_F11 = false;
    bool m_F10 = false;
    bool m_F1 = false;
    bool m_F2 = false;
    bool m_F3 = false;
    bool m_F4 = false;
};

} // namespace ns_zarn
