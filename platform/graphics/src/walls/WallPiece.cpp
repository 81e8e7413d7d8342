// Floors and walls of rooms as scene objects.
#include "WallPiece.h"

#include "GraphicsScene.h"
#include "PieceMesh.h"
#include "RayTriangles.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSubEntity.h>

namespace ns_zarn {

namespace {
// The mesh is made here, before the base class is built, because the base constructor is given the
// mesh's name.
std::string MeshNameFor(uint32_t id, const walls::PieceGeometry& piece)
{
    const std::string name = GraphicsScene::MakeName(id, "room");
    walls::MakePieceMesh(name, piece);
    return name;
}
} // namespace

WallPiece::WallPiece(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t resourceId,
                     const walls::PieceGeometry& piece)
    : GraphicsEntity(scene, id, mask, GRAPHICS_NONE_ID, resourceId, MeshNameFor(id, piece)), m_Piece(piece),
      m_MeshName(GraphicsScene::MakeName(id, "room"))
{
    // Each index is expanded to its corner, so every three entries form one triangle.
    for (uint32_t index : piece.indices)
        m_Triangles.push_back(piece.positions[index]);
}

WallPiece::~WallPiece()
{
    // The entity goes before the mesh it shows.
    DestroyMovables();
    walls::RemovePieceMesh(m_MeshName);
}

bool WallPiece::RayHitsShape(const Ogre::Ray& ray, float& distance) const
{
    // The corners are in the mesh's own coordinates, and the node that places the mesh in the
    // scene is passed along with them.
    return RayMeetsTriangles(*GetNode(), ray, m_Triangles, distance);
}

std::unique_ptr<GraphicsObject> WallPiece::Clone(uint32_t id) const
{
    // The copy builds its own mesh under the new id from the kept geometry, then takes the
    // material of this piece's single sub-entity.
    auto copy = std::make_unique<WallPiece>(*m_Scene, id, GetVisibilityMask(), GetResourceId(), m_Piece);
    copy->GetEntity()->setMaterial(GetEntity()->getSubEntity(0)->getMaterial());
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
