// Writers that set whole properties and single elements from script values, the
// padding of arrays with the per-type null values, and the change of those values.
#include "IObjectEngineJsInterface.h"

#include "PropertyNullValues.h"
#include "ScriptPropertyValue.h"
#include "ScriptValueReading.h"
#include "ScriptedObjects.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectRuleController.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ns_zarn {

using namespace script_value;

namespace {

// The engine's rule controller, or null when no engine singleton exists; ReplaceAll hands it to
// ReleaseHold.
VeltaneObjectRuleController* RuleController()
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine ? engine->GetRuleController() : nullptr;
}

// The engine's type for the property, or the enum value 0 when there is no engine or the engine
// does not have the property. ReadPropertyValue dispatches on whatever this gives.
ENUM_VELTANE_OBJECT_PROPERTY_TYPE EngineType(ENUM_OBJECT_PROPERTY property)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine && engine->HaveProperty(property) ? engine->GetPropertyType(property)
                                                    : static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
}

// Where the value written into a property comes from, for the message that refuses it.
ValuePlace ValueFor(ENUM_OBJECT_PROPERTY property)
{
    // The property travels as its number, so a refusal message names the property by its numeric
    // id rather than by a name.
    return {"the value for property", static_cast<unsigned int>(property)};
}

// The writes by value type CODE that the dispatchers and the typed writers share.
// Each reads the script value once, refuses one not of the type's shape, and writes
// nothing the object may not hold.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename WRITE>
void WriteOne(IObject* object, ENUM_OBJECT_PROPERTY property, Value value, WRITE&& write)
{
    // The write callback runs only when ReadOne accepts the script value and MayHold then accepts
    // the read value. A refused value therefore leaves the object untouched, and the script value
    // is converted just once.
    ReadOne<CODE>(value, ValueFor(property), [&](const auto& read) {
        if (MayHold(object, property, read))
            write(read);
    });
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void SetOne(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    // Replaces a single value through SetProperty, after the same read-and-hold check WriteOne
    // makes for every writer.
    WriteOne<CODE>(object, property, value, [&](const auto& read) { object->SetProperty(property, read); });
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AddAll(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    // Reads the whole script array into one vector and adds it in a single AddProperty call. A
    // refused array or list adds nothing.
    ReadAll<CODE>(value, ValueFor(property), [&](const auto& values) {
        if (MayHold(object, property, values))
            object->AddProperty(property, values);
    });
}

// The old array goes first, so that the new one comes in whole with one report. A
// list the object may not hold leaves the old one.
template <typename T>
void ReplaceAll(IObject* object, ENUM_OBJECT_PROPERTY property, const std::vector<T>& values)
{
    // The check comes before the delete, so a list the object may not hold is refused while the
    // old list is still in place.
    if (!MayHold(object, property, values))
        return;
    // One write for the owning rules: what the old list owned is destroyed once the
    // new one is in, and only when the new one does not hold it.
    const VeltaneObjectRuleController::ReleaseHold hold(RuleController());
    // Delete before add: AddProperty receives a property that no longer exists, and the
    // ReleaseHold guard in scope covers both steps as one write.
    object->DeleteProperty(property);
    object->AddProperty(property, values);
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void PushBackOne(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    // A null object is skipped here because WriteOne's callback would otherwise dereference it.
    if (object)
        WriteOne<CODE>(object, property, value, [&](const auto& read) { object->PushBack(property, read); });
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void SetElement(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value)
{
    // Writes one element at index with no padding; unlike ObjectSetArrayProperty, it neither
    // creates the array nor grows it.
    WriteOne<CODE>(object, property, value, [&](const auto& read) { object->SetArrayProperty(property, index, read); });
}

// A vector property added for callers outside the binding, when the value is a vector.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void AddOne(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    // Adds the read vector directly, with no MayHold check, and only when the object is non-null.
    if (object)
        ReadOne<CODE>(value, ValueFor(property), [&](const auto& read) { object->AddProperty(property, read); });
}

// A compile-time test for std::vector, used by WritePropertyValue to send whole lists to
// ReplaceAll instead of SetProperty.
template <typename T>
constexpr bool IS_STD_VECTOR = false;
template <typename T>
constexpr bool IS_STD_VECTOR<std::vector<T>> = true;

template <typename T>
void AppendCopies(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int size, unsigned int count, const T& value)
{
    // Inserts count copies at position size, which is the current end. For size 3 and count 3, the
    // new elements take indices 3, 4 and 5.
    object->Insert(property, size, std::vector<T>(count, value));
}

} // namespace

// Converts a script value into the PropertyValue variant that matches the property's engine type,
// without touching any object. The result is false when the type is not a property type tag, and
// otherwise whatever ReadAll or ReadOne gives.
bool ReadPropertyValue(ENUM_OBJECT_PROPERTY property, Value value, PropertyValue& out)
{
    return VisitPropertyType(EngineType(property), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (!IsPropertyTypeTag<Type>) {
            return false;
        } else if constexpr (Type::IS_ARRAY) {
            // For an array property, null is accepted and means "empty list" rather than being
            // refused; WritePropertyValue turns it into a present, empty property.
            if (value->IsNull()) {
                out = EmptyArray();
                return true;
            }
            // The read vector is moved into out, so the list is not copied a second time.
            return ReadAll<Type::CODE>(value, ValueFor(property), [&](auto& values) { out = std::move(values); });
        } else {
            return ReadOne<Type::CODE>(value, ValueFor(property), [&](const auto& read) { out = read; });
        }
    });
}

// Applies a value already read by ReadPropertyValue. Reading and writing are split so that a
// refused value never leads to a partial write.
void WritePropertyValue(IObject* object, ENUM_OBJECT_PROPERTY property, const PropertyValue& value)
{
    if (!object)
        return;
    std::visit(
        [&](const auto& read) {
            using T = std::decay_t<decltype(read)>;
            if constexpr (std::is_same_v<T, EmptyArray>) {
                // Deleting and then adding empty leaves the property present with zero elements,
                // whether or not it existed before.
                object->DeleteProperty(property);
                object->AddEmptyProperty(property);
            } else if constexpr (IS_STD_VECTOR<T>) {
                // Lists are always replaced whole through ReplaceAll, never merged into the old
                // list.
                ReplaceAll(object, property, read);
            } else if (object->HaveProperty(property) && MayHold(object, property, read)) {
                // A single value is only ever replaced, never added.
                object->SetProperty(property, read);
            }
        },
        value);
}

IObjectEngineJsInterface::~IObjectEngineJsInterface() = default;

// Reads fully before writing. A null object, or a value ReadPropertyValue refuses, leaves
// everything unchanged.
void IObjectEngineJsInterface::ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                 const Extra&)
{
    PropertyValue read;
    if (object && ReadPropertyValue(property, value, read))
        WritePropertyValue(object, property, read);
}

