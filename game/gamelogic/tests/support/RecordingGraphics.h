// A graphics runtime double for the game logic's tests: answers from fields the
// test sets and records every order it gets.
#pragma once

#include "IGameGraphics.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ns_zarn::test {

// A test sets the answer fields before the logic runs and reads the order fields afterwards; no
// method checks its arguments.
class RecordingGraphics final : public IGameGraphics {
public:
    struct Rotation {
        float radians;
        Vector3 axis;
        bool local;
    };

    // Answers.
    std::string windowHandle;
    bool hasCamera = true;
    bool hasGameCamera = true;
    int32_t cameraType = GAME_CAMERA_TRACKING;
    std::deque<bool> inAirAnswers;    // then false
    std::deque<uint32_t> pickAnswers; // then NO_PICK
    Vector2 screenCoord = Vector2::ZERO;
    std::map<void*, uint32_t> bodies; // physics body to graphics id
    std::function<std::unique_ptr<ThreadBaseWorker>()> makePhysicsWorker;

    // Orders received.
    std::vector<std::string> animations;
    std::vector<Rotation> rotations;
    std::vector<Vector3> characterMoves;
    int jumps = 0;
    std::vector<bool> physicsEnabled;
    std::vector<std::pair<int32_t, int32_t>> picks;

    // A graphics object the logic can be given; its address stands for it.
    GraphicsObject* AddObject(uint32_t id, const Vector3& position, const Vector4& orientation)
    {
        // std::map nodes do not move, so the returned address stays valid as objects are added;
        // adding the same id again overwrites its transform in place and returns the same address.
        m_Objects[id] = {position, orientation};
        return reinterpret_cast<GraphicsObject*>(&m_Objects[id]);
    }

    std::string GetWindowHandle(uint32_t) override { return windowHandle; }
    std::unique_ptr<ThreadBaseWorker> CreatePhysicsWorker() override
    {
        // With no factory set, the logic is handed no worker.
        return makePhysicsWorker ? makePhysicsWorker() : nullptr;
    }
    void SetPhysicsEnabled(bool enabled) override { physicsEnabled.push_back(enabled); }
    GraphicsObject* GetGraphicsObject(uint32_t id) override
    {
        auto found = m_Objects.find(id);
        // Only ids added through AddObject are found; any other id gives nullptr.
        return found == m_Objects.end() ? nullptr : reinterpret_cast<GraphicsObject*>(&found->second);
    }
    bool GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation) override
    {
        if (!object)
            return false;
        // Valid only for pointers that came from AddObject or GetGraphicsObject, since each of
        // those is the address of a Transform.
        const Transform& transform = *reinterpret_cast<Transform*>(object);
        position = transform.position;
        orientation = transform.orientation;
        return true;
    }
    Vector2 GetScreenCoord(GraphicsObject*) override { return screenCoord; }
    void PlayAnimation(GraphicsObject*, const std::string& name, bool) override { animations.push_back(name); }
    uint32_t GetAttachedGraphicsId(void* body) override
    {
        auto found = bodies.find(body);
        // Bodies missing from the map give 0.
        return found == bodies.end() ? 0 : found->second;
    }
    uint32_t PickObject(int32_t x, int32_t y) override
    {
        // Every pick is recorded, even when no answer is queued.
        picks.emplace_back(x, y);
        if (pickAnswers.empty())
            return NO_PICK;
        const uint32_t answer = pickAnswers.front();
        // Answers are used once each, front first; this also holds for inAirAnswers.
        pickAnswers.pop_front();
        return answer;
    }
    bool HasCamera() override { return hasCamera; }
    bool HasGameCamera() override { return hasGameCamera; }
    int32_t GetGameCameraType() override { return cameraType; }
    void RotateGameCamera(float radians, const Vector3& axis, bool local) override
    {
        rotations.push_back({radians, axis, local});
    }
    void MoveCameraCharacter(const Vector3& move) override { characterMoves.push_back(move); }
    bool IsCameraCharacterInAir() override
    {
        if (inAirAnswers.empty())
            return false;
        const bool answer = inAirAnswers.front();
        inAirAnswers.pop_front();
        return answer;
    }
    void JumpCameraCharacter() override { ++jumps; }

private:
    struct Transform {
        Vector3 position;
        Vector4 orientation;
    };
    std::map<uint32_t, Transform> m_Objects;
};

} // namespace ns_zarn::test
