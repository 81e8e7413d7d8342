// Conversions between the values of the database editor's pages and object property values.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace ns_zarn {

class IObject;
class VeltaneObjectProperty;

// A page value is a QVariant: null for the null object id, bool, int, uint, float,
// QString for texts, and a list for arrays and vectors (x, y, z, w). Engine texts are
// UTF-8. Vectors read from a list shorter than their width take 0 for the missing
// components. Array conversions from the page append to the output vector; a value
// that is not a list gives no entries. GUI thread only.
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
    static int ConvertToInt32(const QVariant& value) { return value.toInt(); }
    static unsigned int ConvertToUint32(const QVariant& value) { return value.toUInt(); }
    static float ConvertToReal(const QVariant& value) { return static_cast<float>(value.toDouble()); }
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
};

// The vector of a page value, starting from zero: a null value gives the zero vector.
Vector2 pageVector2(const QVariant& value);
Vector4 pageVector4(const QVariant& value);

// The object's whole property as a page value, by the type of the value it holds (a
// String property gives its string id); null for a type outside 11 to 30. The caller
// makes sure that the object exists and has the property.
QVariant ObjectGetProperty(IObject* object, ENUM_OBJECT_PROPERTY property);

} // namespace ns_zarn
