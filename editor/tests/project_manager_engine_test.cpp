// Projects: creating, opening (with the refresh of "0.json"), root records from the
// backup or made anew, the older layout's particle group, closing and saving; one
// editor at a time on a project, project files nested too deep set aside, settings
// files that are no files refused, and nothing written outside the project.
#include "BootstrapFixture.h"
#include "IObject.h"
#include "MessageBoxScreenshot.h"
#include "MessageCapture.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "NoFilePlants.h"
#include "WatchedPipe.h"
#include "VeltaneObjectProperty.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectlock.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

// This program supplies flock and fstatfs: while the first is set, a lock on a folder
// is refused as a file system without locks refuses it; while the second is, a folder
// lies on an NFS share, whose folders take locks that only this computer sees.
std::atomic<bool> g_FolderLocksRefused{false};
std::atomic<bool> g_FoldersOnANetworkShare{false};

bool isFolder(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

extern "C" int flock(int descriptor, int operation) noexcept
{
    if (g_FolderLocksRefused && isFolder(descriptor)) {
        errno = ENOLCK;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}

extern "C" int fstatfs(int descriptor, struct statfs* fileSystem) noexcept
{
    static const auto real = reinterpret_cast<int (*)(int, struct statfs*)>(dlsym(RTLD_NEXT, "fstatfs"));
    const int result = real(descriptor, fileSystem);
    if (result == 0 && g_FoldersOnANetworkShare && isFolder(descriptor))
        fileSystem->f_type = NFS_SUPER_MAGIC;
    return result;
}

namespace ns_zarn {
namespace {

// One of the flags above set while it lives.
class FakedFolders {
public:
    explicit FakedFolders(std::atomic<bool>& flag) : m_Flag(flag) { m_Flag = true; }
    ~FakedFolders() { m_Flag = false; }
    FakedFolders(const FakedFolders&) = delete;
    FakedFolders& operator=(const FakedFolders&) = delete;

private:
    std::atomic<bool>& m_Flag;
};

const char* const ROOT_KEY = "Project/Manager/RootNodeID";
const char* const RES_ROOT_KEY = "Project/RootNodeItemID/ResRootNodeID";
const ENUM_OBJECT_PROPERTY PARENT = static_cast<ENUM_OBJECT_PROPERTY>(5201);
const ENUM_OBJECT_PROPERTY NAME = static_cast<ENUM_OBJECT_PROPERTY>(5202);

class Projects : public test::BootstrapFixture {
protected:
    void SetUp() override
    {
        BootstrapFixture::SetUp();
        m_Bus = MessageHandler::getInstance();
    }

    ProjectManager& manager() { return *ProjectManager::getInstance(nullptr); }
    VeltaneObjectEngine& engine() { return *VeltaneObjectEngine::GetSingletonPtr(); }
    QString folderOf(const QString& name) const { return QString::fromStdString(m_Parent / name.toStdString()); }

    // A new project named name in the test's parent folder; the settings files closed.
    QString createProject(const QString& name)
    {
        m_Dialogs.answerFileDialog(folderOf(name));
        EXPECT_TRUE(manager().createNewProject());
        manager().closeProject();
        return folderOf(name) + "/" + name + ".qelproj";
    }

    bool openProject(const QString& file)
    {
        m_Dialogs.answerFileDialog(file);
        return manager().openProject();
    }

    std::vector<unsigned int> ChildrenNamed(unsigned int parent, const std::string& name)
    {
        std::vector<unsigned int> children;
        std::vector<unsigned int> named;
        engine().Search(PARENT, parent, children);
        for (unsigned int id : children)
            if (engine().GetIObject(id).HaveProperty(NAME) && engine().GetIObject(id)[NAME].AsString() == name)
                named.push_back(id);
        return named;
    }

    std::vector<unsigned int> ObjectsOfClass(unsigned int cls)
    {
        std::vector<unsigned int> ids;
        std::vector<unsigned int> ofClass;
        engine().GetAllObjects(ids);
        for (unsigned int id : ids)
            if (engine().GetIObject(id).GetClass() == cls)
                ofClass.push_back(id);
        return ofClass;
    }

    test::TestFolder m_Parent;
    MessageHandler* m_Bus = nullptr;
};

TEST_F(Projects, CreatingMakesTheFilesTheTemplateCopyAndTheRootId)
{
    // The template's sub-folders are copied too.
    ASSERT_TRUE(QDir(m_Stage.templateFolder()).mkpath("scenes"));
    test::WriteWholeFile((m_Stage.templateFolder() + "/scenes/5.json").toStdString(), "{}");
    QSignalSpy created(m_Bus, &MessageHandler::createNewProjectComplete);
    QSignalSpy title(m_Bus, &MessageHandler::setWindowTitleName);
    m_Dialogs.answerFileDialog(folderOf("Harbour"));

    ASSERT_TRUE(manager().createNewProject());

    const QString folder = folderOf("Harbour");
    EXPECT_EQ(created.count(), 1);
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toString(), "Harbour");
    EXPECT_TRUE(manager().isProjectOpend());
    EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), 200001u);
    EXPECT_EQ(manager().proConfigTmpSettings()->value(ROOT_KEY).toUInt(), 200001u);
    EXPECT_EQ(manager().projectSettings()->value("Project/ProjectName").toString(), "Harbour");
    EXPECT_EQ(manager().gameProjectRootPath(), folder);
    EXPECT_TRUE(engine().HaveObject(200001));
    EXPECT_FALSE(engine().IsDataRecording());
    EXPECT_EQ(QSettings().value("Project/Path/LastNewOrOpenGameProjectPath").toString(), m_Parent.Path().c_str());
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());

    // The settings files are written when the project closes.
    manager().closeProject();
    for (const char* file : {"Harbour.qelproj", "Harbour.qelprojbak", "temp", "json/0.json", "json/1.json",
                             "json/3.json", "json/4.json", "json/scenes/5.json"})
        EXPECT_TRUE(QFileInfo::exists(folder + "/" + file)) << file;
    EXPECT_EQ(ProjectSettings(folder + "/Harbour.qelproj", nullptr).value(ROOT_KEY).toUInt(), 200001u);
}

