// AirWall: a wall along a line of corner points on the ground.
#pragma once

#include "GraphicsObject.h"

#include <vector>

namespace Ogre {
class ManualObject;
}

namespace ns_zarn {

// A wall along a line of corner points on the ground, shown in the editor as
// upright panels between consecutive corners (the game does not show them). The wall's node stands on its first
// corner; moving the wall moves every corner. It is picked where a ray meets a
// panel: its bounds enclose the whole walled area and what stands in it.
class AirWall : public GraphicsObject {
public:
    static constexpr float HEIGHT = 3.0f;

    AirWall(GraphicsScene& scene, uint32_t id, uint32_t mask, const std::vector<Vector3>& points, bool building);

    void AddPoint(const Vector3& point);
    // Takes back the last corner; false when there is none.
    bool RemoveLastPoint();
    // The corners in world space.
    std::vector<Vector3> GetPoints() const;
    // A wall under construction takes corners; a completed one does not.
    bool IsBuilding() const { return m_Building; }
    void Complete() { m_Building = false; }

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;
    bool PicksByShape() const override { return true; }
    bool RayHitsShape(const Ogre::Ray& ray, float& distance) const override;

protected:
    bool IsMovableShown(const Ogre::MovableObject* movable) const override;

private:
    void Draw();

    // Corners relative to the node.
    std::vector<Vector3> m_Points;
    // The panels' triangles relative to the node, three corners each; each is
    // drawn from both sides.
    std::vector<Vector3> m_Triangles;
    bool m_Building;
    Ogre::ManualObject* m_Panels;
};

} // namespace ns_zarn
