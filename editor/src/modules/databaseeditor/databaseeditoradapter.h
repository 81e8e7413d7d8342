// Conversions between the values of the database editor's pages and object property values.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"
#include "PropertyValueConversion.h"
#include "VeltaneObjectProperty.h"
#include "VisitPropertyType.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <string>
#include <type_traits>
#include <vector>

namespace ns_zarn {

class IObject;

// A page value is a QVariant: null for the null object id, bool, int, uint, float,
// QString for texts, and a list for arrays and vectors (x, y, z, w). A text given for a
// number is the number it reads as whole (PropertyValueCheck::readNumber), 0 when it
// reads as none; whole numbers are rounded from reals. Engine texts are UTF-8. Vectors
// read from a list shorter than their width take 0 for the missing components. Array
// conversions from the page append to the output vector; a value that is not a list
// gives no entries. GUI thread only.
class DataBaseEditorAdapter {
public:
    // Engine to page.
    static QVariant ConvertBoolean(bool value) { return QVariant(value); }
    static QVariant ConvertInt32(int value) { return QVariant(value); }
    static QVariant ConvertUint32(unsigned int value) { return QVariant(value); }
    static QVariant ConvertReal(float value) { return QVariant(value); }
    static QVariant ConvertString(const std::string& value) { return QVariant(QString::fromStdString(value)); }
    // Null for the null object id.
    static QVariant ConvertObjectID(const VeltaneObjectProperty& property);
    static QList<QVariant> ConvertVector2(const Vector2& value);
    static QList<QVariant> ConvertVector3(const Vector3& value);
    static QList<QVariant> ConvertVector4(const Vector4& value);
    static QList<QVariant> ConvertBooleanArray(const VeltaneObjectProperty& array);
    static QList<QVariant> ConvertInt32Array(const VeltaneObjectProperty& array);
    // With objectIds set, an element holding the null object id becomes null.
    static QList<QVariant> ConvertUint32Array(const VeltaneObjectProperty& array, bool objectIds);
    static QList<QVariant> ConvertRealArray(const VeltaneObjectProperty& array);
    static QList<QVariant> ConvertStringArray(const VeltaneObjectProperty& array);
    static QList<QVariant> ConvertVector2Array(const VeltaneObjectProperty& array);
    static QList<QVariant> ConvertVector3Array(const VeltaneObjectProperty& array);
    static QList<QVariant> ConvertVector4Array(const VeltaneObjectProperty& array);

    // Page to engine.
    static bool ConvertToBoolean(const QVariant& value) { return value.toBool(); }
    static int ConvertToInt32(const QVariant& value) { return AsNumber(value).toInt(); }
    static unsigned int ConvertToUint32(const QVariant& value) { return AsNumber(value).toUInt(); }
    static float ConvertToReal(const QVariant& value) { return static_cast<float>(AsNumber(value).toDouble()); }
    // The null object id for a null value.
    static unsigned int ConvertToObjectID(const QVariant& value);
    static QString ConvertToString(const QVariant& value) { return value.toString(); }
    // A null value leaves the target as it is.
    static Vector2& ConvertToVector2(const QVariant& value, Vector2& target);
    // The zero vector for a null value or one that is no list.
    static Vector3 ConvertToVector3(const QVariant& value);
    // A null value leaves the target as it is.
    static Vector4& ConvertToVector4(const QVariant& value, Vector4& target);
    static std::vector<bool>& ConvertToBoolArray(const QVariant& value, std::vector<bool>& out);
    static std::vector<int>& ConvertToInt32Array(const QVariant& value, std::vector<int>& out);
    // With objectIds set, a null entry becomes the null object id.
    static std::vector<unsigned int>& ConvertToUint32Array(const QVariant& value, std::vector<unsigned int>& out,
                                                           bool objectIds);
    static std::vector<float>& ConvertToRealArray(const QVariant& value, std::vector<float>& out);
    static std::vector<std::string>& ConvertToStringArray(const QVariant& value, std::vector<std::string>& out);
    // A null entry gives the zero vector.
    static std::vector<Vector2>& ConvertToVector2Array(const QVariant& value, std::vector<Vector2>& out);
    static std::vector<Vector3>& ConvertToVector3Array(const QVariant& value, std::vector<Vector3>& out);
    static std::vector<Vector4>& ConvertToVector4Array(const QVariant& value, std::vector<Vector4>& out);