// A designer brings models and sounds into a new project at once: its root links the
// resource groups the resource panel's fixed tabs show.
TEST_F(Projects, ANewProjectHasTheResourceGroupsToImportInto)
{
    m_Dialogs.answerFileDialog(folderOf("Fresh"));
    ASSERT_TRUE(manager().createNewProject());
    const unsigned int resources = engine().GetIObject(200001)[static_cast<ENUM_OBJECT_PROPERTY>(12)].AsUint32();
    ASSERT_TRUE(engine().HaveObject(resources));
    for (const char* group : {"Placeable", "GameUIResource", "Effect", "Sound"})
        EXPECT_EQ(ChildrenNamed(resources, group).size(), 1u) << group;
}

TEST_F(Projects, CreatingWhereTheFolderExistsFailsAndTouchesNothing)
{
    ASSERT_TRUE(QDir().mkpath(folderOf("Taken")));
    test::WriteWholeFile((folderOf("Taken") + "/keep.txt").toStdString(), "mine");
    m_Dialogs.answerFileDialog(folderOf("Taken"));

    EXPECT_FALSE(manager().createNewProject());

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.front().startsWith("Error: The name Taken is taken"))
        << m_Dialogs.m_Messages.front().toStdString();
    EXPECT_EQ(QDir(folderOf("Taken")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"keep.txt"});
    EXPECT_FALSE(manager().isProjectOpend());
}

TEST_F(Projects, CreatingInAFolderThatDoesNotExistSaysSo)
{
    const QString missing = folderOf("missing");
    m_Dialogs.answerFileDialog(missing + "/Harbour");
    EXPECT_FALSE(manager().createNewProject());
    EXPECT_FALSE(manager().isProjectOpend());
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(missing + " does not exist"))
        << m_Dialogs.m_Messages.first().toStdString();
}

TEST_F(Projects, CreatingReportsAFailedTemplateCopy)
{
    QDir(m_Stage.templateFolder()).removeRecursively();
    QSignalSpy initialised(m_Bus, &MessageHandler::initializeResource);
    QSignalSpy created(m_Bus, &MessageHandler::createNewProjectComplete);
    m_Dialogs.answerFileDialog(folderOf("Broken"));

    EXPECT_FALSE(manager().createNewProject());

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.front().startsWith("Error: Copy script file failed, creating project failed!"));
    EXPECT_FALSE(manager().isProjectOpend());
    EXPECT_EQ(initialised.count(), 0);
    EXPECT_EQ(created.count(), 0);
}

TEST_F(Projects, CancelledDialogsChangeNothing)
{
    const QString file = createProject("Kept");
    ASSERT_TRUE(openProject(file));
    QSignalSpy closed(m_Bus, &MessageHandler::closeProject);

    EXPECT_FALSE(manager().openProject()); // cancelled: the open project stays
    EXPECT_TRUE(manager().isProjectOpend());
    EXPECT_EQ(closed.count(), 0);

    EXPECT_FALSE(manager().createNewProject()); // cancelled: the open project stays
    EXPECT_TRUE(manager().isProjectOpend());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(QDir(m_Parent.Path().c_str()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Kept"});
    // The dialogs start in the folder of the project last made or opened.
    EXPECT_EQ(m_Dialogs.m_DialogFolders,
              (QStringList{"E:/", QString::fromStdString(m_Parent.Path()), folderOf("Kept"), folderOf("Kept")}));
}

TEST_F(Projects, OpeningRefreshesOnly0JsonAlsoWhenReadOnly)
{
    const QString file = createProject("Refresh");
    const QString json = folderOf("Refresh") + "/json/";
    test::WriteWholeFile((json + "0.json").toStdString(), "stale metadata");
    QFile::setPermissions(json + "0.json", QFile::ReadOwner | QFile::ReadGroup);
    const std::string objects = test::ReadWholeFile((json + "1.json").toStdString());
    QSignalSpy opened(m_Bus, &MessageHandler::openProjectComplete);

    ASSERT_TRUE(openProject(file));

    EXPECT_EQ(test::ReadWholeFile((json + "0.json").toStdString()),
              test::ReadWholeFile((m_Stage.templateFolder() + "/0.json").toStdString()));
    EXPECT_EQ(test::ReadWholeFile((json + "1.json").toStdString()), objects);
    EXPECT_FALSE(QFileInfo::exists(json + "0.json.copying"));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(engine().IsDataRecording());
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());
}

TEST_F(Projects, AFailedRefreshIsReportedAndOpeningGoesOn)
{
    const QString file = createProject("NoTemplate");
    const QString metadata = folderOf("NoTemplate") + "/json/0.json";
    const std::string ownMetadata = test::ReadWholeFile((m_Stage.templateFolder() + "/0.json").toStdString()) + " ";
    test::WriteWholeFile(metadata.toStdString(), ownMetadata);
    QFile::remove(m_Stage.templateFolder() + "/0.json");
    QSignalSpy opened(m_Bus, &MessageHandler::openProjectComplete);

    EXPECT_TRUE(openProject(file));

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.front().startsWith("Error: Copy script file failed"));
    EXPECT_EQ(opened.count(), 1);
    // The project's own copy is kept whole, and no partial copy is left beside it.
    EXPECT_EQ(test::ReadWholeFile(metadata.toStdString()), ownMetadata);
    EXPECT_FALSE(QFileInfo::exists(metadata + ".copying"));
    EXPECT_TRUE(engine().HaveObject(200001));
}

