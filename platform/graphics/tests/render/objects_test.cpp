// Scene objects by id: adders, typed objects, transforms, switches and copies.
#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "GraphicsEntity.h"
#include "GraphicsLightObject.h"
#include "SceneFixture.h"
#include "StartPoint.h"

#include <OGRE/OgreLight.h>

#include <vector>

namespace ns_zarn::test {
namespace {

// Uses the SceneFixture's root, its editor and preview windows and its WIDTH and HEIGHT, with
// nothing of its own.
class Objects : public SceneFixture {};

// Compares each axis on its own against an absolute tolerance, so a miss on one axis is reported
// on that axis alone.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Ids are handed out in order from 1 as each adder succeeds, so the first box is 1 and the first
// light is 2.
TEST_F(Objects, IdsRunFromOneAndNoneIsAllBits)
{
    EXPECT_EQ(GRAPHICS_NONE_ID, 0xFFFFFFFFu);
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    const uint32_t light = m_Root.AddLight(0, 5, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    EXPECT_EQ(box, 1u);
    EXPECT_EQ(light, 2u);
    EXPECT_EQ(m_Root.GetGraphicsObject(box)->GetType(), OBJECT_TYPE_MESH);
    EXPECT_EQ(m_Root.GetGraphicsObject(light)->GetType(), OBJECT_TYPE_LIGHT);
    EXPECT_EQ(m_Root.GetObjectInfo(box), "Box") << "a model group's mesh tells its group's name";

    // These three adders fail: an unknown model group, an unknown mesh name and an air wall with
    // no points. Each returns GRAPHICS_NONE_ID, and the next light still gets 3, so a failed add
    // takes no number from the count.
    EXPECT_EQ(m_Root.AddEntityByGroup(4242, VISIABLE_MASK_SCENE_ENTITY, 0), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddObject("no such mesh", 0, 0, 0, VISIABLE_MASK_RESOURCE_PREVIEW, ""), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.CreateAirWall({}), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddLight(0, 0, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE), 3u)
        << "failed adders use up no id";
}

// Every setter answers false, every getter answers null, zero, an empty string or a zero vector,
// and out parameters are left as they were.
TEST_F(Objects, UnknownIdsAreHarmless)
{
    const uint32_t unknown = 999;
    uint32_t width = 7, height = 7, faces = 7;
    EXPECT_FALSE(m_Root.RemoveObject(unknown));
    EXPECT_EQ(m_Root.GetGraphicsObject(unknown), nullptr);
    EXPECT_FALSE(m_Root.SetObjectPosition(unknown, 1, 2, 3));
    EXPECT_FALSE(m_Root.SetObjectScale(unknown, 2.0f));
    EXPECT_FALSE(m_Root.SetObjectOritention(unknown, Quaternion::IDENTITY));
    EXPECT_FALSE(m_Root.MoveObject(unknown, 10, 10, m_Editor, true));
    EXPECT_FALSE(m_Root.RotateObject(unknown, 1.0f));
    EXPECT_FALSE(m_Root.SetBakeLightMap(true, unknown));
    EXPECT_FALSE(m_Root.GetBakeLightMap(unknown));
    EXPECT_EQ(m_Root.GetObjectScale(unknown), 0.0f);
    ExpectNear(m_Root.GetObjectPosition(unknown), Vector3(0, 0, 0));
    EXPECT_EQ(m_Root.GetObjectInfo(unknown), "");
    EXPECT_FALSE(m_Root.GetObjectTextureSize(unknown, width, height));
    EXPECT_FALSE(m_Root.GetObjectFaceNumber(unknown, faces));
    // The face count keeps the 7 it was given, so a failed lookup writes nothing to its out
    // parameter.
    EXPECT_EQ(faces, 7u);
    EXPECT_TRUE(m_Root.CopyObjects({unknown}, 1).empty());
    EXPECT_FALSE(m_Root.RemoveAirWall(unknown));
    // For an id that is not a wall under construction, AddAirWall gives back the zero vector
    // instead of a placed corner.
    ExpectNear(m_Root.AddAirWall(unknown, 1, 1, m_Editor), Vector3(0, 0, 0));
}

// Thousands of objects, some removed one by one (a whole run of ids among them) and
// more added after: each id finds its own object and type until it is removed, none
// after.
TEST_F(Objects, IdsFindTheirObjectsThroughRemovalsAmongThousands)
{
    // The 2100 lights take ids 1 to 2100, because the fixture starts with no objects.
    std::vector<uint32_t> ids;
    for (int i = 0; i < 2100; ++i)
        ids.push_back(m_Root.AddLight(0, 0, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE));
    // Removes the run 1000 to 2059 and every multiple of 7, for example 7, 2065 and 2100, while
    // 2060 and 2066 stay.
    const auto removed = [](uint32_t id) { return (id >= 1000 && id < 2060) || id % 7 == 0; };
    for (uint32_t id : ids) {
        if (removed(id)) {
            ASSERT_TRUE(m_Root.RemoveObject(id)) << id;
        }
    }
    // The ten boxes get 2101 to 2110, so ids of removed objects are not reused. 2107 is a multiple
    // of 7 but is one of the boxes, which is why the check below also asks for id <= 2100.
    for (int i = 0; i < 10; ++i)
        ids.push_back(m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0));
    for (uint32_t id : ids) {
        const GraphicsObject* object = m_Root.GetGraphicsObject(id);
        if (removed(id) && id <= 2100) {
            EXPECT_EQ(object, nullptr) << id;
            EXPECT_EQ(m_Root.GetObjectType(id), -1) << id;
            continue;
        }
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(object->GetId(), id);
        EXPECT_EQ(object->GetType(), id <= 2100 ? OBJECT_TYPE_LIGHT : OBJECT_TYPE_MESH) << id;
        EXPECT_EQ(m_Root.GetObjectType(id), object->GetType()) << id;
    }
    // Probes 0, which is never handed out, one past the last id, a far larger id, and the none id.
    for (uint32_t unknown : {0u, ids.back() + 1, 1u << 20, GRAPHICS_NONE_ID}) {
        EXPECT_EQ(m_Root.GetGraphicsObject(unknown), nullptr) << unknown;
        EXPECT_EQ(m_Root.GetObjectType(unknown), -1) << unknown;
    }
}

TEST_F(Objects, TransformsAndSwitchesReadBack)
{
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    ASSERT_TRUE(m_Root.SetObjectPosition(box, 1.0f, 2.0f, 3.0f));
    ExpectNear(m_Root.GetObjectPosition(box), Vector3(1, 2, 3));
    ASSERT_TRUE(m_Root.SetObjectRotation(box, Vector3(10.0f, 20.0f, 30.0f)));
    ExpectNear(m_Root.GetObjectRotation(box), Vector3(10, 20, 30));
    // In (x, y, z, w) order this is a rotation of 90 degrees about y, since y and w are both sin
    // 45°. The rotation read back below is therefore (0, 90, 0), which shows that rotations are
    // Euler angles in degrees.
    const Vector4 quarterTurn(0.0f, 0.70710678f, 0.0f, 0.70710678f);
    ASSERT_TRUE(m_Root.SetObjectOritention(box, quarterTurn));
    const Vector4 orientation = m_Root.GetObjectOritention(box);
    EXPECT_NEAR(orientation.y, quarterTurn.y, 1e-5f);
    EXPECT_NEAR(orientation.w, quarterTurn.w, 1e-5f);
    ExpectNear(m_Root.GetObjectRotation(box), Vector3(0, 90, 0), 1e-3f);
    ASSERT_TRUE(m_Root.SetObjectScale(box, 2.0f));
    // The refused scale of 0 leaves the scale at 2, so multiplying by 1.5 gives 3.
    EXPECT_FALSE(m_Root.SetObjectScale(box, 0.0f)) << "a scale that is not positive is refused";
    ASSERT_TRUE(m_Root.ScaleObject(box, 1.5f));
    EXPECT_FLOAT_EQ(m_Root.GetObjectScale(box), 3.0f);
    // The single-argument MoveObject changes only the height, which goes from 2 to 4 here.
    ASSERT_TRUE(m_Root.MoveObject(box, 20.0f));
    EXPECT_NEAR(m_Root.GetObjectPosition(box).y, 4.0f, 1e-5f);

    // Each switch is set on and then off, so neither step can pass just because the switch starts
    // in that state.
    for (bool on : {true, false}) {
        ASSERT_TRUE(m_Root.SetBakeLightMap(on, box));
        ASSERT_TRUE(m_Root.SetRuntimePhysics(on, box));
        ASSERT_TRUE(m_Root.SetCastShadow(on, box));
        EXPECT_EQ(m_Root.GetBakeLightMap(box), on);
        EXPECT_EQ(m_Root.GetRuntimePhysics(box), on);
        EXPECT_EQ(m_Root.GetCastShadow(box), on);
    }
    ASSERT_TRUE(m_Root.DisableObjectPhysics(box));
    EXPECT_TRUE(m_Root.GetGraphicsObject(box)->IsPhysicsDisabled());
    uint32_t faces = 0;
    ASSERT_TRUE(m_Root.GetObjectFaceNumber(box, faces));
    // The sample box has six sides of two triangles each, giving 12 faces.
    EXPECT_EQ(faces, 12u);
}

TEST_F(Objects, LightsKeepWhatIsSetAndTheirOgreLightTellsTheKind)
{
    // Kind 2 makes a spot light at (1, 8, 2), with a red diffuse and a blue specular colour.
    const uint32_t id = m_Root.AddLight(1, 8, 2, VISIABLE_MASK_ALL, 2, Color(1, 0, 0), Color(0, 0, 1));
    auto* light = dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(id));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetType(), GraphicsLightObject::TYPE_SPOT);
    EXPECT_EQ(light->GetLight()->getType(), Ogre::Light::LT_SPOTLIGHT);
    // Through the GraphicsObject base the same object reports the general light type, not its kind
    // of light.
    EXPECT_EQ(static_cast<GraphicsObject*>(light)->GetType(), OBJECT_TYPE_LIGHT);
    ExpectNear(light->GetDirection(), Vector3(0, -1, 0));
    EXPECT_EQ(light->GetDiffuseColor(), Color(1, 0, 0));
    EXPECT_EQ(light->GetSpecularColor(), Color(0, 0, 1));
    light->SetAttenuation(Vector4(50.0f, 1.0f, 0.1f, 0.01f));
    light->SetSpotlightParam(Vector3(0.3f, 0.4f, 1.0f));
    light->SetDirection(Vector3(1, 0, 0));
    const Vector4 attenuation = light->GetAttenuation();
    EXPECT_FLOAT_EQ(attenuation.x, 50.0f);
    EXPECT_FLOAT_EQ(attenuation.w, 0.01f);
    ExpectNear(light->GetSpotlightParam(), Vector3(0.3f, 0.4f, 1.0f));
    ExpectNear(light->GetDirection(), Vector3(1, 0, 0));
    // A zero vector has no direction, so the setter keeps (1, 0, 0).
    light->SetDirection(Vector3(0, 0, 0));
    ExpectNear(light->GetDirection(), Vector3(1, 0, 0)); // a zero direction keeps the one before
    light->SetDiffuseColor(Color(0.2f, 0.4f, 0.6f));
    light->SetSpecularColor(Color(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(light->GetDiffuseColor(), Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(light->GetSpecularColor(), Color(0.5f, 0.5f, 0.0f));
    // Casting shadows on the light object shows both through the root's switch and on its OGRE
    // light.
    for (bool cast : {true, false}) {
        light->CastShadow(cast);
        EXPECT_EQ(m_Root.GetCastShadow(id), cast);
        EXPECT_EQ(light->GetLight()->getCastShadows(), cast);
    }
    // Kind 7 is outside the known kinds and falls back to a point light.
    EXPECT_EQ(dynamic_cast<GraphicsLightObject*>(
                  m_Root.GetGraphicsObject(m_Root.AddLight(0, 0, 0, VISIABLE_MASK_ALL, 7, Color::WHITE, Color::WHITE)))
                  ->GetType(),
              GraphicsLightObject::TYPE_POINT)
        << "an unknown kind makes a point light";
}

TEST_F(Objects, CamerasKeepTheirSettingsAndOneViewIsShown)
{
    auto* first = dynamic_cast<CameraObject*>(m_Root.GetGraphicsObject(m_Root.AddCamera()));
    auto* second = dynamic_cast<CameraObject*>(m_Root.GetGraphicsObject(m_Root.AddCamera()));
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_TRUE(first->SetFov(60.0f));
    // A field of view of 180 degrees is refused and the 60 set before stays.
    EXPECT_FALSE(first->SetFov(180.0f));
    EXPECT_TRUE(first->SetNearClipDistance(0.5f));
    EXPECT_TRUE(first->SetFarClipDistance(300.0f));
    EXPECT_FALSE(first->SetFarClipDistance(0.2f)) << "nearer than the near plane";
    first->SetProjectionType(Ogre::PT_ORTHOGRAPHIC);
    // The mode is set directly so the copy below can show that it carries fields with no setter.
    first->m_CameraMode = 2;
    EXPECT_FLOAT_EQ(first->GetFov(), 60.0f);
    EXPECT_FLOAT_EQ(first->GetNearClipDistance(), 0.5f);
    EXPECT_FLOAT_EQ(first->GetFarClipDistance(), 300.0f);
    EXPECT_EQ(first->GetProjectionType(), Ogre::PT_ORTHOGRAPHIC);

    // At most one camera view is shown, so showing the second one hides the first.
    first->ShowCameraView(true);
    second->ShowCameraView(true);
    EXPECT_FALSE(first->IsCameraViewShown()) << "showing one camera's view hides the other's";
    EXPECT_TRUE(second->IsCameraViewShown());

    // Copying with offset 2 moves the copy by 2 on x and on z, but not on y.
    const std::vector<uint32_t> copies = m_Root.CopyObjects({first->GetId()}, 2);
    ASSERT_EQ(copies.size(), 1u);
    auto* copy = dynamic_cast<CameraObject*>(m_Root.GetGraphicsObject(copies[0]));
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetFov(), 60.0f);
    EXPECT_FLOAT_EQ(copy->GetNearClipDistance(), 0.5f);
    EXPECT_EQ(copy->m_CameraMode, 2);
    ExpectNear(copy->GetPosition(), first->GetPosition() + Vector3(2, 0, 2));
}

TEST_F(Objects, TriggersStartPointsAndMarkers)
{
    // AddTrigger(1) makes a trigger of shape 1. A size with a zero edge is refused and the last
    // size stays.
    auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(m_Root.AddTrigger(1)));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetShape(), 1u);
    EXPECT_TRUE(trigger->SetSize(Vector3(2, 3, 4)));
    EXPECT_FALSE(trigger->SetSize(Vector3(2, 0, 4)));
    ExpectNear(trigger->GetSize(), Vector3(2, 3, 4));

