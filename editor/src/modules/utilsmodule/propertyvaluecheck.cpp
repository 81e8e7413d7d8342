// The one check of a value typed for an object property against what the property holds.
#include "propertyvaluecheck.h"

#include "DesignRecordIds.h"
#include "FiniteFloat.h"
#include "VeltaneObjectEngine.h"
#include "VisitPropertyType.h"
#include "boundedtext.h"

#include <QRegularExpression>
#include <QVariantList>

#include <cmath>
#include <cstdint>

namespace ns_zarn {

namespace {

using Type = ENUM_VELTANE_OBJECT_PROPERTY_TYPE;

// The range of a type of whole numbers, and the type's name in a refusal.
struct WholeRange {
    qint64 low;
    qint64 high;
    const char* name;
};
constexpr WholeRange INT_RANGE{INT32_MIN, INT32_MAX, QT_TRANSLATE_NOOP("PropertyValueCheck", "Int")};
constexpr WholeRange UINT_RANGE{0, UINT32_MAX, QT_TRANSLATE_NOOP("PropertyValueCheck", "Uint")};
constexpr WholeRange OBJECT_ID_RANGE{0, UINT32_MAX, QT_TRANSLATE_NOOP("PropertyValueCheck", "object id")};
constexpr WholeRange STRING_ID_RANGE{0, UINT32_MAX, QT_TRANSLATE_NOOP("PropertyValueCheck", "string id")};
constexpr WholeRange SETTING_RANGE{0, UINT32_MAX, QT_TRANSLATE_NOOP("PropertyValueCheck", "setting")};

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
// text as typed, in quotes (cut when long).
QString shown(const QVariant& value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
        const double number = value.toDouble();
        return std::trunc(number) == number && std::fabs(number) < 1e21 ? QString::number(number, 'f', 0)
                                                                        : QString::number(number, 'g', 6);
    }
    if (isText(value))
        return QLatin1Char('"') + boundedText(value.toString()) + QLatin1Char('"');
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
// A text fits when it reads whole as a whole number in the range (PropertyValueCheck::
// readNumber: "1e3" is 1000, "2.9" and "12 apples" do not fit); what is no number and
// no text (null, a bool) fits (it is taken as 0).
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
        double number = 0.0;
        return PropertyValueCheck::readNumber(value.toString(), number) && std::trunc(number) == number &&
               roundsInto(number, range);
    }
    default:
        return true;
    }
}

QString wholeRefusal(const QVariant& value, const WholeRange& range)
{
    if (wholeFits(value, range))
        return QString();
    return PropertyValueCheck::tr("%1 is no %2 (a whole number from %3 to %4).")
        .arg(shown(value), PropertyValueCheck::tr(range.name))
        .arg(range.low)
        .arg(range.high);
}

// Whether the value, as the float the conversions make of it, is a finite one. A text
// fits when it reads whole as such a number; what is no number and no text fits (it is
// taken as 0).
QString realRefusal(const QVariant& value)
{
    bool fits = true;
    switch (value.userType()) {
    case QMetaType::Float:
    case QMetaType::Double:
        fits = BecomesFiniteFloat(value.toDouble());
        break;
    case QMetaType::QString: {
        double number = 0.0;
        fits = PropertyValueCheck::readNumber(value.toString(), number) && BecomesFiniteFloat(number);
        break;
    }
    default:
        break;
    }
    if (fits)
        return QString();
    return PropertyValueCheck::tr("%1 is no Real (a number from -3.4e38 to 3.4e38).").arg(shown(value));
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
        return wholeRefusal(value, UINT_RANGE);
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_OBJECT:
        // Null is the null object id.
        return value.isNull() ? QString() : wholeRefusal(value, OBJECT_ID_RANGE);
    case PROPERTY_TYPE_STRING:
        // A text is written as text, anything else as a string id.
        return isText(value) ? QString() : wholeRefusal(value, STRING_ID_RANGE);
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
    for (const QVariant& entry : entries) {
        // A String array's entries that are no texts are string ids.
        const QString refusal =
            element == PROPERTY_TYPE_STRING ? wholeRefusal(entry, STRING_ID_RANGE) : singleRefusal(element, entry);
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
    return wholeRefusal(value, SETTING_RANGE);
}

bool PropertyValueCheck::readNumber(const QString& text, double& number)
{
    // Digits with an optional sign, point and exponent: no group separator, no other
    // base, no word such as "inf", and nothing before or after the number.
    static const QRegularExpression DECIMAL(QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!DECIMAL.match(trimmed).hasMatch())
        return false;
    // Past a double, Qt answers an infinity (which no type holds) or 0 (an underflow,
    // as a float takes it) and calls it a failure: the number is read all the same.
    number = trimmed.toDouble();
    return true;
}

} // namespace ns_zarn