    // The shape of a page value.
    static unsigned int GetArraySize(const QVariant& value) { return static_cast<unsigned int>(value.toList().size()); }
    static bool IsArray(const QVariant& value) { return value.type() == QVariant::List; }
    // A non-empty list whose first entry is a list.
    static bool IsArrayArray(const QVariant& value);
    // A non-empty list whose first entry is a text.
    static bool IsArrayString(const QVariant& value);
    static bool IsNull(const QVariant& value) { return value.isNull(); }
    static bool IsString(const QVariant& value) { return value.type() == QVariant::String; }

private:
    // A text as the number it reads as whole (0 when it reads as none); any other value
    // as it is.
    static QVariant AsNumber(const QVariant& value);
};

// The vector of a page value, starting from zero: a null value gives the zero vector.
Vector2 pageVector2(const QVariant& value);
Vector4 pageVector4(const QVariant& value);

// The object's whole property as a page value, by the type of the value it holds (a
// String property gives its string id); null for a type outside 11 to 30. The caller
// makes sure that the object exists and has the property.
QVariant ObjectGetProperty(IObject* object, ENUM_OBJECT_PROPERTY property);

// The readers and writers by property type. CODE is a value type code; for an array
// type, "one value" is one element.

// A page value as the engine value of type T: numbers and bools by QVariant's rules,
// texts in UTF-8, vectors from zero.
template <typename T>
T pageValue(const QVariant& value)
{
    using Adapter = DataBaseEditorAdapter;
    if constexpr (std::is_same_v<T, int>)
        return Adapter::ConvertToInt32(value);
    else if constexpr (std::is_same_v<T, unsigned int>)
        return Adapter::ConvertToUint32(value);
    else if constexpr (std::is_same_v<T, float>)
        return Adapter::ConvertToReal(value);
    else if constexpr (std::is_same_v<T, bool>)
        return Adapter::ConvertToBoolean(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return Adapter::ConvertToString(value).toStdString();
    else if constexpr (std::is_same_v<T, Vector2>)
        return pageVector2(value);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Adapter::ConvertToVector3(value);
    else
        return pageVector4(value);
}

// Hands use one value of type CODE read from a page value: an object id (null gives
// the null object id); for a String type the text of a text value and the string id
// of any other; otherwise the value as the type's engine value.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
void readPageValue(const QVariant& value, USE&& use)
{
    using Adapter = DataBaseEditorAdapter;
    using Type = PropertyTypeTag<CODE>;
    if constexpr (Type::HOLDS_OBJECT_IDS) {
        use(Adapter::ConvertToObjectID(value));
    } else if constexpr (std::is_same_v<typename Type::ValueType, std::string>) {
        if (Adapter::IsString(value))
            use(pageValue<std::string>(value));
        else
            use(Adapter::ConvertToUint32(value));
    } else {
        use(pageValue<typename Type::ValueType>(value));
    }
}

// Hands use every entry of a page list as values of the array type CODE, in one fresh
// std::vector: object ids with null entries as the null object id; for a String array
// texts when the first entry is a text and string ids otherwise.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
void readPageList(const QVariant& list, USE&& use)
{
    using Adapter = DataBaseEditorAdapter;
    using T = typename PropertyTypeTag<CODE>::ValueType;
    std::vector<T> values;
    if constexpr (std::is_same_v<T, unsigned int>) {
        Adapter::ConvertToUint32Array(list, values, PropertyTypeTag<CODE>::HOLDS_OBJECT_IDS);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!Adapter::IsArrayString(list)) {
            std::vector<unsigned int> ids;
            Adapter::ConvertToUint32Array(list, ids, false);
            use(ids);
            return;
        }
        Adapter::ConvertToStringArray(list, values);
    } else if constexpr (std::is_same_v<T, int>) {
        Adapter::ConvertToInt32Array(list, values);
    } else if constexpr (std::is_same_v<T, float>) {
        Adapter::ConvertToRealArray(list, values);
    } else if constexpr (std::is_same_v<T, bool>) {
        Adapter::ConvertToBoolArray(list, values);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        Adapter::ConvertToVector2Array(list, values);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        Adapter::ConvertToVector3Array(list, values);
    } else {
        Adapter::ConvertToVector4Array(list, values);
    }
    use(values);
}

// The adapter as the makers of the property value conversion (PropertyValueConversion.h).
struct PageValueMakers : DataBaseEditorAdapter {
    using Value = QVariant;
    static QVariant ConvertObjectId(const VeltaneObjectProperty& property) { return ConvertObjectID(property); }
    static QVariant ConvertBoolArray(const VeltaneObjectProperty& array) { return ConvertBooleanArray(array); }
};

} // namespace ns_zarn