void IObjectEngineJsInterface::ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                       const Extra&)
{
    // Sets a single string through the shared SetOne path; the later typed setters differ only in
    // the type code.
    SetOne<PROPERTY_TYPE_STRING>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetOne<PROPERTY_TYPE_VECTOR2>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetOne<PROPERTY_TYPE_VECTOR3>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetOne<PROPERTY_TYPE_VECTOR4>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                           const Extra&)
{
    // Each AddProperty*Array writer reads a whole script array and adds it as one list; only the
    // type code differs between them.
    AddAll<PROPERTY_TYPE_INT_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            bool asObjectIds, const Extra&)
{
    // The asObjectIds flag picks the object-array type code instead of the plain unsigned-array
    // code, so the two types are read and checked differently.
    if (asObjectIds)
        AddAll<PROPERTY_TYPE_OBJECT_ARRAY>(object, property, value);
    else
        AddAll<PROPERTY_TYPE_UINT_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                          const Extra&)
{
    AddAll<PROPERTY_TYPE_BOOL_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                          const Extra&)
{
    AddAll<PROPERTY_TYPE_REAL_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            const Extra&)
{
    AddAll<PROPERTY_TYPE_STRING_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddAll<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddAll<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddAll<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                       const Extra&)
{
    // Reads the value with ReadText and adds it, skipping the MayHold check that SetOne makes.
    if (object)
        ReadText(value, ValueFor(property), [&](const std::string& text) { object->AddProperty(property, text); });
}

