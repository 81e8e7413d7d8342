// The records and properties of the project that the database editor walks.
#pragma once

#include "ObjectEngineTypes.h"

#include <cstdint>

namespace ns_zarn::databaseobject {

constexpr ENUM_OBJECT_PROPERTY PROPERTY(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// "No object", "no resource": all bits set.
constexpr uint32_t NONE = 0xFFFFFFFFu;

// The project root record (its id is the project setting below).
inline const char* const ROOT_NODE_KEY = "Project/Manager/RootNodeID";
constexpr ENUM_OBJECT_PROPERTY ROOT_SCENE_TREE = PROPERTY(11);
constexpr ENUM_OBJECT_PROPERTY ROOT_RESOURCE_TREE = PROPERTY(12);
constexpr ENUM_OBJECT_PROPERTY ROOT_DATABASE = PROPERTY(13);

// Scene-tree nodes (groups and scenes).
constexpr ENUM_OBJECT_PROPERTY SCENE_NODE_PARENT = PROPERTY(2001);
constexpr ENUM_OBJECT_PROPERTY SCENE_NODE_NAME = PROPERTY(2002);
constexpr ENUM_OBJECT_PROPERTY SCENE_ENTITIES = PROPERTY(2005);
constexpr ENUM_OBJECT_PROPERTY SCENE_WAY_POINT_GROUPS = PROPERTY(4608);
constexpr ENUM_OBJECT_PROPERTY ENTITY_KIND = PROPERTY(4010);
// The group whose descendants are the designer's scenes.
inline const char* const COMMON_SCENE_NAME = "Common Scene";

// Resource-tree nodes (groups and resources).
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_PARENT = PROPERTY(5201);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_NAME = PROPERTY(5202);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_HANDLE = PROPERTY(5205);
constexpr ENUM_OBJECT_PROPERTY RESOURCE_NODE_KIND = PROPERTY(5206);
constexpr ENUM_OBJECT_CLASS MATERIAL_NODE = static_cast<ENUM_OBJECT_CLASS>(10007);
constexpr uint32_t CHARACTER_NODE_KIND = 11;

} // namespace ns_zarn::databaseobject
