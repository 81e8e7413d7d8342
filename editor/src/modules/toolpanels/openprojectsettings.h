// The settings of the open project, for the panels that keep their choices there.
#pragma once

#include <QVariant>

class QSettings;
class QString;

namespace ns_zarn {

// Null while no project is open: the panels then show their defaults and store nothing.
QSettings* openProjectSettings();
// The value under key in the open project's settings; fallback when no project is open or the key is absent.
QVariant readProjectSetting(const QString& key, const QVariant& fallback);
// Stores value under key; does nothing while no project is open.
void storeProjectSetting(const QString& key, const QVariant& value);

} // namespace ns_zarn
