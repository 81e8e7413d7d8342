// Inserting script values into array properties: one element or each element of a
// script array, by the array's type.
#include "IObjectEngineJsInterface.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptValueReading.h"
#include "ScriptedObjects.h"

namespace ns_zarn {

using namespace script_value;

namespace {

// Inserts value read as a run of T when it is many, else read as one ONE.
template <typename T, typename ONE = T>
void InsertOneOrMany(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, Value value, bool many)
{
    if (many)
        object->Insert(property, index, Read<std::vector<T>>(value));
    else
        object->Insert(property, index, Read<ONE>(value));
}

} // namespace

void IObjectEngineJsInterface::ObjectInsertProperty(Value objectId, Value propertyId, Value index, Value value,
                                                    const Extra&)
{
    const unsigned int id = Adapter::ConvertToUint32(objectId);
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(Adapter::ConvertToUint32(propertyId));
    const unsigned int at = Adapter::ConvertToUint32(index);
    IObject* object = FindObjectForWriting(id, property);
    if (!object)
        return;
    // Checked before the property is added, so a refused index changes nothing.
    if (at > (*object)[property].Size()) {
        LogIndexOutOfRange(at, property);
        return;
    }
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = EngineTypeOf(property);
    AddEmptyArrayProperty(object, property, type);
    ObjectInsertProperty(object, property, at, value, type);
}

void IObjectEngineJsInterface::ObjectPushBackProperty(Value objectId, Value propertyId, Value value, const Extra&)
{
    const unsigned int id = Adapter::ConvertToUint32(objectId);
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(Adapter::ConvertToUint32(propertyId));
    IObject* object = FindObjectForWriting(id, property);
    if (!object)
        return;
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = EngineTypeOf(property);
    AddEmptyArrayProperty(object, property, type);
    ObjectInsertProperty(object, property, (*object)[property].Size(), value, type);
}

void IObjectEngineJsInterface::ObjectInsertProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                                    Value value, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const Extra&)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        ObjectInsertPropertyUint32(object, property, index, value, true);
        break;
    case PROPERTY_TYPE_INT_ARRAY:
        ObjectInsertPropertyInt32(object, property, index, value);
        break;
    case PROPERTY_TYPE_UINT_ARRAY:
        ObjectInsertPropertyUint32(object, property, index, value, false);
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

void IObjectEngineJsInterface::ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                          unsigned int index, Value value, bool asObjectIds,
                                                          const Extra&)
{
    if (value->IsNull())
        object->Insert(property, index, NULL_OBJECT_ID);
    else if (value->IsArray())
        object->Insert(property, index, ReadIds(value, asObjectIds));
    else
        object->Insert(property, index, Adapter::ConvertToUint32(value));
}

// One value goes in through the unsigned insert: the same 32 bits as ToInt32.
void IObjectEngineJsInterface::ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                         unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<int, unsigned int>(object, property, index, value, value->IsArray());
}

void IObjectEngineJsInterface::ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                        unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<float>(object, property, index, value, value->IsArray());
}

void IObjectEngineJsInterface::ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                        unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<bool>(object, property, index, value, value->IsArray());
}

void IObjectEngineJsInterface::ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                          unsigned int index, Value value, const Extra&)
{
    if (value->IsString())
        object->Insert(property, index, Read<std::string>(value));
    else if (Adapter::IsArrayString(value))
        object->Insert(property, index, Read<std::vector<std::string>>(value));
    else if (value->IsArray())
        object->Insert(property, index, ReadIds(value, false));
    else
        object->Insert(property, index, Adapter::ConvertToUint32(value));
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<Vector2>(object, property, index, value, Adapter::IsArrayArray(value));
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<Vector3>(object, property, index, value, Adapter::IsArrayArray(value));
}

void IObjectEngineJsInterface::ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                           unsigned int index, Value value, const Extra&)
{
    InsertOneOrMany<Vector4>(object, property, index, value, Adapter::IsArrayArray(value));
}

} // namespace ns_zarn
