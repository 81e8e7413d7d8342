// The page functions' table, their arguments, and the object reads they answer.
#include "TestPageNatives.h"

#include "IObject.h"
#include "TestPlayerLog.h"
#include "VeltaneObjectEngine.h"

#include <QJsonValue>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace ns_zarn::testplayer {

const TestPageNative TEST_PAGE_NATIVES[16] = {
    {"__stop3DSceneOperationEvent", PAGE_STOP_SCENE_OPERATION},
    {"__start3DSceneOperationEvent", PAGE_START_SCENE_OPERATION},
    {"__stop3DSceneKeyboardEvent", PAGE_STOP_SCENE_KEYBOARD},
    {"__start3DSceneKeyboardEvent", PAGE_START_SCENE_KEYBOARD},
    {"__stop3DSceneMouseEvent", PAGE_STOP_SCENE_MOUSE},
    {"__start3DSceneMouseEvent", PAGE_START_SCENE_MOUSE},
    {"__sendInfo", PAGE_SEND_INFO},
    {"__getArrayProperty", PAGE_GET_ARRAY_PROPERTY},
    {"__getArrayPropertyString", PAGE_GET_ARRAY_PROPERTY_STRING},
    {"__getClass", PAGE_GET_CLASS},
    {"__getObject", PAGE_GET_OBJECT},
    {"__getProperty", PAGE_GET_PROPERTY},
    {"__getPropertyString", PAGE_GET_PROPERTY_STRING},
    {"__getSetting", PAGE_GET_SETTING},
    {"__getSize", PAGE_GET_SIZE},
    {"__haveObject", PAGE_HAVE_OBJECT},
};

ENUM_TEST_PAGE_NATIVE PageNativeId(const std::string& name)
{
    static const std::unordered_map<std::string, ENUM_TEST_PAGE_NATIVE> ids = [] {
        std::unordered_map<std::string, ENUM_TEST_PAGE_NATIVE> table;
        for (const TestPageNative& native : TEST_PAGE_NATIVES)
            table.emplace(native.name, native.id);
        return table;
    }();
    const auto found = ids.find(name);
    return found != ids.end() ? found->second : PAGE_NATIVE_NONE;
}

namespace {

// A number that is a whole number in the range of a signed or an unsigned 32-bit
// integer.
bool IsWhole(const QJsonValue& value, double low, double high)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= low && number <= high && number == std::trunc(number);
}

} // namespace

int32_t ListInteger(const QJsonArray& list, int index)
{
    const QJsonValue value = list.at(index); // undefined past the end
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return IsWhole(value, low, high) ? static_cast<int32_t>(value.toDouble()) : 0;
}

std::string ListText(const QJsonArray& list, int index)
{
    const QJsonValue value = list.at(index);
    return value.isString() ? value.toString().toStdString() : std::string();
}

uint32_t PageUnsignedArgument(const QJsonArray& arguments, int index)
{
    const QJsonValue value = arguments.at(index);
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<uint32_t>::max();
    if (!IsWhole(value, low, high))
        return 0;
    const double number = value.toDouble();
    return number < 0.0 ? static_cast<uint32_t>(static_cast<int32_t>(number)) : static_cast<uint32_t>(number);
}

namespace {

ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

QVariant Doubles(std::initializer_list<float> components)
{
    QVariantList list;
    for (float component : components)
        list.append(static_cast<double>(component));
    return list;
}

// One value of the scalar type of an array property's family (or of a scalar
// property): element slots of object arrays that hold the null object stay unset.
QVariant ScalarValue(const VeltaneObjectProperty& value, ENUM_VELTANE_OBJECT_PROPERTY_TYPE family, bool inArray)
{
    switch (family) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        if (inArray && value.IsNull())
            return QVariant();
        return QVariant(value.AsUint32());
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_STRING:
        return QVariant(value.AsUint32());
    case PROPERTY_TYPE_INT:
        return QVariant(value.AsInt32());
    case PROPERTY_TYPE_REAL:
        return QVariant(static_cast<double>(value.AsReal()));
    case PROPERTY_TYPE_BOOL:
        return QVariant(value.AsBool());
    case PROPERTY_TYPE_VECTOR2: {
        const Vector2 v = value.AsVector2();
        return Doubles({v.x, v.y});
    }
    case PROPERTY_TYPE_VECTOR3: {
        const Vector3 v = value.AsVector3();
        return Doubles({v.x, v.y, v.z});
    }
    case PROPERTY_TYPE_VECTOR4: {
        const Vector4 v = value.AsVector4();
        return Doubles({v.x, v.y, v.z, v.w});
    }
    default:
        return QVariant();
    }
}

bool IsArrayType(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return IsPropertyTypeCode(type) && (type - PROPERTY_TYPE_ANY_OBJECT) % 2 == 1;
}

// The scalar type of an array type's family (12 gives 11, ...).
ENUM_VELTANE_OBJECT_PROPERTY_TYPE FamilyOf(ENUM_VELTANE_OBJECT_PROPERTY_TYPE arrayType)
{
    return static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(arrayType - 1);
}

VeltaneObjectEngine* Engine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// The object, or null (logged).
const IObject* ExistingObject(uint32_t id)
{
    VeltaneObjectEngine* engine = Engine();
    const IObject* object = engine != nullptr ? engine->GetIObjectPtr(id) : nullptr;
    if (object == nullptr)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Object [id:%u] is not existed", id);
    return object;
}

