// What an import tells the designer of the files it could not take.
#include "importreport.h"

#include "userdialogs.h"
#include "utilsmodulelog.h"

#include <QCoreApplication>
#include <QDir>

namespace ns_zarn::importreport {

QString fileLine(const QString& file, const std::string& why)
{
    const QString shown = QDir::toNativeSeparators(file);
    // The path is shown in the platform's form and the reason added only when one was given: on
    // Windows "C:/models/tree.fbx" with "no mesh" gives "C:\models\tree.fbx: no mesh"; with no
    // reason, just the path.
    return why.empty() ? shown : shown + QStringLiteral(": ") + QString::fromStdString(why);
}

void tell(QWidget* parent, const QString& title, const QStringList& failures, const QStringList& leftOut)
{
    // With nothing to tell, no message opens and nothing is logged.
    if (failures.isEmpty() && leftOut.isEmpty())
        return;
    QStringList parts;
    if (!failures.isEmpty()) {
        qCWarning(lcUtilsModule) << title << "- not imported:" << failures;
        // The texts keep the context the model import gave them first.
        parts << QCoreApplication::translate("ns_zarn::FbxResourceConvertThread", "These files were not imported:") +
                     QLatin1Char('\n') + failures.join(QLatin1Char('\n'));
    }
    if (!leftOut.isEmpty())
        parts << QCoreApplication::translate("ns_zarn::FbxResourceConvertThread",
                                             "These files were imported without something they hold:") +
                     QLatin1Char('\n') + leftOut.join(QLatin1Char('\n'));
    // The two parts are kept apart by a blank line.
    const QString text = parts.join(QStringLiteral("\n\n"));
    // Any failure makes the whole message a warning, even when left-out files are listed with it.
    if (!failures.isEmpty())
        UserDialogs::current().warning(parent, title, text);
    else
        UserDialogs::current().information(parent, title, text);
}

} // namespace ns_zarn::importreport
