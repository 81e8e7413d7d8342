// Choosing and loading the interface translation.
#include "interfacelanguage.h"

#include "utilsmodule/programfolder.h"

#include <QSettings>
#include <QTranslator>

namespace ns_zarn {

QString translationFileOf(const QString& language)
{
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral("Lang/VeltaneSandBox_zh_CN.qm");
    if (language == QLatin1String("en"))
        return QStringLiteral("Lang/VeltaneSandBox_en.qm");
    // Any other setting, an empty one or a code in other letter case included, maps to no file, so
    // nothing is loaded and the interface keeps its source texts.
    return QString();
}

void loadSelectedTranslation(QTranslator& translator)
{
    // Read through QSettings under the organisation and application names that main sets before
    // calling this; with no stored value Chinese is chosen.
    const QString language =
        QSettings().value(QStringLiteral("VeltaneSandBox/Lang/SelectLang"), QStringLiteral("zh_CN")).toString();
    const QString file = translationFileOf(language);
    if (!file.isEmpty())
        translator.load(ProgramFolder::filePath(file), QString(), QString(), QString());
}

} // namespace ns_zarn
