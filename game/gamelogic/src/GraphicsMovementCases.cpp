// The graphics handler's movement: animations, straight moves and way-point paths of
// objects and cameras, placing and turning, pausing, the camera in use and its shake.
#include "DesignRecordIds.h"
#include "GameCamera.h"
#include "GraphicsCaseSupport.h"
#include "GraphicsCases.h"
#include "GraphicsMovingController.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "ObjectLookups.h"
#include "TimelineListeners.h"
#include "TrackingGameCamera.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

using namespace graphics_cases;

namespace {

// Some ids are shared with the character cases: 200142 serves as the text target there and the
// movement target here, and 200136 names both the spawn animation and this animation.
enum : uint32_t {
    PROPERTY_MOVEMENT_TARGET = 200142,
    PROPERTY_ANIMATION = 200136,
    PROPERTY_LOOP_MODE = 200145,
    PROPERTY_WAY_POINT_GROUP = 200188,
    PROPERTY_TOWARDS = 200148,
    PROPERTY_DESTINATION = 200151,
    PROPERTY_NEW_ORIENTATION = 200152,
    PROPERTY_STOP_DISTANCE = 200149,
    PROPERTY_FACE = 200189,
    PROPERTY_SPEED = 200154,
    PROPERTY_DURATION = 200150,
    PROPERTY_SHAKE_AMPLITUDE = 200227,
    PROPERTY_SHAKE_DIRECTION = 200225,
    PROPERTY_SHAKE_DURATION = 200226,
    PROPERTY_SHAKE_COUNT = 200062,
};

// Speeds and durations up to this count as not given.
constexpr float SMALLEST_TIME_STEP = 0.05f;

// A camera looks along its negative Z axis: the orientation that faces the other way.
Quaternion CameraLook(const Quaternion& orientation)
{
    // Negating X and Z while keeping Y is a half turn about the local Y axis.
    return Quaternion(-orientation.XAxis(), orientation.YAxis(), -orientation.ZAxis());
}

} // namespace

// The descriptor's target is a graphics id. Without an animation controller, the request is
// answered at once with that id. Otherwise the completion is left to the first listener watching
// this animation. If no listener watches it, no completion is ever posted.
void GraphicsCases::PlayAnimation(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    const uint32_t target = descriptor ? Uint(*descriptor, PROPERTY_MOVEMENT_TARGET) : 0;
    GraphicsObject* object = Object(target);
    GraphicsAnimationController* animations = object ? object->FindAnimationController() : nullptr;
    if (!animations) {
        DestroyDescriptor(descriptorId);
        if (WantsCallback(message))
            PostCompletion(message, static_cast<int32_t>(target));
        return;
    }
    const std::string name = Text(*descriptor, PROPERTY_ANIMATION);
    // An unknown name leaves the loop mode unset but is still passed to PlayAnimation.
    if (GraphicsAnimationState* state = animations->GetAnimationState(name))
        state->SetLoopMode(IntOr(*descriptor, PROPERTY_LOOP_MODE, GraphicsTimeline::LOOP_MODE_LOOP));
    if (WantsCallback(message)) {
        for (const auto& listener : m_Logic.scene.animationListenerTable[target])
            if (listener->animationName == name) {
                // The listener is armed before the animation starts playing.
                listener->Arm(message.id, target);
                break;
            }
    }
    animations->PlayAnimation(name, false);
    DestroyDescriptor(descriptorId);
}

