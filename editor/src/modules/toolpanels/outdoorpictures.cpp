// Picture folders of the outdoor pages.
#include "outdoorpictures.h"

#include "utilsmodule/programfolder.h"

namespace ns_zarn {

QString modelFolder()
{
    return ProgramFolder::filePath(QStringLiteral("Model/"));
}

QString libraryTexturePath(const QString& sName)
{
    // For example, "rock.jpg" gives "texture/jpg/rock.jpg". A name without a dot uses the whole
    // name as its folder.
    return ProgramFolder::filePath(QStringLiteral("texture/%1/").arg(sName.mid(sName.lastIndexOf('.') + 1)) + sName);
}

QString fileNameOf(const QString& sPath)
{
    // With no "/", lastIndexOf is -1 and the whole string is returned.
    return sPath.mid(sPath.lastIndexOf('/') + 1);
}

} // namespace ns_zarn
