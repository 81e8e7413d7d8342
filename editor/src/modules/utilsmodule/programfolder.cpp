// Where the editor finds its resource root and project template.
#include "programfolder.h"

#include <QCoreApplication>

namespace ns_zarn {

QString ProgramFolder::s_Override;

QString ProgramFolder::path()
{
    return s_Override.isEmpty() ? QCoreApplication::applicationDirPath() : s_Override;
}

void ProgramFolder::setPath(const QString& folder)
{
    s_Override = folder;
}

} // namespace ns_zarn