void IObjectEngineJsInterface::ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    AddOne<PROPERTY_TYPE_VECTOR2>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    AddOne<PROPERTY_TYPE_VECTOR3>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    AddOne<PROPERTY_TYPE_VECTOR4>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            const Extra&)
{
    // Appends one string to a string array property; the vector variants below do the same with
    // their own array type codes.
    PushBackOne<PROPERTY_TYPE_STRING_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackOne<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackOne<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackOne<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, value);
}

// Reads the value first. Only when the value is accepted does it create the array if it is
// missing, pad it with the type's padding value up to index, and then set the element. For a list
// of 2 and index 4, three copies are appended, giving size 5, and then element 4 is written. A
// non-array type does nothing.
void IObjectEngineJsInterface::ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                      unsigned int index, Value value,
                                                      ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra&)
{
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY) {
                WriteOne<Type::CODE>(object, property, value, [&](const auto& read) {
                    AddEmptyArrayProperty(object, property, type);
                    PushBackNullValue(object, property, type, index);
                    object->SetArrayProperty(property, index, read);
                });
            }
        }
    });
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            unsigned int index, Value value, const Extra&)
{
    // The typed element setters write into an existing element only, with no creation or padding.
    SetElement<PROPERTY_TYPE_STRING_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElement<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElement<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElement<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, index, value);
}

// True when index is already inside the list or lies below MAX_SCRIPT_ARRAY_LENGTH (1048576).
// Index 1048575 may pad an empty list up to 1048576 elements, while index 1048576 on a shorter
// list is refused.
bool IObjectEngineJsInterface::CanPadTo(unsigned int size, unsigned int index)
{
    return index < size || index < VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH;
}

void IObjectEngineJsInterface::AddEmptyArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                     ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    // Adds an empty list only for an array type and only when the property is missing, so an
    // existing list keeps its elements.
    if (IsArrayType(type) && !object->HaveProperty(property))
        object->AddEmptyProperty(property);
}

// Grows the list so that index becomes valid. It returns true when index was already in range or
// once padding is done, and false for a null object or an index CanPadTo refuses. For a non-array
// type it returns true without padding.
bool IObjectEngineJsInterface::PushBackNullValue(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                 ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, unsigned int index,
                                                 const Extra&)
{
    if (!object)
        return false;
    const unsigned int size = (*object)[property].Size();
    if (index < size)
        return true;
    if (!CanPadTo(size, index))
        return false;
    // Here size <= index < 1048576, so count cannot overflow. For size 3 and index 5, count is 3.
    const unsigned int count = index - size + 1;
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                AppendCopies(object, property, size, count, PaddingValueOf<IObjectEngineJsInterface, Type>());
        }
    });
    return true;
}

void IObjectEngineJsInterface::SetAtomicTypeNull(Value type, Value value, const Extra&)
{
    // The type number goes through ToUint32, so a fraction is truncated and a negative number
    // wraps before SetTypeNull dispatches on it.
    SetTypeNull(Adapter::ConvertToUint32(type), value);
}

void IObjectEngineJsInterface::SetTypeNull(unsigned int type, Value value)
{
    // Replaces the per-type null value kept by NullValueOf for the given type. Array and
    // object-reference types, and numbers that are not property types, change nothing, and a value
    // ReadText or ReadOne refuses leaves the old null value.
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            // Arrays and object references have no null value of their own.
            if constexpr (!Type::IS_ARRAY && !Type::HOLDS_OBJECT_IDS) {
                using T = typename Type::ValueType;
                // Refusal messages name the type by its code, for example "the null value for
                // type" followed by that number.
                const ValuePlace place{"the null value for type", Type::CODE};
                const auto replace = [](const T& read) { NullValueOf<IObjectEngineJsInterface, T>() = read; };
                // The string type's null value is a text, not an id.
                if constexpr (std::is_same_v<T, std::string>)
                    ReadText(value, place, replace);
                else
                    ReadOne<Type::CODE>(value, place, replace);
            }
        }
    });
}

} // namespace ns_zarn
