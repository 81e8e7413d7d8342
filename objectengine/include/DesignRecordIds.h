// The class and property ids of the design records: what the editor writes about a
// project (its root, the resource and scene trees, scenes and their entities) and
// what the game reads back. Every module that reads one of these names it from here.
// Ids whose meaning belongs to one reader (the game data's own records, the fields of
// a script's request objects) stay beside that reader.
#pragma once

#include "ObjectEngineTypes.h"

#include <cstdint>

namespace ns_zarn::design {

constexpr ENUM_OBJECT_CLASS CLASS(uint32_t id)
{
    return static_cast<ENUM_OBJECT_CLASS>(id);
}
constexpr ENUM_OBJECT_PROPERTY PROPERTY(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// "No record", "no resource", "no sphere": all bits set wherever an id is stored.
constexpr uint32_t NONE = 0xFFFFFFFFu;

// The project root record; the project setting of this key holds its id.
inline const char* const PROJECT_ROOT_KEY = "Project/Manager/RootNodeID";
// The project setting that holds the scene the world editor showed last.
inline const char* const LAST_OPEN_SCENE_KEY = "Project/Scene/LastOpenEditSceneID";
constexpr ENUM_OBJECT_CLASS PROJECT_ROOT = CLASS(10006);
constexpr ENUM_OBJECT_PROPERTY ROOT_SCENE_TREE = PROPERTY(11);
constexpr ENUM_OBJECT_PROPERTY ROOT_RESOURCE_TREE = PROPERTY(12);
constexpr ENUM_OBJECT_PROPERTY ROOT_DATABASE = PROPERTY(13);
// The texture library's root (a material node); its children are the roots of the
// texture types, whose children are the imported textures.
constexpr ENUM_OBJECT_PROPERTY ROOT_MATERIAL_LIBRARY = PROPERTY(15);
// The database root's game-setting record (whose own properties belong to the game data).
constexpr ENUM_OBJECT_PROPERTY DATABASE_GAME_SETTING = PROPERTY(5402);

// Resource-tree nodes: groups, and the definitions of resources (characters,
// particle systems, 2D effects, models, sounds).
constexpr ENUM_OBJECT_CLASS RESOURCE_NODE = CLASS(10001);
constexpr ENUM_OBJECT_CLASS MATERIAL_NODE = CLASS(10007);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_PARENT = PROPERTY(5201);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_NAME = PROPERTY(5202);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_ICON = PROPERTY(5203);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_MESH = PROPERTY(5204);
// A node's resource handle; on an entity, the resource it was made from.
constexpr ENUM_OBJECT_PROPERTY RESOURCE_ID = PROPERTY(5205);
// The node's kind: ENUM_RESOURCE_TYPE of ResourceNodeKinds.h.
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_KIND = PROPERTY(5206);
// A 2D effect's six numbers, stored as texts in 5210 to 5215 (on its definition and
// on its entities): texture offset (u, v), texture extent (u, v), the shape's two sizes.
constexpr ENUM_OBJECT_PROPERTY EFFECT_OFFSET_U = PROPERTY(5210);
constexpr int EFFECT_NUMBER_COUNT = 6;

// Scene-tree records: groups and scenes.
constexpr ENUM_OBJECT_CLASS SCENE_NODE = CLASS(10002);
constexpr ENUM_OBJECT_PROPERTY SCENE_NODE_PARENT = PROPERTY(2001);
constexpr ENUM_OBJECT_PROPERTY SCENE_NODE_NAME = PROPERTY(2002);
// The group whose descendants are the designer's scenes.
inline const char* const COMMON_SCENE_NAME = "Common Scene";
// The group whose descendants are the battle-tree records.
inline const char* const BATTLE_SCENE_NAME = "Battle Scene";

// Scenes.
// The editor a scene is made in: INDOOR_EDITOR or OUTDOOR_EDITOR.
constexpr ENUM_OBJECT_PROPERTY SCENE_EDITOR_TYPE = PROPERTY(2003);
inline const char* const INDOOR_EDITOR = "IndoorEditor";
inline const char* const OUTDOOR_EDITOR = "OutdoorEditor";
// The scene's own record id, written when the scene is made.
constexpr ENUM_OBJECT_PROPERTY SCENE_OWN_ID = PROPERTY(2004);
constexpr ENUM_OBJECT_PROPERTY SCENE_ENTITIES = PROPERTY(2005);
// The scene's extents.
constexpr ENUM_OBJECT_PROPERTY SCENE_LENGTH_Y = PROPERTY(2006);
constexpr ENUM_OBJECT_PROPERTY SCENE_LENGTH_X = PROPERTY(2007);
// The scene's template by name. On an outdoor scene it is the sky's display name
// ("Morning", "Afternoon", ...), written whenever the sky changes; projects of older
// versions also kept an indoor scene's room style here ("Room Style 1" ...). The scene
// tree turns either into SCENE_TEMPLATE_INDEX when the scene is edited.
constexpr ENUM_OBJECT_PROPERTY SCENE_TEMPLATE_NAME = PROPERTY(2008);
// The index of the scene's template (room style or sky) in the new-scene dialog.
constexpr ENUM_OBJECT_PROPERTY SCENE_TEMPLATE_INDEX = PROPERTY(2009);
constexpr ENUM_OBJECT_PROPERTY SCENE_SPHERE = PROPERTY(2010);
constexpr ENUM_OBJECT_PROPERTY SCENE_GAME_DATA = PROPERTY(2011);
// The ids of the battles placed on the scene.
constexpr ENUM_OBJECT_PROPERTY SCENE_BATTLES = PROPERTY(2015);
constexpr ENUM_OBJECT_PROPERTY SCENE_AMBIENT = PROPERTY(2013);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEFAULT_START_POINT = PROPERTY(2014);
constexpr ENUM_OBJECT_PROPERTY SCENE_CAMERA_POSITION = PROPERTY(2501);
constexpr ENUM_OBJECT_PROPERTY SCENE_CAMERA_DIRECTION = PROPERTY(2502);
constexpr ENUM_OBJECT_PROPERTY SCENE_WAY_POINT_GROUPS = PROPERTY(4608);
constexpr ENUM_OBJECT_PROPERTY SCENE_UNCLASSIFIED_GROUP = PROPERTY(4609);
// The environment: fog (on, start height, height range, colour), post effects and
// depth of field (on, then near depth, near range, far depth and far range, which
// follow one another from 2571).
constexpr ENUM_OBJECT_PROPERTY SCENE_FOG = PROPERTY(1501);
constexpr ENUM_OBJECT_PROPERTY SCENE_FOG_START = PROPERTY(1530);
constexpr ENUM_OBJECT_PROPERTY SCENE_FOG_RANGE = PROPERTY(1531);
constexpr ENUM_OBJECT_PROPERTY SCENE_FOG_COLOUR = PROPERTY(1532);
constexpr ENUM_OBJECT_PROPERTY SCENE_POST_EFFECT = PROPERTY(2020);
constexpr ENUM_OBJECT_PROPERTY SCENE_SSAO = PROPERTY(2021);
constexpr ENUM_OBJECT_PROPERTY SCENE_BLOOM = PROPERTY(2022);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEPTH_OF_FIELD = PROPERTY(2570);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEPTH_OF_FIELD_NEAR_DEPTH = PROPERTY(2571);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEPTH_OF_FIELD_NEAR_RANGE = PROPERTY(2572);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEPTH_OF_FIELD_FAR_DEPTH = PROPERTY(2573);
constexpr ENUM_OBJECT_PROPERTY SCENE_DEPTH_OF_FIELD_FAR_RANGE = PROPERTY(2574);
// Outdoor scenes: the number of terrain layers, the base terrain texture (layer 0),
// the terrain resource and its precision; the outer sky box (material resource,
// rotation speed, height), the inner one (name, rotation speed, six materials),
// whether the boxes turn. The sky's display name is SCENE_TEMPLATE_NAME.
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_TERRAIN_LAYERS = PROPERTY(1502);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_BASE_TEXTURE = PROPERTY(1503);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_TERRAIN = PROPERTY(1504);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_TERRAIN_PRECISION = PROPERTY(2023);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_SKY_BOX = PROPERTY(1520);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_SKY_OUTER_SPEED = PROPERTY(1521);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_SKY_HEIGHT = PROPERTY(1522);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_INNER_SKY_NAME = PROPERTY(1523);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_SKY_INNER_SPEED = PROPERTY(1524);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_SKY_ROTATES = PROPERTY(1525);
constexpr ENUM_OBJECT_PROPERTY OUTDOOR_INNER_SKY_MATERIALS = PROPERTY(1526);
// Indoor scenes: tile sizes and wall height; the outline in scene units, the circle's
// radius, the designed outline in the dialog's pixels; the wall meshes (the first is
// the floor) and the design mode; the two materials, the floor's position and the
// designed circle (centre x, centre y, radius in pixels).
constexpr ENUM_OBJECT_PROPERTY INDOOR_FLOOR_TILE = PROPERTY(1001);
constexpr ENUM_OBJECT_PROPERTY INDOOR_WALL_TILE = PROPERTY(1002);
constexpr ENUM_OBJECT_PROPERTY INDOOR_WALL_HEIGHT = PROPERTY(1003);
constexpr ENUM_OBJECT_PROPERTY INDOOR_OUTLINE = PROPERTY(1004);
constexpr ENUM_OBJECT_PROPERTY INDOOR_CIRCLE_RADIUS = PROPERTY(1005);
constexpr ENUM_OBJECT_PROPERTY INDOOR_DESIGN_OUTLINE = PROPERTY(1006);
constexpr ENUM_OBJECT_PROPERTY INDOOR_WALL_MESHES = PROPERTY(1007);
constexpr ENUM_OBJECT_PROPERTY INDOOR_DESIGN_MODE = PROPERTY(1008);
constexpr ENUM_OBJECT_PROPERTY INDOOR_WALL_MATERIAL = PROPERTY(1009);
constexpr ENUM_OBJECT_PROPERTY INDOOR_FLOOR_MATERIAL = PROPERTY(1010);
constexpr ENUM_OBJECT_PROPERTY INDOOR_FLOOR_POSITION = PROPERTY(1011);
constexpr ENUM_OBJECT_PROPERTY INDOOR_DESIGN_CIRCLE = PROPERTY(1012);

// Entities and the markers of the scenes.
constexpr ENUM_OBJECT_CLASS SCENE_ENTITY = CLASS(10003);
constexpr ENUM_OBJECT_CLASS AIR_WALL = CLASS(10011);
constexpr ENUM_OBJECT_CLASS BATTLE_CAMERA = CLASS(10013);
constexpr ENUM_OBJECT_CLASS BATTLE_POSITION = CLASS(10014);
constexpr ENUM_OBJECT_CLASS WAY_POINT_GROUP = CLASS(10016);
constexpr ENUM_OBJECT_CLASS WAY_POINT = CLASS(10017);

// The kind of an entity (ENTITY_KIND): the graphics library's object type of what it
// shows. The other object types never get an entity record.
enum class EntityKind : uint32_t {
    MESH = 0,
    PARTICLE_SYSTEM = 2,
    LIGHT = 4,
    CHARACTER = 5,
    CAMERA = 7,
    TRIGGER = 9,
    START_POINT = 10,
    CYLINDER_EFFECT = 11,
    BOARD_EFFECT = 12,
    BILLBOARD_EFFECT = 13,
    BATTLE_POSITION = 14,
    AIR_WALL = 15,
    WAY_POINT = 16,
};

// Entities, common to the kinds.
constexpr ENUM_OBJECT_PROPERTY POSITION = PROPERTY(2012);
constexpr ENUM_OBJECT_PROPERTY ENTITY_SCENE = PROPERTY(4001);
constexpr ENUM_OBJECT_PROPERTY ENTITY_NAME = PROPERTY(4002);
// The group text the designer gives an entity in the entity lists.
constexpr ENUM_OBJECT_PROPERTY ENTITY_GROUP = PROPERTY(4003);
constexpr ENUM_OBJECT_PROPERTY ENTITY_OBJECT_ID = PROPERTY(4004);
constexpr ENUM_OBJECT_PROPERTY ENTITY_SCALE = PROPERTY(4005);
constexpr ENUM_OBJECT_PROPERTY ENTITY_MODEL_GROUP = PROPERTY(4006);
// A quaternion stored as (x, y, z, w).
constexpr ENUM_OBJECT_PROPERTY ENTITY_ORIENTATION = PROPERTY(4007);
constexpr ENUM_OBJECT_PROPERTY ENTITY_BAKE_LIGHT_MAP = PROPERTY(4008);
// A mesh's runtime physics switch; the game casts the mesh's shadow by it.
constexpr ENUM_OBJECT_PROPERTY ENTITY_RUNTIME_PHYSICS = PROPERTY(4009);
constexpr ENUM_OBJECT_PROPERTY ENTITY_KIND = PROPERTY(4010);

// Lights.
constexpr ENUM_OBJECT_PROPERTY LIGHT_TYPE = PROPERTY(2550);
constexpr ENUM_OBJECT_PROPERTY LIGHT_POSITION = PROPERTY(2551);
constexpr ENUM_OBJECT_PROPERTY LIGHT_DIRECTION = PROPERTY(2552);
constexpr ENUM_OBJECT_PROPERTY LIGHT_ATTENUATION = PROPERTY(2553);
constexpr ENUM_OBJECT_PROPERTY LIGHT_CAST_SHADOW = PROPERTY(2554);
constexpr ENUM_OBJECT_PROPERTY LIGHT_DIFFUSE = PROPERTY(2556);
constexpr ENUM_OBJECT_PROPERTY LIGHT_SPECULAR = PROPERTY(2557);
constexpr ENUM_OBJECT_PROPERTY LIGHT_SPOT = PROPERTY(2558);
constexpr ENUM_OBJECT_PROPERTY LIGHT_INTENSITY = PROPERTY(2559);

// Cameras.
constexpr ENUM_OBJECT_PROPERTY CAMERA_FOV = PROPERTY(4501);
constexpr ENUM_OBJECT_PROPERTY CAMERA_NEAR_CLIP = PROPERTY(4502);
constexpr ENUM_OBJECT_PROPERTY CAMERA_FAR_CLIP = PROPERTY(4503);
constexpr ENUM_OBJECT_PROPERTY CAMERA_PERSPECTIVE = PROPERTY(4504);
constexpr ENUM_OBJECT_PROPERTY CAMERA_MODE = PROPERTY(4505);
constexpr ENUM_OBJECT_PROPERTY CAMERA_GAME_ROTATE = PROPERTY(4506);

// Triggers, start points, way-point groups, air walls.
constexpr ENUM_OBJECT_PROPERTY TRIGGER_SHAPE = PROPERTY(4602);
constexpr ENUM_OBJECT_PROPERTY TRIGGER_RELATED_OBJECT = PROPERTY(4603);
constexpr ENUM_OBJECT_PROPERTY TRIGGER_SIZE = PROPERTY(4605);
constexpr ENUM_OBJECT_PROPERTY START_POINT_CAMERA = PROPERTY(4606);
constexpr ENUM_OBJECT_PROPERTY GROUP_WAY_POINTS = PROPERTY(4607);
constexpr ENUM_OBJECT_PROPERTY AIR_WALL_POINTS = PROPERTY(30000);

// Battle scenes.
// A battle-tree record: a battle, or a folder of battles and folders.
constexpr ENUM_OBJECT_CLASS BATTLE_NODE = CLASS(10012);
constexpr ENUM_OBJECT_PROPERTY BATTLE_NODE_NAME = PROPERTY(40000);
constexpr ENUM_OBJECT_PROPERTY BATTLE_NODE_OWN_ID = PROPERTY(40001);
// The folder that holds the node, or the "Battle Scene" group for the top level.
constexpr ENUM_OBJECT_PROPERTY BATTLE_NODE_PARENT = PROPERTY(40002);
// A battle's common scene; folders lack it or hold NONE.
constexpr ENUM_OBJECT_PROPERTY BATTLE_RELATED_SCENE = PROPERTY(40003);
constexpr ENUM_OBJECT_PROPERTY BATTLE_SPHERE = PROPERTY(40005);
constexpr ENUM_OBJECT_PROPERTY BATTLE_ENTITIES = PROPERTY(40006);
constexpr ENUM_OBJECT_PROPERTY BATTLE_MAIN_CAMERA = PROPERTY(40008);

} // namespace ns_zarn::design
