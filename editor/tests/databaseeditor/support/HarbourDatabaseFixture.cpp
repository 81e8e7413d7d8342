// The Harbour sample open in the whole editor engine, for the database editor tests.
#include "HarbourDatabaseFixture.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "ProgramFolderStage.h"
#include "SampleMeshes.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>

namespace ns_zarn::test {

namespace {
QString harbourFolder()
{
    return QStringLiteral(HARBOUR_SAMPLE_FOLDER);
}

QString stagedProgramFolder()
{
    return QStringLiteral(LUMORA_STAGED_PROGRAM_FOLDER);
}

constexpr int LOAD_TIMEOUT_MS = 30000;
} // namespace

HarbourDatabaseFixture::HarbourDatabaseFixture()
{
    const QString folder = programFolder();
    CopyFolder(harbourFolder() + "/resources", folder);
    CopyFolder(SourceTemplateFolder(), folder + "/json");
    CopyFolder(stagedProgramFolder() + "/ui/editor", folder + "/ui/editor");
    CopyFolder(stagedProgramFolder() + "/script", folder + "/script");
    QDir(folder).mkpath("mesh");
    ProgramFolder::setPath(folder);
}

HarbourDatabaseFixture::~HarbourDatabaseFixture()
{
    ProgramFolder::setPath(QString());
}

void HarbourDatabaseFixture::SetUp()
{
    ClearUserSettings();
    SingleInstanceCreator* creator = SingleInstanceCreator::creatorInstance();
    ASSERT_TRUE(creator->graphicsRoot()->IsInitialised()) << "OGRE did not start: is there an X display?";
    ASSERT_TRUE(samples::WriteSampleMeshes(m_ProgramFolder / "mesh"));

    const QString project = projectFolder();
    ASSERT_TRUE(CopyFolder(harbourFolder() + "/json", project + "/json"));
    ASSERT_TRUE(QFile::copy(harbourFolder() + "/Harbour.qelproj", project + "/Harbour.qelproj"));
    m_Dialogs.answerFileDialog(project + "/Harbour.qelproj");
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->openProject());
    // Pictures are looked up below the working folder, which is the program's.
    m_WorkingFolder = QDir::currentPath();
    QDir::setCurrent(programFolder());
}

void HarbourDatabaseFixture::TearDown()
{
    processEvents();
    SingleInstanceCreator::destroyInstance();
    if (!m_WorkingFolder.isEmpty())
        QDir::setCurrent(m_WorkingFolder);
}

std::unique_ptr<DataBaseEditor> HarbourDatabaseFixture::openWindow(ENUM_DATABASE_EDITOR_TYPE kind, unsigned int sceneId,
                                                                   unsigned int objectId, unsigned int battleId)
{
    auto window = std::make_unique<DataBaseEditor>(nullptr);
    QSignalSpy loaded(webView(*window), &QWebView::loadFinished);
    window->setEditorType(kind);
    window->setParameter(sceneId, objectId);
    window->setBattleId(battleId);
    window->show();
    EXPECT_TRUE(loaded.count() > 0 || loaded.wait(LOAD_TIMEOUT_MS)) << "the page did not load";
    EXPECT_TRUE(!loaded.isEmpty() && loaded.first().first().toBool()) << "the page failed to load";
    processEvents();
    return window;
}

bool HarbourDatabaseFixture::waitForLoad(QWebView* view)
{
    QSignalSpy loaded(view, &QWebView::loadFinished);
    return loaded.wait(LOAD_TIMEOUT_MS) && loaded.first().first().toBool();
}

QWebView* HarbourDatabaseFixture::webView(DataBaseEditor& window)
{
    return window.findChild<QWebView*>(QStringLiteral("pWebView"));
}

QVariant HarbourDatabaseFixture::evaluate(DataBaseEditor& window, const QString& script)
{
    return webView(window)->page()->mainFrame()->evaluateJavaScript(script);
}

void HarbourDatabaseFixture::writePage(const QString& fileName, const QString& html) const
{
    QFile page(programFolder() + "/ui/editor/" + fileName);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write(html.toUtf8());
}

QImage HarbourDatabaseFixture::screenshot(QWidget& window, const QString& name)
{
    processEvents();
    const QImage picture = window.grab().toImage();
    QDir().mkpath(QStringLiteral(DATABASE_EDITOR_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(DATABASE_EDITOR_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    return picture;
}

void HarbourDatabaseFixture::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

VeltaneObjectEngine& HarbourDatabaseFixture::engine() const
{
    return *VeltaneObjectEngine::GetSingletonPtr();
}

IObject& HarbourDatabaseFixture::object(unsigned int id) const
{
    return engine().GetIObject(id);
}

} // namespace ns_zarn::test
