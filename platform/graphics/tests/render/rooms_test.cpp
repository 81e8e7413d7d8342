// Rooms: floors and walls built on outlines, their resources, picking, tiling and pixels.
#include "GraphicsEntity.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "Resource.h"
#include "SceneFixture.h"
#include "TextureUnit.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

#include <QPainter>

#include <cmath>

namespace ns_zarn::test {
namespace {

using Outline = std::vector<Vector2>;

// A 4 x 2 room whose outline starts at (2, 1): its middle is (4, 0, 2).
const Outline RECTANGLE = {{2, 1}, {6, 1}, {6, 3}, {2, 3}};

// Fixture that builds rooms through CreateWall with tile sizes of 1.5 and offers small readers for
// face counts and resources.
class Rooms : public SceneFixture {
protected:
    std::vector<uint32_t> Build(const Outline& outline, float height = 3.0f)
    {
        std::vector<uint32_t> out;
        // The ids of the mesh resources land in the local out and are dropped; only the scene ids
        // return, floor first, then one wall per edge.
        return m_Root.CreateWall("Hall", outline, height, 1.5f, 1.5f, out);
    }
    uint32_t Faces(uint32_t id)
    {
        uint32_t faces = 0;
        // The face count must be readable; a failed read leaves 0 and records a test failure.
        EXPECT_TRUE(m_Root.GetObjectFaceNumber(id, faces));
        return faces;
    }
    // Dereferences the manager's resource without a check, so the id must name an existing
    // resource.
    Resource& ResourceOf(uint32_t id) { return *m_Resources->Manager().GetResource(id); }
};

TEST_F(Rooms, AnOutlineGivesTheFloorThenOneWallPerEdgeAllStandingAtTheOutlinesMiddle)
{
    // Four edges give five pieces, floor and four walls, all placed at the outline's middle: x
    // from 2 to 6 gives 4, and the outline's second coordinate, 1 to 3, becomes z = 2.
    const std::vector<uint32_t> ids = Build(RECTANGLE);
    ASSERT_EQ(ids.size(), 5u);
    for (uint32_t id : ids) {
        const GraphicsObject* piece = m_Root.GetGraphicsObject(id);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetType(), OBJECT_TYPE_MESH);
        EXPECT_EQ(m_Root.GetObjectPosition(id), Vector3(4, 0, 2));
    }
    EXPECT_EQ(m_Root.GetObjectInfo(ids[0]), "Hall floor");
    // The rectangle's floor is two triangles, lying flat at y = 0 across the outline's bounds.
    EXPECT_EQ(Faces(ids[0]), 2u);
    Vector3 low, high;
    ASSERT_TRUE(m_Root.GetGraphicsObject(ids[0])->GetWorldBounds(low, high));
    EXPECT_EQ(low, Vector3(2, 0, 1));
    EXPECT_EQ(high, Vector3(6, 0, 3));
    // Edge 1 runs from (6, 1) to (6, 3): a wall along z at x = 6, as high as asked.
    EXPECT_EQ(Faces(ids[2]), 4u) << "two faces of two triangles";
    ASSERT_TRUE(m_Root.GetGraphicsObject(ids[2])->GetWorldBounds(low, high));
    EXPECT_EQ(low, Vector3(6, 0, 1));
    EXPECT_EQ(high, Vector3(6, 3, 3));
}

TEST_F(Rooms, ACircleIsARingOfWallsRoundTheOrigin)
{
    std::vector<uint32_t> out;
    // Radius 5 and height 2 give 33 pieces, the floor and a ring of 32 walls, centred on the
    // origin; the bounds are checked with a tolerance since ring points are not exact.
    const std::vector<uint32_t> ids = m_Root.CreateWall("Round", 5.0f, 2.0f, 1.5f, 1.5f, out);
    ASSERT_EQ(ids.size(), 33u);
    EXPECT_EQ(m_Root.GetObjectPosition(ids[0]), Vector3(0, 0, 0));
    Vector3 low, high;
    ASSERT_TRUE(m_Root.GetGraphicsObject(ids[0])->GetWorldBounds(low, high));
    EXPECT_NEAR(low.x, -5.0f, 1e-4f);
    EXPECT_NEAR(high.z, 5.0f, 1e-3f);
    // Two mesh resources, one for the floor and one for all walls together.
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(Rooms, TheGameGetsTheFloorAndAllWallsAsMeshResourcesMadeOnlyOnce)
{
    std::vector<uint32_t> out;
    const std::vector<uint32_t> ids = m_Root.CreateWall("Hall", RECTANGLE, 3.0f, 1.5f, 1.5f, out);
    ASSERT_EQ(out.size(), 2u);
    for (uint32_t resource : out) {
        EXPECT_EQ(m_Resources->Manager().GetResourceTypeName(m_Resources->Manager().GetResourceType(resource)), "mesh");
        // Each resource file is named by the resource's own id and exists in the resource folder.
        EXPECT_EQ(ResourceOf(resource).GetFileRelativePath(), "mesh/" + std::to_string(resource) + ".mesh")
            << "named by id";
        EXPECT_TRUE(PathExists(m_Resources->Folder() / ResourceOf(resource).GetFileRelativePath()));
    }
    const std::string script = ReadWholeFile(m_Resources->Folder() / "ResourceScript.script");
    EXPECT_NE(script.find(ResourceOf(out[1]).GetName()), std::string::npos) << "the script on disk knows them";
    // What the game does: an entity per resource, placed at the floor's position.
    const uint32_t floor = m_Root.AddEntity(out[0], false, false, VISIABLE_MASK_SCENE_ENTITY, true);
    const uint32_t walls = m_Root.AddEntity(out[1], false, false, VISIABLE_MASK_SCENE_ENTITY, true);
    EXPECT_EQ(Faces(floor), 2u);
    // Four walls of four faces each give 16 faces in the one walls mesh.
    EXPECT_EQ(Faces(walls), 4u * 4u);

    // A room with the same outline and sizes maps to the same two resources even after another
    // build; a new height makes new walls but keeps the floor.
    std::vector<uint32_t> again;
    Build(RECTANGLE);
    m_Root.CreateWall("Hall", RECTANGLE, 3.0f, 1.5f, 1.5f, again);
    EXPECT_EQ(again, out) << "the same room is stored in the same resources";
    m_Root.CreateWall("Hall", RECTANGLE, 2.0f, 1.5f, 1.5f, again);
    EXPECT_EQ(again[0], out[0]) << "the same floor";
    EXPECT_NE(again[1], out[1]) << "lower walls";
    EXPECT_EQ(ids.size(), 5u);
}

TEST_F(Rooms, NoRoomWithoutAnAreaOrWithCrossingEdgesOrWithoutPositiveSizes)
{
    const struct {
        const char* name;
        Outline outline; // empty: the circle form with the radius
        // Radius is only read for the circle form, the outline only for the outline form.
        float radius, height, wallTile, floorTile;
    } cases[] = {
        {"two distinct corners", {{0, 0}, {4, 0}, {4, 0}, {0, 0}}, 0, 3, 1.5f, 1.5f},
        {"corners on one line", {{0, 0}, {2, 0}, {4, 0}}, 0, 3, 1.5f, 1.5f},
        {"crossing edges", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 0, 3, 1.5f, 1.5f},
        {"no height", RECTANGLE, 0, 0, 1.5f, 1.5f},
        {"negative wall tile", RECTANGLE, 0, 3, -1, 1.5f},
        {"no floor tile", RECTANGLE, 0, 3, 1.5f, 0},
        {"height not a number", RECTANGLE, 0, std::nanf(""), 1.5f, 1.5f},
        {"zero radius", {}, 0, 3, 1.5f, 1.5f},
        {"negative radius", {}, -2, 3, 1.5f, 1.5f},
        {"infinite radius", {}, INFINITY, 3, 1.5f, 1.5f},
        {"circle without height", {}, 5, -3, 1.5f, 1.5f},
    };
    for (const auto& c : cases) {
        // Preset with ids so the test sees a failed build clear the resource list.
        std::vector<uint32_t> out = {7, 8};
        const std::vector<uint32_t> ids =
            c.outline.empty() ? m_Root.CreateWall("Bad", c.radius, c.height, c.wallTile, c.floorTile, out)
                              : m_Root.CreateWall("Bad", c.outline, c.height, c.wallTile, c.floorTile, out);
        EXPECT_TRUE(ids.empty()) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
    // Nothing half-made stayed behind: the next object takes the first id.
    EXPECT_EQ(m_Root.AddStartPoint(), 1u);
}

TEST_F(Rooms, PickingMeetsThePiecesThemselvesNotTheirBounds)
{
    // The camera (0, 8, 16) looks at the origin through the middle pixel. The L's
    // notch holds the origin, which its bounds enclose.
    const Outline lShape = {{-8, 2}, {-8, -8}, {8, -8}, {8, -2}, {-2, -2}, {-2, 2}};
    // The L's six edges give seven pieces, floor first; the low walls do not block the middle
    // pixel's ray.
    const std::vector<uint32_t> low = Build(lShape, 0.5f);
    ASSERT_EQ(low.size(), 7u);
    // The ray meets the origin inside the notch, which the floor's bounds cover but its triangles
    // do not, so nothing is picked.
    EXPECT_EQ(m_Root.PickObject(WIDTH / 2, HEIGHT / 2, m_Editor), GRAPHICS_PICK_NOTHING) << "the notch";
    // Moving the floor places part of its surface under the middle pixel's ray, so picking now
    // meets it.
    m_Root.SetObjectPosition(low[0], 0.0f, 0.0f, 5.0f);
    EXPECT_EQ(m_Root.PickObject(WIDTH / 2, HEIGHT / 2, m_Editor), low[0]) << "the floor moved under the pixel";
    for (uint32_t id : low)
        m_Root.RemoveObject(id);

    // A square room round the origin: the wall nearest the camera stands in the way.
    const std::vector<uint32_t> tall = Build({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, 3.0f);
    // Walls follow the edges: the edge from (4, 4) to (-4, 4) is the fourth piece, the wall at z =
    // 4, nearest the camera at z = 16.
    EXPECT_EQ(m_Root.PickObject(WIDTH / 2, HEIGHT / 2, m_Editor), tall[3]) << "the wall along z = 4";
}

TEST_F(Rooms, RebindingAMaterialShowsItsNewTextureRepeatOnEveryWall)
{
    TestFolder textures;
    QImage checker(8, 8, QImage::Format_RGB32);
    checker.fill(Qt::white);
    QPainter(&checker).fillRect(0, 0, 4, 4, Qt::darkGray);
    ASSERT_TRUE(checker.save(QString::fromStdString(textures / "bricks.png")));
    // The folder must be added and the resources initialised before the material can find
    // bricks.png by name.
    m_Root.AddResourcePath(textures.Path());
    m_Root.InitialiseResource();

    const std::vector<uint32_t> ids = Build(RECTANGLE);
    Material& material = *MaterialManager::GetSingleton().Create("bricks");
    Pass& pass = *material.GetDefaultPass();
    pass.SetTexture(true, "bricks.png")->SetTexturecoordScale(Vector2(2.0f, 2.0f));
    pass.SetTexturecoordScale(true);
    // Only the walls get the material; the floor at index 0 is skipped.
    for (size_t i = 1; i < ids.size(); ++i)
        ASSERT_TRUE(m_Root.BindMaterial(ids[i], material.GetIndex()));

    // The scale changes after the walls were bound, so only the rebind can carry the new repeat
    // onto them.
    pass.GetTextureUnit(0)->SetTexturecoordScale(Vector2(4.0f, 4.0f));
    ASSERT_TRUE(m_Root.RebindMaterial(material.GetIndex()));
    for (size_t i = 1; i < ids.size(); ++i) {
        auto* wall = dynamic_cast<GraphicsEntity*>(m_Root.GetGraphicsObject(ids[i]));
        ASSERT_NE(wall, nullptr);
        const Ogre::Pass* shown = wall->GetEntity()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
        ASSERT_EQ(shown->getNumTextureUnitStates(), 1u) << "wall " << i;
        // Four repeats across the wall's coordinates: a quarter of them per texture.
        EXPECT_FLOAT_EQ(shown->getTextureUnitState(0)->getTextureUScale(), 0.25f) << "wall " << i;
        EXPECT_FLOAT_EQ(shown->getTextureUnitState(0)->getTextureVScale(), 0.25f) << "wall " << i;
    }
}

TEST_F(Rooms, ALightInsideShowsTheFloorAndTheWallsFromBothSides)
{
    // A square room round the origin with walls up to the camera's line of sight.
    ASSERT_EQ(Build({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, 1.0f).size(), 5u);
    // A white light 3 units above the floor's middle, inside the room.
    m_Root.AddLight(0, 3, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    const QImage frame = Frame(m_Editor);
    // The middle pixel looks at the origin, which lies on the floor.
    EXPECT_GT(PixelAt(frame, WIDTH / 2, HEIGHT / 2).value(), 60) << "the floor is lit from above";
    // Below the floor's near edge: the outer face of the wall along z = 4.
    EXPECT_FALSE(IsBlack(PixelAt(frame, WIDTH / 2, 150))) << "walls are seen from outside too";
}

} // namespace
} // namespace ns_zarn::test