TEST_F(Projects, TheRootIdComesBackFromTheBackup)
{
    const QString file = createProject("Backup");
    QFile::remove(file);

    ASSERT_TRUE(openProject(file));

    EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), 200001u);
    EXPECT_EQ(ObjectsOfClass(10006), std::vector<unsigned int>{200001});
}

// A project file cut short is never written over and its project keeps its root: the
// id comes from the backup, else from the root record the documents hold; only
// without either is a new root made. The designer is told each time.
TEST_F(Projects, AnUnreadableProjectFileIsKeptAsideAndTheRootIsRecovered)
{
    struct Case {
        const char* name;
        bool keepBackup;
        bool keepRootRecord;
        const char* told;
    };
    for (const Case& c : {Case{"backup", true, true, "from the backup"},
                          Case{"documents", false, true, "found in the project's documents"},
                          Case{"nothing", false, false, "a new, empty one was made"}}) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        const std::string whole = test::ReadWholeFile(file.toStdString());
        const std::string truncated = whole.substr(0, whole.size() / 2);
        ASSERT_TRUE(test::WriteWholeFile(file.toStdString(), truncated));
        if (!c.keepBackup)
            ASSERT_TRUE(QFile::remove(file + "bak"));
        if (!c.keepRootRecord)
            ASSERT_TRUE(test::WriteWholeFile((folderOf(c.name) + "/json/1.json").toStdString(), "{}"));
        m_Dialogs.m_Messages.clear();
        test::MessageCapture log;

        ASSERT_TRUE(openProject(file));

        // The log says why the file could not be read.
        EXPECT_FALSE(log.warnings().filter(file + " could not be read: ").filter(" at line ").isEmpty())
            << log.warnings().join('\n').toStdString();
        const std::vector<unsigned int> roots = ObjectsOfClass(10006);
        ASSERT_EQ(roots.size(), 1u);
        if (c.keepRootRecord)
            EXPECT_EQ(roots.front(), 200001u);
        EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), roots.front());
        EXPECT_EQ(test::ReadWholeFile((file + ".unreadable").toStdString()), truncated);
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.contains(file + ".unreadable")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.told)) << message.toStdString();
        if (!c.keepBackup && c.keepRootRecord)
            test::SaveMessageBoxScreenshot(message, "damaged-project-warning.png");
        manager().closeProject();
        EXPECT_EQ(ProjectSettings(file, nullptr).value(ROOT_KEY).toUInt(), roots.front());
    }
}

// No root record can be made when the object engine is gone once the project's folder
// is set up: whether the project file was missing or unreadable, the designer is told
// that the project shows nothing, never that a root was made, and the log warns.
TEST_F(Projects, ARootRecordThatCannotBeMadeIsSaid)
{
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "missing");
        const QString file = createProject(unreadable ? "Unreadable" : "Missing");
        ASSERT_TRUE(QFile::remove(file + "bak"));
        ASSERT_TRUE(unreadable ? test::WriteWholeFile(file.toStdString(), "<config><Project>") : QFile::remove(file));
        QObject engineGone;
        QObject::connect(m_Bus, &MessageHandler::initializeResource, &engineGone,
                         [] { VeltaneObjectEngine::GetSingletonPtr()->Uninitialize(); });
        m_Dialogs.m_Messages.clear();
        test::MessageCapture log;

        ASSERT_TRUE(openProject(file));

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.contains("none could be made")) << message.toStdString();
        EXPECT_FALSE(message.contains("was made")) << message.toStdString();
        EXPECT_FALSE(log.warnings().filter("root record").isEmpty()) << log.messages().join('\n').toStdString();
        manager().closeProject();
    }
}

TEST_F(Projects, ASecondUnreadableFileIsKeptUnderANumberedName)
{
    const QString file = createProject("Twice");
    for (const char* text : {"<config><Project>", "not xml at all"}) {
        ASSERT_TRUE(test::WriteWholeFile(file.toStdString(), text));
        ASSERT_TRUE(openProject(file));
        manager().closeProject();
    }
    EXPECT_EQ(test::ReadWholeFile((file + ".unreadable").toStdString()), "<config><Project>");
    EXPECT_EQ(test::ReadWholeFile((file + ".unreadable.1").toStdString()), "not xml at all");
}

