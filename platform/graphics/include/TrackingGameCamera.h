// TrackingGameCamera: a game camera that follows its target from behind (runtime build).
#pragma once

#include "GameCamera.h"

namespace ns_zarn {

class CharacterController;

// A game camera that follows its target: it looks at a point above the target's
// place from DISTANCE behind it, along its own orientation, which turning changes
// (the camera circles the target). The target's character controller, when the
// target has one (GraphicsRoot::MakeAsCharacter), is the camera's: moves given in
// the camera's frame walk the target.
class TrackingGameCamera : public GameCamera {
public:
    static constexpr float DISTANCE = 6.0f;
    // How far above the target's place the camera looks.
    static constexpr float HEIGHT = 1.5f;
    // How far above the terrain its line of sight to the target runs at least, tested
    // at this many steps along the distance.
    static constexpr float GROUND_CLEARANCE = 1.0f;
    static constexpr int SIGHT_STEPS = 12;

    TrackingGameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask);
    ~TrackingGameCamera() override;

    // Null follows nothing; a target that leaves the scene is let go.
    void SetTargetObject(GraphicsObject* target);
    GraphicsObject* GetTargetObject() const { return m_Target; }
    // Null without a target or when the target has none.
    CharacterController* GetCharacterController() const;
    // Walks the target's character by a move given in the camera's frame: z forward
    // (where the camera looks, kept level), x to the left; nothing without a
    // character controller.
    void MoveCharacter(const Vector3& move);

    // Follows the target, then shakes.
    void Update(float seconds) override;

protected:
    // Takes the camera's place from the target's.
    virtual void Follow();

private:
    GraphicsObject* m_Target = nullptr;
};

} // namespace ns_zarn
