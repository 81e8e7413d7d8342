// Readers of engine arrays for the database editor's tests.
#include "SampleObjectsFixture.h"

#include <QStringList>

namespace ns_zarn::test {

// Walks the array from Begin to End and reads each element as a 32-bit unsigned value, so an empty
// array gives an empty list.
QVariantList UintElements(const VeltaneObjectProperty& array)
{
    QVariantList values;
    for (auto it = array.Begin(); it != array.End(); ++it)
        values.append(it->AsUint32());
    return values;
}

QVariantList IntElements(const VeltaneObjectProperty& array)
{
    QVariantList values;
    for (auto it = array.Begin(); it != array.End(); ++it)
        values.append(it->AsInt32());
    return values;
}

// Each element's std::string is read through QString::fromStdString, which takes its bytes as
// UTF-8.
QStringList TextElements(const VeltaneObjectProperty& array)
{
    QStringList values;
    for (auto it = array.Begin(); it != array.End(); ++it)
        values.append(QString::fromStdString(it->AsString()));
    return values;
}

} // namespace ns_zarn::test