// The object when it has the property, or null (logged).
const IObject* ObjectWithProperty(uint32_t id, uint32_t property)
{
    const IObject* object = ExistingObject(id);
    if (object != nullptr && !object->HaveProperty(property)) {
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [%u] of Object [id:%u] is not existed", property, id);
        return nullptr;
    }
    return object;
}

QVariant GetObject(uint32_t id)
{
    const IObject* object = ExistingObject(id);
    if (object == nullptr)
        return QVariant();
    QVariantMap properties;
    std::vector<ENUM_OBJECT_PROPERTY> ids;
    object->GetAllProperties(ids);
    for (ENUM_OBJECT_PROPERTY property : ids)
        properties.insert(QString::number(property), PropertyToValue(*object, property));
    QVariantMap answer;
    answer.insert(QStringLiteral("0"), object->GetId());
    answer.insert(QStringLiteral("1"), object->GetSetting());
    answer.insert(QStringLiteral("2"), static_cast<uint32_t>(object->GetClass()));
    answer.insert(QStringLiteral("3"), properties);
    return answer;
}

QVariant GetPropertyString(uint32_t id, uint32_t propertyId)
{
    const IObject* object = ObjectWithProperty(id, propertyId);
    if (object == nullptr)
        return QVariant();
    const VeltaneObjectProperty& property = (*object)[Prop(propertyId)];
    switch (property.GetPropertyType()) {
    case PROPERTY_TYPE_STRING:
        return QString::fromStdString(property.AsString());
    case PROPERTY_TYPE_STRING_ARRAY: {
        QVariantList texts;
        for (unsigned int index = 0; index < property.Size(); ++index)
            texts.append(QString::fromStdString(property[index].AsString()));
        return texts;
    }
    default:
        return QVariant();
    }
}

QVariant GetArrayProperty(uint32_t id, uint32_t propertyId, uint32_t index)
{
    const IObject* object = ExistingObject(id);
    if (object == nullptr)
        return QVariant();
    const bool has = object->HaveProperty(propertyId);
    const VeltaneObjectProperty& property = (*object)[Prop(propertyId)];
    if (has && index < property.Size() && IsArrayType(property.GetPropertyType()))
        return ScalarValue(property[index], FamilyOf(property.GetPropertyType()), false);
    if (!has)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [%u] of Object [id:%u] is not existed", propertyId, id);
    else
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "index [%u] is out of the range of array [%u]", index, propertyId);
    return QVariant();
}

QVariant GetSize(uint32_t id, uint32_t propertyId)
{
    VeltaneObjectEngine* engine = Engine();
    const IObject* object = engine != nullptr ? engine->GetIObjectPtr(id) : nullptr;
    const bool has = object != nullptr && object->HaveProperty(propertyId);
    if (has && (*object)[Prop(propertyId)].IsArray())
        return QVariant((*object)[Prop(propertyId)].Size());
    const QVariant answer = engine != nullptr && engine->HaveProperty(propertyId) ? QVariant(0u) : QVariant();
    if (object == nullptr)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Object [id:%u] is not existed", id);
    else if (!has)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [id:%u] is not existed in engine system", propertyId);
    else
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [id:%u] is not array", propertyId);
    return answer;
}

} // namespace

QVariant PropertyToValue(const IObject& object, uint32_t propertyId)
{
    const VeltaneObjectProperty& property = object[Prop(propertyId)];
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = property.GetPropertyType();
    if (!IsPropertyTypeCode(type))
        return QVariant();
    if (!IsArrayType(type))
        return ScalarValue(property, type, false);
    QVariantList elements;
    for (unsigned int index = 0; index < property.Size(); ++index)
        elements.append(ScalarValue(property[index], FamilyOf(type), true));
    return elements;
}

QVariant AnswerObjectRead(ENUM_TEST_PAGE_NATIVE id, const QJsonArray& arguments)
{
    const uint32_t objectId = PageUnsignedArgument(arguments, 0);
    const uint32_t propertyId = PageUnsignedArgument(arguments, 1);
    switch (id) {
    case PAGE_HAVE_OBJECT: {
        VeltaneObjectEngine* engine = Engine();
        return engine != nullptr && engine->HaveObject(objectId);
    }
    case PAGE_GET_CLASS: {
        const IObject* object = ExistingObject(objectId);
        return object != nullptr ? QVariant(static_cast<uint32_t>(object->GetClass())) : QVariant();
    }
    case PAGE_GET_SETTING: {
        const IObject* object = ExistingObject(objectId);
        return object != nullptr ? QVariant(object->GetSetting()) : QVariant();
    }
    case PAGE_GET_OBJECT:
        return GetObject(objectId);
    case PAGE_GET_PROPERTY: {
        const IObject* object = ObjectWithProperty(objectId, propertyId);
        return object != nullptr ? PropertyToValue(*object, propertyId) : QVariant();
    }
    case PAGE_GET_PROPERTY_STRING:
    case PAGE_GET_ARRAY_PROPERTY_STRING:
        return GetPropertyString(objectId, propertyId);
    case PAGE_GET_ARRAY_PROPERTY:
        return GetArrayProperty(objectId, propertyId, PageUnsignedArgument(arguments, 2));
    case PAGE_GET_SIZE:
        return GetSize(objectId, propertyId);
    default:
        return QVariant();
    }
}

} // namespace ns_zarn::testplayer
