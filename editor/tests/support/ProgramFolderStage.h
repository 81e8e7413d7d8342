// A program folder of a test's own: the editor's resource script and project template.
#pragma once

#include "TestFolder.h"

#include <QString>

namespace ns_zarn::test {

// Copies the editor's resource manager script, the project template folder "json" and
// the built-in pictures of "Model" from the repository into a fresh folder, which
// stands in for the program folder while the object lives.
class ProgramFolderStage {
public:
    ProgramFolderStage();
    ~ProgramFolderStage();
    ProgramFolderStage(const ProgramFolderStage&) = delete;
    ProgramFolderStage& operator=(const ProgramFolderStage&) = delete;

    QString path() const { return QString::fromStdString(m_Folder.Path()); }
    QString templateFolder() const { return path() + "/json"; }

private:
    TestFolder m_Folder;
};

// Copies a folder's files and sub-folders into another (made when missing), in place of
// the files of the same names there: a program folder may already hold a sample's
// resources, put there as docs/lumora.md says.
bool CopyFolder(const QString& source, const QString& target);

// Copies the built-in pictures into the folder "Model" of the program folder, as the
// editor's build stages them.
bool CopyModelPictures(const QString& programFolder);

} // namespace ns_zarn::test