// A project without its documents is refused before the open project is closed; one
// whose root document is missing counts as without documents.
TEST_F(Projects, AProjectWithoutDocumentsIsRefusedAndTheOpenOneStays)
{
    const QString open = createProject("Open");
    struct Case {
        const char* name;
        const char* missing; // below the project folder
    };
    for (const Case& c : {Case{"NoFolder", "json"}, Case{"NoRootDocument", "json/4.json"}}) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        const QString folder = QFileInfo(file).absolutePath();
        const QString missing = folder + "/" + c.missing;
        ASSERT_TRUE(QFileInfo(missing).isDir() ? QDir(missing).removeRecursively() : QFile::remove(missing));
        ASSERT_TRUE(openProject(open)); // creating closed it
        m_Dialogs.m_Messages.clear();

        EXPECT_FALSE(openProject(file));

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(folder + "/json"))
            << m_Dialogs.m_Messages.first().toStdString();
        EXPECT_TRUE(manager().isProjectOpend());
        EXPECT_EQ(manager().gameProjectRootPath(), QFileInfo(open).absolutePath());
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// A document that does not parse is named, and neither saving nor closing writes it.
// A deep document costs what its size does; beyond the depth a key may have, the
// file is kept aside as any unreadable one is, numbered when the name is taken, and
// the project opens with the root id of its backup.
TEST_F(Projects, ProjectFilesNestedBeyondTheBoundAreSetAside)
{
    const QString file = createProject("Deep");
    struct Case {
        int depth;
        const char* aside; // none when the file opens as it is
    };
    const int bound = ProjectSettings::MAX_KEY_DEPTH;
    for (const Case& c : {Case{bound, nullptr}, Case{bound + 1, ".unreadable"}, Case{10000, ".unreadable.1"}}) {
        SCOPED_TRACE(c.depth);
        QString deepKey = "a";
        for (int level = 1; level < c.depth; ++level)
            deepKey += "/a";
        const std::string text = "<config><Project><Manager><RootNodeID type=\"integer\">200001</RootNodeID>"
                                 "</Manager></Project>" +
                                 QString("<a>").repeated(c.depth).toStdString() + "deep" +
                                 QString("</a>").repeated(c.depth).toStdString() + "</config>";
        ASSERT_TRUE(test::WriteWholeFile(file.toStdString(), text));
        m_Dialogs.m_Messages.clear();

        ASSERT_TRUE(openProject(file));

        EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), 200001u);
        if (c.aside == nullptr) {
            EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
            EXPECT_EQ(manager().projectSettings()->value(deepKey).toString(), "deep");
        } else {
            EXPECT_EQ(test::ReadWholeFile((file + c.aside).toStdString()), text);
            EXPECT_FALSE(manager().projectSettings()->contains(deepKey));
            ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
            EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(file + c.aside))
                << m_Dialogs.m_Messages.first().toStdString();
        }
        manager().closeProject();
    }
}

// Every file of a project folder and what it holds.
std::map<QString, std::string> folderContents(const QString& folder)
{
    std::map<QString, std::string> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        contents[path] = test::ReadWholeFile(path.toStdString());
    }
    return contents;
}

// While an editor has a project open (made or opened), a second editor cannot lock
// it; closing it lets the other have it.
TEST_F(Projects, AnOpenProjectIsLockedAgainstASecondEditor)
{
    m_Dialogs.answerFileDialog(folderOf("Shared"));
    ASSERT_TRUE(manager().createNewProject());
    ProjectLock otherEditor(folderOf("Shared"));
    EXPECT_EQ(otherEditor.acquire(), ProjectLock::Result::HELD_ELSEWHERE);
    manager().closeProject();

    const QString file = folderOf("Shared") + "/Shared.qelproj";
    ASSERT_TRUE(openProject(file));
    EXPECT_EQ(otherEditor.acquire(), ProjectLock::Result::HELD_ELSEWHERE);
    // Opening it again here is no second editor.
    ASSERT_TRUE(openProject(file));
    ASSERT_TRUE(manager().openProject(file));
    EXPECT_EQ(otherEditor.acquire(), ProjectLock::Result::HELD_ELSEWHERE);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();

    manager().closeProject();
    EXPECT_EQ(otherEditor.acquire(), ProjectLock::Result::ACQUIRED);
}

// Two editors on one project: the one that quit last wrote the documents it had
// loaded over the other's saved work. Now the second is told the project is open
// elsewhere and opens nothing of it: the project it had open stays open, and neither
// project's files change.
TEST_F(Projects, AProjectOpenInAnotherEditorIsRefusedAndNothingChanges)
{
    const QString theirs = createProject("Theirs");
    const QString mine = createProject("Mine");
    const QString theirFolder = folderOf("Theirs");
    ProjectLock otherEditor(theirFolder);
    ASSERT_EQ(otherEditor.acquire(), ProjectLock::Result::ACQUIRED);
    // What the other editor saved: fewer records than the template's.
    ASSERT_TRUE(test::WriteWholeFile((theirFolder + "/json/3.json").toStdString(), "{}"));
    struct Case {
        const char* name;
        bool mineOpen;
    };
    for (const Case& c : {Case{"nothing open", false}, Case{"another project open", true}}) {
        SCOPED_TRACE(c.name);
        if (c.mineOpen)
            ASSERT_TRUE(openProject(mine));
        const QString rootBefore = manager().gameProjectRootPath();
        const std::map<QString, std::string> before = folderContents(theirFolder);
        m_Dialogs.m_Messages.clear();
        QSignalSpy closed(m_Bus, &MessageHandler::closeProject);
        QSignalSpy initialised(m_Bus, &MessageHandler::initializeResource);

        EXPECT_FALSE(openProject(theirs));

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.startsWith("Project in use: ")) << message.toStdString();
        EXPECT_TRUE(message.contains(theirs + " is open in another Lumora window")) << message.toStdString();
        EXPECT_EQ(manager().isProjectOpend(), c.mineOpen);
        EXPECT_EQ(manager().gameProjectRootPath(), rootBefore);
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(initialised.count(), 0);
        // The second editor quits: it wrote nothing of the project, then or now.
        if (manager().isProjectOpend())
            ASSERT_TRUE(manager().closeProject());
        EXPECT_EQ(folderContents(theirFolder), before);
        if (c.mineOpen)
            test::SaveMessageBoxScreenshot(message, "project-in-use-warning.png");
    }

    // Once the other editor has let it go, it opens here.
    otherEditor.release();
    m_Dialogs.m_Messages.clear();
    EXPECT_TRUE(openProject(theirs));
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
}

