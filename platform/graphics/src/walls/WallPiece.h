// WallPiece: a floor or a wall of a room in the scene.
#pragma once

#include "GraphicsEntity.h"
#include "RoomGeometry.h"

namespace ns_zarn {

// A floor or a wall of a room (GraphicsRoot::CreateWall): a mesh object whose OGRE
// mesh is its own, made from the piece's geometry and removed with the object.
// It is picked where a ray meets its triangles, not its bounds, so that a slanted
// wall or a bent floor does not catch clicks meant for what stands beside it.
class WallPiece : public GraphicsEntity {
public:
    WallPiece(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t resourceId, const walls::PieceGeometry& piece);
    ~WallPiece() override;

    bool PicksByShape() const override { return true; }
    bool RayHitsShape(const Ogre::Ray& ray, float& distance) const override;
    // A piece with the same geometry, material and state.
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;

private:
    walls::PieceGeometry m_Piece;
    // The piece's triangles, three corners each, for picking.
    std::vector<Vector3> m_Triangles;
    std::string m_MeshName;
};

} // namespace ns_zarn
