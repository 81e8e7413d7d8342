// What the resource manager did at start-up with a resource script it could not read, told to the designer.
#include "resourcescriptnotice.h"

#include "ResourceManager.h"
#include "applog.h"
#include "utilsmodule/userdialogs.h"

namespace ns_zarn {

QString ResourceScriptNotice::text()
{
    const ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Nothing to tell when there is no resource manager yet or its recovery record is not marked
    // unreadable; log and show both treat the empty text as silence.
    if (resources == nullptr || !resources->GetScriptRecovery().unreadable)
        return QString();
    const ResourceScriptRecovery& recovery = resources->GetScriptRecovery();
    const QString unreadable = tr("The resource script, which lists every imported resource, could not be read.");
    const QString root = QString::fromStdString(resources->GetRootFolder());
    // A refusal comes before every other case: the script was left untouched, so no set-aside path
    // or backup is mentioned.
    if (!recovery.refusal.empty())
        return unreadable + QLatin1Char(' ') +
               tr("It is refused (%1), so it stays in %2 as it is and is not saved over. The imported resources are "
                  "missing until it is mended.")
                   .arg(QString::fromStdString(recovery.refusal), root);
    // An empty set-aside path means setting it aside failed, so the original stays in the root
    // folder.
    if (recovery.setAsidePath.empty())
        return unreadable + QLatin1Char(' ') +
               tr("It could not be set aside either, so it stays in %1 as it is and is not saved over. The imported "
                  "resources are missing until it is mended.")
                   .arg(root);
    const QString aside =
        tr("The damaged file was set aside as:\n%1").arg(QString::fromStdString(recovery.setAsidePath));
    // Set aside and restored: the two paths are given in separate paragraphs.
    if (!recovery.restoredFrom.empty())
        return unreadable + QLatin1Char('\n') + aside + QStringLiteral("\n\n") +
               tr("The list of resources was rebuilt from the backup of its last save:\n%1")
                   .arg(QString::fromStdString(recovery.restoredFrom));
    // Set aside with no backup: the list starts empty, and the next save writes that empty list.
    return unreadable + QLatin1Char('\n') + aside + QStringLiteral("\n\n") +
           tr("No readable backup was found, so the editor started without the imported resources: models are "
              "missing from the scenes. Saving now writes the empty list; the damaged file stays where it was set "
              "aside.");
}

void ResourceScriptNotice::log()
{
    // The text is built again on each call, so the start-up log and the later message read the
    // same recovery record.
    const QString notice = text();
    if (!notice.isEmpty())
        qCWarning(lcApp).noquote() << notice;
}

void ResourceScriptNotice::show(QWidget* window)
{
    const QString notice = text();
    if (!notice.isEmpty())
        UserDialogs::current().warning(window, tr("Warning"), notice);
}

} // namespace ns_zarn
