// The writers that put the values of the database editor's pages into object properties.
#include "databaseeditorobjectinterface.h"

#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditoradapter.h"
#include "databaseeditorlog.h"

#include <vector>

namespace ns_zarn {

using Adapter = DataBaseEditorAdapter;

int DataBaseEditorObjectInterface::JS_INT32_NULL_VALUE = 0;
unsigned int DataBaseEditorObjectInterface::JS_UINT32_NULL_VALUE = 0;
float DataBaseEditorObjectInterface::JS_REAL_NULL_VALUE = 0.0f;
std::string DataBaseEditorObjectInterface::JS_STRING_NULL_VALUE;
bool DataBaseEditorObjectInterface::JS_BOOL_NULL_VALUE = false;
Vector2 DataBaseEditorObjectInterface::JS_VECTOR2_NULL_VALUE = Vector2::ZERO;
Vector3 DataBaseEditorObjectInterface::JS_VECTOR3_NULL_VALUE = Vector3::ZERO;
Vector4 DataBaseEditorObjectInterface::JS_VECTOR4_NULL_VALUE = Vector4::ZERO;

namespace {

// Adds the property with the page list converted into a fresh vector.
template <typename T, typename CONVERT>
void addArray(IObject* object, ENUM_OBJECT_PROPERTY property, const QVariant& value, CONVERT&& convert)
{
    std::vector<T> values;
    convert(value, values);
    object->AddProperty(property, values);
}

// Appends count copies of the value.
template <typename T>
void pushBackCopies(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int count, const T& value)
{
    for (unsigned int i = 0; i < count; ++i)
        object->PushBack(property, value);
}

} // namespace

bool DataBaseEditorObjectInterface::IsArrayType(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return IsPropertyTypeCode(type) && type % 2 == 0;
}

void DataBaseEditorObjectInterface::ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value)
{
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = VeltaneObjectEngine::GetSingleton().GetPropertyType(property);
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        object->SetProperty(property, Adapter::ConvertToObjectID(value));
        return;
    case PROPERTY_TYPE_INT:
        object->SetProperty(property, Adapter::ConvertToInt32(value));
        return;
    case PROPERTY_TYPE_UINT:
        object->SetProperty(property, Adapter::ConvertToUint32(value));
        return;
    case PROPERTY_TYPE_REAL:
        object->SetProperty(property, Adapter::ConvertToReal(value));
        return;
    case PROPERTY_TYPE_BOOL:
        object->SetProperty(property, Adapter::ConvertToBoolean(value));
        return;
    case PROPERTY_TYPE_STRING:
        if (Adapter::IsString(value))
            ObjectSetPropertyString(object, property, value);
        else
            object->SetProperty(property, Adapter::ConvertToUint32(value));
        return;
    case PROPERTY_TYPE_VECTOR2:
        ObjectSetPropertyVector2(object, property, value);
        return;
    case PROPERTY_TYPE_VECTOR3:
        ObjectSetPropertyVector3(object, property, value);
        return;
    case PROPERTY_TYPE_VECTOR4:
        ObjectSetPropertyVector4(object, property, value);
        return;
    default:
        break;
    }
    if (!IsArrayType(type))
        return;
    object->DeleteProperty(property);
    if (value.isNull()) {
        object->AddEmptyProperty(property);
        return;
    }
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        ObjectAddPropertyUint32Array(object, property, value, true);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        ObjectAddPropertyUint32Array(object, property, value, false);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        ObjectAddPropertyInt32Array(object, property, value);
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        ObjectAddPropertyRealArray(object, property, value);
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        ObjectAddPropertyStringArray(object, property, value);
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        ObjectAddPropertyBoolArray(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        ObjectAddPropertyVector2Array(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        ObjectAddPropertyVector3Array(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        ObjectAddPropertyVector4Array(object, property, value);
        break;
    default:
        break;
    }
}

void DataBaseEditorObjectInterface::ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            QVariant value)
{
    object->SetProperty(property, value.toString().toStdString());
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->SetProperty(property, pageVector2(value));
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->SetProperty(property, Adapter::ConvertToVector3(value));
}