    auto* start = dynamic_cast<StartPoint*>(m_Root.GetGraphicsObject(m_Root.AddStartPoint()));
    ASSERT_NE(start, nullptr);
    // The default flag does not pass to a copy, which leaves the first start point as the only
    // default.
    start->SetAsDefault(true);
    EXPECT_TRUE(start->IsDefault());
    EXPECT_FALSE(
        dynamic_cast<StartPoint*>(m_Root.GetGraphicsObject(m_Root.CopyObjects({start->GetId()}, 1)[0]))->IsDefault());

    EXPECT_EQ(m_Root.GetGraphicsObject(m_Root.AddWayPoint())->GetType(), OBJECT_TYPE_WAY_POINT);
    EXPECT_EQ(m_Root.GetGraphicsObject(m_Root.AddPositionCircle())->GetType(), OBJECT_TYPE_BATTLE_POSITION);
}

// A mesh moved to a pixel lands where that pixel's ray meets the ground at y = 0, and the centre
// pixel hits the origin.
TEST_F(Objects, MovingToAPixelLandsOnTheGroundUnderIt)
{
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    ASSERT_TRUE(m_Root.SetObjectPosition(box, 0, 5, 0));
    ASSERT_TRUE(m_Root.MoveObject(box, WIDTH / 2, HEIGHT / 2, m_Editor, false));
    ExpectNear(m_Root.GetObjectPosition(box), Vector3(0, 0, 0), 1e-3f); // the view looks at the origin
    // Pixel (40, 200) is left of and below the centre, so the box lands at negative x and positive
    // z.
    ASSERT_TRUE(m_Root.MoveObject(box, 40, 200, m_Editor, false));
    const Vector3 placed = m_Root.GetObjectPosition(box);
    EXPECT_EQ(placed.y, 0.0f);
    EXPECT_LT(placed.x, 0.0f) << "left of the centre";
    EXPECT_GT(placed.z, 0.0f) << "below the centre is nearer the camera";

    // A light moved to the same pixel gets the same x but keeps its height of 10.
    const uint32_t light = m_Root.AddLight(0, 10, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    ASSERT_TRUE(m_Root.MoveObject(light, 40, 200, m_Editor, false));
    const Vector3 lightPlace = m_Root.GetObjectPosition(light);
    EXPECT_FLOAT_EQ(lightPlace.y, 10.0f) << "lights keep their height";
    EXPECT_NEAR(lightPlace.x, placed.x, 1e-4f);

    // The adder that takes a pixel places the new box where MoveObject would, so it lands on the
    // same point as the box above.
    const uint32_t dropped =
        m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 40, 200, m_Editor, false, VISIABLE_MASK_SCENE_ENTITY);
    ExpectNear(m_Root.GetObjectPosition(dropped), placed);
    // Window 55 is not one of the fixture's windows, so nothing is placed and the call answers
    // false.
    EXPECT_FALSE(m_Root.MoveObject(box, 10, 10, 55, false)) << "an unknown window places nothing";
}

