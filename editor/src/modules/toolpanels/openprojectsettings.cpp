// The settings of the open project, asked of the project manager.
#include "openprojectsettings.h"

#include "projectmanager/projectmanager.h"

#include <QSettings>

namespace ns_zarn {

QSettings* openProjectSettings()
{
    return ProjectManager::getInstance(nullptr)->projectSettings();
}

QVariant readProjectSetting(const QString& key, const QVariant& fallback)
{
    const QSettings* settings = openProjectSettings();
    return settings != nullptr ? settings->value(key, fallback) : fallback;
}

void storeProjectSetting(const QString& key, const QVariant& value)
{
    if (QSettings* settings = openProjectSettings())
        settings->setValue(key, value);
}

} // namespace ns_zarn
