// A scene entity as its design record holds it, read in one place for the world
// editor, which shows it, and the game, which builds it.
#pragma once

#include "DesignRecordIds.h"
#include "Vector3.h"
#include "Vector4.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ns_zarn {

class IObject;

namespace design {

// A value the record lacks stays empty: what that means is the reader's call (the
// editor builds no mesh without a model group, the game builds one of group 0). The
// parts for one kind are read for that kind only; the mesh's part also for a record
// without a kind, which the game builds as a model group.
struct SceneEntityRecord {
    uint32_t objectId = NONE;
    std::optional<EntityKind> kind;
    std::string name; // empty when the record has none
    std::optional<Vector3> position;
    std::optional<Vector4> orientation; // a quaternion as (x, y, z, w)
    std::optional<float> scale;
    // The resource a particle system, a character or a 2D effect is made from.
    std::optional<uint32_t> resource;

    // Meshes.
    std::optional<uint32_t> modelGroup;
    std::optional<bool> bakeLightMap;
    std::optional<bool> runtimePhysics;

    // 2D effects: the six number texts of EFFECT_OFFSET_U onwards, in property order;
    // a text the record lacks is empty.
    std::array<std::string, EFFECT_NUMBER_COUNT> effectNumbers;

    struct Light {
        std::optional<uint32_t> type;
        std::optional<Vector3> position;
        std::optional<Vector3> diffuse;
        std::optional<Vector3> specular;
        std::optional<Vector4> attenuation;
        std::optional<bool> castShadow;
        std::optional<Vector3> spot;
    } light;

    struct Camera {
        std::optional<float> fov;
        std::optional<float> nearClip;
        std::optional<float> farClip;
        std::optional<bool> perspective;
        std::optional<uint32_t> mode;
        std::optional<bool> gameRotate;
    } camera;

    struct Trigger {
        std::optional<uint32_t> shape;
        std::optional<Vector3> size;
    } trigger;

    // Air walls: the corner points in order; empty when the record has none.
    std::vector<Vector3> airWallPoints;
};

// Reads a scene entity's record (one look-up per property).
SceneEntityRecord ReadSceneEntity(const IObject& record);

// The six number texts of a 2D effect's record, its entity's or its definition's.
std::array<std::string, EFFECT_NUMBER_COUNT> ReadEffectNumberTexts(const IObject& record);

} // namespace design
} // namespace ns_zarn
