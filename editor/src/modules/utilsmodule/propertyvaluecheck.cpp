// The one check of a value typed for an object property against what the property holds.
#include "propertyvaluecheck.h"

#include "DesignRecordIds.h"
#include "FiniteFloat.h"
#include "VeltaneObjectEngine.h"
#include "VisitPropertyType.h"
#include "boundedtext.h"

#include <QVariantList>

#include <cmath>
#include <cstdint>

namespace ns_zarn {

namespace {

using Type = ENUM_VELTANE_OBJECT_PROPERTY_TYPE;

// The range of a type of whole numbers.
struct WholeRange {
    qint64 low;
    qint64 high;
};
constexpr WholeRange INT_RANGE{INT32_MIN, INT32_MAX};
// Uint, string ids, object ids and settings.
constexpr WholeRange UNSIGNED_RANGE{0, UINT32_MAX};

// The names the editor's lists show, which a designer must be able to find again.
bool isName(ENUM_OBJECT_PROPERTY property)
{
    return property == design::ENTITY_NAME || property == design::SCENE_NODE_NAME ||
           property == design::RESOURCE_NODE_NAME || property == design::BATTLE_NODE_NAME;
}

bool isText(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

bool isObjectId(Type type)
{
    return type == PROPERTY_TYPE_ANY_OBJECT || type == PROPERTY_TYPE_OBJECT;
}

bool isVector(Type type)
{
    return type == PROPERTY_TYPE_VECTOR2 || type == PROPERTY_TYPE_VECTOR3 || type == PROPERTY_TYPE_VECTOR4;
}

// A value as the refusal names it: a real to six digits, a whole number in full, a
// text as typed (cut when long).
QString shown(const QVariant& value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
        const double number = value.toDouble();
        return std::trunc(number) == number && std::fabs(number) < 1e21 ? QString::number(number, 'f', 0)
                                                                        : QString::number(number, 'g', 6);
    }
    return boundedText(value.toString());
}

// Whether a real, rounded to the nearest whole number (as the conversions round it),
// lies in the range.
bool roundsInto(double number, const WholeRange& range)
{
    const double whole = std::round(number);
    return std::isfinite(number) && whole >= static_cast<double>(range.low) && whole <= static_cast<double>(range.high);
}

// Whether the value, as the whole number the conversions make of it, lies in the range.
// A text counts when it reads as a number (one that is not whole does not fit); what is
// no number at all fits (it is taken as 0).
bool wholeFits(const QVariant& value, const WholeRange& range)
{
    switch (value.userType()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toULongLong() <= static_cast<quint64>(range.high);
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const qint64 number = value.toLongLong();
        return number >= range.low && number <= range.high;
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return roundsInto(value.toDouble(), range);
    case QMetaType::QString: {
        bool whole = false;
        const qint64 number = value.toString().toLongLong(&whole);
        if (whole)
            return number >= range.low && number <= range.high;
        bool real = false;
        value.toString().toDouble(&real);
        return !real;
    }
    default:
        return true;
    }
}

QString wholeRefusal(const QVariant& value, const WholeRange& range)
{
    if (wholeFits(value, range))
        return QString();
    return PropertyValueCheck::tr("%1 is no whole number from %2 to %3.")
        .arg(shown(value))
        .arg(range.low)
        .arg(range.high);
}

// Whether the value, as the float the conversions make of it, is a finite one. A text
// counts when it reads as a number; what is no number at all fits (it is taken as 0).
QString realRefusal(const QVariant& value)
{
    double number = 0.0;
    switch (value.userType()) {
    case QMetaType::Float:
    case QMetaType::Double:
        number = value.toDouble();
        break;
    case QMetaType::QString: {
        bool read = false;
        number = value.toString().toDouble(&read);
        if (!read)
            return QString();
        break;
    }
    default:
        return QString();
    }
    if (BecomesFiniteFloat(number))
        return QString();
    return PropertyValueCheck::tr("%1 is past what a real number holds (from -3.4e38 to 3.4e38).").arg(shown(value));
}

// A vector's components, as many as the vector has, each a real.
QString componentsRefusal(const QVariant& value, int width)
{
    const QVariantList components = value.toList();
    for (int i = 0; i < width && i < components.size(); ++i) {
        const QString refusal = realRefusal(components.at(i));
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

// One value of a single type, as the writers convert it.
QString singleRefusal(Type type, const QVariant& value)
{
    switch (type) {
    case PROPERTY_TYPE_INT:
        return wholeRefusal(value, INT_RANGE);
    case PROPERTY_TYPE_UINT:
        return wholeRefusal(value, UNSIGNED_RANGE);
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        // Null is the null object id.
        return value.isNull() ? QString() : wholeRefusal(value, UNSIGNED_RANGE);
    case PROPERTY_TYPE_STRING:
        // A text is written as text, anything else as a string id.
        return isText(value) ? QString() : wholeRefusal(value, UNSIGNED_RANGE);
    case PROPERTY_TYPE_REAL:
        return realRefusal(value);
    case PROPERTY_TYPE_VECTOR2:
        return componentsRefusal(value, 2);
    case PROPERTY_TYPE_VECTOR3:
        return componentsRefusal(value, 3);
    case PROPERTY_TYPE_VECTOR4:
        return componentsRefusal(value, 4);
    default:
        return QString();
    }
}

// A list of elements of the single type. A list of a String array whose first entry is
// a text is written as texts, any other as string ids.
QString listRefusal(Type element, const QVariant& list)
{
    const QVariantList entries = list.toList();
    if (element == PROPERTY_TYPE_STRING && !entries.isEmpty() && isText(entries.first()))
        return QString();
    const Type read = element == PROPERTY_TYPE_STRING ? PROPERTY_TYPE_UINT : element;
    for (const QVariant& entry : entries) {
        const QString refusal = singleRefusal(read, entry);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

Type typeOf(ENUM_OBJECT_PROPERTY property)
{
    const VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine != nullptr ? engine->GetPropertyType(property) : static_cast<Type>(0);
}

Type elementOf(Type arrayType)
{
    return static_cast<Type>(arrayType - 1);
}

} // namespace

QString PropertyValueCheck::refusal(ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    if (isName(property) && isText(value) && value.toString().trimmed().isEmpty())
        return tr("A name cannot be empty.");
    const Type type = typeOf(property);
    if (!IsArrayType(type))
        return singleRefusal(type, value);
    // Null leaves the array empty.
    return value.isNull() ? QString() : listRefusal(elementOf(type), value);
}

QString PropertyValueCheck::elementsRefusal(ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    const Type type = typeOf(property);
    if (!IsArrayType(type))
        return QString();
    const Type element = elementOf(type);
    // A vector is a list itself: a list counts as several vectors when its first entry is a list.
    const QVariantList entries = value.userType() == QMetaType::QVariantList ? value.toList() : QVariantList();
    const bool several = isVector(element) ? !entries.isEmpty() && entries.first().userType() == QMetaType::QVariantList
                                           : value.userType() == QMetaType::QVariantList;
    return several ? listRefusal(element, value) : singleRefusal(element, value);
}

QString PropertyValueCheck::elementRefusal(ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    const Type type = typeOf(property);
    return IsArrayType(type) ? singleRefusal(elementOf(type), value) : QString();
}

QString PropertyValueCheck::typeRefusal(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const QVariant& value)
{
    // Arrays and object ids have no value of their own to fill with.
    return IsArrayType(type) || isObjectId(type) ? QString() : singleRefusal(type, value);
}

QString PropertyValueCheck::settingRefusal(const QVariant& value)
{
    return wholeRefusal(value, UNSIGNED_RANGE);
}

} // namespace ns_zarn