TEST_F(Objects, AirWallsAreBuiltCornerByCorner)
{
    // The build runs StartAirWallBuild, then one AddAirWall per corner, which returns where that
    // corner landed on the ground, then CompleteAirWallBuild.
    const uint32_t wall = m_Root.StartAirWallBuild();
    ASSERT_NE(wall, GRAPHICS_NONE_ID);
    const Vector3 first = m_Root.AddAirWall(wall, 100, 150, m_Editor);
    const Vector3 second = m_Root.AddAirWall(wall, 220, 150, m_Editor);
    m_Root.AddAirWall(wall, 220, 60, m_Editor);
    EXPECT_EQ(first.y, 0.0f);
    // RemoveAirWall on a wall still being built drops its last corner, so the third corner goes
    // and the first two remain.
    EXPECT_TRUE(m_Root.RemoveAirWall(wall));
    std::vector<Vector3> points = m_Root.GetAirWallPoints(wall);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], first);
    ExpectNear(points[1], second);
    ASSERT_TRUE(m_Root.CompleteAirWallBuild(wall));
    // Once a wall is completed it takes no more corners, so AddAirWall answers with the zero
    // vector.
    ExpectNear(m_Root.AddAirWall(wall, 10, 10, m_Editor), Vector3(0, 0, 0));
    EXPECT_EQ(m_Root.GetAirWallPoints(wall).size(), 2u) << "a completed wall takes no corner";

    // A wall made from a list of points is copied with offset 1, which moves (4, 0, 1) to (5, 0,
    // 2).
    const uint32_t loaded = m_Root.CreateAirWall({Vector3(1, 0, 1), Vector3(4, 0, 1)});
    const uint32_t copy = m_Root.CopyObjects({loaded}, 1)[0];
    points = m_Root.GetAirWallPoints(copy);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[1], Vector3(5, 0, 2));
}

TEST_F(Objects, CleaningTheSceneKeepsThePreviewsObjects)
{
    const uint32_t scene = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    const uint32_t placed =
        m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 1, 1, m_Editor, false, VISIABLE_MASK_SCENE_ENTITY);
    const uint32_t preview =
        m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_RESOURCE_PREVIEW, m_Preview);
    // CleanScene removes objects shown in the scene, whether they were added with a window id or
    // placed at a pixel. It keeps objects shown in the resource preview.
    m_Root.CleanScene();
    EXPECT_EQ(m_Root.GetGraphicsObject(scene), nullptr);
    EXPECT_EQ(m_Root.GetGraphicsObject(placed), nullptr);
    EXPECT_NE(m_Root.GetGraphicsObject(preview), nullptr);
    EXPECT_TRUE(m_Root.RemoveObject(preview));
    // The second removal fails, which shows that the first one took the object out.
    EXPECT_FALSE(m_Root.RemoveObject(preview));
}

} // namespace
} // namespace ns_zarn::test