// A towards object takes priority over a destination. A towards id naming no object makes the path
// invalid, and so does having neither. The orientation is applied here, at once, not along the
// path.
GraphicsCases::Path GraphicsCases::StraightPath(GraphicsObject& target, const IObject& descriptor, bool camera)
{
    Path path;
    const Vector3 start = target.GetPosition();
    GraphicsObject* towards = Has(descriptor, PROPERTY_TOWARDS) ? Object(Uint(descriptor, PROPERTY_TOWARDS)) : nullptr;
    Vector3 destination;
    if (Has(descriptor, PROPERTY_TOWARDS)) {
        if (!towards)
            return path;
        destination = towards->GetPosition();
    } else if (Has(descriptor, PROPERTY_DESTINATION)) {
        destination = Vec3(descriptor, PROPERTY_DESTINATION);
    } else {
        return path;
    }
    const float distance = start.Distance(destination);
    // A zero distance gives a zero direction, so FacingTurn keeps the current orientation.
    const Vector3 direction = distance > 0.0f ? (destination - start) / distance : Vector3::ZERO;
    Vector3 end = destination;
    if (Has(descriptor, PROPERTY_STOP_DISTANCE)) {
        // A positive stop ends the move that far short of the destination. Example: start (0,0,0),
        // destination (10,0,0) and stop 2 end at (8,0,0); stop 12 ends at the start. With a
        // towards object, a stop of 0 or less becomes that object's size length plus its
        // magnitude: size 1.5 and stop -0.5 give 2.
        float stop = Real(descriptor, PROPERTY_STOP_DISTANCE);
        if (stop <= 0.0f && towards)
            stop = towards->GetSize().Length() - stop;
        end = stop < distance ? start + direction * (distance - stop) : start;
    }
    // Both key frames carry the same orientation, so the object does not rotate during the move.
    Quaternion turned = FacingTurn(target.GetOrientation(), direction);
    // The camera is flipped only when there is a direction. At zero distance the camera keeps its
    // current orientation as it is.
    if (camera && distance > 0.0f)
        turned = CameraLook(turned);
    m_Root.SetObjectOritention(target.GetId(), turned);
    path.keyFrames = {{start, turned}, {end, turned}};
    // The length is the full distance to the destination, not to the shortened end. A speed-based
    // time uses this length.
    path.length = distance;
    path.valid = true;
    return path;
}

// Way points the group lists but that name no object are skipped. The length is the sum of the
// segments between consecutive points. Example: (0,0,0), (3,0,0), (3,4,0) give 3 + 4 = 7. In loop
// mode the closing segment of 5 is added, for 12 over four frames.
GraphicsCases::Path GraphicsCases::WayPointPath(const IObject& descriptor, int loopMode, bool camera)
{
    Path path;
    const IObject* group = FindObject(Uint(descriptor, PROPERTY_WAY_POINT_GROUP));
    if (!group || !Has(*group, design::GROUP_WAY_POINTS))
        return path;
    const VeltaneObjectProperty& ids = (*group)[design::GROUP_WAY_POINTS];
    for (unsigned index = 0; index < ids.Size(); ++index) {
        const IObject* point = FindObject(ids[index].AsUint32());
        if (!point)
            continue;
        Quaternion orientation = ToQuaternion(Vec4(*point, design::ENTITY_ORIENTATION));
        if (camera)
            orientation = CameraLook(orientation);
        const Vector3 position = Vec3(*point, design::POSITION);
        if (!path.keyFrames.empty())
            path.length += path.keyFrames.back().position.Distance(position);
        path.keyFrames.push_back({position, orientation});
    }
    if (path.keyFrames.empty())
        return path;
    // In loop mode the first point is appended again, so the path closes back on its start.
    if (loopMode == GraphicsTimeline::LOOP_MODE_LOOP) {
        path.length += path.keyFrames.back().position.Distance(path.keyFrames.front().position);
        path.keyFrames.push_back(path.keyFrames.front());
    }
    path.valid = true;
    return path;
}

// Example: length 12 at speed 3 gives time 4 with the speed flag set. A duration of 2 then gives
// time 2 with the flag cleared. A duration of 0.01 still replaces the time but leaves the flag as
// the speed set it.
void GraphicsCases::TimeOfPath(const IObject& descriptor, float length, float& time, bool& speedFlag) const
{
    time = 0.0f;
    speedFlag = false;
    if (Has(descriptor, PROPERTY_SPEED) && Real(descriptor, PROPERTY_SPEED) > SMALLEST_TIME_STEP) {
        time = length / Real(descriptor, PROPERTY_SPEED);
        speedFlag = true;
    }
    if (Has(descriptor, PROPERTY_DURATION)) {
        time = Real(descriptor, PROPERTY_DURATION);
        if (time >= SMALLEST_TIME_STEP)
            speedFlag = false;
    }
}

