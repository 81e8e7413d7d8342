// The test player's scene: entities, walls, the character, cameras, sky and terrain
// made from game-design objects.
#include "TestScene.h"

#include "ITestGraphics.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "TestPhysicsSwitch.h"
#include "TestPlayerLog.h"
#include "TestSceneProperties.h"
#include "Vector4.h"
#include "VeltaneObjectEngine.h"

#include <cstdio>

namespace ns_zarn::testplayer {

namespace {

// Where "__loadScene" puts camera 0 before its gaming camera takes over.
const Vector3 CAMERA_ZERO_PLACE(0.0f, 1.0f, 4.0f);

// Callers check Has or HasAll before reading through this.
const VeltaneObjectProperty& Property(const IObject& object, uint32_t id)
{
    return object[static_cast<ENUM_OBJECT_PROPERTY>(id)];
}

bool Has(const IObject& object, uint32_t id)
{
    return object.HaveProperty(static_cast<ENUM_OBJECT_PROPERTY>(id));
}

float Real(const IObject& object, uint32_t id)
{
    return Property(object, id).AsReal();
}

// Stored orientations are x, y, z, w; the graphics runtime takes w, x, y, z.
Quaternion Orientation(const Vector4& stored)
{
    // For example, stored (0, 1, 0, 0) gives Quaternion(0, 0, 1, 0).
    return Quaternion(stored.w, stored.x, stored.y, stored.z);
}

} // namespace

// Turns the forward direction (0, 0, -1) by the quaternion (x, y, z, w) as v + 2w(q×v) + 2q×(q×v),
// which holds for unit quaternions. The identity (0, 0, 0, 1) gives (0, 0, -1). A half turn about
// y, (0, 1, 0, 0), gives u = (-1, 0, 0) and uu = (0, 0, 1), so the result is (0, 0, 1).
Vector3 CameraStartDirection(float x, float y, float z, float w)
{
    const Vector3 axis(x, y, z);
    const Vector3 forward(0.0f, 0.0f, -1.0f);
    const Vector3 u = axis.CrossProduct(forward);
    const Vector3 uu = axis.CrossProduct(u);
    return forward + u * (2.0f * w) + uu * 2.0f;
}

TestScene::TestScene(ITestGraphics& graphics, ResourceManager& resources, VeltaneObjectEngine& objects,
                     TestPhysicsSwitch& physics)
    : m_Graphics(graphics), m_Resources(resources), m_Objects(objects), m_Physics(physics)
{
}

IObject* TestScene::Find(uint32_t id, const char* purpose)
{
    // The purpose names what is skipped in the log line, so the log tells which step lacked its
    // object.
    IObject* object = m_Objects.GetIObjectPtr(id);
    if (object == nullptr)
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "Object %u does not exist: %s skipped", id, purpose);
    return object;
}

bool TestScene::HasAll(const IObject& object, std::initializer_list<uint32_t> properties, const char* purpose)
{
    // Stops at the first missing property, so only that one is logged even when several are
    // missing. An empty list passes.
    for (uint32_t id : properties) {
        if (!Has(object, id)) {
            VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "Object %u has no property %u: %s skipped", object.GetId(), id,
                              purpose);
            return false;
        }
    }
    return true;
}

void TestScene::LoadScene(uint32_t sceneId)
{
    // Id 0 counts as no scene, with no log line from Find. Either way, only the stdout message is
    // printed and no camera is set.
    IObject* scene = sceneId == 0 ? nullptr : Find(sceneId, "the scene");
    if (scene == nullptr) {
        std::printf("cannot find scene object!\n");
        std::fflush(stdout);
        return;
    }
    if (HasAll(*scene, {PROPERTY_SCENE_ENTITIES}, "the scene's entities")) {
        const VeltaneObjectProperty& entities = Property(*scene, PROPERTY_SCENE_ENTITIES);
        // An entity id with no object is logged and skipped, and the rest still load.
        for (unsigned int index = 0; index < entities.Size(); ++index) {
            if (const IObject* entity = Find(entities[index].AsUint32(), "a scene entity"))
                AddSceneEntity(*entity);
        }
    }
    // A scene without wall meshes has no walls and no log line. With meshes, every other wall
    // property must exist, or the walls are skipped with one log line.
    if (Has(*scene, PROPERTY_WALL_MESHES) && HasAll(*scene,
                                                    {PROPERTY_WALL_MATERIAL, PROPERTY_FIRST_WALL_MATERIAL,
                                                     PROPERTY_WALL_X, PROPERTY_WALL_Y, PROPERTY_WALL_Z},
                                                    "the scene's walls")) {
        LoadMaterials(*scene);
        const Vector3 position(Real(*scene, PROPERTY_WALL_X), Real(*scene, PROPERTY_WALL_Y),
                               Real(*scene, PROPERTY_WALL_Z));
        const VeltaneObjectProperty& meshes = Property(*scene, PROPERTY_WALL_MESHES);
        for (unsigned int index = 0; index < meshes.Size(); ++index) {
            // Mesh 0 takes the first wall material and every later mesh the common one. All of
            // them stand with a body at the one position built from the three reals.
            const uint32_t material =
                Property(*scene, index == 0 ? PROPERTY_FIRST_WALL_MATERIAL : PROPERTY_WALL_MATERIAL).AsUint32();
            AddWallMesh(meshes[index].AsUint32(), true, material, position);
        }
    }
    // Camera 0 is moved to CAMERA_ZERO_PLACE keeping its current direction, then a newly created
    // gaming camera is put in use.
    m_Graphics.SetCameraTranform(0, CAMERA_ZERO_PLACE, m_Graphics.GetCameraDirection());
    m_Graphics.UseCamera(m_Graphics.CreateGamingCamera());
}

