// The resource type names of the graphics library's serializers.
#pragma once

namespace ns_zarn {

// Resource type names of the graphics library's serializers, as a resource manager
// script declares them.
inline const char* const RESOURCE_TYPE_MESH = "mesh";
inline const char* const RESOURCE_TYPE_SKELETON = "skeleton";
inline const char* const RESOURCE_TYPE_MATERIAL = "material";
inline const char* const RESOURCE_TYPE_SHADER = "shader";
inline const char* const RESOURCE_TYPE_TEXTURE_PNG = "texture/png";
inline const char* const RESOURCE_TYPE_PHOTO = "photo";
inline const char* const RESOURCE_TYPE_TERRAIN = "terrain";
inline const char* const RESOURCE_TYPE_PARTICLE = "particle";
inline const char* const RESOURCE_TYPE_EFFECT = "effect";
inline const char* const RESOURCE_TYPE_CHARACTER = "character";

} // namespace ns_zarn
