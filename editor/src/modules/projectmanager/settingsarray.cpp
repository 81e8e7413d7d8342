// Rewriting one element of a QSettings array without shrinking the array.
#include "settingsarray.h"

namespace ns_zarn {

int settingsArraySize(QSettings& settings, const QString& prefix)
{
    const int size = settings.beginReadArray(prefix);
    settings.endArray();
    return size;
}

void writeSettingsArrayElement(QSettings& settings, const QString& prefix, int index, const QVariantMap& values)
{
    const int size = qMax(settingsArraySize(settings, prefix), index + 1);
    settings.beginWriteArray(prefix, size);
    settings.setArrayIndex(index);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        settings.setValue(value.key(), value.value());
    settings.endArray();
}

} // namespace ns_zarn
