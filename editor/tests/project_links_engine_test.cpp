// Symbolic links in a project, as a project received in an archive keeps them, and in
// the editor's own folders: no file outside is written through them by opening,
// editing, saving and closing a project.
#include "ShippedProjectFixture.h"
#include "messagehandler/messagehandler.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>

#include <filesystem>
#include <string>

namespace ns_zarn {
namespace {

namespace fs = std::filesystem;

const std::string NOTES = "notes kept outside every project\n";

class ProjectLinks : public test::ShippedProjectFixture {
protected:
    // A link under path to a file outside holding text.
    void PlantLink(const std::string& path, const std::string& text) const
    {
        ASSERT_TRUE(test::WriteWholeFile(m_Outside / "file", text));
        fs::remove(path);
        fs::create_symlink(m_Outside / "file", path);
    }

    std::string Outside() const { return test::ReadWholeFile(m_Outside / "file"); }
    static bool IsPlainFile(const QString& path) { return fs::is_regular_file(fs::symlink_status(path.toStdString())); }

    test::TestFolder m_Outside;
};

// Each file the editor writes into a project folder, planted as a link to a file
// outside: the project opens as the link shows it, the designer's deletions, a
// setting of a panel and the save go into files of the project's own, and the file
// outside stays byte for byte.
TEST_F(ProjectLinks, NoFileOutsideIsWrittenThroughALinkInTheProject)
{
    struct CASE {
        const char* name;
        bool showsTheProjectsOwn; // the file outside is a copy of the project's file
    };
    const CASE cases[] = {
        {"Harbour.qelproj", true}, {"Harbour.qelprojbak", false}, {"json/0.json", false},   {"json/1.json", true},
        {"json/3.json", true},     {"json/1.backup", false},      {"json/3.backup", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        const QString folder =
            OpenHarbourCopy(std::string("Links-") + std::to_string(&c - cases), [&](const QString& copy) {
                const std::string file = (copy + "/" + c.name).toStdString();
                shown = c.showsTheProjectsOwn ? test::ReadWholeFile(file) : NOTES;
                PlantLink(file, shown);
            });
        ASSERT_FALSE(folder.isEmpty());
        m_Dialogs.m_Messages.clear();

        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        action("actionSelect_All_Resource")->trigger();
        action("actionDelete")->trigger();
        ProjectManager* projects = ProjectManager::getInstance(nullptr);
        for (QSettings* settings : {projects->projectSettings(), projects->proConfigTmpSettings()}) {
            settings->setValue("Project/Written", 7);
            settings->sync();
        }
        action("actionSave")->trigger();
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();

        EXPECT_EQ(Outside(), shown);
        EXPECT_TRUE(IsPlainFile(folder + "/" + c.name));
        for (const char* settingsFile : {"Harbour.qelproj", "Harbour.qelprojbak"})
            EXPECT_NE(test::ReadWholeFile((folder + "/" + settingsFile).toStdString()).find("Written"),
                      std::string::npos)
                << settingsFile;
    }
    // Each opening closed the project before, and quitting closes the last.
    const std::string lastShown = Outside();
    m_Window->close();
    EXPECT_EQ(Outside(), lastShown);
}

// The switch that offers New Project, in the editor's working folder.
TEST_F(ProjectLinks, TheCreationSwitchIsNeverWrittenThroughALink)
{
    QDir().mkpath("projectcreateconfig");
    PlantLink("projectcreateconfig/createstate.config", NOTES);

    ASSERT_FALSE(OpenNewProject().isEmpty());

    EXPECT_EQ(Outside(), NOTES);
    EXPECT_TRUE(IsPlainFile("projectcreateconfig/createstate.config"));
    EXPECT_FALSE(action("actionNew")->isEnabled());
}

// The switch's folder a link to a folder outside the working folder (the editor's
// folder, where it runs): New Project wrote the switch there. Now nothing is written
// outside, the designer is told, and the project is made all the same.
TEST_F(ProjectLinks, TheCreationSwitchIsNeverWrittenWhereItsFolderLeadsOutside)
{
    ASSERT_TRUE(QFile::link(QString::fromStdString(m_Outside.Path()), "projectcreateconfig"));
    // Gone also when a check fails: the working folder is the next tests' too.
    const auto unlink = qScopeGuard([] { QFile::remove("projectcreateconfig"); });

    ASSERT_FALSE(OpenNewProject().isEmpty());

    EXPECT_TRUE(QDir(QString::fromStdString(m_Outside.Path())).isEmpty());
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith(
        "Warning: Lumora could not note that a project was made (the folder " + QDir::currentPath() +
        "/projectcreateconfig leads out of " + QDir::currentPath() + " through a link"))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_FALSE(action("actionNew")->isEnabled());
}

// The settings export in the editor's folder: the extractor refuses to write through a
// link there, and the designer is told why.
TEST_F(ProjectLinks, TheSettingsExportIsNeverWrittenThroughALink)
{
    ASSERT_FALSE(OpenHarbourCopy().isEmpty());
    m_Dialogs.m_Messages.clear();
    QDir().mkpath(m_Stage.path() + "/js");
    PlantLink((m_Stage.path() + "/js/settingData.js").toStdString(), NOTES);

    action("actionSave")->trigger();

    EXPECT_EQ(Outside(), NOTES);
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains("symbolic link")) << m_Dialogs.m_Messages.first().toStdString();
}

} // namespace
} // namespace ns_zarn
