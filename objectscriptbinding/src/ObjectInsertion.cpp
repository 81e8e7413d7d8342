// Inserting script values into array properties: one element or each element of a
// script array, by the array's type.
#include "IObjectEngineJsInterface.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptValueReading.h"
#include "ScriptedObjects.h"

#include <type_traits>

namespace ns_zarn {

using namespace script_value;

namespace {

// Inserts one element, or every element of a script array, into an array of type
// CODE, added empty first when the object lacks it. For vectors only an array whose
// first element is an array holds several. Into arrays of unsigned numbers null
// inserts the null object id; one integer goes in through the unsigned insert (its
// same 32 bits). Nothing changes when a value is not of the type's shape (logged) or
// the object may not hold what is read.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void InsertOneOrMany(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    // The lambda asks MayHold first, and only then adds the empty array of type CODE and inserts
    // at index. A refused value therefore leaves the object as it was, without a newly added
    // property. Being generic, it serves both a lone value and what ReadAll reads.
    const auto insert = [&](const auto& values) {
        if (!MayHold(object, property, values))
            return;
        IObjectEngineJsInterface::AddEmptyArrayProperty(object, property, CODE);
        object->Insert(property, index, values);
    };
    // Names the value in refusal messages, so a refusal for property 7 speaks of "the value for
    // property 7".
    const ValuePlace place{"the value for property", static_cast<unsigned int>(property)};
    // For vector types a plain array is itself one vector, so only an array of arrays counts as
    // several: into a Vector2 array, [[1, 2], [3, 4]] inserts two vectors and [1, 2] inserts one.
    // For other types any script array counts as several. For a single value, object-id and
    // non-integer arrays read it as their type, and unsigned arrays take null as the null object
    // id. Integer arrays read it as T and insert its 32 bits as unsigned, so -1 goes in as
    // 4294967295.
    if (Type::IS_VECTOR ? Adapter::IsArrayArray(value) : value->IsArray())
        ReadAll<CODE>(value, place, insert);
    else if constexpr (Type::HOLDS_OBJECT_IDS || !(std::is_same_v<T, unsigned int> || std::is_same_v<T, int>))
        ReadOne<CODE>(value, place, insert);
    else if (std::is_same_v<T, unsigned int> && value->IsNull())
        insert(NULL_OBJECT_ID);
    else
        ReadOne<CODE>(value, place, [&](T read) { insert(static_cast<unsigned int>(read)); });
}

} // namespace

// Each number goes through the adapter's 32-bit unsigned conversion, so an id of -1 arrives as
// 4294967295; nothing here refuses a value that is not a number.
void IObjectEngineJsInterface::ObjectInsertProperty(Value objectId, Value propertyId, Value index, Value value,
                                                    const Extra&)
{
    InsertProperty(Adapter::ConvertToUint32(objectId),
                   static_cast<ENUM_OBJECT_PROPERTY>(Adapter::ConvertToUint32(propertyId)),
                   Adapter::ConvertToUint32(index), value);
}

// The index may equal the array's current size, which appends: with 3 elements, index 3 goes at
// the end and index 4 is logged and refused. A missing object ends the call before any check.
void IObjectEngineJsInterface::InsertProperty(unsigned int objectId, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              Value value)
{
    IObject* object = FindObjectForWriting(objectId, property);
    if (!object)
        return;
    // Checked before the property is added, so a refused index changes nothing.
    if (index > (*object)[property].Size()) {
        LogIndexOutOfRange(index, property);
        return;
    }
    // The engine's type of the property, not the script value's shape, chooses the array type the
    // value is read as.
    ObjectInsertProperty(object, property, index, value, EngineTypeOf(property));
}

void IObjectEngineJsInterface::ObjectPushBackProperty(Value objectId, Value propertyId, Value value, const Extra&)
{
    PushBackProperty(Adapter::ConvertToUint32(objectId),
                     static_cast<ENUM_OBJECT_PROPERTY>(Adapter::ConvertToUint32(propertyId)), value);
}

void IObjectEngineJsInterface::PushBackProperty(unsigned int objectId, ENUM_OBJECT_PROPERTY property, Value value)
{
    IObject* object = FindObjectForWriting(objectId, property);
    if (!object)
        return;
    // Push back is an insert at the current size, so it shares the insert path, and that index
    // always passes the range check InsertProperty makes.
    ObjectInsertProperty(object, property, (*object)[property].Size(), value, EngineTypeOf(property));
}

// VisitPropertyType calls the lambda with the tag for type. A visit without a property type tag,
// or with the tag of a single-value type, inserts nothing and logs nothing here.
void IObjectEngineJsInterface::ObjectInsertProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                                    Value value, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra&)
{
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                InsertOneOrMany<Type::CODE>(object, property, index, value);
        }
    });
}

// asObjectIds picks the object array, whose values are read as object ids. Otherwise it picks the
// unsigned array, where a lone null becomes the null object id and a lone integer goes in by its
// 32 bits.
void IObjectEngineJsInterface::ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                          unsigned int index, Value value, bool asObjectIds,
                                                          const Extra&)
{
    if (asObjectIds)
        InsertOneOrMany<PROPERTY_TYPE_OBJECT_ARRAY>(object, property, index, value);
    else
        InsertOneOrMany<PROPERTY_TYPE_UINT_ARRAY>(object, property, index, value);
}

// Each typed entry fixes the array type itself, instead of taking the engine's type of the
// property as the untyped entry does.
void IObjectEngineJsInterface::ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                         unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_INT_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                        unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_REAL_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                        unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_BOOL_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                          unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_STRING_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, index, value);
}

} // namespace ns_zarn