void TestScene::AddSceneEntity(const IObject& entity)
{
    // An entity with no kind is placed as a raised entity.
    if (!Has(entity, PROPERTY_ENTITY_KIND)) {
        AddRaisedEntity(entity);
        return;
    }
    switch (Property(entity, PROPERTY_ENTITY_KIND).AsUint32()) {
    case ENTITY_MODEL: {
        if (!HasPlace(entity, "a model"))
            return;
        // For a model, the turn and scale are set before the place, with no raise. AddGroupEntity
        // returns 0 on a missing group, which makes both steps do nothing.
        const uint32_t id = AddGroupEntity(entity);
        TurnAndScale(id, entity);
        PlaceFromReals(id, entity, 0.0f);
        break;
    }
    case ENTITY_POINT_LIGHT:
        if (HasPlace(entity, "a light"))
            m_Graphics.AddPointLight(Vector3(Real(entity, PROPERTY_PLACE_X), Real(entity, PROPERTY_PLACE_Y),
                                             Real(entity, PROPERTY_PLACE_Z)));
        break;
    // Other kinds are ignored without a log line.
    default:
        break;
    }
}

void TestScene::AddRaisedEntity(const IObject& entity)
{
    if (!HasPlace(entity, "an entity"))
        return;
    const uint32_t id = AddGroupEntity(entity);
    // Only the height is raised: a stored y of 1.0 becomes 1.0 plus RAISE_WITHOUT_KIND, while x
    // and z stay as stored.
    PlaceFromReals(id, entity, RAISE_WITHOUT_KIND);
    TurnAndScale(id, entity);
}

bool TestScene::HasPlace(const IObject& entity, const char* purpose)
{
    return HasAll(entity, {PROPERTY_PLACE_X, PROPERTY_PLACE_Y, PROPERTY_PLACE_Z}, purpose);
}

uint32_t TestScene::AddGroupEntity(const IObject& entity)
{
    // Returns 0, after a log line, when the entity has no model group. The group's resources are
    // loaded before the entity is added.
    if (!HasAll(entity, {PROPERTY_MODEL_GROUP}, "a model"))
        return 0;
    const uint32_t group = Property(entity, PROPERTY_MODEL_GROUP).AsUint32();
    m_Resources.LoadResourceByGroup(group, true, false, LOAD_PRIORITY);
    return m_Graphics.AddEntityByGroup(group, MASK_GAME);
}

void TestScene::TurnAndScale(uint32_t entity, const IObject& object)
{
    // Skips entity 0, and skips when any of the four turn components or the scale is missing, so a
    // partly given turn is never applied.
    if (entity == 0 ||
        !HasAll(object, {PROPERTY_TURN_X, PROPERTY_TURN_Y, PROPERTY_TURN_Z, PROPERTY_TURN_W, PROPERTY_SCALE},
                "an entity's orientation and scale"))
        return;
    const Vector4 turn(Real(object, PROPERTY_TURN_X), Real(object, PROPERTY_TURN_Y), Real(object, PROPERTY_TURN_Z),
                       Real(object, PROPERTY_TURN_W));
    m_Graphics.SetObjectOritention(entity, Orientation(turn));
    m_Graphics.SetObjectScale(entity, Real(object, PROPERTY_SCALE));
}

void TestScene::PlaceFromReals(uint32_t entity, const IObject& object, float raise)
{
    if (entity == 0)
        return;
    m_Graphics.SetObjectPosition(entity, Vector3(Real(object, PROPERTY_PLACE_X), Real(object, PROPERTY_PLACE_Y) + raise,
                                                 Real(object, PROPERTY_PLACE_Z)));
}

