// Reading a scene entity's design record into its struct: which parts each kind
// reads, values as stored, and what a record lacks left empty.
#include "EngineFixture.h"
#include "SceneEntityRecord.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

namespace {

using design::EntityKind;
using design::SceneEntityRecord;

// Defines the type of every property a scene entity record may hold before any test builds a
// record.
class SceneEntityRecordTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first so the engine exists before Define.
        EngineFixture::SetUp();
        // AIR_WALL_POINTS is the only array type here; FullRecord gives it a vector of points.
        const std::pair<ENUM_OBJECT_PROPERTY, ENUM_VELTANE_OBJECT_PROPERTY_TYPE> metadata[] = {
            {design::ENTITY_KIND, PROPERTY_TYPE_UINT},
            {design::ENTITY_NAME, PROPERTY_TYPE_STRING},
            {design::POSITION, PROPERTY_TYPE_VECTOR3},
            {design::ENTITY_ORIENTATION, PROPERTY_TYPE_VECTOR4},
            {design::ENTITY_SCALE, PROPERTY_TYPE_REAL},
            {design::RESOURCE_ID, PROPERTY_TYPE_UINT},
            {design::ENTITY_MODEL_GROUP, PROPERTY_TYPE_UINT},
            {design::ENTITY_BAKE_LIGHT_MAP, PROPERTY_TYPE_BOOL},
            {design::ENTITY_RUNTIME_PHYSICS, PROPERTY_TYPE_BOOL},
            {design::LIGHT_TYPE, PROPERTY_TYPE_UINT},
            {design::LIGHT_POSITION, PROPERTY_TYPE_VECTOR3},
            {design::LIGHT_DIFFUSE, PROPERTY_TYPE_VECTOR3},
            {design::LIGHT_SPECULAR, PROPERTY_TYPE_VECTOR3},
            {design::LIGHT_ATTENUATION, PROPERTY_TYPE_VECTOR4},
            {design::LIGHT_CAST_SHADOW, PROPERTY_TYPE_BOOL},
            {design::LIGHT_SPOT, PROPERTY_TYPE_VECTOR3},
            {design::CAMERA_FOV, PROPERTY_TYPE_REAL},
            {design::CAMERA_NEAR_CLIP, PROPERTY_TYPE_REAL},
            {design::CAMERA_FAR_CLIP, PROPERTY_TYPE_REAL},
            {design::CAMERA_PERSPECTIVE, PROPERTY_TYPE_BOOL},
            {design::CAMERA_MODE, PROPERTY_TYPE_UINT},
            {design::CAMERA_GAME_ROTATE, PROPERTY_TYPE_BOOL},
            {design::TRIGGER_SHAPE, PROPERTY_TYPE_UINT},
            {design::TRIGGER_SIZE, PROPERTY_TYPE_VECTOR3},
            {design::AIR_WALL_POINTS, PROPERTY_TYPE_VECTOR3_ARRAY},
        };
        for (const auto& [id, type] : metadata)
            Define(id, type);
        // The effect number properties take consecutive ids from EFFECT_OFFSET_U, and all are
        // strings.
        for (int index = 0; index < design::EFFECT_NUMBER_COUNT; ++index)
            Define(design::EFFECT_OFFSET_U + index, PROPERTY_TYPE_STRING);
    }

    // Each call creates a fresh scene entity object.
    IObject& NewRecord() { return m_Engine.CreateIObject(design::SCENE_ENTITY, false, OBJECT_PARTY_WORLD_EDITOR); }

    // A record holding a value for every property any kind reads.
    IObject& FullRecord()
    {
        // Stores no ENTITY_KIND, so each test picks the kind or leaves it out.
        IObject& record = NewRecord();
        record.AddProperty(design::ENTITY_NAME, "Lamp post");
        record.AddProperty(design::POSITION, Vector3(1.0f, 2.0f, 3.0f));
        record.AddProperty(design::ENTITY_ORIENTATION, Vector4(0.0f, 0.6f, 0.0f, 0.8f));
        record.AddProperty(design::ENTITY_SCALE, 2.5f);
        record.AddProperty(design::RESOURCE_ID, 7001u);
        record.AddProperty(design::ENTITY_MODEL_GROUP, 31u);
        record.AddProperty(design::ENTITY_BAKE_LIGHT_MAP, true);
        record.AddProperty(design::ENTITY_RUNTIME_PHYSICS, true);
        record.AddProperty(design::LIGHT_TYPE, 2u);
        record.AddProperty(design::LIGHT_POSITION, Vector3(4.0f, 5.0f, 6.0f));
        record.AddProperty(design::LIGHT_DIFFUSE, Vector3(1.0f, 0.5f, 0.25f));
        record.AddProperty(design::LIGHT_SPECULAR, Vector3(0.1f, 0.2f, 0.3f));
        record.AddProperty(design::LIGHT_ATTENUATION, Vector4(100.0f, 1.0f, 0.5f, 0.25f));
        record.AddProperty(design::LIGHT_CAST_SHADOW, true);
        record.AddProperty(design::LIGHT_SPOT, Vector3(30.0f, 40.0f, 1.0f));
        record.AddProperty(design::CAMERA_FOV, 45.0f);
        record.AddProperty(design::CAMERA_NEAR_CLIP, 0.5f);
        record.AddProperty(design::CAMERA_FAR_CLIP, 800.0f);
        record.AddProperty(design::CAMERA_PERSPECTIVE, false);
        // Set bits above the low 16 show the reader keeps all 32 bits.
        record.AddProperty(design::CAMERA_MODE, 0x10002u);
        record.AddProperty(design::CAMERA_GAME_ROTATE, true);
        record.AddProperty(design::TRIGGER_SHAPE, 1u);
        record.AddProperty(design::TRIGGER_SIZE, Vector3(2.0f, 3.0f, 4.0f));
        record.AddProperty(design::AIR_WALL_POINTS,
                           std::vector<Vector3>{Vector3(0.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)});
        // Writes "1", "2", and so on in id order; the board effect case reads them back as its six
        // texts.
        for (int index = 0; index < design::EFFECT_NUMBER_COUNT; ++index)
            record.AddProperty(design::PROPERTY(design::EFFECT_OFFSET_U + index), std::to_string(index + 1));
        return record;
    }
};

} // namespace

