// Reading a scene entity's design record into its plain struct.
#include "SceneEntityRecord.h"

#include "IObject.h"
#include "VeltaneObjectProperty.h"

#include <type_traits>

namespace ns_zarn::design {

namespace {

// The record's value, null when it lacks the property: a missing property reads
// as the shared empty value, so one look-up answers both.
const VeltaneObjectProperty* Find(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    // A missing property reads as the shared empty value, so this compares by address to tell
    // "absent" from "present".
    const VeltaneObjectProperty& value = record[property];
    return &value == &VeltaneObjectProperty::EmptyValue() ? nullptr : &value;
}

// Fills the field with the stored value when the record holds the property;
// leaves it empty otherwise.
template <typename T>
void Read(const IObject& record, ENUM_OBJECT_PROPERTY property, std::optional<T>& into)
{
    // An absent property leaves into as it was, empty for a fresh record, so a field read as empty
    // means the record lacked the property.
    const VeltaneObjectProperty* value = Find(record, property);
    if (!value)
        return;
    // The stored value is converted by the accessor that matches the field type; any other field
    // type fails to compile at the static_assert.
    if constexpr (std::is_same_v<T, uint32_t>)
        into = value->AsUint32();
    else if constexpr (std::is_same_v<T, float>)
        into = value->AsReal();
    else if constexpr (std::is_same_v<T, bool>)
        into = value->AsBool();
    else if constexpr (std::is_same_v<T, Vector3>)
        into = value->AsVector3();
    else {
        static_assert(std::is_same_v<T, Vector4>, "a field type the records do not store");
        into = value->AsVector4();
    }
}

// Also used for records with no ENTITY_KIND.
void ReadMesh(const IObject& record, SceneEntityRecord& entity)
{
    Read(record, ENTITY_MODEL_GROUP, entity.modelGroup);
    Read(record, ENTITY_BAKE_LIGHT_MAP, entity.bakeLightMap);
    Read(record, ENTITY_RUNTIME_PHYSICS, entity.runtimePhysics);
}

void ReadLight(const IObject& record, SceneEntityRecord::Light& light)
{
    Read(record, LIGHT_TYPE, light.type);
    Read(record, LIGHT_POSITION, light.position);
    Read(record, LIGHT_DIFFUSE, light.diffuse);
    Read(record, LIGHT_SPECULAR, light.specular);
    Read(record, LIGHT_ATTENUATION, light.attenuation);
    Read(record, LIGHT_CAST_SHADOW, light.castShadow);
    Read(record, LIGHT_SPOT, light.spot);
}

void ReadCamera(const IObject& record, SceneEntityRecord::Camera& camera)
{
    Read(record, CAMERA_FOV, camera.fov);
    Read(record, CAMERA_NEAR_CLIP, camera.nearClip);
    Read(record, CAMERA_FAR_CLIP, camera.farClip);
    Read(record, CAMERA_PERSPECTIVE, camera.perspective);
    Read(record, CAMERA_MODE, camera.mode);
    Read(record, CAMERA_GAME_ROTATE, camera.gameRotate);
}

// An absent point list leaves points unchanged. Otherwise each element is read as a Vector3 and
// appended.
void ReadAirWall(const IObject& record, std::vector<Vector3>& points)
{
    const VeltaneObjectProperty* stored = Find(record, AIR_WALL_POINTS);
    if (!stored)
        return;
    points.reserve(stored->Size());
    for (auto it = stored->Begin(); it != stored->End(); ++it)
        points.push_back(it->AsVector3());
}

} // namespace

// The texts come from consecutive property ids starting at EFFECT_OFFSET_U: the text at position i
// is read from EFFECT_OFFSET_U + i. Absent ones stay empty strings.
std::array<std::string, EFFECT_NUMBER_COUNT> ReadEffectNumberTexts(const IObject& record)
{
    std::array<std::string, EFFECT_NUMBER_COUNT> texts;
    for (int index = 0; index < EFFECT_NUMBER_COUNT; ++index) {
        if (const VeltaneObjectProperty* value = Find(record, PROPERTY(EFFECT_OFFSET_U + index)))
            texts[index] = value->AsString();
    }
    return texts;
}

SceneEntityRecord ReadSceneEntity(const IObject& record)
{
    SceneEntityRecord entity;
    entity.objectId = record.GetId();
    // The stored number is cast to EntityKind without a range check.
    if (const VeltaneObjectProperty* kind = Find(record, ENTITY_KIND))
        entity.kind = static_cast<EntityKind>(kind->AsUint32());
    if (const VeltaneObjectProperty* name = Find(record, ENTITY_NAME))
        entity.name = name->AsString();
    Read(record, POSITION, entity.position);
    Read(record, ENTITY_ORIENTATION, entity.orientation);
    Read(record, ENTITY_SCALE, entity.scale);
    Read(record, RESOURCE_ID, entity.resource);
    // A record without a kind is read as a mesh.
    if (!entity.kind) {
        ReadMesh(record, entity);
        return entity;
    }
    switch (*entity.kind) {
    case EntityKind::MESH:
        ReadMesh(record, entity);
        break;
    case EntityKind::CYLINDER_EFFECT:
    case EntityKind::BOARD_EFFECT:
    case EntityKind::BILLBOARD_EFFECT:
        entity.effectNumbers = ReadEffectNumberTexts(record);
        break;
    case EntityKind::LIGHT:
        ReadLight(record, entity.light);
        break;
    case EntityKind::CAMERA:
        ReadCamera(record, entity.camera);
        break;
    case EntityKind::TRIGGER:
        Read(record, TRIGGER_SHAPE, entity.trigger.shape);
        Read(record, TRIGGER_SIZE, entity.trigger.size);
        break;
    case EntityKind::AIR_WALL:
        ReadAirWall(record, entity.airWallPoints);
        break;
    // These kinds have no fields beyond the common ones read above.
    case EntityKind::PARTICLE_SYSTEM:
    case EntityKind::CHARACTER:
    case EntityKind::START_POINT:
    case EntityKind::BATTLE_POSITION:
    case EntityKind::WAY_POINT:
        break;
    }
    return entity;
}

} // namespace ns_zarn::design
