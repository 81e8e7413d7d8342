// Writers that set whole properties and single elements from script values, the
// padding of arrays with the per-type null values, and the change of those values.
#include "IObjectEngineJsInterface.h"

#include "ScriptValueReading.h"
#include "VeltaneObjectEngine.h"

#include <vector>

namespace ns_zarn {

using namespace script_value;

namespace {

ENUM_VELTANE_OBJECT_PROPERTY_TYPE EngineType(ENUM_OBJECT_PROPERTY property)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine && engine->HaveProperty(property) ? engine->GetPropertyType(property)
                                                    : static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
}

template <typename T>
void SetRead(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    object->SetProperty(property, Read<T>(value));
}

template <typename T>
void AddRead(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    object->AddProperty(property, Read<T>(value));
}

template <typename T>
void PushBackRead(IObject* object, ENUM_OBJECT_PROPERTY property, Value value)
{
    if (object)
        object->PushBack(property, Read<T>(value));
}

template <typename T>
void SetElementRead(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value)
{
    object->SetArrayProperty(property, index, Read<T>(value));
}

template <typename T>
void AppendCopies(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int size, unsigned int count, const T& value)
{
    object->Insert(property, size, std::vector<T>(count, value));
}

} // namespace

IObjectEngineJsInterface::~IObjectEngineJsInterface() = default;

void IObjectEngineJsInterface::ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                 const Extra&)
{
    if (!object)
        return;
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = EngineType(property);
    if (IsArrayType(type)) {
        object->DeleteProperty(property);
        if (value->IsNull()) {
            object->AddEmptyProperty(property);
            return;
        }
    } else if (!object->HaveProperty(property)) {
        // A single value is only ever replaced, never added.
        return;
    }
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        object->SetProperty(property, Adapter::ConvertToObjectId(value));
        break;
    case PROPERTY_TYPE_INT:
        SetRead<int>(object, property, value);
        break;
    case PROPERTY_TYPE_UINT:
        SetRead<unsigned int>(object, property, value);
        break;
    case PROPERTY_TYPE_REAL:
        SetRead<float>(object, property, value);
        break;
    case PROPERTY_TYPE_STRING:
        ObjectSetPropertyString(object, property, value);
        break;
    case PROPERTY_TYPE_BOOL:
        SetRead<bool>(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR2:
        ObjectSetPropertyVector2(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR3:
        ObjectSetPropertyVector3(object, property, value);
        break;
    case PROPERTY_TYPE_VECTOR4:
        ObjectSetPropertyVector4(object, property, value);
        break;
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        ObjectAddPropertyUint32Array(object, property, value, true);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        ObjectAddPropertyInt32Array(object, property, value);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        ObjectAddPropertyUint32Array(object, property, value, false);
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
    }
}

void IObjectEngineJsInterface::ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                       const Extra&)
{
    if (value->IsString())
        SetRead<std::string>(object, property, value);
    else
        SetRead<unsigned int>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetRead<Vector2>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetRead<Vector3>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    SetRead<Vector4>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                           const Extra&)
{
    AddRead<std::vector<int>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            bool asObjectIds, const Extra&)
{
    object->AddProperty(property, ReadIds(value, asObjectIds));
}

void IObjectEngineJsInterface::ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                          const Extra&)
{
    AddRead<std::vector<bool>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                          const Extra&)
{
    AddRead<std::vector<float>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            const Extra&)
{
    if (Adapter::IsArrayString(value))
        AddRead<std::vector<std::string>>(object, property, value);
    else
        ObjectAddPropertyUint32Array(object, property, value, false);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddRead<std::vector<Vector2>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddRead<std::vector<Vector3>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    AddRead<std::vector<Vector4>>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                       const Extra&)
{
    if (object)
        AddRead<std::string>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    if (object)
        AddRead<Vector2>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    if (object)
        AddRead<Vector3>(object, property, value);
}

void IObjectEngineJsInterface::ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                        const Extra&)
{
    if (object)
        AddRead<Vector4>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, Value value,
                                                            const Extra&)
{
    if (value->IsString())
        PushBackRead<std::string>(object, property, value);
    else
        PushBackRead<unsigned int>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackRead<Vector2>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackRead<Vector3>(object, property, value);
}

void IObjectEngineJsInterface::ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             Value value, const Extra&)
{
    PushBackRead<Vector4>(object, property, value);
}

void IObjectEngineJsInterface::ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                      unsigned int index, Value value,
                                                      ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra&)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        object->SetArrayProperty(property, index, Adapter::ConvertToObjectId(value));
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        SetElementRead<int>(object, property, index, value);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        SetElementRead<unsigned int>(object, property, index, value);
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        SetElementRead<float>(object, property, index, value);
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        ObjectSetArrayPropertyString(object, property, index, value);
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        SetElementRead<bool>(object, property, index, value);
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

void IObjectEngineJsInterface::ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                            unsigned int index, Value value, const Extra&)
{
    if (value->IsString())
        SetElementRead<std::string>(object, property, index, value);
    else
        SetElementRead<unsigned int>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElementRead<Vector2>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElementRead<Vector3>(object, property, index, value);
}

void IObjectEngineJsInterface::ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                             unsigned int index, Value value, const Extra&)
{
    SetElementRead<Vector4>(object, property, index, value);
}

bool IObjectEngineJsInterface::CanPadTo(unsigned int size, unsigned int index)
{
    return index < size || index < VeltaneJSDataAdapter::MAX_SCRIPT_ARRAY_LENGTH;
}

void IObjectEngineJsInterface::AddEmptyArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                     ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    if (IsArrayType(type) && !object->HaveProperty(property))
        object->AddEmptyProperty(property);
}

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
    const unsigned int count = index - size + 1;
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        AppendCopies(object, property, size, count, NULL_OBJECT_ID);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        AppendCopies(object, property, size, count, JS_INT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        AppendCopies(object, property, size, count, JS_UINT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_REAL_ARRAY:
        AppendCopies(object, property, size, count, JS_REAL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_STRING_ARRAY:
        AppendCopies(object, property, size, count, JS_STRING_NULL_VALUE);
        break;
    case PROPERTY_TYPE_BOOL_ARRAY:
        AppendCopies(object, property, size, count, JS_BOOL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        AppendCopies(object, property, size, count, JS_VECTOR2_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        AppendCopies(object, property, size, count, JS_VECTOR3_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        AppendCopies(object, property, size, count, JS_VECTOR4_NULL_VALUE);
        break;
    default:
        break;
    }
    return true;
}

void IObjectEngineJsInterface::SetAtomicTypeNull(Value type, Value value, const Extra&)
{
    switch (static_cast<uint8_t>(Adapter::ConvertToUint32(type))) {
    case PROPERTY_TYPE_INT:
        Read(value, JS_INT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_UINT:
        Read(value, JS_UINT32_NULL_VALUE);
        break;
    case PROPERTY_TYPE_REAL:
        Read(value, JS_REAL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_STRING:
        Read(value, JS_STRING_NULL_VALUE);
        break;
    case PROPERTY_TYPE_BOOL:
        Read(value, JS_BOOL_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR2:
        Read(value, JS_VECTOR2_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR3:
        Read(value, JS_VECTOR3_NULL_VALUE);
        break;
    case PROPERTY_TYPE_VECTOR4:
        Read(value, JS_VECTOR4_NULL_VALUE);
        break;
    default:
        break;
    }
}

} // namespace ns_zarn
