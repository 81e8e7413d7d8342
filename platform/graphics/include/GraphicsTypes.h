// Ids, kinds and masks the graphics library shares with its callers.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The id that names no object, window or resource. The editor build answers
// "none" with all bits set and never hands out 0; the runtime build answers 0.
#ifdef VELTANE_RUNTIME_BUILD
inline constexpr uint32_t GRAPHICS_NONE_ID = 0;
#else
inline constexpr uint32_t GRAPHICS_NONE_ID = 0xFFFFFFFF;
#endif
// What PickObject answers when nothing lies under the pixel, in both builds.
inline constexpr uint32_t GRAPHICS_PICK_NOTHING = 0xFFFFFFFF;
// Ids a caller may pass for "no window" in either build.
inline bool IsNoWindow(uint32_t id)
{
    return id == 0 || id == 0xFFFFFFFF;
}

// The kind of a scene object (GraphicsObject::GetType).
enum ENUM_OBJECT_TYPE {
    OBJECT_TYPE_MESH = 0,
    OBJECT_TYPE_BILLBOARD = 1,
    OBJECT_TYPE_PARTICLE_SYSTEM = 2,
    OBJECT_TYPE_SELECTION = 3,
    OBJECT_TYPE_LIGHT = 4,
    OBJECT_TYPE_CHARACTER = 5,
    OBJECT_TYPE_AXIS = 6,
    OBJECT_TYPE_CAMERA = 7,
    OBJECT_TYPE_GAME_CAMERA = 8,
    OBJECT_TYPE_TRIGGER = 9,
    OBJECT_TYPE_START_POINT = 10,
    OBJECT_TYPE_CYLINDER_EFFECT = 11,
    OBJECT_TYPE_BOARD_EFFECT = 12,
    OBJECT_TYPE_BILLBOARD_EFFECT = 13,
    OBJECT_TYPE_BATTLE_POSITION = 14,
    OBJECT_TYPE_AIR_WALL = 15,
    OBJECT_TYPE_WAY_POINT = 16,
    OBJECT_TYPE_LENS_FLARE = 17
};

// Bit masks of the views an object shows in: a window shows an object when the two
// masks share a bit (see GraphicsRoot for the owner rule).
enum ENUM_VISIABLE_MASK : uint32_t {
    VISIABLE_MASK_PARTICLE_SCENE = 0x1,
    VISIABLE_MASK_RESOURCE_PREVIEW = 0x2,
    VISIABLE_MASK_PARTICLE_PREVIEW = 0x20,
    VISIABLE_MASK_SCENE_MARKER = 0x81,
    VISIABLE_MASK_RUNTIME_ENTITY = 0x201,
    VISIABLE_MASK_SCENE_ENTITY = 0x281,
    VISIABLE_MASK_WORLD_EDITOR = 0xFFFFFFB1,
    VISIABLE_MASK_ALL = 0xFFFFFFFF
};

#ifdef VELTANE_RUNTIME_BUILD
// The shape of a physics body (GraphicsObject::CreatePhysicsBody).
enum ENUM_PHYSICS_SHAPE { PHYSICS_SHAPE_BOX = 0, PHYSICS_SHAPE_SPHERE = 1, PHYSICS_SHAPE_TRIANGLES = 2 };
#endif

// The mode of the axis gizmo.
enum ENUM_AXIS_ACTION { AXIS_ACTION_MOVE = 0, AXIS_ACTION_ROTATE = 1, AXIS_ACTION_SCALE = 2, AXIS_ACTION_SELECT = 3 };

} // namespace ns_zarn
