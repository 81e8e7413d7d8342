// The graphics root's transforms, switches and object information by id.
#include "GraphicsRoot.h"

#include "TerrainSystem.h"

#include "ViewCamera.h"
#include "FiniteValues.h"
#include "GraphicsObject.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "SelectionSet.h"

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreRay.h>

namespace ns_zarn {

namespace {
// Sets and reads the position, orientation, rotation and scale of objects by id, and moves, lifts
// and turns either one object or a whole selection. TransformTargets decides the set: the
// selection's host id stands for every selected object, and any other id stands for itself alone.
// MoveTargets shifts that set by a single offset. Placing by pixel looks for ground on the terrain
// first and falls back to the plane y = 0. Unknown ids give false or neutral values: zero vectors,
// identity orientation, zero scale or an empty string.
const Ogre::Plane GROUND(Ogre::Vector3::UNIT_Y, 0.0f);
// A lift moves by a tenth of the amount: amount 5 raises every target by 0.5.
constexpr float LIFT_RATE = 0.1f;
} // namespace

bool GraphicsRoot::GroundUnderPixel(uint32_t renderWindow, int x, int y, Vector3& point) const
{
    Ogre::Ray ray;
    // An unknown window id fails here before PixelRay is asked.
    if (m_Windows->Find(renderWindow) == nullptr || !PixelRay(renderWindow, x, y, ray))
        return false;
    Ogre::Vector3 onTerrain;
    // Terrain hits take priority over the flat ground plane.
    if (m_Terrain->RayHits(ray, onTerrain)) {
        point = FromOgre(onTerrain);
        return true;
    }
    // OGRE reports no hit when the ray is parallel to the plane or points away from it.
    const std::pair<bool, Ogre::Real> hit = ray.intersects(GROUND);
    if (!hit.first)
        return false;
    const Ogre::Vector3 ground = ray.getPoint(hit.second);
    // y is set to exactly 0 so rounding in getPoint does not lift the point off the plane.
    point = Vector3(ground.x, 0.0f, ground.z);
    return true;
}

bool GraphicsRoot::PlaceOnGround(GraphicsObject& object, uint32_t renderWindow, int x, int y)
{
    Vector3 point;
    if (!GroundUnderPixel(renderWindow, x, y, point))
        return false;
    // Objects that keep their height take only x and z from the ground point.
    if (object.KeepsHeightWhenPlaced())
        point.y = object.GetPosition().y;
    object.SetPosition(point);
    return true;
}

bool GraphicsRoot::SetObjectPosition(uint32_t id, float x, float y, float z)
{
    return SetObjectPosition(id, Vector3(x, y, z));
}

bool GraphicsRoot::SetObjectPosition(uint32_t id, const Vector3& position)
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->SetPosition(position);
}

Vector3 GraphicsRoot::GetObjectPosition(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr ? object->GetPosition() : Vector3(0.0f, 0.0f, 0.0f);
}

bool GraphicsRoot::SetObjectOritention(uint32_t id, const Vector4& orientation)
{
    // The Vector4 fields are reordered into the (w, x, y, z) order that the Quaternion constructor
    // takes.
    return SetObjectOritention(id, Quaternion(orientation.w, orientation.x, orientation.y, orientation.z));
}

bool GraphicsRoot::SetObjectOritention(uint32_t id, const Quaternion& orientation)
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->SetOrientation(orientation);
}

Vector4 GraphicsRoot::GetObjectOritention(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    const Quaternion orientation = object != nullptr ? object->GetOrientation() : Quaternion::IDENTITY;
    // The result is returned as (x, y, z, w), the order the setter reads. An unknown id gives
    // identity, (0, 0, 0, 1).
    return Vector4(orientation.x, orientation.y, orientation.z, orientation.w);
}

bool GraphicsRoot::SetObjectRotation(uint32_t id, const Vector3& degrees)
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->SetRotation(degrees);
}

Vector3 GraphicsRoot::GetObjectRotation(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr ? object->GetRotation() : Vector3(0.0f, 0.0f, 0.0f);
}

bool GraphicsRoot::SetObjectScale(uint32_t id, float scale)
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->SetScale(scale);
}

