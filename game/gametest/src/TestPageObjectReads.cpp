// The page's object reads: objects, properties and array elements as the page gets them.
#include "TestPageObjectReads.h"

#include "IObject.h"
#include "PropertyValueConversion.h"
#include "TestPageNatives.h"
#include "TestPlayerLog.h"
#include "VeltaneObjectEngine.h"

#include <initializer_list>

namespace ns_zarn::testplayer {

namespace {

// Casts a raw property id from the page to the engine's property enum. No range check is made
// here, so any id the page sends reaches the object's lookup.
ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// Widens each float to double so the page receives plain numbers, in order. For example {1.5f,
// 2.0f} becomes the list [1.5, 2.0].
QVariant Doubles(std::initializer_list<float> components)
{
    QVariantList list;
    for (float component : components)
        list.append(static_cast<double>(component));
    return list;
}

// The page's values for the property value conversion: ids, unsigned values and
// string ids as unsigned integers, reals as doubles, vectors as lists of doubles; in
// an object array a null object id leaves its slot unset, a single one reads as it is.
struct PageValueMakers {
    using Value = QVariant;

    // Object ids go to the page as their unsigned value, the same form the reads take back as
    // their first argument.
    static QVariant ConvertObjectId(const VeltaneObjectProperty& value) { return QVariant(value.AsUint32()); }
    static QVariant ConvertInt32(int value) { return QVariant(value); }
    static QVariant ConvertUint32(unsigned int value) { return QVariant(value); }
    static QVariant ConvertReal(float value) { return QVariant(static_cast<double>(value)); }
    static QVariant ConvertBoolean(bool value) { return QVariant(value); }
    static QVariant ConvertVector2(const Vector2& v) { return Doubles({v.x, v.y}); }
    static QVariant ConvertVector3(const Vector3& v) { return Doubles({v.x, v.y, v.z}); }
    static QVariant ConvertVector4(const Vector4& v) { return Doubles({v.x, v.y, v.z, v.w}); }

    // With objectIds set, a null element becomes an invalid QVariant (null on the page) instead of
    // a number. For example, the elements 5, null, 7 read as [5, null, 7]. Without objectIds,
    // every element is read as an unsigned value.
    static QVariant ConvertUint32Array(const VeltaneObjectProperty& array, bool objectIds)
    {
        return Each(array, [objectIds](const VeltaneObjectProperty& element) {
            return objectIds && element.IsNull() ? QVariant() : ConvertUint32(element.AsUint32());
        });
    }
    static QVariant ConvertInt32Array(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertInt32(element.AsInt32()); });
    }
    static QVariant ConvertRealArray(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertReal(element.AsReal()); });
    }
    static QVariant ConvertBoolArray(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertBoolean(element.AsBool()); });
    }
    static QVariant ConvertVector2Array(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertVector2(element.AsVector2()); });
    }
    static QVariant ConvertVector3Array(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertVector3(element.AsVector3()); });
    }
    static QVariant ConvertVector4Array(const VeltaneObjectProperty& array)
    {
        return Each(array, [](const VeltaneObjectProperty& element) { return ConvertVector4(element.AsVector4()); });
    }

    // The list of make(element) for the elements, first to last.
    template <typename MAKE>
    static QVariant Each(const VeltaneObjectProperty& array, MAKE&& make)
    {
        QVariantList elements;
        // An empty array gives an empty list, not null.
        for (unsigned int index = 0; index < array.Size(); ++index)
            elements.append(make(array[index]));
        return elements;
    }
};

QVariant Nothing()
{
    return QVariant();
}

// Every read goes through the engine singleton, which can be null, so each caller checks it before
// use.
VeltaneObjectEngine* Engine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// The object, or null (logged).
const IObject* ExistingObject(uint32_t id)
{
    // A missing engine and an unknown id are logged with the same message, so the log does not
    // tell the two apart.
    VeltaneObjectEngine* engine = Engine();
    const IObject* object = engine != nullptr ? engine->GetIObjectPtr(id) : nullptr;
    if (object == nullptr)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Object [id:%u] is not existed", id);
    return object;
}

// The object when it has the property, or null (logged).
const IObject* ObjectWithProperty(uint32_t id, uint32_t property)
{
    // A missing object is already logged by ExistingObject, so only a missing property is logged
    // here. Each failure leaves one log line.
    const IObject* object = ExistingObject(id);
    if (object != nullptr && !object->HaveProperty(property)) {
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [%u] of Object [id:%u] is not existed", property, id);
        return nullptr;
    }
    return object;
}

// In every read that takes them, the object id is argument 0 and the property id is argument 1.
uint32_t ObjectArgument(const QJsonArray& arguments)
{
    return PageUnsignedArgument(arguments, 0);
}

uint32_t PropertyArgument(const QJsonArray& arguments)
{
    return PageUnsignedArgument(arguments, 1);
}

} // namespace

// Converts whatever type the property holds into the page's form through PageValueMakers, with
// Nothing handed over as the maker of a null answer. The callers here check first that the
// property exists.
QVariant PropertyToValue(const IObject& object, uint32_t propertyId)
{
    return ConvertPropertyValue<PageValueMakers>(object[Prop(propertyId)], Nothing);
}

