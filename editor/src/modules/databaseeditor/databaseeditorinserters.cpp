// Inserting the values of the database editor's pages into array properties, and appending them.
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditoradapter.h"
#include "databaseeditorobjectinterface.h"

#include <type_traits>

namespace ns_zarn {

using Adapter = DataBaseEditorAdapter;

namespace {

// Inserts one element, or every element of a list at once, into an array of type
// CODE. A list of vectors is a list whose first entry is a list. Into arrays of
// unsigned numbers and object ids a null value inserts the null object id.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void insertPageValue(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, const QVariant& value)
{
    using Type = PropertyTypeTag<CODE>;
    // The lambda takes either one element or a whole std::vector, because object->Insert is handed
    // whatever readPageList or readPageValue produces.
    const auto insert = [&](const auto& values) { object->Insert(property, index, values); };
    // For vector arrays one element is itself a list, so only a list of lists counts as many
    // elements. For other arrays any list does. For example, [1,2] into a Vector2 array inserts
    // one vector, while [[1,2],[3,4]] inserts two at index and index+1.
    if (Type::IS_VECTOR ? Adapter::IsArrayArray(value) : Adapter::IsArray(value)) {
        readPageList<CODE>(value, insert);
        return;
    }
    // The null shortcut applies only to arrays whose element is an unsigned number, plain or
    // object id. A null value into any other array goes through readPageValue like any value.
    if constexpr (std::is_same_v<typename Type::ValueType, unsigned int>) {
        // The engine is asked for the null object id once, on the first call of each CODE
        // instantiation, and the kept value is reused after that.
        static const unsigned int OBJECT_NULL = VeltaneObjectEngine::GetSingleton().NullObjectId();
        if (value.isNull()) {
            insert(OBJECT_NULL);
            return;
        }
    }
    // A single non-null value, or one that is not a list, becomes exactly one inserted element.
    readPageValue<CODE>(value, insert);
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
void pushBackPageValue(IObject* object, ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    // Unlike insertPageValue, this never expands a list into several elements. A Vector array
    // reads the list as one vector, and a String array takes a text value as text and any other
    // value as a string id.
    readPageValue<CODE>(value, [&](const auto& read) { object->PushBack(property, read); });
}

// The object behind the page's id when the engine knows the property, its array
// added empty when the object lacks it; null when nothing may be written.
IObject* insertionTarget(const QVariant& objectId, const QVariant& propertyId, ENUM_OBJECT_PROPERTY& property,
                         ENUM_VELTANE_OBJECT_PROPERTY_TYPE& type)
{
    VeltaneObjectEngine& engine = VeltaneObjectEngine::GetSingleton();
    IObject* object = engine.GetIObjectPtr(objectId.toUInt());
    // The object is checked first, then whether the engine knows the property id. Only after that
    // is the id cast to the enum and its type looked up.
    if (object == nullptr || !engine.HaveProperty(propertyId.toUInt()))
        return nullptr;
    property = static_cast<ENUM_OBJECT_PROPERTY>(propertyId.toUInt());
    type = engine.GetPropertyType(property);
    // Only arrays take insertions, so only an array is added.
    if (!IsArrayType(type))
        return nullptr;
    // Adding the empty array lets the first insertion or append reach a property the object did
    // not have yet. Its size is then 0, so only index 0 is accepted.
    if (!object->HaveProperty(property))
        object->AddEmptyProperty(property);
    return object;
}

} // namespace

void DataBaseEditorObjectInterface::ObjectInsertProperty(QVariant objectId, QVariant propertyId, QVariant index,
                                                         QVariant value)
{
    ENUM_OBJECT_PROPERTY property{};
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE type{};
    IObject* object = insertionTarget(objectId, propertyId, property, type);
    if (object == nullptr)
        return;
    const unsigned int at = index.toUInt();
    // An index equal to the size appends; anything beyond is dropped with no answer or log. For
    // example, with 3 elements, index 3 appends and index 4 writes nothing.
    if (at <= (*object)[property].Size())
        ObjectInsertProperty(object, property, at, value, type);
}

void DataBaseEditorObjectInterface::ObjectPushBackProperty(QVariant objectId, QVariant propertyId, QVariant value)
{
    ENUM_OBJECT_PROPERTY property{};
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE type{};
    IObject* object = insertionTarget(objectId, propertyId, property, type);
    if (object != nullptr)
        ObjectInsertProperty(object, property, (*object)[property].Size(), value, type);
}

void DataBaseEditorObjectInterface::ObjectInsertProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                         unsigned int index, QVariant value,
                                                         ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    // VisitPropertyType calls the lambda with a tag for the runtime type. Arguments that are not
    // tags, and tags of non-array types, do nothing, so a scalar type writes nothing.
    VisitPropertyType(type, [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (Type::IS_ARRAY)
                insertPageValue<Type::CODE>(object, property, index, value);
        }
    });
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_BOOL_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                              unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_INT_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               unsigned int index, QVariant value, bool objectIds)
{
    // Both codes take the null shortcut for a single null value. For a list, only the object-id
    // code makes readPageList turn null entries into the null object id.
    if (objectIds)
        insertPageValue<PROPERTY_TYPE_OBJECT_ARRAY>(object, property, index, value);
    else
        insertPageValue<PROPERTY_TYPE_UINT_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_REAL_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               unsigned int index, QVariant value)
{
    // A text value inserts that text, and any other single value inserts a string id. A list
    // inserts texts only when its first entry is a text, and string ids otherwise.
    insertPageValue<PROPERTY_TYPE_STRING_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    insertPageValue<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, index, value);
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value)
{
    // A text value is appended as text; any other value is appended as a string id.
    pushBackPageValue<PROPERTY_TYPE_STRING_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    pushBackPageValue<PROPERTY_TYPE_VECTOR2_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    pushBackPageValue<PROPERTY_TYPE_VECTOR3_ARRAY>(object, property, value);
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    pushBackPageValue<PROPERTY_TYPE_VECTOR4_ARRAY>(object, property, value);
}

} // namespace ns_zarn