// The target is a graphics id. A way-point group is used when present; otherwise the path is
// straight. An invalid path destroys the descriptor without answering the callback. With a valid
// path, the completion is left to the target's movement listener, if it has one.
void GraphicsCases::MoveObject(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    const uint32_t target = descriptor ? Uint(*descriptor, PROPERTY_MOVEMENT_TARGET) : 0;
    GraphicsObject* object = Object(target);
    if (!object) {
        DestroyDescriptor(descriptorId);
        if (WantsCallback(message))
            PostCompletion(message, static_cast<int32_t>(target));
        return;
    }
    // Moves default to playing once, whereas PlayAnimation defaults to looping.
    const int loopMode = IntOr(*descriptor, PROPERTY_LOOP_MODE, GraphicsTimeline::LOOP_MODE_ONCE);
    const Path path = Has(*descriptor, PROPERTY_WAY_POINT_GROUP) ? WayPointPath(*descriptor, loopMode, false)
                                                                 : StraightPath(*object, *descriptor, false);
    if (!path.valid) {
        DestroyDescriptor(descriptorId);
        return;
    }
    float time = 0.0f;
    bool speedFlag = false;
    TimeOfPath(*descriptor, path.length, time, speedFlag);
    // The named animation is forced to loop for the length of the move, whatever loop mode the
    // descriptor gives.
    if (Has(*descriptor, PROPERTY_ANIMATION)) {
        if (GraphicsAnimationController* animations = object->FindAnimationController()) {
            const std::string name = Text(*descriptor, PROPERTY_ANIMATION);
            if (GraphicsAnimationState* state = animations->GetAnimationState(name))
                state->SetLoopMode(GraphicsTimeline::LOOP_MODE_LOOP);
            animations->PlayAnimation(name, false);
        }
    }
    GraphicsMovingController* mover = object->GetMovingController();
    mover->SetLoopMode(loopMode);
    mover->StartPath(path.keyFrames, time, speedFlag);
    if (WantsCallback(message)) {
        // The listener is armed after the path starts. A target with no movement listener never
        // answers.
        const auto listener = m_Logic.scene.movementListenerTable.find(target);
        if (listener != m_Logic.scene.movementListenerTable.end() && listener->second)
            listener->second->Arm(message.id, target);
    }
    DestroyDescriptor(descriptorId);
}

// Unlike MoveObject, the target is a game-design object, resolved through objectGraphicsTable. A
// missing descriptor or table entry, an invalid path or a zero time all destroy the descriptor
// without answering. Only a missing graphics object answers at once.
void GraphicsCases::MoveCamera(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    const uint32_t cameraObject = descriptor ? Uint(*descriptor, PROPERTY_MOVEMENT_TARGET) : 0;
    const auto entry = m_Logic.scene.objectGraphicsTable.find(cameraObject);
    if (!descriptor || entry == m_Logic.scene.objectGraphicsTable.end()) {
        DestroyDescriptor(descriptorId);
        return;
    }
    const uint32_t target = entry->second;
    GraphicsObject* camera = Object(target);
    if (!camera) {
        DestroyDescriptor(descriptorId);
        if (WantsCallback(message))
            PostCompletion(message, static_cast<int32_t>(target));
        return;
    }
    const int loopMode = IntOr(*descriptor, PROPERTY_LOOP_MODE, GraphicsTimeline::LOOP_MODE_ONCE);
    const Path path = Has(*descriptor, PROPERTY_WAY_POINT_GROUP) ? WayPointPath(*descriptor, loopMode, true)
                                                                 : StraightPath(*camera, *descriptor, true);
    float time = 0.0f;
    bool speedFlag = false;
    TimeOfPath(*descriptor, path.length, time, speedFlag);
    // A camera moves only on a valid path with a positive time. Otherwise nothing starts and no
    // listener is armed.
    if (path.valid && time > 0.0f) {
        GraphicsMovingController* mover = camera->GetMovingController();
        mover->SetLoopMode(loopMode);
        mover->StartPath(path.keyFrames, time, speedFlag);
        const auto listener = m_Logic.scene.cameraListenerTable.find(target);
        if (WantsCallback(message) && listener != m_Logic.scene.cameraListenerTable.end() && listener->second)
            listener->second->Arm(message.id, target);
    }
    DestroyDescriptor(descriptorId);
}

