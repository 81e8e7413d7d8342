// What the graphics handler's cases share: reading descriptor properties with
// defaults, answering callbacks, destroying descriptors and turning objects to face
// a direction.
#pragma once

#include "Color.h"
#include "GameLogicLog.h"
#include "GameMessage.h"
#include "GraphicsAnimationController.h"
#include "GraphicsMovingController.h"
#include "IObject.h"
#include "Quaternion.h"
#include "StringHelper.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

class GraphicsObject;

namespace graphics_cases {

// Visibility masks of what the handler adds.
constexpr uint32_t MASK_CHARACTER = 641;
constexpr uint32_t MASK_MESH = 513;
constexpr uint32_t MASK_SHAPE_EFFECT = 129;
constexpr uint32_t MASK_PLAIN = 1;
constexpr uint32_t MASK_LIGHT = 0xFFFFFFFF;

bool Has(const IObject& object, uint32_t property);
// The property's value, null when the object does not hold it (one look-up).
const VeltaneObjectProperty* Find(const IObject& object, uint32_t property);
// The property's value when the object holds it, else the fallback.
bool BoolOr(const IObject& object, uint32_t property, bool fallback);
float RealOr(const IObject& object, uint32_t property, float fallback);
uint32_t UintOr(const IObject& object, uint32_t property, uint32_t fallback);
int32_t IntOr(const IObject& object, uint32_t property, int32_t fallback);
// Values the editor always writes; a missing one reads as zero or empty.
uint32_t Uint(const IObject& object, uint32_t property);
float Real(const IObject& object, uint32_t property);
std::string Text(const IObject& object, uint32_t property);
Vector3 Vec3(const IObject& object, uint32_t property);
Vector4 Vec4(const IObject& object, uint32_t property);

// Orientations are stored as (x, y, z, w).
Quaternion ToQuaternion(const Vector4& xyzw);
Color ToColor(const Vector3& rgb);

// The descriptor object a script made for one request; nothing for an unknown id.
void DestroyDescriptor(uint32_t objectId);
// The completion (type 41) of the request for the logic, queued for the next pass.
void PostCompletion(const GAME_MSG& request, int32_t objId);
inline bool WantsCallback(const GAME_MSG& message)
{
    return message.callback != 0;
}

// The orientation turned about the world's Y axis so that it faces the direction
// (a unit vector); a zero direction keeps the orientation.
Quaternion FacingTurn(const Quaternion& orientation, const Vector3& direction);

} // namespace graphics_cases
} // namespace ns_zarn
