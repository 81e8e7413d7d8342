// Saving the Harbour sample where it cannot be written (a folder that takes no files, a
// full disk): the designer is told which files were not written, nothing is reported
// as saved, Quit and Close Project ask before the work is dropped, and a later save
// keeps everything. Also what the designer is told of documents the editor refuses.
#include "DesignRecordIds.h"
#include "FileSizeLimit.h"
#include "IObject.h"
#include "MessageBoxScreenshot.h"
#include "MessageCapture.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "ShippedProjectFixture.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/abstractimpliment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace ns_zarn {
namespace {

constexpr unsigned int SCENE_ENTITY_CLASS = 10003;

class FailedSaves : public test::ShippedProjectFixture {
protected:
    void SetUp() override
    {
        ShippedProjectFixture::SetUp();
        m_Folder = OpenHarbourCopy();
        ASSERT_FALSE(m_Folder.isEmpty());
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        m_Dialogs.m_Messages.clear();
    }

    void TearDown() override
    {
        delete qApp->findChild<QTimer*>("lumoraQuitTimer"); // this test program goes on
        ShippedProjectFixture::TearDown();
    }

    static std::vector<unsigned int> SceneEntities()
    {
        std::vector<unsigned int> all;
        std::vector<unsigned int> entities;
        VeltaneObjectEngine::GetSingletonPtr()->GetAllObjects(all);
        for (unsigned int id : all)
            if (VeltaneObjectEngine::GetSingletonPtr()->GetIObject(id).GetClass() == SCENE_ENTITY_CLASS)
                entities.push_back(id);
        return entities;
    }

    // The designer's Ctrl+A and Delete on the Harbour scene.
    void DeleteEverythingInTheScene()
    {
        const size_t before = SceneEntities().size();
        ASSERT_GT(before, 0u);
        action("actionSelect_All_Resource")->trigger();
        action("actionDelete")->trigger();
        ASSERT_LT(SceneEntities().size(), before);
    }

    QString Document(const char* name) const { return m_Folder + "/json/" + name; }
    std::string DocumentText(const char* name) const { return test::ReadWholeFile(Document(name).toStdString()); }

    // The json folder taken away and a file put in its place: nothing can be written
    // into it, whoever runs the test.
    void MakeTheFolderUnwritable() const
    {
        ASSERT_TRUE(QDir().rename(m_Folder + "/json", m_Folder + "/json.aside"));
        ASSERT_TRUE(test::WriteWholeFile((m_Folder + "/json").toStdString(), "not a folder"));
    }
    void GiveTheFolderBack() const
    {
        ASSERT_TRUE(QFile::remove(m_Folder + "/json"));
        ASSERT_TRUE(QDir().rename(m_Folder + "/json.aside", m_Folder + "/json"));
    }

    QString SettingsExport() const { return m_Stage.path() + "/js/settingData.js"; }
    static bool Quitting() { return qApp->findChild<QTimer*>("lumoraQuitTimer") != nullptr; }

    QString m_Folder;
};

// The issue's road: Ctrl+A, Delete, Ctrl+S, Ctrl+Q on a project folder that takes no
// files; then, the folder back, Ctrl+S keeps the deletions.
TEST_F(FailedSaves, AFolderThatTakesNoFilesIsSaidAtSaveAndQuitAsksBeforeTheWorkIsDropped)
{
    DeleteEverythingInTheScene();
    const std::vector<unsigned int> left = SceneEntities();
    const std::string gameBefore = DocumentText("3.json");
    MakeTheFolderUnwritable();
    QFile::remove(SettingsExport());

    action("actionSave")->trigger();
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.startsWith("Error: ")) << said.toStdString();
    for (const char* name : {"1.json", "3.json"})
        EXPECT_TRUE(said.contains(Document(name) + ": ")) << name << ": " << said.toStdString();
    EXPECT_TRUE(said.contains(std::strerror(ENOTDIR))) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(SettingsExport())) << "nothing is exported from a failed save";
    test::SaveMessageBoxScreenshot(said, "save-failed-warning.png");

    // Quit asks, naming the files; No keeps the editor and the work.
    m_Window->show();
    action("actionQuit")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.first().contains(Document("3.json")))
        << m_Dialogs.m_Questions.first().toStdString();
    test::SaveMessageBoxScreenshot(m_Dialogs.m_Questions.first(), "quit-after-failed-save.png", QMessageBox::Question);
    EXPECT_TRUE(m_Window->isVisible());
    EXPECT_FALSE(Quitting());
    EXPECT_EQ(SceneEntities(), left);

    GiveTheFolderBack();
    EXPECT_EQ(DocumentText("3.json"), gameBefore);
    action("actionSave")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(SettingsExport()));
    const QJsonObject saved = QJsonDocument::fromJson(QByteArray::fromStdString(DocumentText("3.json"))).object();
    size_t savedEntities = 0;
    for (const QJsonValue& record : saved)
        savedEntities += record.toObject()["class"].toInt() == int(SCENE_ENTITY_CLASS);
    EXPECT_EQ(savedEntities, left.size());

    // Saved: Quit asks nothing.
    action("actionQuit")->trigger();
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_FALSE(m_Window->isVisible());
    EXPECT_TRUE(Quitting());
}

