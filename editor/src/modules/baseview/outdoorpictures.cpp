// Picture folders of the outdoor pages.
#include "outdoorpictures.h"

#include <QCoreApplication>

namespace ns_zarn {

// Ends with a slash, so a file name can be appended directly.
QString modelFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Model/");
}

QString libraryTexturePath(const QString& sName)
{
    // "grass.dds" gives "texture/dds/grass.dds". Without a dot, lastIndexOf returns -1 and the
    // whole name is used as the folder.
    return QStringLiteral("texture/%1/").arg(sName.mid(sName.lastIndexOf('.') + 1)) + sName;
}

QString fileNameOf(const QString& sPath)
{
    // "a/b/c.png" gives "c.png"; a path without a slash is returned unchanged.
    return sPath.mid(sPath.lastIndexOf('/') + 1);
}

} // namespace ns_zarn