void DataBaseEditorObjectInterface::ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->SetProperty(property, pageVector4(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               QVariant value)
{
    addArray<bool>(object, property, value, &Adapter::ConvertToBoolArray);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                QVariant value)
{
    addArray<int>(object, property, value, &Adapter::ConvertToInt32Array);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value, bool objectIds)
{
    addArray<unsigned int>(object, property, value, [objectIds](const QVariant& list, std::vector<unsigned int>& out) {
        Adapter::ConvertToUint32Array(list, out, objectIds);
    });
}

void DataBaseEditorObjectInterface::ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                               QVariant value)
{
    addArray<float>(object, property, value, &Adapter::ConvertToRealArray);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 QVariant value)
{
    if (Adapter::IsArrayString(value))
        addArray<std::string>(object, property, value, &Adapter::ConvertToStringArray);
    else
        ObjectAddPropertyUint32Array(object, property, value, false);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<Vector2>(object, property, value, &Adapter::ConvertToVector2Array);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<Vector3>(object, property, value, &Adapter::ConvertToVector3Array);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  QVariant value)
{
    addArray<Vector4>(object, property, value, &Adapter::ConvertToVector4Array);
}

void DataBaseEditorObjectInterface::ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            QVariant value)
{
    object->AddProperty(property, value.toString().toStdString());
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, pageVector2(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, Adapter::ConvertToVector3(value));
}

void DataBaseEditorObjectInterface::ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             QVariant value)
{
    object->AddProperty(property, pageVector4(value));
}

void DataBaseEditorObjectInterface::ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, QVariant value,
                                                           ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToObjectID(value));
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToUint32(value));
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToInt32(value));
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToReal(value));
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToBoolean(value));
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        ObjectSetArrayPropertyString(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        ObjectSetArrayPropertyVector2(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        ObjectSetArrayPropertyVector3(object, property, index, value);
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        ObjectSetArrayPropertyVector4(object, property, index, value);
        break;
    default:
        break;
    }
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                 unsigned int index, QVariant value)
{
    if (Adapter::IsString(value))
        object->SetArrayProperty(property, index, value.toString().toStdString());
    else
        object->SetArrayProperty(property, index, Adapter::ConvertToUint32(value));
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    object->SetArrayProperty(property, index, pageVector2(value));
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    object->SetArrayProperty(property, index, Adapter::ConvertToVector3(value));
}

void DataBaseEditorObjectInterface::ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                                  unsigned int index, QVariant value)
{
    object->SetArrayProperty(property, index, pageVector4(value));
}

bool DataBaseEditorObjectInterface::PushBackNullValue(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                      ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, unsigned int index)
{
    if (!IsArrayType(type))
        return true;
    const unsigned int count = (*object)[property].Size();
    if (index < count)
        return true;
    if (!IsFillableIndex(count, index)) {
        qCDebug(lcDatabaseEditor) << "DataBaseEditorObjectInterface::PushBackNullValue refused: index" << index
                                  << "lies too far past the" << count << "elements of property"
                                  << static_cast<unsigned int>(property) << "of object" << object->GetId();
        return false;
    }
    const unsigned int missing = index - count + 1;
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        pushBackCopies(object, property, missing, NULL_OBJECT_ID);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        pushBackCopies(object, property, missing, JS_INT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        pushBackCopies(object, property, missing, JS_UINT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        pushBackCopies(object, property, missing, JS_REAL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        pushBackCopies(object, property, missing, JS_STRING_NULL_VALUE);
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        pushBackCopies(object, property, missing, JS_BOOL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        pushBackCopies(object, property, missing, JS_VECTOR2_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        pushBackCopies(object, property, missing, JS_VECTOR3_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        pushBackCopies(object, property, missing, JS_VECTOR4_NULL_VALUE);
        break;
    default:
        break;
    }
    return true;
}

void DataBaseEditorObjectInterface::SetAtomicTypeNull(QVariant type, QVariant value)
{
    switch (static_cast<uint8_t>(type.toUInt())) {
    case PROPERTY_TYPE_INT:
        JS_INT32_NULL_VALUE = Adapter::ConvertToInt32(value);
        break;
    case PROPERTY_TYPE_UINT:
        JS_UINT32_NULL_VALUE = Adapter::ConvertToUint32(value);
        break;
    case PROPERTY_TYPE_REAL:
        JS_REAL_NULL_VALUE = Adapter::ConvertToReal(value);
        break;
    case PROPERTY_TYPE_BOOL:
        JS_BOOL_NULL_VALUE = Adapter::ConvertToBoolean(value);
        break;
    case PROPERTY_TYPE_STRING:
        JS_STRING_NULL_VALUE = value.toString().toStdString();
        break;
    case PROPERTY_TYPE_VECTOR2:
        Adapter::ConvertToVector2(value, JS_VECTOR2_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR3:
        if (!value.isNull() && value.canConvert(QMetaType::QVariantList))
            JS_VECTOR3_NULL_VALUE = Adapter::ConvertToVector3(value);
        break;
    case PROPERTY_TYPE_VECTOR4:
        Adapter::ConvertToVector4(value, JS_VECTOR4_NULL_VALUE);
        break;
    default:
        break;
    }
}

} // namespace ns_zarn