void TestScene::CleanScene()
{
    m_Graphics.CleanScene();
}

void TestScene::SetHDR(bool on)
{
    m_Graphics.EnablePostRenderingEffect(HDR_EFFECT, on);
}

void TestScene::SetPhysics(bool on)
{
    m_Physics.SetPhysics(on);
}

// Unlike LoadScene, the entities here carry vector properties (position, orientation, light
// position) instead of separate reals, and more kinds are handled.
void TestScene::AddEntity(uint32_t objectId)
{
    IObject* entity = Find(objectId, "the entity");
    if (entity == nullptr)
        return;
    if (!Has(*entity, PROPERTY_ENTITY_KIND)) {
        AddRaisedEntity(*entity);
        return;
    }
    switch (Property(*entity, PROPERTY_ENTITY_KIND).AsUint32()) {
    case ENTITY_MODEL:
        AddModel(*entity);
        break;
    case ENTITY_POINT_LIGHT:
        if (HasAll(*entity, {PROPERTY_LIGHT_POSITION}, "a light"))
            m_Graphics.AddPointLight(Property(*entity, PROPERTY_LIGHT_POSITION).AsVector3());
        break;
    case ENTITY_CAMERA_START:
        KeepCameraStart(*entity);
        break;
    case ENTITY_TRIGGER:
        AddTrigger(*entity);
        break;
    default:
        break;
    }
}

void TestScene::AddModel(const IObject& entity)
{
    if (!HasAll(entity, {PROPERTY_MODEL_GROUP, PROPERTY_ORIENTATION, PROPERTY_SCALE, PROPERTY_POSITION}, "a model"))
        return;
    const uint32_t group = Property(entity, PROPERTY_MODEL_GROUP).AsUint32();
    m_Resources.LoadResourceByGroup(group, true, false, LOAD_PRIORITY);
    // The model casts shadows only when the property exists and is true.
    const bool castShadow = Has(entity, PROPERTY_CASTS_SHADOWS) && Property(entity, PROPERTY_CASTS_SHADOWS).AsBool();
    const uint32_t id = m_Graphics.AddEntity(m_Resources.GetMeshFromModelGroup(group), castShadow, MASK_PLAIN);
    m_Graphics.GetMaterial(m_Resources.GetMaterialFromModelGroup(group));
    // An entity id of 0 leaves the model without orientation, scale, position or animation.
    if (id == 0)
        return;
    m_Graphics.SetObjectOritention(id, Orientation(Property(entity, PROPERTY_ORIENTATION).AsVector4()));
    m_Graphics.SetObjectScale(id, Real(entity, PROPERTY_SCALE));
    m_Graphics.SetObjectPosition(id, Property(entity, PROPERTY_POSITION).AsVector3());
    m_Graphics.PlayAnimation(id, "idle");
}

// The start is only kept here; AddCamera applies it, so the camera-start entity must be added
// before the camera. Until then, AddCamera uses whatever the two members already hold.
void TestScene::KeepCameraStart(const IObject& entity)
{
    if (!HasAll(entity, {PROPERTY_POSITION, PROPERTY_ORIENTATION}, "the camera start"))
        return;
    m_CameraStartPosition = Property(entity, PROPERTY_POSITION).AsVector3();
    const Vector4 turn = Property(entity, PROPERTY_ORIENTATION).AsVector4();
    m_CameraStartDirection = CameraStartDirection(turn.x, turn.y, turn.z, turn.w);
}

void TestScene::AddTrigger(IObject& entity)
{
    if (!HasAll(entity, {PROPERTY_POSITION, PROPERTY_TRIGGER_SIZE}, "a trigger"))
        return;
    // The entity itself is passed along with the trigger's centre and size.
    m_Graphics.AddTrigger(Property(entity, PROPERTY_POSITION).AsVector3(),
                          Property(entity, PROPERTY_TRIGGER_SIZE).AsVector3(), &entity);
}

void TestScene::LoadMaterials(const IObject& owner)
{
    // Both wall materials are loaded before any mesh binds one of them.
    m_Resources.LoadResource(Property(owner, PROPERTY_WALL_MATERIAL).AsUint32(), false, LOAD_PRIORITY);
    m_Resources.LoadResource(Property(owner, PROPERTY_FIRST_WALL_MATERIAL).AsUint32(), false, LOAD_PRIORITY);
}