// The earlier lock was a file in the project folder. It failed without a word when
// its name was taken by a folder or a pipe, or when the designer could not write the
// project folder (a shared one whose "json" they may write), and a second editor got
// in once the file was deleted under the open project: both opened it, and the last
// to quit wrote over the other's work. Opened in each of these folders, the project
// holds a lock that a second editor cannot take, and nothing was said.
TEST_F(Projects, TheLockHoldsWhateverStandsInTheProjectFolder)
{
    struct Case {
        const char* name;
        std::function<bool(const QString& folder)> before; // before the project opens
        std::function<bool(const QString& folder)> after;  // while it is open
    };
    const auto formerLockFile = [](const QString& folder) { return folder + "/.lumora-project.lock"; };
    const Case cases[] = {
        {"LockNameAFolder", [&](const QString& folder) { return QDir().mkdir(formerLockFile(folder)); }, nullptr},
        {"LockNameAPipe",
         [&](const QString& folder) {
             return ::mkfifo(QFile::encodeName(formerLockFile(folder)).constData(), 0644) == 0;
         },
         nullptr},
        {"ReadOnlyProjectFolder",
         [](const QString& folder) { return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         nullptr},
        {"LockFileDeleted", nullptr,
         [&](const QString& folder) {
             return !QFileInfo::exists(formerLockFile(folder)) || QFile::remove(formerLockFile(folder));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        const QString folder = folderOf(c.name);
        if (c.before)
            ASSERT_TRUE(c.before(folder));
        m_Dialogs.m_Messages.clear();

        ASSERT_TRUE(openProject(file));
        if (c.after)
            ASSERT_TRUE(c.after(folder));

        ProjectLock secondEditor(folder);
        EXPECT_EQ(secondEditor.acquire(), ProjectLock::Result::HELD_ELSEWHERE);
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
        manager().closeProject();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A project whose lock does not hold everywhere is said before it opens, so before
// anything of it can be written over: a file system without locks gives none, and a
// network share's folder takes one that only this computer sees (an editor on another
// computer opened the project without a word).
TEST_F(Projects, AProjectWhoseLockDoesNotHoldEverywhereIsSaidBeforeItOpens)
{
    struct Case {
        const char* name;
        std::atomic<bool>& faked;
        QString shown;
        const char* said;
        bool lockedHere; // a second editor on this computer is kept out
        const char* screenshot;
    };
    const Case cases[] = {
        {"Unlocked", g_FolderLocksRefused, "Project not locked: ", " could not be locked against a second editor",
         false, "project-not-locked-warning.png"},
        {"Shared", g_FoldersOnANetworkShare, "Project locked on this computer only: ", " lies on a network share", true,
         "project-locked-here-only-warning.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        QStringList toldWhenInitialised;
        QObject watch;
        QObject::connect(m_Bus, &MessageHandler::initializeResource, &watch,
                         [&] { toldWhenInitialised = m_Dialogs.m_Messages; });
        m_Dialogs.m_Messages.clear();
        {
            const FakedFolders faked(c.faked);
            ASSERT_TRUE(openProject(file));
        }

        ASSERT_EQ(toldWhenInitialised.size(), 1);
        const QString& message = toldWhenInitialised.first();
        EXPECT_TRUE(message.startsWith(c.shown)) << message.toStdString();
        EXPECT_TRUE(message.contains(file + c.said)) << message.toStdString();
        EXPECT_EQ(m_Dialogs.m_Messages, toldWhenInitialised);
        EXPECT_TRUE(manager().isProjectOpend());
        ProjectLock secondEditor(folderOf(c.name));
        EXPECT_EQ(secondEditor.acquire(),
                  c.lockedHere ? ProjectLock::Result::HELD_ELSEWHERE : ProjectLock::Result::ACQUIRED);
        test::SaveMessageBoxScreenshot(message, c.screenshot);
        manager().closeProject();
    }
}

// A project's document folder that is a link to a folder outside (a project received
// as an archive can carry one) had the template's 0.json written into it at every
// opening, over the designer's own file of that name. Nothing is written there now,
// by opening or closing, and the designer is told why.
TEST_F(Projects, NothingIsWrittenIntoADocumentFolderThatLeadsOutOfTheProject)
{
    const QString file = createProject("Linked");
    const QString documents = folderOf("Linked") + "/json";
    const test::TestFolder outside;
    const QString target = QString::fromStdString(outside / "json");
    ASSERT_TRUE(QDir().rename(documents, target));
    ASSERT_TRUE(QFile::link(target, documents));
    const std::string ownMetadata = test::ReadWholeFile((target + "/0.json").toStdString()) + "\n";
    ASSERT_TRUE(test::WriteWholeFile((target + "/0.json").toStdString(), ownMetadata));
    const std::map<QString, std::string> before = folderContents(target);
    m_Dialogs.m_Messages.clear();

    ASSERT_TRUE(openProject(file));

    EXPECT_EQ(folderContents(target), before);
    const QStringList told = m_Dialogs.m_Messages.filter("leads out of the project through a link");
    ASSERT_EQ(told.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(told.first().contains(documents)) << told.first().toStdString();
    m_Dialogs.answerQuestion(QMessageBox::Yes); // close without the documents, which cannot be saved there
    ASSERT_TRUE(manager().closeProject());
    EXPECT_EQ(folderContents(target), before);
}

// A settings file that is a pipe kept the editor waiting for good (in the settings
// or in the look for an unreadable file), and one that is a link to a device made it
// run out of memory. Such a project is refused, before the open project is closed,
// with a message that names the file, which is left as it is and never read.
TEST_F(Projects, SettingsFilesThatAreNoFilesAreRefusedAndLeftAsTheyAre)
{
    const QString open = createProject("Open");
    enum class Kind { PIPE, DEVICE, FOLDER };
    struct Case {
        const char* name;
        const char* suffix; // "" for the project file, "bak" for its backup
        Kind kind;
    };
    const Case cases[] = {
        {"ProjectFilePipe", "", Kind::PIPE},     {"ProjectFileDevice", "", Kind::DEVICE},
        {"ProjectFileFolder", "", Kind::FOLDER}, {"BackupPipe", "bak", Kind::PIPE},
        {"BackupDevice", "bak", Kind::DEVICE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        const QString settings = file + c.suffix;
        ASSERT_TRUE(QFile::remove(settings));
        std::unique_ptr<test::WatchedPipe> pipe;
        if (c.kind == Kind::PIPE) {
            pipe = std::make_unique<test::WatchedPipe>(settings.toStdString());
            ASSERT_TRUE(pipe->made());
        } else {
            ASSERT_TRUE(c.kind == Kind::DEVICE ? QFile::link("/dev/zero", settings) : QDir().mkdir(settings));
        }
        ASSERT_TRUE(openProject(open));
        m_Dialogs.m_Messages.clear();

        EXPECT_FALSE(openProject(file));

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.startsWith("Error: The project cannot be opened: its settings file " + settings +
                                       " is no regular file"))
            << message.toStdString();
        EXPECT_EQ(manager().gameProjectRootPath(), folderOf("Open"));
        EXPECT_TRUE(manager().isProjectOpend());
        const QFileInfo left(settings);
        if (pipe != nullptr)
            EXPECT_FALSE(pipe->wasOpened());
        EXPECT_TRUE(c.kind == Kind::PIPE ? !left.isFile() && left.exists() && !left.isSymLink()
                                         : (c.kind == Kind::DEVICE ? left.isSymLink() : left.isDir()));
        EXPECT_FALSE(QFileInfo::exists(file + ".unreadable"));
        pipe.reset();
    }
}

// Qt's settings take a lock file beside each settings file before they write it and
// wait for it without a limit: a lock file that is a folder (dated long ago, as one
// left by an editor of 2020) or a link that leads nowhere is never judged stale, and
// one that is a pipe is waited on when it is read. The window then took no input for
// good once the project had opened. Such a project is refused as one whose settings
// file is no file: said, the lock file left as it is, the open project kept.
TEST_F(Projects, LockFilesThatAreNoFilesRefuseTheProjectAndAreLeftAsTheyAre)
{
    const QString open = createProject("Open");
    std::unique_ptr<test::WatchedPipe> pipe;
    const auto plantPipe = [&pipe](const QString& path) { return test::PlantPipe(pipe, path); };
    struct Case {
        const char* name;
        const char* suffix; // after the project file's name
        std::function<bool(const QString&)> plant;
    };
    const Case cases[] = {
        {"ProjectLockFolder", ".lock", test::PlantOldFolder},          {"ProjectLockPipe", ".lock", plantPipe},
        {"ProjectLockDanglingLink", ".lock", test::PlantDanglingLink}, {"BackupLockPipe", "bak.lock", plantPipe},
        {"RemovalLockFolder", ".lock.rmlock", test::PlantOldFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = createProject(c.name);
        const QString lock = file + c.suffix;
        ASSERT_TRUE(c.plant(lock));
        ASSERT_TRUE(openProject(open));
        m_Dialogs.m_Messages.clear();

        const bool opened = openProject(file);
        const QFileInfo left(lock);
        const bool leftAsItWas = left.isSymLink() || left.isDir() || (left.exists() && !left.isFile());
        if (pipe != nullptr)
            EXPECT_FALSE(pipe->wasOpened());
        pipe.reset();
        // Gone before the settings could write and wait on it.
        ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));

        EXPECT_FALSE(opened);
        EXPECT_TRUE(leftAsItWas);
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.startsWith("Error: The project cannot be opened: the lock file " + lock +
                                       " beside its settings is no regular file"))
            << message.toStdString();
        EXPECT_EQ(manager().gameProjectRootPath(), folderOf("Open"));
        EXPECT_TRUE(manager().isProjectOpend());
    }

    // A regular lock file, left by an editor that was killed, is the settings' to take over.
    const QString file = createProject("StaleLock");
    ASSERT_TRUE(test::PlantOldLockFile(file + ".lock"));
    m_Dialogs.m_Messages.clear();
    ASSERT_TRUE(openProject(file));
    manager().projectSettings()->setValue("Project/Written", 7);
    manager().projectSettings()->sync();
    EXPECT_EQ(manager().projectSettings()->status(), QSettings::NoError);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
}

// A settings file past the bound of a settings file (a sparse file of 1.5 GiB here)
// was read whole by Qt's settings, which took gigabytes or ended the editor. It is
// measured, not read, and set aside as an unreadable one is; the designer is told its
// size and the bound, and the project opens with its root record.
TEST_F(Projects, SettingsFilesPastTheBoundAreSetAsideUnreadAndTheProjectOpens)
{
    const uint64_t size = uint64_t{1536} << 20;
    const QString told = "(it holds 1610612736 bytes, more than the 16 MiB a settings file may have)";
    for (const char* suffix : {"", "bak"}) {
        SCOPED_TRACE(*suffix == '\0' ? "the project file" : "the backup");
        const QString file = createProject(*suffix == '\0' ? "LargeProjectFile" : "LargeBackup");
        const QString large = file + suffix;
        ASSERT_TRUE(test::WriteWholeFile(large.toStdString(), "<config>"));
        std::filesystem::resize_file(large.toStdString(), size);
        m_Dialogs.m_Messages.clear();

        ASSERT_TRUE(openProject(file));

        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString& message = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(message.contains(large + " could not be read " + told)) << message.toStdString();
        EXPECT_TRUE(message.contains("kept as " + large + ".unreadable")) << message.toStdString();
        EXPECT_EQ(QFileInfo(large + ".unreadable").size(), qint64(size));
        EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), 200001u);
        EXPECT_EQ(ObjectsOfClass(10006), std::vector<unsigned int>{200001});
        manager().closeProject();
        EXPECT_LT(QFileInfo(large).size(), 4096);
    }
}

// A document past the bound of a JSON document (a sparse "3.json" of 5 GiB) was read
// whole and ended the editor. It is named in the opening's message with its size and
// the bound, its objects are missing, and it stays as it was through a save.
TEST_F(Projects, ADocumentPastTheBoundIsNamedAndLeftAsItIs)
{
    const QString file = createProject("LargeDocument");
    const std::string document = (QFileInfo(file).absolutePath() + "/json/3.json").toStdString();
    const uint64_t size = uint64_t{5} << 30;
    std::filesystem::resize_file(document, size);
    m_Dialogs.m_Messages.clear();

    ASSERT_TRUE(openProject(file));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(QString::fromStdString(document) +
                                                      ": it holds 5368709120 bytes, more than the 256 MiB a JSON "
                                                      "document may have"))
        << m_Dialogs.m_Messages.first().toStdString();

    EXPECT_TRUE(manager().saveProject());
    EXPECT_TRUE(manager().closeProject());
    EXPECT_EQ(std::filesystem::file_size(document), size);
}

TEST_F(Projects, ADocumentThatFailsToLoadIsNamedAndLeftAsItIs)
{
    const QString file = createProject("Broken");
    const std::string document = (QFileInfo(file).absolutePath() + "/json/1.json").toStdString();
    const std::string broken = "{ \"200001\" : { \"class\" : 10006, ";
    ASSERT_TRUE(test::WriteWholeFile(document, broken));
    m_Dialogs.m_Messages.clear();

    ASSERT_TRUE(openProject(file));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().contains(QString::fromStdString(document)))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_FALSE(m_Dialogs.m_Messages.first().contains("3.json")) << m_Dialogs.m_Messages.first().toStdString();

    // Leaving it as it is loses nothing: the save says nothing more about it.
    EXPECT_TRUE(manager().saveProject());
    EXPECT_EQ(test::ReadWholeFile(document), broken);
    EXPECT_TRUE(manager().closeProject());
    EXPECT_EQ(test::ReadWholeFile(document), broken);
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty());
}

