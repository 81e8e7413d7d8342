// Camera objects of the scene and their shown view volume.
#include "CameraObject.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "SceneMaterials.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// The drawn view volume ends here even when the far plane lies further away.
constexpr float SHOWN_DEPTH = 5.0f;
} // namespace

// The camera, its marker mesh and its view volume lines all hang on the object's one node, so they
// move together.
CameraObject::CameraObject(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner)
    : GraphicsObject(scene, id, OBJECT_TYPE_CAMERA, mask, owner)
{
    Ogre::SceneManager* manager = scene.GetManager();
    m_Camera = manager->createCamera(GraphicsScene::MakeName(id, "camera"));
    // These are the defaults until the setters below change them. The view volume is drawn from
    // these values.
    m_Camera->setNearClipDistance(0.1f);
    m_Camera->setFarClipDistance(1000.0f);
    m_Camera->setFOVy(Ogre::Degree(45.0f));
    Attach(m_Camera);
    m_Marker =
        manager->createEntity(GraphicsScene::MakeName(id, "marker"), scene.GetMarkers().Get(MarkerMeshes::CAMERA));
    Attach(m_Marker);
    m_ViewVolume = manager->createManualObject(GraphicsScene::MakeName(id, "view"));
    // Dynamic because the lines are redrawn on every change of field of view, clip distance or
    // projection.
    m_ViewVolume->setDynamic(true);
    DrawViewVolume();
    Attach(m_ViewVolume);
}

CameraObject::~CameraObject()
{
    // The scene is cleared only when it shows this camera, so it keeps no pointer to a destroyed
    // object.
    if (m_Scene->GetShownCamera() == this)
        m_Scene->SetShownCamera(nullptr);
}

bool CameraObject::IsMovableShown(const Ogre::MovableObject* movable) const
{
    // Only the view volume depends on the switch. The camera and the marker keep their normal
    // visibility.
    return movable != m_ViewVolume || m_ViewShown;
}

bool CameraObject::IsMovablePicked(const Ogre::MovableObject* movable) const
{
    // Only the marker is picked, so rays passing through the view volume's lines do not select the
    // camera.
    return movable == m_Marker;
}

void CameraObject::ShowCameraView(bool show)
{
    // Showing this view takes the scene's shown camera over. Hiding it clears the scene only when
    // this camera was the one shown, so hiding another camera's view does not unset it.
    m_ViewShown = show;
    if (show)
        m_Scene->SetShownCamera(this);
    else if (m_Scene->GetShownCamera() == this)
        m_Scene->SetShownCamera(nullptr);
    // Applies `IsMovableShown` again so the view volume appears or disappears now.
    RefreshVisibility();
}

bool CameraObject::SetFov(float degrees)
{
    // Written negated so that NaN is refused. The range is open because at 180 degrees the
    // half-angle tangent used for the drawn volume has no finite value.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Camera %u: field of view %f is refused", GetId(), double(degrees));
        return false;
    }
    m_Camera->setFOVy(Ogre::Degree(degrees));
    DrawViewVolume();
    return true;
}

float CameraObject::GetFov() const
{
    return m_Camera->getFOVy().valueDegrees();
}

bool CameraObject::SetNearClipDistance(float distance)
{
    const float far = GetFarClipDistance();
    // The near distance must be positive, finite and below the far distance, unless far is 0,
    // which has no limit. With far at 1000, a near distance of 1000 is refused.
    if (!(distance > 0.0f) || !IsFinite(distance) || (far > 0.0f && distance >= far)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Camera %u: near clip distance %f is refused", GetId(), double(distance));
        return false;
    }
    m_Camera->setNearClipDistance(distance);
    DrawViewVolume();
    return true;
}

float CameraObject::GetNearClipDistance() const
{
    return m_Camera->getNearClipDistance();
}

