// Property ids of the game-design objects the test player's scene functions read;
// only the test player reads them.
#pragma once

#include <cstdint>

namespace ns_zarn::testplayer {

enum : uint32_t {
    // An entity: its kind (0 model, 4 point light, 7 camera start, 8 trigger), its
    // model group, its place, orientation (x, y, z, w) and scale as reals, and
    // whether a model casts shadows.
    PROPERTY_ENTITY_KIND = 91015,
    PROPERTY_MODEL_GROUP = 91014,
    PROPERTY_PLACE_X = 91006,
    PROPERTY_PLACE_Y = 91007,
    PROPERTY_PLACE_Z = 91008,
    PROPERTY_TURN_X = 91009,
    PROPERTY_TURN_Y = 91010,
    PROPERTY_TURN_Z = 91011,
    PROPERTY_TURN_W = 91012,
    PROPERTY_SCALE = 91013,
    PROPERTY_CASTS_SHADOWS = 910021,
    // The same place and orientation as vectors.
    PROPERTY_POSITION = 12001,
    PROPERTY_ORIENTATION = 12002,
    PROPERTY_LIGHT_POSITION = 80101,
    PROPERTY_TRIGGER_SIZE = 80205,
    // The object whose position is the character's start.
    PROPERTY_CHARACTER_START = 80300,
    // A scene: its entities, its walls (meshes, the two materials, the place) and
    // its sky box's turning speed.
    PROPERTY_SCENE_ENTITIES = 90007,
    PROPERTY_WALL_MATERIAL = 90025,
    PROPERTY_FIRST_WALL_MATERIAL = 90026,
    PROPERTY_WALL_MESHES = 90040,
    PROPERTY_WALL_X = 90041,
    PROPERTY_WALL_Y = 90042,
    PROPERTY_WALL_Z = 90043,
    PROPERTY_SKY_BOX_SPEED = 90055,
    // The place of the walls of "__sceneAddWall".
    PROPERTY_WALL_POSITION = 11004,
};

// Entity kinds.
enum : uint32_t {
    ENTITY_MODEL = 0,
    ENTITY_POINT_LIGHT = 4,
    ENTITY_CAMERA_START = 7,
    ENTITY_TRIGGER = 8,
};

} // namespace ns_zarn::testplayer
