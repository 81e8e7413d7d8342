// The writers that put the values of the database editor's pages into object properties.
#include "databaseeditorobjectinterface.h"

#include "IObject.h"
#include "PropertyNullValues.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "VeltaneObjectRuleController.h"
#include "databaseeditoradapter.h"
#include "databaseeditorlog.h"

#include <type_traits>

namespace ns_zarn {

using Adapter = DataBaseEditorAdapter;

// Start values of the null values: zero, false, zero vectors, and a default-constructed, so empty,
// text. Nothing in this file writes them back, so a change made through SetAtomicTypeNull lasts
// until the editor ends.
int DataBaseEditorObjectInterface::JS_INT32_NULL_VALUE = 0;
unsigned int DataBaseEditorObjectInterface::JS_UINT32_NULL_VALUE = 0;
float DataBaseEditorObjectInterface::JS_REAL_NULL_VALUE = 0.0f;
std::string DataBaseEditorObjectInterface::JS_STRING_NULL_VALUE;
bool DataBaseEditorObjectInterface::JS_BOOL_NULL_VALUE = false;
Vector2 DataBaseEditorObjectInterface::JS_VECTOR2_NULL_VALUE = Vector2::ZERO;
Vector3 DataBaseEditorObjectInterface::JS_VECTOR3_NULL_VALUE = Vector3::ZERO;
Vector4 DataBaseEditorObjectInterface::JS_VECTOR4_NULL_VALUE = Vector4::ZERO;

namespace {

using Writers = DataBaseEditorObjectInterface;

// The writes by value type CODE that the dispatchers and the typed writers share.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void setValue(IObject* object, ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    // The write sits inside the callback, so one template serves every single type: the lambda
    // takes whatever C++ type readPageValue reads for CODE. Nothing is written unless the callback
    // runs.
    readPageValue<CODE>(value, [&](const auto& read) { object->SetProperty(property, read); });
}

// Array counterpart of setValue: the engine gets the whole list that readPageList reads for CODE
// in one AddProperty call.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void addArray(IObject* object, ENUM_OBJECT_PROPERTY property, const QVariant& list)
{
    readPageList<CODE>(list, [&](const auto& values) { object->AddProperty(property, values); });
}

// The index goes to the engine as given. This helper does not check it against the array's size or
// pad the array first.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void setElement(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, const QVariant& value)
{
    // Same shape as setValue, but the read value lands in one element through SetArrayProperty
    // rather than replacing the property.
    readPageValue<CODE>(value, [&](const auto& read) { object->SetArrayProperty(property, index, read); });
}

// Whether the property may take these values in place of its own: an owning property
// never holds the object itself or one of its owners, and the engine would refuse such
// a list only after the old one, and all it owned, had gone.
template <typename T>
bool mayReplace(IObject* object, ENUM_OBJECT_PROPERTY property, const std::vector<T>& values)
{
    // Only a list read as unsigned ints gets the ownership check. Lists of any other element type
    // pass at once.
    if constexpr (std::is_same_v<T, unsigned int>) {
        const VeltaneObjectRuleController* rules = VeltaneObjectEngine::GetSingleton().GetRuleController();
        // FindOwnerAmong answers the first id in the list that may not be owned here, or
        // NULL_OBJECT_ID. With no rule controller the list counts as free of conflicts.
        const unsigned int owner = rules ? rules->FindOwnerAmong(object->GetId(), property, values.data(),
                                                                 static_cast<unsigned int>(values.size()))
                                         : NULL_OBJECT_ID;
        // On false, ObjectSetProperty skips both the delete and the add, so the old list and
        // everything it owns stay as they were.
        if (owner != NULL_OBJECT_ID) {
            qCWarning(lcDatabaseEditor) << "Object" << object->GetId() << "cannot own object" << owner
                                        << "through property" << static_cast<unsigned int>(property)
                                        << ": it is the object itself or one of its owners; the list is kept";
            return false;
        }
    }
    return true;
}

// Appends count copies of the value.
template <typename T>
void pushBackCopies(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int count, const T& value)
{
    // A count of zero appends nothing. Each copy is its own PushBack, so the engine sees count
    // separate changes.
    for (unsigned int i = 0; i < count; ++i)
        object->PushBack(property, value);
}

// A new null value read from a page value. A vector null is read into the one it
// replaces: a null value (for Vector3 also one that is no list) leaves it as it is.
template <typename T>
void readNullValue(const QVariant& value, T& null)
{
    // The Vector2 and Vector4 converters write into the null they are given. Vector3's converter
    // returns a fresh vector, so its guard sits here: a null or non-list value keeps the old
    // Vector3 null.
    if constexpr (std::is_same_v<T, Vector2>) {
        Adapter::ConvertToVector2(value, null);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (!value.isNull() && value.canConvert(QMetaType::QVariantList))
            null = Adapter::ConvertToVector3(value);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        Adapter::ConvertToVector4(value, null);
    } else {
        // Every other single type takes its new null through the same pageValue conversion the
        // writers use.
        null = pageValue<T>(value);
    }
}

} // namespace