// Whatever else the record holds, each kind reads its own part (and the common
// placement); a record without a kind is a model group and reads the mesh's part.
TEST_F(SceneEntityRecordTest, EachKindReadsItsOwnPart)
{
    // A kind of -1 means ENTITY_KIND is not written. Each flag says whether that part is read,
    // judged by one probe field per part.
    const struct {
        const char* name;
        int kind; // -1: the record has no kind
        bool mesh, light, camera, trigger, airWall, effect;
    } cases[] = {
        {"no kind", -1, true, false, false, false, false, false},
        {"mesh", 0, true, false, false, false, false, false},
        {"particle system", 2, false, false, false, false, false, false},
        {"light", 4, false, true, false, false, false, false},
        {"character", 5, false, false, false, false, false, false},
        {"camera", 7, false, false, true, false, false, false},
        {"trigger", 9, false, false, false, true, false, false},
        {"start point", 10, false, false, false, false, false, false},
        {"cylinder effect", 11, false, false, false, false, false, true},
        {"board effect", 12, false, false, false, false, false, true},
        {"billboard effect", 13, false, false, false, false, false, true},
        {"air wall", 15, false, false, false, false, true, false},
        {"way point", 16, false, false, false, false, false, false},
        {"a kind no entity has", 1, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new full record per case keeps one case's kind out of the next.
        IObject& record = FullRecord();
        if (c.kind >= 0)
            record.AddProperty(design::ENTITY_KIND, static_cast<unsigned int>(c.kind));
        const SceneEntityRecord entity = design::ReadSceneEntity(record);
        EXPECT_EQ(entity.objectId, record.GetId());
        // An empty kind maps to -1, so it matches the no-kind row.
        EXPECT_EQ(entity.kind ? static_cast<int>(*entity.kind) : -1, c.kind);
        EXPECT_EQ(entity.name, "Lamp post");
        EXPECT_EQ(entity.position, Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(entity.orientation, Vector4(0.0f, 0.6f, 0.0f, 0.8f));
        EXPECT_EQ(entity.scale, 2.5f);
        EXPECT_EQ(entity.resource, 7001u);
        // Only a mesh, or a record with no kind, reads the model group and runtime physics.
        EXPECT_EQ(entity.modelGroup.has_value(), c.mesh);
        EXPECT_EQ(entity.runtimePhysics.has_value(), c.mesh);
        EXPECT_EQ(entity.light.type.has_value(), c.light);
        EXPECT_EQ(entity.camera.fov.has_value(), c.camera);
        EXPECT_EQ(entity.trigger.size.has_value(), c.trigger);
        EXPECT_EQ(!entity.airWallPoints.empty(), c.airWall);
        EXPECT_EQ(!entity.effectNumbers[0].empty(), c.effect);
    }
}

// The values come through as stored, in the fields that belong to them.
TEST_F(SceneEntityRecordTest, PartsHoldTheStoredValues)
{
    IObject& record = FullRecord();
    // The kind is added once here; the later reads change it with SetProperty on the same record.
    record.AddProperty(design::ENTITY_KIND, 4u);
    const SceneEntityRecord light = design::ReadSceneEntity(record);
    EXPECT_EQ(light.light.type, 2u);
    EXPECT_EQ(light.light.position, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(light.light.diffuse, Vector3(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(light.light.specular, Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(light.light.attenuation, Vector4(100.0f, 1.0f, 0.5f, 0.25f));
    EXPECT_EQ(light.light.castShadow, true);
    EXPECT_EQ(light.light.spot, Vector3(30.0f, 40.0f, 1.0f));

    record.SetProperty(design::ENTITY_KIND, 7u);
    const SceneEntityRecord camera = design::ReadSceneEntity(record);
    EXPECT_EQ(camera.camera.fov, 45.0f);
    EXPECT_EQ(camera.camera.nearClip, 0.5f);
    EXPECT_EQ(camera.camera.farClip, 800.0f);
    EXPECT_EQ(camera.camera.perspective, false);
    // 0x10002 comes back whole, high bits included.
    EXPECT_EQ(camera.camera.mode, 0x10002u) << "all 32 bits: the readers decide which count";
    EXPECT_EQ(camera.camera.gameRotate, true);

    record.SetProperty(design::ENTITY_KIND, 0u);
    const SceneEntityRecord mesh = design::ReadSceneEntity(record);
    EXPECT_EQ(mesh.modelGroup, 31u);
    EXPECT_EQ(mesh.bakeLightMap, true);
    EXPECT_EQ(mesh.runtimePhysics, true);

    record.SetProperty(design::ENTITY_KIND, 9u);
    const SceneEntityRecord trigger = design::ReadSceneEntity(record);
    EXPECT_EQ(trigger.trigger.shape, 1u);
    EXPECT_EQ(trigger.trigger.size, Vector3(2.0f, 3.0f, 4.0f));

    record.SetProperty(design::ENTITY_KIND, 15u);
    EXPECT_EQ(design::ReadSceneEntity(record).airWallPoints,
              (std::vector<Vector3>{Vector3(0.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)}));

    record.SetProperty(design::ENTITY_KIND, 12u);
    const std::array<std::string, 6> texts = {"1", "2", "3", "4", "5", "6"};
    // The six texts match the "1" to "6" FullRecord wrote, in property order.
    EXPECT_EQ(design::ReadSceneEntity(record).effectNumbers, texts) << "in property order";
}

// What the record lacks stays empty, and a stored zero or false is a value: the
// readers tell "not written" from "written as nothing".
TEST_F(SceneEntityRecordTest, MissingValuesStayEmptyAndStoredZerosDoNot)
{
    IObject& sparse = NewRecord();
    sparse.AddProperty(design::ENTITY_KIND, 4u);
    // Zero, false and 0u are stored values, so the fields reading them are filled.
    sparse.AddProperty(design::ENTITY_SCALE, 0.0f);
    sparse.AddProperty(design::LIGHT_CAST_SHADOW, false);
    sparse.AddProperty(design::LIGHT_TYPE, 0u);
    const SceneEntityRecord light = design::ReadSceneEntity(sparse);
    EXPECT_EQ(light.scale, 0.0f);
    EXPECT_EQ(light.light.castShadow, false);
    EXPECT_EQ(light.light.type, 0u);
    // A missing name reads as "", while missing vectors and ids stay as empty optionals.
    EXPECT_EQ(light.name, "");
    EXPECT_FALSE(light.position);
    EXPECT_FALSE(light.orientation);
    EXPECT_FALSE(light.resource);
    EXPECT_FALSE(light.light.position);
    EXPECT_FALSE(light.light.spot);

    IObject& wall = NewRecord();
    wall.AddProperty(design::ENTITY_KIND, 15u);
    // A wall with no points property, and one with an empty points property, both read as no
    // points.
    EXPECT_TRUE(design::ReadSceneEntity(wall).airWallPoints.empty());
    wall.AddEmptyProperty(design::AIR_WALL_POINTS);
    EXPECT_TRUE(design::ReadSceneEntity(wall).airWallPoints.empty());

    IObject& effect = NewRecord();
    effect.AddProperty(design::ENTITY_KIND, 13u);
    // Only the fifth effect text is written. The other five read as "", so an empty string is how
    // a missing effect text shows.
    effect.AddProperty(design::PROPERTY(design::EFFECT_OFFSET_U + 4), "0.5");
    const std::array<std::string, 6> texts = {"", "", "", "", "0.5", ""};
    EXPECT_EQ(design::ReadSceneEntity(effect).effectNumbers, texts);
    EXPECT_EQ(design::ReadEffectNumberTexts(effect), texts) << "a definition's texts read the same way";
}

} // namespace ns_zarn::test
