// The orbiting camera of a render window.
#include "ViewCamera.h"

#include "OgreConversions.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace ns_zarn {

namespace {
// The starting view stands 8 up and 16 back looking at the origin: Reset passes -START_POSITION as
// the direction and its length, about 17.9, as the distance to the target.
const Ogre::Vector3 START_POSITION(0.0f, 8.0f, 16.0f);
constexpr float DEGREES_PER_PIXEL = 0.25f;
constexpr float ZOOM_RATE = 0.002f;
constexpr float SHIFT_RATE = 0.05f;
// The distance to the orbit target never falls below this, so zooming cannot pass through the
// target.
constexpr float MIN_DISTANCE = 0.1f;
constexpr float MAX_PITCH_DEGREES = 89.0f;
} // namespace

ViewCamera::ViewCamera(Ogre::SceneManager* scene, const std::string& name) : m_Scene(scene)
{
    m_Camera = scene->createCamera(name);
    m_Camera->setNearClipDistance(0.1f);
    m_Camera->setFarClipDistance(5000.0f);
    m_Camera->setFOVy(Ogre::Degree(45.0f));
    m_Node = scene->getRootSceneNode()->createChildSceneNode();
    m_Node->attachObject(m_Camera);
    // A fixed yaw axis keeps the camera upright as it turns.
    m_Node->setFixedYawAxis(true);
    Reset();
}

ViewCamera::~ViewCamera()
{
    m_Node->detachAllObjects();
    m_Scene->destroySceneNode(m_Node);
    m_Scene->destroyCamera(m_Camera);
}

void ViewCamera::SetAspectRatio(float ratio)
{
    m_Camera->setAspectRatio(ratio);
}

void ViewCamera::Reset()
{
    Place(START_POSITION, -START_POSITION, START_POSITION.length());
}

void ViewCamera::Place(const Ogre::Vector3& position, const Ogre::Vector3& direction, float distance)
{
    m_Node->setPosition(position);
    m_Node->setDirection(direction.normalisedCopy(), Ogre::Node::TS_WORLD);
    // m_Distance is how far along the view direction the orbit target lies (GetTarget), which
    // Rotate turns about and Zoom approaches.
    m_Distance = std::max(distance, MIN_DISTANCE);
}

#ifdef VELTANE_RUNTIME_BUILD
void ViewCamera::SetPose(const Vector3& position, const Quaternion& orientation)
{
    m_Node->setPosition(ToOgre(position));
    m_Node->setOrientation(ToOgre(orientation));
}
#endif

void ViewCamera::SetTransform(const Vector3& position, const Vector3& direction)
{
    Ogre::Vector3 look = ToOgre(direction);
    // A zero direction keeps the current look direction rather than normalising a zero vector.
    if (look.isZeroLength())
        look = m_Node->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    Place(ToOgre(position), look, m_Distance);
}

Vector3 ViewCamera::GetPosition() const
{
    return FromOgre(m_Node->getPosition());
}

Vector3 ViewCamera::GetDirection() const
{
    return FromOgre(m_Node->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z);
}

Vector3 ViewCamera::GetTarget() const
{
    return GetPosition() + GetDirection() * m_Distance;
}

float ViewCamera::GetUnitsPerPixel() const
{
    // The height of the view at the target's distance over the view's pixel height
    // is not known here; a fraction of the distance moves the scene about with the
    // cursor at the usual window sizes.
    return 0.002f * m_Distance + 0.005f;
}

void ViewCamera::Move(float dx, float dy)
{
    const Ogre::Quaternion orientation = m_Node->getOrientation();
    const Ogre::Vector3 right = orientation * Ogre::Vector3::UNIT_X;
    const Ogre::Vector3 up = orientation * Ogre::Vector3::UNIT_Y;
    // Moves within the view plane; the distance is unchanged, so the orbit target moves along with
    // the camera.
    m_Node->translate((right * dx + up * dy) * GetUnitsPerPixel(), Ogre::Node::TS_WORLD);
}

void ViewCamera::Fly(const Vector3& move)
{
    // Fly's z is forward, but an OGRE camera looks along -Z, so z is negated before it is turned
    // into world space.
    m_Node->translate(m_Node->getOrientation() * Ogre::Vector3(move.x, move.y, -move.z), Ogre::Node::TS_WORLD);
}

void ViewCamera::Zoom(float amount)
{
    // The step grows with the distance (at least 1) and is capped so the distance stays at least
    // MIN_DISTANCE: an amount of 100 at distance 10 gives 100 * 0.002 * 10 = 2, leaving 8. A
    // negative amount moves back without a cap.
    const float step = std::min(amount * ZOOM_RATE * std::max(m_Distance, 1.0f), m_Distance - MIN_DISTANCE);
    m_Node->translate(ToOgre(GetDirection()) * step, Ogre::Node::TS_WORLD);
    m_Distance -= step;
}

void ViewCamera::Rotate(float dx, float dy)
{
    const Ogre::Vector3 target = ToOgre(GetTarget());
    Ogre::Vector3 offset = m_Node->getPosition() - target;
    // The offset from the target turns about the world's up axis; a positive dx turns it by
    // negative degrees.
    const Ogre::Quaternion yaw(Ogre::Degree(-dx * DEGREES_PER_PIXEL), Ogre::Vector3::UNIT_Y);
    offset = yaw * offset;
    // Tilting stops short of the poles, where the up axis would flip.
    const float length = offset.length();
    // The camera's elevation above the target in degrees; the clamp keeps rounding from taking
    // asin outside its range.
    const float pitch = std::asin(std::clamp(offset.y / length, -1.0f, 1.0f)) * 180.0f / Ogre::Math::PI;
    // For example, a pitch of 80 with dy 60 wants 80 + 15 = 95, which is clamped to 89.
    const float wanted = std::clamp(pitch + dy * DEGREES_PER_PIXEL, -MAX_PITCH_DEGREES, MAX_PITCH_DEGREES);
    // The side axis is zero when the offset points straight up or down, and the tilt is then
    // skipped.
    const Ogre::Vector3 side = Ogre::Vector3::UNIT_Y.crossProduct(offset).normalisedCopy();
    if (!side.isZeroLength())
        offset = Ogre::Quaternion(Ogre::Degree(pitch - wanted), side) * offset;
    // Placing the camera at target + offset and facing -offset keeps both the orbit target and the
    // distance.
    Place(target + offset, -offset, m_Distance);
}

void ViewCamera::Shift(float amount)
{
    // Shift moves straight up in world space by amount times 0.05, whatever way the view faces.
    m_Node->translate(Ogre::Vector3(0.0f, amount * SHIFT_RATE, 0.0f), Ogre::Node::TS_WORLD);
}

void ViewCamera::Frame(const Vector3& centre, float radius)
{
    const float halfAngle = m_Camera->getFOVy().valueRadians() * 0.5f;
    // The distance at which a sphere of that radius fits the vertical field of view: with 45
    // degrees, radius 1 gives 1 / sin(22.5 degrees), about 2.61. The look direction is kept.
    const float distance = std::max(radius, MIN_DISTANCE) / std::sin(halfAngle);
    const Ogre::Vector3 direction = ToOgre(GetDirection());
    Place(ToOgre(centre) - direction * distance, direction, distance);
}

Ogre::Ray ViewCamera::GetRay(float x, float y) const
{
    // x and y are fractions of the viewport from 0 to 1, as OGRE's getCameraToViewportRay takes
    // them.
    return m_Camera->getCameraToViewportRay(x, y);
}

} // namespace ns_zarn