bool CameraObject::SetFarClipDistance(float distance)
{
    // Far is accepted as 0 or as any finite value beyond the near distance. NaN fails both
    // comparisons.
    if (!(distance == 0.0f || distance > GetNearClipDistance()) || !IsFinite(distance)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Camera %u: far clip distance %f is refused", GetId(), double(distance));
        return false;
    }
    m_Camera->setFarClipDistance(distance);
    DrawViewVolume();
    return true;
}

float CameraObject::GetFarClipDistance() const
{
    return m_Camera->getFarClipDistance();
}

void CameraObject::SetProjectionType(Ogre::ProjectionType type)
{
    // Any type other than orthographic is stored as perspective.
    m_Camera->setProjectionType(type == Ogre::PT_ORTHOGRAPHIC ? Ogre::PT_ORTHOGRAPHIC : Ogre::PT_PERSPECTIVE);
    DrawViewVolume();
}

Ogre::ProjectionType CameraObject::GetProjectionType() const
{
    return m_Camera->getProjectionType();
}

void CameraObject::DrawViewVolume()
{
    // The near rectangle and a far rectangle (at most SHOWN_DEPTH away), in the
    // camera's own space, joined at the corners.
    const float nearDistance = GetNearClipDistance();
    const float far = GetFarClipDistance();
    // A far distance of 0, or one beyond `SHOWN_DEPTH`, draws the far rectangle at 5. A far
    // distance of 2 draws it at 2.
    const float farDistance = far > 0.0f ? std::min(far, SHOWN_DEPTH) : SHOWN_DEPTH;
    // The half-height per unit of depth. At 45 degrees this is tan 22.5°, about 0.414, so the
    // rectangle at depth 5 is about 2.07 high on each side of centre.
    const float slope = Ogre::Math::Tan(m_Camera->getFOVy() * 0.5f);
    const bool ortho = GetProjectionType() == Ogre::PT_ORTHOGRAPHIC;
    const float aspect = m_Camera->getAspectRatio();
    Ogre::Vector3 corners[8];
    for (int plane = 0; plane < 2; ++plane) {
        const float depth = plane == 0 ? nearDistance : farDistance;
        // An orthographic volume uses the far rectangle's size at both depths, so it is drawn as a
        // box instead of a frustum.
        const float halfHeight = ortho ? slope * farDistance : slope * depth;
        const float halfWidth = halfHeight * aspect;
        // The camera looks along -Z, so the depths are negated. Indices 0–3 go round the near
        // rectangle and 4–7 round the far one.
        corners[plane * 4 + 0] = Ogre::Vector3(-halfWidth, -halfHeight, -depth);
        corners[plane * 4 + 1] = Ogre::Vector3(halfWidth, -halfHeight, -depth);
        corners[plane * 4 + 2] = Ogre::Vector3(halfWidth, halfHeight, -depth);
        corners[plane * 4 + 3] = Ogre::Vector3(-halfWidth, halfHeight, -depth);
    }
    // Four near edges, four far edges and four joining edges, sent as 24 line-list vertices.
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    m_ViewVolume->clear();
    m_ViewVolume->begin(SceneMaterials::MARKER, Ogre::RenderOperation::OT_LINE_LIST);
    for (const auto& edge : edges)
        for (int end : edge) {
            m_ViewVolume->position(corners[end]);
            m_ViewVolume->colour(1.0f, 1.0f, 0.4f);
        }
    m_ViewVolume->end();
    // Called after every redraw, because the volume's size changes the object's bounds.
    BoundsChanged();
}

std::unique_ptr<GraphicsObject> CameraObject::Clone(uint32_t id) const
{
    auto copy = std::make_unique<CameraObject>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow());
    // Without this step, copying near 2000 and far 3000 onto the default far of 1000 would refuse
    // the near distance. The far distance is then accepted because it exceeds the copied near.
    copy->SetFarClipDistance(0.0f); // so that any near distance is taken, then the far one
    copy->SetNearClipDistance(GetNearClipDistance());
    copy->SetFarClipDistance(GetFarClipDistance());
    copy->SetFov(GetFov());
    copy->SetProjectionType(GetProjectionType());
    // Copied directly, with no setter involved.
    copy->m_CameraMode = m_CameraMode;
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
