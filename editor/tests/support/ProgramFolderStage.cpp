// Staging the editor's resource root for a test.
#include "ProgramFolderStage.h"

#include "EditorTestEnvironment.h"
#include "utilsmodule/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ns_zarn::test {

// Recurses into each sub-folder, and removes a file already at the destination first because
// QFile::copy does not overwrite. Stops at the first failed copy and returns false, keeping
// whatever was copied before it.
bool CopyFolder(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    const QDir from(source);
    for (const QFileInfo& entry : from.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString destination = target + "/" + entry.fileName();
        if (entry.isFile() && QFileInfo::exists(destination))
            QFile::remove(destination);
        const bool copied =
            entry.isDir() ? CopyFolder(entry.filePath(), destination) : QFile::copy(entry.filePath(), destination);
        if (!copied)
            return false;
    }
    return true;
}

bool CopyModelPictures(const QString& programFolder)
{
    const QString target = programFolder + "/Model/";
    QDir().mkpath(target);
    const QDir pictures(SourceModelPictures());
    // Takes only the .png and .jpg files at the top of the folder, not those in sub-folders.
    for (const QString& name : pictures.entryList({"*.png", "*.jpg"}, QDir::Files)) {
        if (!QFile::copy(pictures.filePath(name), target + name))
            return false;
    }
    return true;
}

ProgramFolderStage::ProgramFolderStage()
{
    // The script, the template and the pictures are in place before setPath points the editor at
    // the folder, which stays its program folder until the destructor.
    QFile::copy(SourceResourceScript(), path() + "/ResourceScript.script");
    CopyFolder(SourceTemplateFolder(), templateFolder());
    CopyModelPictures(path());
    ProgramFolder::setPath(path());
}

ProgramFolderStage::~ProgramFolderStage()
{
    // An empty path undoes the setPath of the constructor.
    ProgramFolder::setPath(QString());
}

} // namespace ns_zarn::test
