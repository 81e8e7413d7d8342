// Staging the editor's resource root for a test.
#include "ProgramFolderStage.h"

#include "EditorTestEnvironment.h"
#include "utilsmodule/programfolder.h"

#include <QDir>
#include <QFile>

namespace ns_zarn::test {

bool CopyFolder(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    const QDir from(source);
    for (const QFileInfo& entry : from.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString destination = target + "/" + entry.fileName();
        const bool copied =
            entry.isDir() ? CopyFolder(entry.filePath(), destination) : QFile::copy(entry.filePath(), destination);
        if (!copied)
            return false;
    }
    return true;
}

ProgramFolderStage::ProgramFolderStage()
{
    QFile::copy(SourceResourceScript(), path() + "/ResourceScript.script");
    CopyFolder(SourceTemplateFolder(), templateFolder());
    ProgramFolder::setPath(path());
}

ProgramFolderStage::~ProgramFolderStage()
{
    ProgramFolder::setPath(QString());
}

} // namespace ns_zarn::test