void DataBaseEditorObjectInterface::ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value)
{
    // The type comes from the engine's table for the property id, so a page value of another shape
    // is still read as that type.
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = VeltaneObjectEngine::GetSingleton().GetPropertyType(property);
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        // A type code with no tag (not a known property type) writes nothing.
        if constexpr (!IsPropertyTypeTag<Type>) {
            return;
        } else if constexpr (!Type::IS_ARRAY) {
            // Single types are overwritten in place through SetProperty.
            setValue<Type::CODE>(object, property, value);
        } else {
            // An array is replaced as a whole; null leaves it present and empty.
            if (value.isNull()) {
                // Delete then add-empty, rather than clearing, makes sure the property exists
                // afterwards with zero elements, even if the object lacked it before.
                object->DeleteProperty(property);
                object->AddEmptyProperty(property);
                return;
            }
            readPageList<Type::CODE>(value, [&](const auto& values) {
                // The check runs before the delete, because after DeleteProperty the old list's
                // owned objects could already be gone.
                if (!mayReplace(object, property, values))
                    return;
                // One write for the owning rules: what the old list owned is destroyed
                // once the new one is in, and only when the new one does not hold it.
                const VeltaneObjectRuleController::ReleaseHold hold(
                    VeltaneObjectEngine::GetSingleton().GetRuleController());
                // Both steps run while the hold lives. It is released when this lambda returns,
                // after AddProperty, so the rules see the new list before anything is destroyed.
                object->DeleteProperty(property);
                object->AddProperty(property, values);
            });
        }
    });
}

void DataBaseEditorObjectInterface::ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            QVariant value)
{
    // Unlike ObjectSetProperty this does not ask the engine for the type; the value is always read
    // as a std::string.
    object->SetProperty(property, pageValue<std::string>(value));
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    setValue<PROPERTY_TYPE_VECTOR2>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    setValue<PROPERTY_TYPE_VECTOR3>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    setValue<PROPERTY_TYPE_VECTOR4>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               QVariant value)
{
    addArray<PROPERTY_TYPE_BOOL_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                QVariant value)
{
    addArray<PROPERTY_TYPE_INT_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value, bool objectIds)
{
    // The flag alone decides whether the list is read as object ids or as plain unsigned numbers;
    // both are stored through the same AddProperty.
    if (objectIds)
        addArray<PROPERTY_TYPE_OBJECT_ARRAY>(object, property, value);
    else
        addArray<PROPERTY_TYPE_UINT_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               QVariant value)
{
    addArray<PROPERTY_TYPE_REAL_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value)
{
    addArray<PROPERTY_TYPE_STRING_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            QVariant value)
{
    // AddProperty, not SetProperty: these add the property to the object rather than overwrite an
    // existing value.
    object->AddProperty(property, pageValue<std::string>(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, pageValue<Vector2>(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, pageValue<Vector3>(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, pageValue<Vector4>(value));
}

void DataBaseEditorObjectInterface::ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, QVariant value,
                                                           ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    // Dispatches on the type the caller passes, not the engine's lookup. Single types and unknown
    // codes fall through without a write.
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                setElement<Type::CODE>(object, property, index, value);
        }
    });
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 unsigned int index, QVariant value)
{
    setElement<PROPERTY_TYPE_STRING_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    setElement<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    setElement<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    setElement<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, index, value);
}

bool DataBaseEditorObjectInterface::PushBackNullValue(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                      ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, unsigned int index)
{
    // A single-valued property needs no padding, so it counts as success and is left untouched.
    if (!IsArrayType(type))
        return true;
    // The property is read through operator[] only to count elements; the count decides everything
    // below.
    const unsigned int count = (*object)[property].Size();
    // An index already inside the array needs no filling.
    if (index < count)
        return true;
    // Example: 3 elements and index 5 gives 5 - 3 = 2, which is below MAX_NULL_FILL, so it is
    // allowed. 0 elements and index 4096 gives 4096, which is not below it, so it is refused and
    // nothing is appended.
    if (!IsFillableIndex(count, index)) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditorObjectInterface::PushBackNullValue refused: index" << index
                                    << "lies too far past the" << count << "elements of property"
                                    << static_cast<unsigned int>(property) << "of object" << object->GetId();
        return false;
    }
    // The +1 makes the index itself exist. With 3 elements and index 5, missing is 3, the array
    // grows to 6, and index 5 is its last element.
    const unsigned int missing = index - count + 1;
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                pushBackCopies(object, property, missing, PaddingValueOf<Writers, Type>());
        }
    });
    // True here means the array now reaches the index, so the caller's element write can follow.
    return true;
}

void DataBaseEditorObjectInterface::SetAtomicTypeNull(QVariant type, QVariant value)
{
    // The type arrives as a page value and is read with toUInt. A value that does not convert
    // becomes 0 and goes through the same dispatch.
    VisitPropertyType(type.toUInt(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            // Arrays and object references have no null value of their own.
            if constexpr (!Type::IS_ARRAY && !Type::HOLDS_OBJECT_IDS)
                readNullValue(value, NullValueOf<Writers, typename Type::ValueType>());
        }
    });
}

} // namespace ns_zarn
