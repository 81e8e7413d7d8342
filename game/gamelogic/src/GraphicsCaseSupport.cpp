// The graphics handler's shared reads, answers and turns.
#include "GraphicsCaseSupport.h"

#include "GameLogicMessages.h"
#include "GameMessageTypes.h"
#include "ObjectLookups.h"
#include "VeltaneObjectEngine.h"

#include <cmath>

namespace ns_zarn::graphics_cases {

// Only tests presence. Where the value is also needed, Find does the look-up and the presence test
// in one step.
bool Has(const IObject& object, uint32_t property)
{
    return object.HaveProperty(property);
}

// Returns null only when operator[] hands back the shared empty value. A property that is present
// but holds an empty value still comes back non-null.
const VeltaneObjectProperty* Find(const IObject& object, uint32_t property)
{
    // A property the object does not hold reads as the shared empty value.
    const VeltaneObjectProperty& value = object[property];
    // This compares addresses, not contents. Only the single shared empty instance counts as
    // absent.
    return &value == &VeltaneObjectProperty::EmptyValue() ? nullptr : &value;
}

// The fallback applies only when the property is absent. A present property of another kind is
// converted by AsBool, not replaced. The three siblings below follow the same rule.
bool BoolOr(const IObject& object, uint32_t property, bool fallback)
{
    const VeltaneObjectProperty* value = Find(object, property);
    return value ? value->AsBool() : fallback;
}

float RealOr(const IObject& object, uint32_t property, float fallback)
{
    const VeltaneObjectProperty* value = Find(object, property);
    return value ? value->AsReal() : fallback;
}

uint32_t UintOr(const IObject& object, uint32_t property, uint32_t fallback)
{
    const VeltaneObjectProperty* value = Find(object, property);
    return value ? value->AsUint32() : fallback;
}

int32_t IntOr(const IObject& object, uint32_t property, int32_t fallback)
{
    const VeltaneObjectProperty* value = Find(object, property);
    return value ? value->AsInt32() : fallback;
}

// These readers skip the presence check. An absent property reads through the shared empty value,
// so the caller gets zero or an empty value and no error.
uint32_t Uint(const IObject& object, uint32_t property)
{
    return object[property].AsUint32();
}

float Real(const IObject& object, uint32_t property)
{
    return object[property].AsReal();
}

std::string Text(const IObject& object, uint32_t property)
{
    return object[property].AsString();
}

Vector3 Vec3(const IObject& object, uint32_t property)
{
    return object[property].AsVector3();
}

Vector4 Vec4(const IObject& object, uint32_t property)
{
    return object[property].AsVector4();
}

// The engine's Quaternion takes w first. A stored (0, 0, 0, 1) therefore becomes w = 1, x = y = z
// = 0, the identity.
Quaternion ToQuaternion(const Vector4& xyzw)
{
    return Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
}

// Alpha is always 1, so a stored colour cannot be translucent.
Color ToColor(const Vector3& rgb)
{
    return Color(rgb.x, rgb.y, rgb.z, 1.0f);
}

void DestroyDescriptor(uint32_t objectId)
{
    // Nothing happens when there is no engine or when the id names no object. That makes a second
    // destroy of the same descriptor harmless.
    if (VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr(); engine && FindObject(objectId))
        engine->DestoryIObject(objectId);
}

void PostCompletion(const GAME_MSG& request, int32_t objId)
{
    // The completion carries the request's id so the answer can be matched to its request. It has
    // empty text and the given object id. It is queued rather than handled now, so it arrives on
    // the next pass.
    QueueForNextPass(
        MakeGameMessage(GAME_MSG_COMPLETION, MODULE_LOGIC, MODULE_GRAPHICS, request.id, std::string(), objId));
}

// The angle between the orientation's Z axis and the direction comes from the acos of their dot
// product. The sign comes from which side of the X axis the direction lies on. Example: Z =
// (0,0,1), X = (1,0,0), direction (1,0,0) gives cosine 0, angle π/2 and side +1, so the result is
// a +90° turn about Y.
Quaternion FacingTurn(const Quaternion& orientation, const Vector3& direction)
{
    // The exact zero test avoids dividing nothing. It also keeps acos from receiving a meaningless
    // cosine.
    if (direction.SquaredLength() == 0.0f)
        return orientation;
    // A direction exactly on the YZ plane counts as the positive side.
    const float side = orientation.XAxis().DotProduct(direction) < 0.0f ? -1.0f : 1.0f;
    const float cosine = orientation.ZAxis().DotProduct(direction);
    float angle = 0.0f;
    // Rounding can push the cosine just past ±1, where acos has no real value. Clamping maps ≤ -1
    // to a half turn and ≥ 1 to no turn.
    if (cosine <= -1.0f)
        angle = static_cast<float>(M_PI);
    else if (cosine < 1.0f)
        angle = std::acos(cosine);
    // Multiplying on the left applies the turn about the world's Y axis, not the object's own Y
    // axis.
    return Quaternion(Radian(side * angle), Vector3::UNIT_Y) * orientation;
}

} // namespace ns_zarn::graphics_cases
