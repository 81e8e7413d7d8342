// Base of the object script binding: writers that store script values into object
// properties by the property's value type, and the per-type null values that pad arrays.
#pragma once

#include "IObject.h"
#include "ObjectEngineTypes.h"
#include "VeltaneJSDataAdapter.h"

#include <string>

namespace ns_zarn {

// The writers run on the thread of the script context. They take a value only of
// the property type's shape: an array (or null) for an array type, each element and
// a single value an object id of 32 bits (or null) for object references, an object
// with plain components for a vector, a plain value (a number, a string, a boolean
// or null) otherwise. Every number must lie in the range of its type, fractions of
// integers dropped: from -2147483648 to 2147483647 for Int, to 4294967295 for Uint
// (a negative one the Uint of the same 32 bits), a float's finite range for Real
// and each vector component; NaN and the infinities lie in none (a numeric string,
// a boolean and null give their numbers).
// A value of another shape is refused, logged on "ObjectEngineJsInterface" with the
// running script function and where the value was given. Only the two writers that
// take an object by id check it and the property id, and log there; nothing is
// changed after a logged error. Every writer refuses, logged there too, object ids
// that would make the object own itself or one of its owners.
class IObjectEngineJsInterface {
public:
    using Value = VeltaneJSDataAdapter::Value;
    using Extra = NULL_FUNCTION_EXTRA_ARGS;

    IObjectEngineJsInterface() = default;
    IObjectEngineJsInterface(const IObjectEngineJsInterface&) = default;
    IObjectEngineJsInterface& operator=(const IObjectEngineJsInterface&) = default;
    virtual ~IObjectEngineJsInterface();
    virtual void RegisterObjectEngineInterface() = 0;

    // The values arrays of each type are padded with; process-wide, changed only by
    // SetAtomicTypeNull. Arrays of object references are padded with the null object id.
    static inline int JS_INT32_NULL_VALUE = 0;
    static inline unsigned int JS_UINT32_NULL_VALUE = 0;
    static inline float JS_REAL_NULL_VALUE = 0.0f;
    static inline std::string JS_STRING_NULL_VALUE;
    static inline bool JS_BOOL_NULL_VALUE = false;
    static inline Vector2 JS_VECTOR2_NULL_VALUE = Vector2(0.0f, 0.0f);
    static inline Vector3 JS_VECTOR3_NULL_VALUE = Vector3(0.0f, 0.0f, 0.0f);
    static inline Vector4 JS_VECTOR4_NULL_VALUE = Vector4(0.0f, 0.0f, 0.0f, 0.0f);

    // Sets a whole property by the engine's type of the property id. A single value
    // changes only when the object has the property; an array property is replaced
    // (null leaves it present and empty).
    static void ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, Value value, const Extra& = Extra());
    // Inserts value (one element, or each element of an array) before element index
    // of the array property of an object named by id; index may equal the size. The
    // property is added empty when the object lacks it.
    static void ObjectInsertProperty(Value objectId, Value propertyId, Value index, Value value,
                                     const Extra& = Extra());
    // The same insert at the end of the array.
    static void ObjectPushBackProperty(Value objectId, Value propertyId, Value value, const Extra& = Extra());
    // Appends null values of the type until element index exists. An index at or above
    // MAX_SCRIPT_ARRAY_LENGTH beyond the end appends nothing and gives false.
    static bool PushBackNullValue(IObject* object, ENUM_OBJECT_PROPERTY property,
                                  ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, unsigned int index, const Extra& = Extra());
    // Adds the property without a value when the object lacks it; only array types
    // are added (a single value cannot be empty).
    static void AddEmptyArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                      ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    // Replaces the null value of the single type in the low 8 bits of ToUint32(type).
    static void SetAtomicTypeNull(Value type, Value value, const Extra& = Extra());

    // For callers outside the binding: add a property from a value (a text, or a
    // vector read from the value's elements) or append one element to an array.
    static void ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                        const Extra& = Extra());
    static void ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    static void ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    static void ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    // Appends the value's text when it is a string, else its ToUint32 as a string id.
    static void ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                             const Extra& = Extra());
    static void ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());
    static void ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());
    static void ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());

protected:
    // True when element index exists or may be made by padding.
    static bool CanPadTo(unsigned int size, unsigned int index);

    // ObjectInsertProperty, ObjectPushBackProperty and SetAtomicTypeNull with their
    // numbers read already.
    static void InsertProperty(unsigned int objectId, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value);
    static void PushBackProperty(unsigned int objectId, ENUM_OBJECT_PROPERTY property, Value value);
    static void SetTypeNull(unsigned int type, Value value);

    // Sets element index of the array by its type; a missing array is added and
    // padded with the null values up to index first.
    static void ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value,
                                       ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra& = Extra());
    // The insert by the array's type, and the typed inserts it chooses from.
    static void ObjectInsertProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value,
                                     ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra& = Extra());
    static void ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                           Value value, bool asObjectIds, const Extra& = Extra());
    static void ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                          Value value, const Extra& = Extra());
    static void ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                         Value value, const Extra& = Extra());
    static void ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                         Value value, const Extra& = Extra());
    static void ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                           Value value, const Extra& = Extra());
    static void ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            Value value, const Extra& = Extra());
    static void ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            Value value, const Extra& = Extra());
    static void ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            Value value, const Extra& = Extra());

    // The setters ObjectSetProperty chooses from.
    static void ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                        const Extra& = Extra());
    static void ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    static void ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    static void ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                         const Extra& = Extra());
    static void ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                            const Extra& = Extra());
    static void ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                             bool asObjectIds, const Extra& = Extra());
    static void ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                           const Extra& = Extra());
    static void ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                           const Extra& = Extra());
    // Texts when the value is an array whose first element is a string, else ids.
    static void ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                             const Extra& = Extra());
    static void ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());
    static void ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());
    static void ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                              const Extra& = Extra());

    // The element setters ObjectSetArrayProperty chooses from.
    static void ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                             Value value, const Extra& = Extra());
    static void ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              Value value, const Extra& = Extra());
    static void ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              Value value, const Extra& = Extra());
    static void ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              Value value, const Extra& = Extra());
};

} // namespace ns_zarn