// A full disk: no empty or cut backup is left (a backup an earlier save wrote stays
// whole), nor a temporary file, the documents keep their text, and once there is room
// a save writes the work.
TEST_F(FailedSaves, AFullDiskLeavesNoBackupBehindAndALaterSaveKeepsEverything)
{
    DeleteEverythingInTheScene();
    const std::vector<unsigned int> left = SceneEntities();
    const std::string worldBefore = DocumentText("1.json");
    const std::string gameBefore = DocumentText("3.json");
    {
        FileSizeLimit limit(256);
        action("actionSave")->trigger();
    }
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(std::strerror(EFBIG)))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_EQ(DocumentText("1.json"), worldBefore);
    EXPECT_EQ(DocumentText("3.json"), gameBefore);
    QStringList documents = QDir(m_Folder + "/json").entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : documents.filter(".backup")) {
        const QString document = QString(file).replace(".backup", ".json");
        EXPECT_EQ(test::ReadWholeFile((m_Folder + "/json/" + file).toStdString()),
                  DocumentText(document.toUtf8().constData()))
            << "a cut backup: " << file.toStdString();
        documents.removeOne(file);
    }
    EXPECT_EQ(documents, (QStringList{"0.json", "1.json", "2.json", "3.json", "4.json"}));

    action("actionSave")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_NE(DocumentText("3.json"), gameBefore);
    EXPECT_EQ(test::ReadWholeFile((m_Folder + "/json/3.backup").toStdString()), DocumentText("3.json"));
    EXPECT_EQ(SceneEntities(), left);
}

// A document made read-only: the save names it as read-only, with no word of a refused
// copy or of room on the disk, writes nothing of it, and once it may be written again
// a save keeps the deletions.
TEST_F(FailedSaves, AReadOnlyDocumentIsSaidToBeReadOnly)
{
    DeleteEverythingInTheScene();
    const std::string gameBefore = DocumentText("3.json");
    ASSERT_TRUE(QFile::setPermissions(Document("3.json"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    action("actionSave")->trigger();
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.takeFirst();
    EXPECT_TRUE(said.contains(Document("3.json") + ": it is read-only")) << said.toStdString();
    for (const char* misleading : {"refused", "room on the disk", "1.json"})
        EXPECT_FALSE(said.contains(misleading)) << misleading << ": " << said.toStdString();
    EXPECT_EQ(DocumentText("3.json"), gameBefore);
    test::SaveMessageBoxScreenshot(said, "save-read-only-warning.png");

    ASSERT_TRUE(QFile::setPermissions(Document("3.json"), QFile::ReadOwner | QFile::WriteOwner));
    action("actionSave")->trigger();
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_NE(DocumentText("3.json"), gameBefore);
}

// A new outdoor scene whose terrain cannot be written (a folder stands in its file's
// place): Ctrl+S names the terrain in the save's one message and exports nothing, Quit
// and Close Project ask before it is dropped; once the file can be written, Ctrl+S
// writes it and Quit asks nothing.
TEST_F(FailedSaves, ATerrainThatCannotBeWrittenFailsTheSaveAndLeavingAsks)
{
    m_Window->resize(1280, 800);
    m_Window->show();
    processEvents();
    newOutdoorScene("Meadow", "64");
    const IObject* scene = VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(AbstractImpliment::currentSceneID());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->HaveProperty(design::OUTDOOR_TERRAIN));
    Resource* terrain = ResourceManager::GetSingleton().GetResource((*scene)[design::OUTDOOR_TERRAIN].AsUint32());
    ASSERT_NE(terrain, nullptr);
    const QString file = QString::fromStdString(terrain->GetFileAbsolutePath());
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    QFile::remove(SettingsExport());
    m_Dialogs.m_Messages.clear();

    action("actionSave")->trigger();
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file) + ": ")) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(SettingsExport())) << "nothing is exported from a failed save";

    action("actionQuit")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.first().contains(QDir::toNativeSeparators(file)))
        << m_Dialogs.m_Questions.first().toStdString();
    EXPECT_TRUE(m_Window->isVisible());
    EXPECT_FALSE(Quitting());

    const QString other = QString::fromStdString(m_Projects / "Other");
    ASSERT_TRUE(test::CopyFolder(HARBOUR_SAMPLE_FOLDER, other));
    m_Dialogs.answerFileDialog(other + "/Harbour.qelproj");
    action("actionOpen")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 2);
    EXPECT_TRUE(m_Dialogs.m_Questions.last().contains(QDir::toNativeSeparators(file)))
        << m_Dialogs.m_Questions.last().toStdString();
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), m_Folder);

    ASSERT_TRUE(QDir().rmdir(file));
    action("actionSave")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(QFileInfo::exists(SettingsExport()));
    action("actionQuit")->trigger();
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 2);
    EXPECT_TRUE(Quitting());
}