void GraphicsCases::PlaceObject(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    uint32_t target = 0;
    if (descriptor && Has(*descriptor, PROPERTY_MOVEMENT_TARGET))
        target = Uint(*descriptor, PROPERTY_MOVEMENT_TARGET);
    else
        target = TableEntry(static_cast<uint32_t>(StringHelper::ConvertToInt32(message.info)));
    // Without a descriptor nothing is placed, even when message.info names an object.
    GraphicsObject* object = descriptor ? Object(target) : nullptr;
    if (!object) {
        DestroyDescriptor(descriptorId);
        return;
    }
    if (GraphicsObject* face = Has(*descriptor, PROPERTY_FACE) ? Object(Uint(*descriptor, PROPERTY_FACE)) : nullptr) {
        const Vector3 direction = (face->GetPosition() - object->GetPosition()).NormalisedCopy();
        m_Root.SetObjectOritention(target, FacingTurn(object->GetOrientation(), direction));
    }
    if (Has(*descriptor, PROPERTY_TOWARDS)) {
        // Here towards is a game-design object resolved through the table, whereas StraightPath
        // reads it as a graphics id.
        if (GraphicsObject* standIn = Object(TableEntry(Uint(*descriptor, PROPERTY_TOWARDS)))) {
            m_Root.SetObjectPosition(target, standIn->GetPosition());
            m_Root.SetObjectOritention(target, standIn->GetOrientation());
        }
    }
    if (Has(*descriptor, PROPERTY_DESTINATION))
        m_Root.SetObjectPosition(target, Vec3(*descriptor, PROPERTY_DESTINATION));
    if (Has(*descriptor, PROPERTY_NEW_ORIENTATION))
        m_Root.SetObjectOritention(target, ToQuaternion(Vec4(*descriptor, PROPERTY_NEW_ORIENTATION)));
    DestroyDescriptor(descriptorId);
}

void GraphicsCases::PauseMovement(const GAME_MSG& message)
{
    // objId is the graphics id. Ids naming no object are ignored.
    if (GraphicsObject* object = Object(static_cast<uint32_t>(message.objId)))
        object->GetMovingController()->Pause();
}

void GraphicsCases::ResumeMovement(const GAME_MSG& message)
{
    if (GraphicsObject* object = Object(static_cast<uint32_t>(message.objId)))
        object->GetMovingController()->Resume();
}

void GraphicsCases::UseCamera(const GAME_MSG& message)
{
    // Starting an empty path with zero time is how the outgoing camera's movement is halted before
    // the switch.
    if (GameCamera* current = m_Root.GetCurrentGameCamera())
        current->GetMovingController()->StartPath({}, 0.0f, false);
    const uint32_t objectId = static_cast<uint32_t>(message.objId);
    // objId is a game-design object, mapped through objectGraphicsTable to the camera.
    auto* camera = dynamic_cast<GameCamera*>(Object(TableEntry(objectId)));
    if (!camera) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Camera %u: no game camera", objectId);
        return;
    }
    // The camera's id is recorded only once a game camera was actually found.
    m_Logic.cameraObjectId = objectId;
    const IObject* source = FindObject(objectId);
    // Only message.info "true" resets the camera to its design pose. Otherwise it keeps the pose
    // it already has.
    if (message.info == "true" && source) {
        camera->SetPosition(Vec3(*source, design::POSITION));
        camera->SetOrientation(ToQuaternion(Vec4(*source, design::ENTITY_ORIENTATION)));
    }
    // A tracking camera follows whatever CreatePlayer last stored as the player's graphics object.
    if (auto* tracking = dynamic_cast<TrackingGameCamera*>(camera))
        tracking->SetTargetObject(m_Logic.playerGraphics);
    m_Root.UseCamera(camera);
}

void GraphicsCases::ShakeCamera(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    GameCamera* camera = m_Root.GetCurrentGameCamera();
    // The values are read without presence checks, so absent ones arrive as zero or empty. The
    // descriptor is destroyed even when no camera is in use.
    if (descriptor && camera) {
        camera->SetShakingAmplitude(Real(*descriptor, PROPERTY_SHAKE_AMPLITUDE));
        camera->SetShakingDirection(Vec3(*descriptor, PROPERTY_SHAKE_DIRECTION));
        camera->SetShakingDuration(Real(*descriptor, PROPERTY_SHAKE_DURATION));
        camera->SetShakingTimes(descriptor->operator[](PROPERTY_SHAKE_COUNT).AsInt32());
        camera->Shake();
    }
    DestroyDescriptor(descriptorId);
}

} // namespace ns_zarn
