// Rewriting one element of a QSettings array without shrinking the array.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

namespace ns_zarn {

// QSettings::beginWriteArray without a size records the highest index written + 1 as
// the array's size, so rewriting element 0 of four would leave an array of one. These
// keep the recorded size; an element at the end grows the array by one.

// The recorded number of elements of the array under prefix (0 when there is none).
int settingsArraySize(QSettings& settings, const QString& prefix);

// Writes the keys of values into element index (0-based) of the array under prefix;
// the element's other keys and every other element stay as they were.
void writeSettingsArrayElement(QSettings& settings, const QString& prefix, int index, const QVariantMap& values);

} // namespace ns_zarn
