// Air walls: corner points and the panels drawn between them.
#include "AirWall.h"

#include "GraphicsScene.h"
#include "OgreConversions.h"
#include "RayTriangles.h"
#include "SceneMaterials.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

// The corners are added one by one in order, so the first one places the node before the others
// are made relative to it.
AirWall::AirWall(GraphicsScene& scene, uint32_t id, uint32_t mask, const std::vector<Vector3>& points, bool building)
    : GraphicsObject(scene, id, OBJECT_TYPE_AIR_WALL, mask, GRAPHICS_NONE_ID), m_Building(building),
      m_Panels(scene.GetManager()->createManualObject(GraphicsScene::MakeName(id, "panels")))
{
    // Dynamic because the panels are rebuilt on every corner added or taken back.
    m_Panels->setDynamic(true);
    Attach(m_Panels);
    for (const Vector3& point : points)
        AddPoint(point);
    // Drawn again so that a wall made with no corners still has its panels cleared and its bounds
    // refreshed.
    Draw();
}

void AirWall::AddPoint(const Vector3& point)
{
    // The first corner moves the node onto itself, so it is stored as the local origin and the
    // later corners are offsets from it.
    if (m_Points.empty())
        SetPosition(point);
    m_Points.push_back(FromOgre(GetNode()->convertWorldToLocalPosition(ToOgre(point))));
    Draw();
}

bool AirWall::RemoveLastPoint()
{
    if (m_Points.empty())
        return false;
    m_Points.pop_back();
    Draw();
    return true;
}

std::vector<Vector3> AirWall::GetPoints() const
{
    std::vector<Vector3> world;
    for (const Vector3& point : m_Points)
        world.push_back(FromOgre(GetNode()->convertLocalToWorldPosition(ToOgre(point))));
    return world;
}

void AirWall::Draw()
{
    m_Panels->clear();
    m_Triangles.clear();
    // Bounds are refreshed before the early return, so a wall emptied of corners updates them too.
    BoundsChanged();
    if (m_Points.empty())
        return;
    const Vector3 up(0.0f, HEIGHT, 0.0f);
    // Each consecutive pair of corners gives an upright quad of two triangles, `HEIGHT` tall. For
    // example, 3 corners give 2 panels, 4 triangles and 12 stored points.
    for (size_t i = 1; i < m_Points.size(); ++i) {
        const Vector3 a = m_Points[i - 1], b = m_Points[i];
        m_Triangles.insert(m_Triangles.end(), {a, b, b + up, a, b + up, a + up});
    }
    // A corner alone is shown as a thin post.
    if (m_Points.size() == 1) {
        const Vector3 a = m_Points[0], side(0.1f, 0.0f, 0.0f);
        m_Triangles.insert(m_Triangles.end(), {a, a + side, a + up});
    }
    m_Panels->begin(SceneMaterials::MARKER, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const Ogre::ColourValue colour(0.4f, 0.8f, 1.0f);
    // Each stored triangle is sent twice, the second time as (first, first+2, first+1). The
    // reversed winding makes it visible from both sides, so 4 triangles send 24 vertices.
    for (size_t first = 0; first + 2 < m_Triangles.size(); first += 3)
        for (size_t corner : {first, first + 1, first + 2, first, first + 2, first + 1}) {
            m_Panels->position(ToOgre(m_Triangles[corner]));
            m_Panels->colour(colour);
        }
    m_Panels->end();
}

bool AirWall::IsMovableShown(const Ogre::MovableObject*) const
{
#ifdef VELTANE_RUNTIME_BUILD
    // In the game an air wall is a bound the designer drew, not something to see.
    return false;
#else
    return true;
#endif
}

bool AirWall::RayHitsShape(const Ogre::Ray& ray, float& distance) const
{
    // Rays are tested against the same node-relative triangles that are drawn, so picking matches
    // what is shown.
    return RayMeetsTriangles(*GetNode(), ray, m_Triangles, distance);
}

std::unique_ptr<GraphicsObject> AirWall::Clone(uint32_t id) const
{
    // The copy is built with no corners and then given the local corners directly. This way
    // `AddPoint` does not place its node on a corner again, and `Draw` has to follow because the
    // copy was drawn empty.
    auto copy = std::make_unique<AirWall>(*m_Scene, id, GetVisibilityMask(), std::vector<Vector3>(), m_Building);
    CopyCommonStateTo(*copy);
    copy->m_Points = m_Points;
    copy->Draw();
    return copy;
}

} // namespace ns_zarn