void TestScene::AddWallMesh(uint32_t mesh, bool withBody, uint32_t material, const Vector3& position)
{
    m_Resources.LoadResource(mesh, false, LOAD_PRIORITY);
    // withBody picks a gaming entity; otherwise a plain entity that casts shadows is added.
    const uint32_t id =
        withBody ? m_Graphics.AddGamingEntity(mesh, MASK_GAME) : m_Graphics.AddEntity(mesh, true, MASK_PLAIN);
    if (id == 0)
        return;
    m_Graphics.BindMaterial(id, material);
    m_Graphics.SetObjectPosition(id, position);
}

void TestScene::AddWall(uint32_t objectId)
{
    const IObject* owner = Find(objectId, "the walls");
    if (owner == nullptr ||
        !HasAll(*owner,
                {PROPERTY_WALL_MATERIAL, PROPERTY_FIRST_WALL_MATERIAL, PROPERTY_WALL_MESHES, PROPERTY_WALL_POSITION},
                "the walls"))
        return;
    LoadMaterials(*owner);
    // All meshes share the one stored wall position.
    const Vector3 position = Property(*owner, PROPERTY_WALL_POSITION).AsVector3();
    const VeltaneObjectProperty& meshes = Property(*owner, PROPERTY_WALL_MESHES);
    for (unsigned int index = 0; index < meshes.Size(); ++index) {
        // The first mesh is a plain entity; every later one stands with a body.
        const bool first = index == 0;
        const uint32_t material =
            Property(*owner, first ? PROPERTY_FIRST_WALL_MATERIAL : PROPERTY_WALL_MATERIAL).AsUint32();
        AddWallMesh(meshes[index].AsUint32(), !first, material, position);
    }
}

void TestScene::AddCharacter(uint32_t objectId)
{
    const IObject* object = Find(objectId, "the character's start");
    // The character is added even when the object is missing; only its start place depends on the
    // object.
    m_Character = m_Graphics.AddCharacter(DEMO_CHARACTER, MASK_PLAIN);
    if (object != nullptr && Has(*object, PROPERTY_CHARACTER_START)) {
        // The start is reached through a second object: this object's property holds the id of the
        // object whose position is used.
        const uint32_t startId = Property(*object, PROPERTY_CHARACTER_START).AsUint32();
        const IObject* start = Find(startId, "the character's start");
        if (start != nullptr && HasAll(*start, {PROPERTY_POSITION}, "the character's start"))
            m_Graphics.SetObjectPosition(m_Character, Property(*start, PROPERTY_POSITION).AsVector3());
    }
    m_Graphics.PlayAnimation(m_Character, "idle");
}

void TestScene::AddSkyBox(int32_t objectId, int32_t skyBox)
{
    // The sky box is set before the object is looked up, so it shows even when the object is
    // missing. It turns only when the object gives a speed.
    m_Graphics.SetSkyBox(static_cast<uint32_t>(skyBox), SKY_DISTANCE);
    const IObject* object = Find(static_cast<uint32_t>(objectId), "the sky box's turning");
    if (object != nullptr && Has(*object, PROPERTY_SKY_BOX_SPEED))
        m_Graphics.SetSkyBoxRotate(true, Real(*object, PROPERTY_SKY_BOX_SPEED));
}

void TestScene::AddTerrain(int32_t terrain)
{
    m_Graphics.LoadTerrain(static_cast<uint32_t>(terrain));
}

void TestScene::AddCamera(uint32_t)
{
    // AddCharacter must run first; without a character, no camera is created.
    if (m_Character == 0) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No character to follow yet: the third-person camera is skipped");
        return;
    }
    const uint32_t camera = m_Graphics.CreateThdGamingCamera(m_Character);
    if (camera == 0)
        return;
    // m_Camera is set only for a created camera, so a failed creation keeps the previous one.
    m_Camera = camera;
    m_Graphics.UseCamera(m_Camera);
    m_Graphics.SetThdCameraPosition(m_Camera, m_CameraStartPosition);
    m_Graphics.SetThdCameraDirection(m_Camera, m_CameraStartDirection);
}

void TestScene::SetCharacterPositionByObject(uint32_t objectId)
{
    // An unknown id, or no third-person camera yet, does nothing and logs nothing.
    if (!m_Objects.HaveObject(objectId) || m_Camera == 0)
        return;
    const IObject* object = m_Objects.GetIObjectPtr(objectId);
    // Moves the third-person camera to the object's position through SetThdCameraPosition; the
    // character itself is not moved here.
    if (HasAll(*object, {PROPERTY_POSITION}, "the character's place"))
        m_Graphics.SetThdCameraPosition(m_Camera, Property(*object, PROPERTY_POSITION).AsVector3());
}

} // namespace ns_zarn::testplayer