// Close Project (opening another one) after a failed save asks too: No keeps the
// project open with its work, Yes drops the work as the designer chose.
TEST_F(FailedSaves, ClosingTheProjectAsksBeforeTheWorkIsDropped)
{
    DeleteEverythingInTheScene();
    MakeTheFolderUnwritable();
    const QString other = QString::fromStdString(m_Projects / "Other");
    ASSERT_TRUE(test::CopyFolder(HARBOUR_SAMPLE_FOLDER, other));

    m_Dialogs.answerFileDialog(other + "/Harbour.qelproj");
    {
        test::MessageCapture log;
        action("actionOpen")->trigger();
        // Kept open as the designer chose; the log says the other was not opened.
        EXPECT_FALSE(log.warnings().filter(other + "/Harbour.qelproj").isEmpty())
            << log.warnings().join('\n').toStdString();
    }
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.first().contains("Close the project"))
        << m_Dialogs.m_Questions.first().toStdString();
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), m_Folder);

    m_Dialogs.answerQuestion(QMessageBox::Yes);
    m_Dialogs.answerFileDialog(other + "/Harbour.qelproj");
    action("actionOpen")->trigger();
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 2);
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), other);
}

// New Project closes the open project only once the new one's folder is made, and asks
// first as Open Project does: No keeps the project with its work and makes nothing,
// Yes makes the new project.
TEST_F(FailedSaves, ANewProjectAsksBeforeTheWorkIsDroppedAndNoMakesNothing)
{
    DeleteEverythingInTheScene();
    const std::vector<unsigned int> left = SceneEntities();
    MakeTheFolderUnwritable();
    const QString fresh = QString::fromStdString(m_Projects / "Fresh");

    m_Dialogs.answerFileDialog(fresh);
    EXPECT_FALSE(ProjectManager::getInstance(nullptr)->createNewProject());
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.first().contains("Close the project"))
        << m_Dialogs.m_Questions.first().toStdString();
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), m_Folder);
    EXPECT_TRUE(ProjectManager::getInstance(nullptr)->isProjectOpend());
    EXPECT_EQ(SceneEntities(), left);
    EXPECT_FALSE(QFileInfo::exists(fresh));

    m_Dialogs.answerQuestion(QMessageBox::Yes);
    m_Dialogs.answerFileDialog(fresh);
    EXPECT_TRUE(ProjectManager::getInstance(nullptr)->createNewProject());
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 2);
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), fresh);
}

// Documents the editor does not take are named when the project opens, with the
// reason, and stay byte for byte through saving and quitting.
class RefusedDocuments : public test::ShippedProjectFixture {};

TEST_F(RefusedDocuments, AGameDocumentWithInvalidTextOrAKeyTwiceIsNamedAtOpeningAndLeftByteForByte)
{
    struct CASE {
        const char* name;
        std::string (*damage)(std::string text);
        QStringList said;
    };
    const CASE cases[] = {
        {"invalid UTF-8",
         [](std::string text) { return text.replace(text.find("\"Harbour\""), 9, "\"Harb\xFF\xFE\xC3our\""); },
         {"not UTF-8", "line "}},
        {"a key twice",
         [](std::string text) {
             return text.insert(text.find('{') + 1, R"( "100001" : { "id" : 100001, "class" : 10002 },)");
         },
         {"\"100001\"", "twice"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged;
        QString document;
        const QString folder = OpenHarbourCopy(c.name, [&](const QString& copy) {
            document = copy + "/json/3.json";
            damaged = c.damage(test::ReadWholeFile(document.toStdString()));
            ASSERT_TRUE(test::WriteWholeFile(document.toStdString(), damaged));
            // What a killed save left beside it goes when the project opens.
            ASSERT_TRUE(test::WriteWholeFile((copy + "/json/.3.json.Ab12Cd").toStdString(), "half a save"));
        });
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString warning = m_Dialogs.m_Messages.takeFirst();
        EXPECT_TRUE(warning.contains(document + ": ")) << warning.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(warning.contains(part)) << warning.toStdString();
        EXPECT_FALSE(VeltaneObjectEngine::GetSingletonPtr()->HaveObject(100001)) << "nothing of it is loaded";
        EXPECT_FALSE(QFileInfo::exists(folder + "/json/.3.json.Ab12Cd"));
        if (c.said.first() == "not UTF-8")
            test::SaveMessageBoxScreenshot(warning, "refused-document-warning.png");

        action("actionSave")->trigger();
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
        EXPECT_EQ(test::ReadWholeFile(document.toStdString()), damaged);
    }
    m_Window->close();
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty()) << m_Dialogs.m_Questions.join('\n').toStdString();
}

} // namespace
} // namespace ns_zarn