float GraphicsRoot::GetObjectScale(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr ? object->GetScale() : 0.0f;
}

bool GraphicsRoot::ScaleObject(uint32_t id, float ratio)
{
    GraphicsObject* object = GetGraphicsObject(id);
    // The ratio applies to this object alone, never to the selection.
    return object != nullptr && object->SetScale(object->GetScale() * ratio);
}

std::vector<GraphicsObject*> GraphicsRoot::TransformTargets(uint32_t id) const
{
    std::vector<GraphicsObject*> targets;
    // GRAPHICS_NONE_ID never stands for the selection, even when the host is that value.
    if (id != GRAPHICS_NONE_ID && id == m_Selection->GetHost()) {
        for (uint32_t selected : m_Selection->GetIds())
            if (GraphicsObject* object = GetGraphicsObject(selected))
                targets.push_back(object);
    } else if (GraphicsObject* object = GetGraphicsObject(id)) {
        targets.push_back(object);
    }
    return targets;
}

void GraphicsRoot::MoveTargets(uint32_t id, const Vector3& offset)
{
    for (GraphicsObject* object : TransformTargets(id))
        object->SetPosition(object->GetPosition() + offset);
}

bool GraphicsRoot::MoveObject(uint32_t id, int x, int y, uint32_t renderWindow, bool)
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    const Vector3 before = object->GetPosition();
    if (!PlaceOnGround(*object, renderWindow, x, y))
        return false;
    // The host went first; the rest of the selection follows by the same distance.
    const Vector3 offset = object->GetPosition() - before;
    // Putting the host back lets MoveTargets move it together with the rest. Host (0,0,0) placed
    // at (3,0,1) gives every target an offset of (3,0,1) instead of moving the host twice.
    object->SetPosition(before);
    MoveTargets(id, offset);
    return true;
}

bool GraphicsRoot::MoveObject(uint32_t id, float amount)
{
    if (GetGraphicsObject(id) == nullptr || !AcceptFinite("Raising", id, amount))
        return false;
    MoveTargets(id, Vector3(0.0f, amount * LIFT_RATE, 0.0f));
    return true;
}

bool GraphicsRoot::RotateObject(uint32_t id, float angle)
{
    if (!AcceptFinite("Turning", id, angle))
        return false;
    const std::vector<GraphicsObject*> targets = TransformTargets(id);
    // angle is in radians about the world up axis, and the turn is pre-multiplied onto each
    // target's orientation.
    const Quaternion turn(Radian(angle), Vector3::UNIT_Y);
    for (GraphicsObject* object : targets)
        object->SetOrientation(turn * object->GetOrientation());
    // Validation passes for an unknown id, so emptiness is only reported here.
    return !targets.empty();
}

bool GraphicsRoot::SetCastShadow(bool cast, uint32_t id)
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    object->SetCastShadow(cast);
    return true;
}

bool GraphicsRoot::GetCastShadow(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->GetCastShadow();
}

bool GraphicsRoot::SetBakeLightMap(bool bake, uint32_t id)
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    object->SetBakeLightMap(bake);
    return true;
}

bool GraphicsRoot::GetBakeLightMap(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->GetBakeLightMap();
}

bool GraphicsRoot::SetRuntimePhysics(bool on, uint32_t id)
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    object->SetRuntimePhysics(on);
    return true;
}

bool GraphicsRoot::GetRuntimePhysics(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->GetRuntimePhysics();
}

bool GraphicsRoot::DisableObjectPhysics(uint32_t id)
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    object->DisablePhysics();
    return true;
}

std::string GraphicsRoot::GetObjectInfo(uint32_t id) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr ? object->GetInfo() : std::string();
}

bool GraphicsRoot::GetObjectTextureSize(uint32_t id, uint32_t& width, uint32_t& height) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    return object != nullptr && object->GetTextureSize(width, height);
}

bool GraphicsRoot::GetObjectFaceNumber(uint32_t id, uint32_t& faces) const
{
    GraphicsObject* object = GetGraphicsObject(id);
    if (object == nullptr)
        return false;
    // faces is written only when the object exists.
    faces = object->GetFaceNumber();
    return true;
}

} // namespace ns_zarn
