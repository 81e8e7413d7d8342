// The Harbour sample open in the editor engine, for the world editor and database editor tests.
#include "HarbourProject.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "ProgramFolderStage.h"
#include "SampleMeshes.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace ns_zarn::test {

namespace {
// The sample's source folder, a path the build fixes when it compiles the tests.
QString harbourFolder()
{
    return QStringLiteral(HARBOUR_SAMPLE_FOLDER);
}

// The folder where the build stages the editor's program files, likewise fixed at compile time.
QString stagedProgramFolder()
{
    return QStringLiteral(LUMORA_STAGED_PROGRAM_FOLDER);
}
} // namespace

// Fills the temporary program folder before any SetUp runs, then points ProgramFolder at it, so
// the engine built later looks for its resources here.
HarbourProject::HarbourProject()
{
    const QString folder = programFolder();
    CopyFolder(harbourFolder() + "/resources", folder);
    CopyFolder(SourceTemplateFolder(), folder + "/json");
    CopyFolder(stagedProgramFolder() + "/ui/editor", folder + "/ui/editor");
    CopyFolder(stagedProgramFolder() + "/script", folder + "/script");
    CopyFolder(stagedProgramFolder() + "/Model", folder + "/Model");
    // Left empty here: SetUp writes the meshes into it once OGRE has started.
    QDir(folder).mkpath("mesh");
    ProgramFolder::setPath(folder);
}

HarbourProject::~HarbourProject()
{
    // Clears the path so nothing after this fixture goes on using its program folder.
    ProgramFolder::setPath(QString());
}

void HarbourProject::SetUp()
{
    // Kept so TearDown can return to it after the test has run in its own empty working folder.
    m_WorkingBefore = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(m_WorkingFolder.Path()));
    ClearUserSettings();
    // Builds the editor engine; the graphics check below needs it to exist.
    SingleInstanceCreator::creatorInstance();
    ASSERT_TRUE(graphics().IsInitialised()) << "OGRE did not start: is there an X display?";
    // The meshes are written through OGRE, which the graphics root has started.
    ASSERT_TRUE(samples::WriteSampleMeshes(m_ProgramFolder / "mesh"));

    const QString project = projectFolder();
    ASSERT_TRUE(CopyFolder(harbourFolder() + "/json", project + "/json"));
    ASSERT_TRUE(QFile::copy(harbourFolder() + "/Harbour.qelproj", project + "/Harbour.qelproj"));
    // Queued before openProject, which gets the project file through a file dialog that the
    // scripted answer fills.
    m_Dialogs.answerFileDialog(project + "/Harbour.qelproj");
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->openProject());
}

void HarbourProject::TearDown()
{
    // Pending queued calls are delivered while the engine still exists, before it is destroyed.
    processEvents();
    SingleInstanceCreator::destroyInstance();
    QDir::setCurrent(m_WorkingBefore);
}

void HarbourProject::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString HarbourProject::belowProgramFolder(const std::string& file) const
{
    // The trailing slash keeps a sibling from matching: for folder /tmp/abc, the file /tmp/abcd/x
    // gives an empty string rather than "d/x".
    const QString folder = programFolder() + QLatin1Char('/');
    const QString path = QString::fromStdString(file);
    return path.startsWith(folder) ? path.mid(folder.size()) : QString();
}

bool HarbourProject::documentsHold(const QByteArray& text) const
{
    const QDir documents(projectFolder() + "/json");
    // Only files directly in json are read; a file that cannot be opened is skipped, and a missing
    // or empty folder gives false.
    for (const QString& name : documents.entryList({"*.json"}, QDir::Files)) {
        QFile file(documents.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

QImage HarbourProject::screenshot(QWidget& widget, const QString& name)
{
    // Pending redraws are delivered first, so the grab shows the widget's current state.
    processEvents();
    const QImage picture = widget.grab().toImage();
    QDir().mkpath(QStringLiteral(EDITOR_SCREENSHOT_DIR));
    // EXPECT rather than ASSERT: a failed save is reported, but the picture is still returned.
    EXPECT_TRUE(picture.save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    return picture;
}

GraphicsRoot& HarbourProject::graphics() const
{
    return *SingleInstanceCreator::creatorInstance()->graphicsRoot();
}

VeltaneObjectEngine& HarbourProject::engine() const
{
    return *VeltaneObjectEngine::GetSingletonPtr();
}

VeltaneDataLogSystem& HarbourProject::history() const
{
    return *VeltaneDataLogSystem::GetSingletonPtr();
}

IObject& HarbourProject::object(unsigned int id) const
{
    return engine().GetIObject(id);
}

} // namespace ns_zarn::test