// The documents are judged by the reader that loads them: comments are part of their
// format, so a document with comments opens without a warning.
TEST_F(Projects, ADocumentWithCommentsOpensQuietly)
{
    const QString file = createProject("Commented");
    const std::string document = (QFileInfo(file).absolutePath() + "/json/1.json").toStdString();
    ASSERT_TRUE(test::WriteWholeFile(document, "// the world editor's objects\n" + test::ReadWholeFile(document)));
    m_Dialogs.m_Messages.clear();
    ASSERT_TRUE(openProject(file));
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_EQ(ObjectsOfClass(10006).size(), 1u);
}

TEST_F(Projects, WithoutAnyRootIdARootRecordIsMadeAndTheOlderKeysGo)
{
    const QString file = createProject("Fresh");
    QFile::remove(file);
    QFile::remove(file + "bak");
    {
        // The older layout's keys, and no root id in either file.
        ProjectSettings project(file, nullptr);
        project.setValue("Project/RootNodeItemID/SceneRootNodeID", 11u);
        project.setValue(RES_ROOT_KEY, 12u);
        QSettings backup(file + "bak", QSettings::IniFormat);
        backup.setValue("Project/RootNodeItemID/DatabaseRootNodeID", 13u);
    }

    ASSERT_TRUE(openProject(file));

    const std::vector<unsigned int> roots = ObjectsOfClass(10006);
    ASSERT_EQ(roots.size(), 2u);
    const unsigned int made = roots.front() == 200001u ? roots.back() : roots.front();
    EXPECT_EQ(manager().projectSettings()->value(ROOT_KEY).toUInt(), made);
    EXPECT_EQ(manager().proConfigTmpSettings()->value(ROOT_KEY).toUInt(), made);
    IObject& root = engine().GetIObject(made);
    EXPECT_EQ(root[static_cast<ENUM_OBJECT_PROPERTY>(11)].AsUint32(), 11u);
    EXPECT_EQ(root[static_cast<ENUM_OBJECT_PROPERTY>(12)].AsUint32(), 12u);
    EXPECT_EQ(root[static_cast<ENUM_OBJECT_PROPERTY>(13)].AsUint32(), 0u);
    for (QSettings* settings : {manager().projectSettings(), manager().proConfigTmpSettings()})
        EXPECT_TRUE(settings->childGroups().filter("RootNodeItemID").isEmpty() && !settings->contains(RES_ROOT_KEY) &&
                    !settings->contains("Project/RootNodeItemID/DatabaseRootNodeID"));
    // The record is in the saved documents.
    EXPECT_NE(test::ReadWholeFile((folderOf("Fresh") + "/json/1.json").toStdString()).find(std::to_string(made)),
              std::string::npos);
}

