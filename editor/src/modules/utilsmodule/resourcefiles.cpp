// The files of resources, as the designer is told of them.
#include "resourcefiles.h"

#include "Resource.h"
#include "ResourceManager.h"
#include "userdialogs.h"
#include "utilsmodulelog.h"

#include <QDir>

namespace ns_zarn {

// Without a resource manager the answer is empty. An unknown resource, or one without a file,
// gives the root folder. Separators are made native for display, for example backslashes on
// Windows.
QString ResourceFiles::fileOf(unsigned int resource)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr)
        return QString();
    Resource* stored = resources->GetResource(resource);
    const std::string file =
        stored != nullptr && stored->HaveFile() ? stored->GetFileAbsolutePath() : resources->GetRootFolder();
    return QDir::toNativeSeparators(QString::fromStdString(file));
}

void ResourceFiles::reportUnwritten(QWidget* parent, const QString& what, const QStringList& files)
{
    // The warning is logged before the dialog, which waits for the designer. The files are listed
    // one per line in the message.
    qCWarning(lcUtilsModule) << what << "not written to" << files;
    UserDialogs::current().warning(parent, tr("Error"),
                                   tr("%1 could not be written to:\n\n%2\n\nThe file keeps what it held before; your "
                                      "changes are still in the editor. Make the file writable or make room on "
                                      "the disk, then save again.")
                                       .arg(what, files.join(QLatin1Char('\n'))));
}

} // namespace ns_zarn
