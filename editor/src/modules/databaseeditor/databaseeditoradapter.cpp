// Conversions between the values of the database editor's pages and object property values.
#include "databaseeditoradapter.h"

#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditorlog.h"
#include "utilsmodule/propertyvaluecheck.h"

namespace ns_zarn {

namespace {

// The engine's null object id, asked for once.
unsigned int nullObjectId()
{
    // A function-local static, set at the first call: when the engine is absent then,
    // NULL_OBJECT_ID stays the answer for the rest of the run.
    static const unsigned int OBJECT_NULL = VeltaneObjectEngine::GetSingletonPtr() != nullptr
                                                ? VeltaneObjectEngine::GetSingletonPtr()->NullObjectId()
                                                : NULL_OBJECT_ID;
    return OBJECT_NULL;
}

// Entry i of a component list as a float; 0 past its end.
float component(const QVariantList& components, int i)
{
    // Missing entries read as 0: the list [1, 2] gives component 2 as 0, so a Vector3 read from it
    // is (1, 2, 0).
    return i < components.size() ? DataBaseEditorAdapter::ConvertToReal(components.at(i)) : 0.0f;
}

// Every element of an engine array, converted one by one, in index order.
template <typename CONVERT>
QList<QVariant> convertElements(const VeltaneObjectProperty& array, CONVERT&& convert)
{
    QList<QVariant> list;
    for (auto it = array.Begin(); it != array.End(); ++it)
        list.append(convert(*it));
    return list;
}

// Every entry of a page list, converted one by one and appended; nothing for a value
// that is no list.
template <typename T, typename CONVERT>
std::vector<T>& appendEntries(const QVariant& value, std::vector<T>& out, CONVERT&& convert)
{
    // A value that is no list gives an empty list, leaving out untouched; entries are appended, so
    // what out already holds is kept in front of them.
    const QVariantList entries = value.toList();
    out.reserve(out.size() + static_cast<size_t>(entries.size()));
    for (const QVariant& entry : entries)
        out.push_back(convert(entry));
    return out;
}

} // namespace

QVariant DataBaseEditorAdapter::ConvertObjectID(const VeltaneObjectProperty& property)
{
    // A null reference becomes a null QVariant, which ConvertToObjectID turns back into the
    // engine's null id.
    return property.IsNull() ? QVariant() : ConvertUint32(property.AsUint32());
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector2(const Vector2& value)
{
    qCDebug(lcDatabaseEditor) << "DataBaseEditorAdapter::ConvertVector2 start." << value.x << value.y;
    return {value.x, value.y};
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector3(const Vector3& value)
{
    return {value.x, value.y, value.z};
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector4(const Vector4& value)
{
    return {value.x, value.y, value.z, value.w};
}

QList<QVariant> DataBaseEditorAdapter::ConvertBooleanArray(const VeltaneObjectProperty& array)
{
    return convertElements(array, [](const VeltaneObjectProperty& e) { return ConvertBoolean(e.AsBool()); });
}

QList<QVariant> DataBaseEditorAdapter::ConvertInt32Array(const VeltaneObjectProperty& array)
{
    const QList<QVariant> list =
        convertElements(array, [](const VeltaneObjectProperty& e) { return ConvertInt32(e.AsInt32()); });
    qCDebug(lcDatabaseEditor) << "DataBaseEditorAdapter::ConvertInt32Array end." << array.Size() << list;
    return list;
}

QList<QVariant> DataBaseEditorAdapter::ConvertUint32Array(const VeltaneObjectProperty& array, bool objectIds)
{
    const QList<QVariant> list = convertElements(array, [objectIds](const VeltaneObjectProperty& e) {
        // Only with objectIds does a null element become a null QVariant; otherwise its AsUint32
        // value is passed on.
        return objectIds && e.IsNull() ? QVariant() : ConvertUint32(e.AsUint32());
    });
    qCDebug(lcDatabaseEditor) << "DataBaseEditorAdapter::ConvertUint32Array end." << array.Size() << list;
    return list;
}

QList<QVariant> DataBaseEditorAdapter::ConvertRealArray(const VeltaneObjectProperty& array)
{
    return convertElements(array, [](const VeltaneObjectProperty& e) { return ConvertReal(e.AsReal()); });
}

QList<QVariant> DataBaseEditorAdapter::ConvertStringArray(const VeltaneObjectProperty& array)
{
    return convertElements(array, [](const VeltaneObjectProperty& e) { return ConvertString(e.AsString()); });
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector2Array(const VeltaneObjectProperty& array)
{
    QList<QVariant> list;
    for (auto it = array.Begin(); it != array.End(); ++it) {
        list.append(QVariant(ConvertVector2(it->AsVector2())));
        // Logs the count so far and the first element at every step, not the element just added.
        qCDebug(lcDatabaseEditor) << "DataBaseEditorAdapter::::ConvertVertor2Array ..." << list.size() << list.first();
    }
    return list;
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector3Array(const VeltaneObjectProperty& array)
{
    return convertElements(array,
                           [](const VeltaneObjectProperty& e) { return QVariant(ConvertVector3(e.AsVector3())); });
}

QList<QVariant> DataBaseEditorAdapter::ConvertVector4Array(const VeltaneObjectProperty& array)
{
    return convertElements(array,
                           [](const VeltaneObjectProperty& e) { return QVariant(ConvertVector4(e.AsVector4())); });
}

QVariant DataBaseEditorAdapter::AsNumber(const QVariant& value)
{
    // Non-strings pass unchanged; a string is read as a number, e.g. "2.5" gives 2.5. The answer
    // of readNumber is not checked: number starts at 0.0 and is returned as the call left it.
    if (!IsString(value))
        return value;
    double number = 0.0;
    PropertyValueCheck::readNumber(value.toString(), number);
    return number;
}

unsigned int DataBaseEditorAdapter::ConvertToObjectID(const QVariant& value)
{
    // Null maps to the engine's null id, the reverse of ConvertObjectID, so a null reference read
    // by the page is written back as null.
    return value.isNull() ? nullObjectId() : ConvertToUint32(value);
}

Vector2& DataBaseEditorAdapter::ConvertToVector2(const QVariant& value, Vector2& target)
{
    // On null the target keeps what it held; pageVector2 starts it at zero, so there null gives
    // (0, 0).
    if (value.isNull())
        return target;
    const QVariantList components = value.toList();
    // Components past the list's end are 0: [5] gives (5, 0), and extra entries are ignored.
    target = Vector2(component(components, 0), component(components, 1));
    qCDebug(lcDatabaseEditor) << "DataBaseEditorAdapter::ConvertToVector2  vector2=" << target.x << target.y;
    return target;
}

Vector3 DataBaseEditorAdapter::ConvertToVector3(const QVariant& value)
{
    // Unlike the Vector2 and Vector4 forms, this one has no target to keep and answers ZERO also
    // for a value that cannot become a list.
    if (value.isNull() || !value.canConvert(QMetaType::QVariantList))
        return Vector3::ZERO;
    const QVariantList components = value.toList();
    return Vector3(component(components, 0), component(components, 1), component(components, 2));
}

Vector4& DataBaseEditorAdapter::ConvertToVector4(const QVariant& value, Vector4& target)
{
    if (value.isNull())
        return target;
    const QVariantList components = value.toList();
    target =
        Vector4(component(components, 0), component(components, 1), component(components, 2), component(components, 3));
    return target;
}

std::vector<bool>& DataBaseEditorAdapter::ConvertToBoolArray(const QVariant& value, std::vector<bool>& out)
{
    return appendEntries(value, out, [](const QVariant& entry) { return entry.toBool(); });
}

std::vector<int>& DataBaseEditorAdapter::ConvertToInt32Array(const QVariant& value, std::vector<int>& out)
{
    return appendEntries(value, out, &ConvertToInt32);
}

std::vector<unsigned int>& DataBaseEditorAdapter::ConvertToUint32Array(const QVariant& value,
                                                                       std::vector<unsigned int>& out, bool objectIds)
{
    return appendEntries(value, out, [objectIds](const QVariant& entry) {
        // With objectIds, null entries become the engine's null id rather than whatever
        // ConvertToUint32 makes of them.
        return objectIds ? ConvertToObjectID(entry) : ConvertToUint32(entry);
    });
}

std::vector<float>& DataBaseEditorAdapter::ConvertToRealArray(const QVariant& value, std::vector<float>& out)
{
    return appendEntries(value, out, &ConvertToReal);
}

std::vector<std::string>& DataBaseEditorAdapter::ConvertToStringArray(const QVariant& value,
                                                                      std::vector<std::string>& out)
{
    return appendEntries(value, out, [](const QVariant& entry) { return entry.toString().toStdString(); });
}

std::vector<Vector2>& DataBaseEditorAdapter::ConvertToVector2Array(const QVariant& value, std::vector<Vector2>& out)
{
    // Through pageVector2 each entry starts from zero, so a null entry appends (0, 0).
    return appendEntries(value, out, &pageVector2);
}

std::vector<Vector3>& DataBaseEditorAdapter::ConvertToVector3Array(const QVariant& value, std::vector<Vector3>& out)
{
    return appendEntries(value, out, [](const QVariant& entry) { return ConvertToVector3(entry); });
}

std::vector<Vector4>& DataBaseEditorAdapter::ConvertToVector4Array(const QVariant& value, std::vector<Vector4>& out)
{
    return appendEntries(value, out, &pageVector4);
}

bool DataBaseEditorAdapter::IsArrayArray(const QVariant& value)
{
    // Only the first element is looked at: [[1, 2], 3] counts as an array of arrays, while an
    // empty list counts as neither kind.
    return IsArray(value) && !value.toList().isEmpty() && value.toList().first().type() == QVariant::List;
}

bool DataBaseEditorAdapter::IsArrayString(const QVariant& value)
{
    return IsArray(value) && !value.toList().isEmpty() && value.toList().first().type() == QVariant::String;
}

Vector2 pageVector2(const QVariant& value)
{
    Vector2 vector = Vector2::ZERO;
    return DataBaseEditorAdapter::ConvertToVector2(value, vector);
}

Vector4 pageVector4(const QVariant& value)
{
    Vector4 vector = Vector4::ZERO;
    return DataBaseEditorAdapter::ConvertToVector4(value, vector);
}

QVariant ObjectGetProperty(IObject* object, ENUM_OBJECT_PROPERTY property)
{
    // The object is dereferenced, so it must not be null; the value is converted with the page's
    // value makers, the lambda making a null QVariant.
    return ConvertPropertyValue<PageValueMakers>((*object)[property], [] { return QVariant(); });
}

} // namespace ns_zarn
