// Inserting the values of the database editor's pages into array properties, and appending them.
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditoradapter.h"
#include "databaseeditorobjectinterface.h"

#include <vector>

namespace ns_zarn {

using Adapter = DataBaseEditorAdapter;

namespace {

// Inserts every element of the page list at once, starting at the index.
template <typename T, typename CONVERT>
void insertList(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, const QVariant& list,
                CONVERT&& convert)
{
    std::vector<T> values;
    convert(list, values);
    object->Insert(property, index, values);
}

// The object behind the page's id when the engine knows the property, its array
// added empty when the object lacks it; null when nothing may be written.
IObject* insertionTarget(const QVariant& objectId, const QVariant& propertyId, ENUM_OBJECT_PROPERTY& property,
                         ENUM_VELTANE_OBJECT_PROPERTY_TYPE& type)
{
    VeltaneObjectEngine& engine = VeltaneObjectEngine::GetSingleton();
    IObject* object = engine.GetIObjectPtr(objectId.toUInt());
    if (object == nullptr || !engine.HaveProperty(propertyId.toUInt()))
        return nullptr;
    property = static_cast<ENUM_OBJECT_PROPERTY>(propertyId.toUInt());
    type = engine.GetPropertyType(property);
    // Only arrays take insertions, so only an array is added.
    if (!DataBaseEditorObjectInterface::IsArrayType(type))
        return nullptr;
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
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        ObjectInsertPropertyUint32(object, property, index, value, true);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        ObjectInsertPropertyUint32(object, property, index, value, false);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        ObjectInsertPropertyInt32(object, property, index, value);
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        ObjectInsertPropertyReal(object, property, index, value);
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        ObjectInsertPropertyString(object, property, index, value);
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        ObjectInsertPropertyBool(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        ObjectInsertPropertyVector2(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        ObjectInsertPropertyVector3(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        ObjectInsertPropertyVector4(object, property, index, value);
        break;
    default:
        break;
    }
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, QVariant value)
{
    if (Adapter::IsArray(value))
        insertList<bool>(object, property, index, value, &Adapter::ConvertToBoolArray);
    else
        object->Insert(property, index, value.toBool());
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                              unsigned int index, QVariant value)
{
    if (Adapter::IsArray(value))
        insertList<int>(object, property, index, value, &Adapter::ConvertToInt32Array);
    else
        object->Insert(property, index, value.toInt());
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               unsigned int index, QVariant value, bool objectIds)
{
    static const unsigned int OBJECT_NULL = VeltaneObjectEngine::GetSingleton().NullObjectId();
    if (value.isNull())
        object->Insert(property, index, OBJECT_NULL);
    else if (Adapter::IsArray(value))
        insertList<unsigned int>(object, property, index, value,
                                 [objectIds](const QVariant& list, std::vector<unsigned int>& out) {
                                     Adapter::ConvertToUint32Array(list, out, objectIds);
                                 });
    else
        object->Insert(property, index, value.toUInt());
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, QVariant value)
{
    if (Adapter::IsArray(value))
        insertList<float>(object, property, index, value, &Adapter::ConvertToRealArray);
    else
        object->Insert(property, index, static_cast<float>(value.toDouble()));
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               unsigned int index, QVariant value)
{
    if (Adapter::IsArrayString(value))
        insertList<std::string>(object, property, index, value, &Adapter::ConvertToStringArray);
    else if (Adapter::IsArray(value))
        insertList<unsigned int>(object, property, index, value,
                                 [](const QVariant& list, std::vector<unsigned int>& out) {
                                     Adapter::ConvertToUint32Array(list, out, false);
                                 });
    else if (Adapter::IsString(value))
        object->Insert(property, index, value.toString().toStdString());
    else
        object->Insert(property, index, value.toUInt());
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    if (Adapter::IsArrayArray(value))
        insertList<Vector2>(object, property, index, value, &Adapter::ConvertToVector2Array);
    else
        object->Insert(property, index, pageVector2(value));
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    if (Adapter::IsArrayArray(value))
        insertList<Vector3>(object, property, index, value, &Adapter::ConvertToVector3Array);
    else
        object->Insert(property, index, Adapter::ConvertToVector3(value));
}

void DataBaseEditorObjectInterface::ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                unsigned int index, QVariant value)
{
    if (Adapter::IsArrayArray(value))
        insertList<Vector4>(object, property, index, value, &Adapter::ConvertToVector4Array);
    else
        object->Insert(property, index, pageVector4(value));
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value)
{
    if (Adapter::IsString(value))
        object->PushBack(property, value.toString().toStdString());
    else
        object->PushBack(property, value.toUInt());
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    object->PushBack(property, pageVector2(value));
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    object->PushBack(property, Adapter::ConvertToVector3(value));
}

void DataBaseEditorObjectInterface::ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    object->PushBack(property, pageVector4(value));
}

} // namespace ns_zarn