TEST_F(Projects, TheTitleFallsBackToTheFileNameAndClosingLeavesTheEngineOnTheFolder)
{
    const QString file = createProject("Titled");
    {
        QFile::remove(file);
        QSettings backup(file + "bak", QSettings::IniFormat);
        backup.remove("Project/ProjectName");
    }
    QSignalSpy title(m_Bus, &MessageHandler::setWindowTitleName);
    QSignalSpy released(m_Bus, &MessageHandler::unInitializeResource);
    QSignalSpy closed(m_Bus, &MessageHandler::closeProject);

    ASSERT_TRUE(openProject(file));
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toString(), "Titled");

    EXPECT_TRUE(manager().closeProject());
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(manager().isProjectOpend());
    EXPECT_EQ(manager().projectSettings(), nullptr);
    EXPECT_TRUE(engine().IsInitialized());
    EXPECT_EQ(manager().gameProjectRootPath(), folderOf("Titled"));
}

TEST_F(Projects, TheOlderParticleGroupIsAddedOnceUnderEitherName)
{
    const QString file = createProject("Particles");
    ASSERT_TRUE(openProject(file));
    // The older layout: a resource root with a "Trigger" group below it.
    engine().DisableDataRecording();
    IObject& root = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), true, OBJECT_PARTY_WORLD_EDITOR);
    root.SetProperty(NAME, "Resources");
    IObject& trigger = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), true, OBJECT_PARTY_WORLD_EDITOR);
    trigger.SetProperty(NAME, "Trigger");
    trigger.SetProperty(PARENT, root.GetId());
    const unsigned int triggerId = trigger.GetId();
    manager().projectSettings()->setValue(RES_ROOT_KEY, root.GetId());
    manager().closeProject();

    ASSERT_TRUE(openProject(file));
    const std::vector<unsigned int> groups = ChildrenNamed(triggerId, "Particle System");
    ASSERT_EQ(groups.size(), 1u);
    std::vector<unsigned int> templates;
    engine().Search(PARENT, groups.front(), templates);
    EXPECT_EQ(templates.size(), 5u);
    EXPECT_EQ(engine().GetIObject(groups.front())[static_cast<ENUM_OBJECT_PROPERTY>(5205)].AsUint32(), 0xFFFFFFFFu);
    manager().closeProject();

    ASSERT_TRUE(openProject(file));
    EXPECT_EQ(ChildrenNamed(triggerId, "Particle System").size(), 1u);

    // A project whose group carries the older name gets none either.
    engine().GetIObject(groups.front()).SetProperty(NAME, "Effect");
    manager().closeProject();
    ASSERT_TRUE(openProject(file));
    EXPECT_TRUE(ChildrenNamed(triggerId, "Particle System").empty());
}

TEST_F(Projects, SavingAnnouncesItselfAndWritesTheDocuments)
{
    m_Dialogs.answerFileDialog(folderOf("Saved"));
    ASSERT_TRUE(manager().createNewProject());
    QSignalSpy saving(m_Bus, &MessageHandler::saveProject);
    engine().GetIObject(200001).SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(11), 77u);

    EXPECT_TRUE(manager().saveProject());

    EXPECT_EQ(saving.count(), 1);
    EXPECT_NE(test::ReadWholeFile((folderOf("Saved") + "/json/1.json").toStdString()).find("77"), std::string::npos);
}

TEST_F(Projects, GetInstanceReparentsOnlyForARealParent)
{
    QObject parent;
    EXPECT_EQ(ProjectManager::getInstance(&parent)->parent(), &parent);
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->parent(), &parent);
    ProjectManager::getInstance(nullptr)->setParent(nullptr);
}

} // namespace
} // namespace ns_zarn