namespace page_reads {

// Answers a boolean, which is also false when there is no engine. Unlike the other reads, it logs
// nothing.
QVariant HaveObject(const QJsonArray& arguments)
{
    VeltaneObjectEngine* engine = Engine();
    return engine != nullptr && engine->HaveObject(ObjectArgument(arguments));
}

QVariant GetClass(const QJsonArray& arguments)
{
    const IObject* object = ExistingObject(ObjectArgument(arguments));
    // The class enum is widened to an unsigned value for the page. A missing object gives null.
    return object != nullptr ? QVariant(static_cast<uint32_t>(object->GetClass())) : QVariant();
}

QVariant GetSetting(const QJsonArray& arguments)
{
    const IObject* object = ExistingObject(ObjectArgument(arguments));
    return object != nullptr ? QVariant(object->GetSetting()) : QVariant();
}

// Answers the whole object as a map keyed by position: "0" is its id, "1" its setting, "2" its
// class, and "3" a map of every property's value keyed by the property id in decimal. For example,
// property 12 sits under "12".
QVariant GetObject(const QJsonArray& arguments)
{
    const IObject* object = ExistingObject(ObjectArgument(arguments));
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

QVariant GetProperty(const QJsonArray& arguments)
{
    // ObjectWithProperty checks both the object and the property before the value is read, so a
    // missing one gives null with one log line.
    const uint32_t propertyId = PropertyArgument(arguments);
    const IObject* object = ObjectWithProperty(ObjectArgument(arguments), propertyId);
    return object != nullptr ? PropertyToValue(*object, propertyId) : QVariant();
}

QVariant GetPropertyString(const QJsonArray& arguments)
{
    const uint32_t propertyId = PropertyArgument(arguments);
    const IObject* object = ObjectWithProperty(ObjectArgument(arguments), propertyId);
    if (object == nullptr)
        return QVariant();
    const VeltaneObjectProperty& property = (*object)[Prop(propertyId)];
    // Only text properties are answered here. Any other type gives null without a log line, even
    // though the object and property exist.
    switch (property.GetPropertyType()) {
    case PROPERTY_TYPE_STRING:
        return QString::fromStdString(property.AsString());
    case PROPERTY_TYPE_STRING_ARRAY: {
        QVariantList texts;
        // Each element of a text array becomes one string, first to last; an empty array gives an
        // empty list.
        for (unsigned int index = 0; index < property.Size(); ++index)
            texts.append(QString::fromStdString(property[index].AsString()));
        return texts;
    }
    default:
        return QVariant();
    }
}

QVariant GetArrayProperty(const QJsonArray& arguments)
{
    const uint32_t id = ObjectArgument(arguments);
    const uint32_t propertyId = PropertyArgument(arguments);
    const uint32_t index = PageUnsignedArgument(arguments, 2);
    const IObject* object = ExistingObject(id);
    if (object == nullptr)
        return QVariant();
    // The element is converted only when the property exists, the index is below its size and its
    // type is an array type. Example: on a four-element array, index 3 reads the last element and
    // index 4 gives null.
    const bool has = object->HaveProperty(propertyId);
    const VeltaneObjectProperty& property = (*object)[Prop(propertyId)];
    if (has && index < property.Size() && IsArrayType(property.GetPropertyType()))
        return ConvertArrayElement<PageValueMakers>(property.GetPropertyType(), property[index], Nothing);
    // When the property exists, every other failure is logged with the out-of-range message.
    if (!has)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [%u] of Object [id:%u] is not existed", propertyId, id);
    else
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "index [%u] is out of the range of array [%u]", index, propertyId);
    return QVariant();
}

QVariant GetSize(const QJsonArray& arguments)
{
    const uint32_t id = ObjectArgument(arguments);
    const uint32_t propertyId = PropertyArgument(arguments);
    VeltaneObjectEngine* engine = Engine();
    // The object is fetched directly, not through ExistingObject, so a missing object is logged
    // only once, below, after the answer is chosen.
    const IObject* object = engine != nullptr ? engine->GetIObjectPtr(id) : nullptr;
    const bool has = object != nullptr && object->HaveProperty(propertyId);
    if (has && (*object)[Prop(propertyId)].IsArray())
        return QVariant((*object)[Prop(propertyId)].Size());
    // When there is no array to measure, the answer is 0 if the engine knows the property id at
    // all, and null otherwise. This holds even when the object itself is missing.
    const QVariant answer = engine != nullptr && engine->HaveProperty(propertyId) ? QVariant(0u) : QVariant();
    // One of three causes is logged: no object, the property absent from the object, or a property
    // that is not an array.
    if (object == nullptr)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Object [id:%u] is not existed", id);
    else if (!has)
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [id:%u] is not existed in engine system", propertyId);
    else
        VELTANE_LOG_ERROR(PAGE_OBJECT_LOGGER, "Property [id:%u] is not array", propertyId);
    return answer;
}

} // namespace page_reads
} // namespace ns_zarn::testplayer
