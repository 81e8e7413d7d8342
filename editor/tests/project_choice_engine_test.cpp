// New Project and Open Project with the Harbour sample open: a cancelled dialog or a
// name that is taken keeps the open project (its scenes, its title, the actions' states),
// and what stands under a taken name stays byte for byte.
#include "ProgramFolderStage.h"
#include "ShippedProjectFixture.h"
#include "TestFolder.h"
#include "app/veltanesandboxtitlebar.h"
#include "projectmanager/projectmanager.h"
#include "scenedock/scenemanagertreewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

namespace ns_zarn {
namespace {

// What the designer sees of the open project.
struct ProjectView {
    QString folder;
    QStringList titles;
    int scenes = 0;
    // The object name of each action and dock with whether it is enabled.
    QMap<QString, bool> enabled;

    bool operator==(const ProjectView& other) const
    {
        return folder == other.folder && titles == other.titles && scenes == other.scenes && enabled == other.enabled;
    }
};

std::ostream& operator<<(std::ostream& stream, const ProjectView& view)
{
    stream << view.folder.toStdString() << ", title " << view.titles.join('|').toStdString() << ", " << view.scenes
           << " scenes, enabled:";
    for (auto it = view.enabled.begin(); it != view.enabled.end(); ++it)
        if (it.value())
            stream << ' ' << it.key().toStdString();
    return stream;
}

// Every file and folder below a folder (or the file itself) with its bytes, and where
// each link leads.
QMap<QString, QByteArray> Contents(const QString& path)
{
    QMap<QString, QByteArray> contents;
    const auto note = [&contents](const QFileInfo& entry) {
        QByteArray& kept = contents[entry.absoluteFilePath()];
        if (entry.isSymLink()) {
            kept = "link to " + QFile::encodeName(entry.symLinkTarget());
        } else if (entry.isFile()) {
            QFile file(entry.absoluteFilePath());
            kept = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
    };
    note(QFileInfo(path));
    QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext()) {
        below.next();
        note(below.fileInfo());
    }
    return contents;
}

class ProjectChoice : public test::ShippedProjectFixture {
protected:
    void SetUp() override
    {
        ShippedProjectFixture::SetUp();
        m_Harbour = OpenHarbourCopy();
        ASSERT_FALSE(m_Harbour.isEmpty());
        m_Dialogs.m_Messages.clear();
        m_Opened = View();
        ASSERT_GT(m_Opened.scenes, 0);
        ASSERT_TRUE(m_Opened.titles.contains("Harbour"));
        ASSERT_TRUE(m_Opened.enabled.value("actionSave"));
    }

    ProjectView View() const
    {
        processEvents();
        ProjectView view;
        ProjectManager* projects = ProjectManager::getInstance(nullptr);
        view.folder = projects->isProjectOpend() ? projects->gameProjectRootPath() : QString();
        for (QLabel* label : widget<VeltaneSandBoxTitleBar>("pTitleBar")->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                view.titles.append(label->text());
        view.scenes = sceneTree()->rootItem() != nullptr ? sceneTree()->rootItem()->childCount() : 0;
        for (QAction* action : m_Window->findChildren<QAction*>())
            if (!action->objectName().isEmpty())
                view.enabled[action->objectName()] = action->isEnabled();
        for (QWidget* dock : m_Window->findChildren<QDockWidget*>())
            view.enabled[dock->objectName()] = dock->isEnabled();
        return view;
    }

    QString m_Harbour;
    ProjectView m_Opened;
};

// The road: Open Project, Cancel, New Project, Cancel.
TEST_F(ProjectChoice, CancellingOpenOrNewProjectKeepsTheOpenProject)
{
    action("actionOpen")->trigger();
    EXPECT_EQ(View(), m_Opened);
    EXPECT_FALSE(action("actionNew")->isEnabled()) << "a project is open";

    // New Project's own road, as its action takes it when offered.
    EXPECT_FALSE(ProjectManager::getInstance(nullptr)->createNewProject());
    EXPECT_EQ(View(), m_Opened);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty()) << m_Dialogs.m_Questions.join('\n').toStdString();
    EXPECT_EQ(m_Dialogs.m_DialogCaptions.mid(1), (QStringList{"New Game Project", "New Game Project"}));
}

// A name that is taken (a file the file dialog offered to replace and the designer said
// Yes, a folder, another project, a link that leads nowhere) is said to be taken; what
// stands there stays byte for byte, and the open project stays open.
TEST_F(ProjectChoice, ATakenNameIsSaidToBeTakenAndNothingIsReplaced)
{
    const QString projects = QString::fromStdString(m_Projects.Path());
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> plant;
    };
    const Case cases[] = {
        {"notes.txt", [](const QString& path) { return test::WriteWholeFile(path.toStdString(), "my notes\n"); }},
        {"Sketches",
         [](const QString& path) {
             return QDir().mkpath(path + "/json") && test::WriteWholeFile((path + "/json/4.json").toStdString(), "{}");
         }},
        {"Lighthouse", [](const QString& path) { return test::CopyFolder(HARBOUR_SAMPLE_FOLDER, path); }},
        {"Nowhere", [](const QString& path) { return QFile::link(path + ".missing", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = projects + "/" + c.name;
        ASSERT_TRUE(c.plant(path));
        const QMap<QString, QByteArray> before = Contents(path);
        m_Dialogs.m_Messages.clear();
        m_Dialogs.answerFileDialog(path);

        EXPECT_FALSE(ProjectManager::getInstance(nullptr)->createNewProject());

        EXPECT_EQ(m_Dialogs.m_Messages,
                  QStringList{QString("Error: The name %1 is taken: %2 already holds a file or folder of that name, "
                                      "which is left as it is. Choose another name for the project.")
                                  .arg(c.name, projects)});
        EXPECT_EQ(Contents(path), before);
        EXPECT_EQ(View(), m_Opened);
    }
}

// Without a project open, New Project's action refuses a taken name as well and stays
// offered.
TEST_F(ProjectChoice, NewProjectRefusesATakenNameWithNoProjectOpen)
{
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->closeProject());
    processEvents();
    action("actionOpen")->trigger(); // cancelled: New Project is offered
    ASSERT_TRUE(action("actionNew")->isEnabled());
    const QString taken = QString::fromStdString(m_Projects / "notes.txt");
    ASSERT_TRUE(test::WriteWholeFile(taken.toStdString(), "my notes\n"));
    m_Dialogs.m_Messages.clear();
    m_Dialogs.answerFileDialog(taken);

    action("actionNew")->trigger();

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Error: The name notes.txt is taken"))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_EQ(test::ReadWholeFile(taken.toStdString()), "my notes\n");
    EXPECT_FALSE(ProjectManager::getInstance(nullptr)->isProjectOpend());
    EXPECT_TRUE(action("actionNew")->isEnabled());
}

} // namespace
} // namespace ns_zarn
