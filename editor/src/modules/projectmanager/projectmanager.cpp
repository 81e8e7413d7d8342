// Creating, opening, closing and saving projects.
#include "projectmanager.h"

#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectdocuments.h"
#include "projectmanagerlog.h"
#include "projectmanagerprivate.h"
#include "projectsaving.h"
#include "settingsfilecheck.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ns_zarn {

namespace {

// The folder the dialogs start in: where a project was last made or opened.
QString lastProjectFolder()
{
    const QString folder = QSettings().value(KEY_LAST_PROJECT_PATH, QStringLiteral("E:/")).toString();
    qCDebug(lcProjectManager) << "last path settings:" << folder;
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

void rememberProjectFolder(const QString& folder)
{
    QSettings().setValue(KEY_LAST_PROJECT_PATH, folder);
}

QString rootRecordText(ProjectManagerPrivate::RootOrigin origin)
{
    switch (origin) {
    case ProjectManagerPrivate::RootOrigin::BACKUP:
        return ProjectManager::tr("The project's root record was taken from the backup file.");
    case ProjectManagerPrivate::RootOrigin::DOCUMENTS:
        return ProjectManager::tr("The project's root record was found in the project's documents.");
    case ProjectManagerPrivate::RootOrigin::CREATED:
        return ProjectManager::tr("No root record was found: a new, empty one was made.");
    case ProjectManagerPrivate::RootOrigin::MISSING:
        return ProjectManager::tr("No root record was found, and none could be made: the project shows no scenes, "
                                  "resources or database. Open it again to try once more.");
    }
    return QString();
}

// What the designer is warned of is also in the log.
void logAndWarn(const QString& title, const QString& text)
{
    qCWarning(lcProjectManager) << text;
    UserDialogs::current().warning(nullptr, title, text);
}

// Why a settings file could not be read, when it was measured rather than read.
QString inParentheses(const QString& why)
{
    return why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
}

void reportUnreadableProjectFile(const QString& projectFile, const QString& keptAside, const QString& why,
                                 ProjectManagerPrivate::RootOrigin origin)
{
    const QString text = ProjectManager::tr("The project file %1 could not be read%2. It was kept as %3 and a new "
                                            "project file is written.\n%4")
                             .arg(QDir::toNativeSeparators(projectFile), inParentheses(why),
                                  QDir::toNativeSeparators(keptAside), rootRecordText(origin));
    logAndWarn(ProjectManager::tr("Warning"), text);
}

void reportUnreadableBackup(const QString& backupFile, const QString& keptAside, const QString& why)
{
    const QString text =
        ProjectManager::tr("The project's backup file %1 could not be read%2. It was kept as %3 "
                           "and a new backup file is written.")
            .arg(QDir::toNativeSeparators(backupFile), inParentheses(why), QDir::toNativeSeparators(keptAside));
    logAndWarn(ProjectManager::tr("Warning"), text);
}

void reportNotASettingsFile(const QString& file)
{
    const QString text =
        ProjectManager::tr("The project cannot be opened: its settings file %1 is no regular file (it is a pipe, a "
                           "device or a folder) and is left as it is. Put the project's settings file in its place, "
                           "or remove it, and open the project again.")
            .arg(QDir::toNativeSeparators(file));
    logAndWarn(ProjectManager::tr("Error"), text);
}

void reportNotALockFile(const QString& lockFile)
{
    const QString text =
        ProjectManager::tr("The project cannot be opened: the lock file %1 beside its settings is no regular file (it "
                           "is a pipe, a device, a folder or a link that leads nowhere), which the settings would "
                           "wait on for good. It is left as it is: remove it, and open the project again.")
            .arg(QDir::toNativeSeparators(lockFile));
    logAndWarn(ProjectManager::tr("Error"), text);
}

// The project file and its backup are read, and their lock files taken, only when none
// of them can keep the settings waiting (SettingsFileCheck); false, with the designer
// told, otherwise. A file past its bound is set aside when the project opens.
bool areSettingsFiles(const QString& projectFile)
{
    for (const QString& file : {projectFile, projectFile + QStringLiteral("bak")}) {
        const SettingsFileCheck::Result check = SettingsFileCheck::judge(file);
        if (check.verdict == SettingsFileCheck::Verdict::NOT_A_FILE) {
            reportNotASettingsFile(file);
            return false;
        }
        if (check.verdict == SettingsFileCheck::Verdict::LOCK_NOT_A_FILE) {
            reportNotALockFile(check.file);
            return false;
        }
    }
    return true;
}

// Something stands under the path, also a link that leads nowhere.
bool isNameTaken(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

} // namespace

ProjectManager::ProjectManager(QObject* parent)
    : QObject(parent), m_Private(std::make_unique<ProjectManagerPrivate>(this))
{
}

ProjectManager::~ProjectManager() = default;

ProjectManager* ProjectManager::getInstance(QObject* parent)
{
    SingletonTemplate<ProjectManager, QObject*>::initInstance(parent);
    ProjectManager* manager = SingletonTemplate<ProjectManager, QObject*>::instance();
    if (parent != nullptr)
        manager->setParent(parent);
    return manager;
}

void ProjectManager::destroyInstance()
{
    qCDebug(lcProjectManager) << "ProjectManager::destroyInstance";
    SingletonTemplate<ProjectManager, QObject*>::destroyInstance();
}

bool ProjectManager::createNewProject()
{
    const QString projectFolder =
        UserDialogs::current().getSaveFileName(nullptr, tr("New Game Project"), lastProjectFolder(), QString());
    // Cancelled: the open project stays open.
    if (projectFolder.isEmpty())
        return false;
    rememberProjectFolder(QFileInfo(projectFolder).absolutePath());

    const int slash = projectFolder.lastIndexOf(QLatin1Char('/'));
    const QString parentFolder = projectFolder.left(slash);
    const QString name = projectFolder.mid(slash + 1);
    if (slash >= 0 && !QDir(parentFolder).exists()) {
        UserDialogs::current().warning(nullptr, tr("Error"),
                                       tr("The folder %1 does not exist: the project was not created.")
                                           .arg(QDir::toNativeSeparators(parentFolder)));
        return false;
    }
    if (slash < 0 || !QDir(parentFolder).mkdir(name)) {
        // Whatever stands under the name (a file the file dialog offered to replace, a
        // folder, a link) is the designer's and stays as it is.
        const QString why =
            slash >= 0 && isNameTaken(projectFolder)
                ? tr("The name %1 is taken: %2 already holds a file or folder of that name, which is left as it "
                     "is. Choose another name for the project.")
                      .arg(name, QDir::toNativeSeparators(parentFolder))
                : tr("Project name settings error, creating project failed!\n Please edit project properties and "
                     "ensure no special character exist!");
        UserDialogs::current().warning(nullptr, tr("Error"), why);
        return false;
    }
    // The open project is closed only now that the new one has its folder.
    if (isProjectOpend() && !closeProject()) {
        // The designer chose to keep the open project, whose work could not be written.
        QDir(parentFolder).rmdir(name);
        return false;
    }
    QDir(projectFolder).mkdir(QStringLiteral("./temp"));

    const QString settingsFile = QDir::toNativeSeparators(projectFolder + QLatin1Char('/') + name + ".qelproj");
    if (!m_Private->lockProject(settingsFile, m_Private->m_ProjectLock))
        return false;
    m_Private->createProjectSettings(settingsFile, settingsFile + "bak");
    m_Private->m_ProjectSettings->setValue(KEY_PROJECT_NAME, name);
    m_Private->m_BackupSettings->setValue(KEY_PROJECT_NAME, name);
    if (!m_Private->prepareProjectResource(projectFolder, false)) {
        m_Private->deleteProjectSettings();
        m_Private->m_ProjectLock.reset();
        return false;
    }
    m_Private->m_PathManager->setGameProjectRootPath(projectFolder);
    // The new project's root record is the template documents' root record.
    m_Private->recuiseSaveRootNodeID(design::PROJECT_ROOT_KEY, ProjectManagerPrivate::TEMPLATE_ROOT_NODE_ID);
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->createNewProjectComplete();
    Q_EMIT bus->setWindowTitleName(name);
    return true;
}

bool ProjectManager::openProject()
{
    const QString projectFile = UserDialogs::current().getOpenFileName(
        nullptr, tr("New Game Project", "the caption of the dialog that opens a project"), lastProjectFolder(),
        QStringLiteral("*.qelproj"));
    if (projectFile.isEmpty())
        return false;
    const QString projectFolder = QFileInfo(projectFile).absolutePath();
    // Refused before the open project is closed: there would be nothing to show.
    if (!hasProjectDocuments(projectFolder)) {
        UserDialogs::current().warning(
            nullptr, tr("Error"),
            tr("The project cannot be opened: its document folder %1 is missing or holds no 4.json.")
                .arg(QDir::toNativeSeparators(projectDocumentFolder(projectFolder))));
        return false;
    }
    // Refused before the open project is closed too, which then stays open.
    if (!areSettingsFiles(projectFile))
        return false;
    std::unique_ptr<ProjectLock> lock;
    if (!m_Private->lockProject(projectFile, lock))
        return false;
    if (isProjectOpend() && !leaveProject()) {
        // The designer chose to keep the open project, whose work could not be written.
        qCWarning(lcProjectManager) << "the project" << projectFile << "was not opened: the open project"
                                    << gameProjectRootPath() << "stays open with its unsaved work";
        return false;
    }
    // Reopening the open project keeps its lock; another project's lock replaces it.
    if (lock != nullptr)
        m_Private->m_ProjectLock = std::move(lock);
    rememberProjectFolder(projectFolder);
    m_Private->prepareProjectResource(projectFolder, true);
    m_Private->m_PathManager->setGameProjectRootPath(projectFolder);
    const QStringList unreadable = unloadedProjectDocuments();
    const bool opened = openLockedProject(projectFile);
    // Saving writes only the documents that loaded, so these stay as they are on disk.
    if (!unreadable.isEmpty())
        UserDialogs::current().warning(nullptr, tr("Warning"),
                                       tr("These project documents could not be loaded; their objects are "
                                          "missing from the editor and the files are left as they are:\n%1")
                                           .arg(unreadable.join(QLatin1Char('\n'))));
    return opened;
}

bool ProjectManager::openProject(const QString& projectFile)
{
    if (!areSettingsFiles(projectFile))
        return false;
    std::unique_ptr<ProjectLock> lock;
    if (!m_Private->lockProject(projectFile, lock))
        return false;
    if (lock != nullptr)
        m_Private->m_ProjectLock = std::move(lock);
    return openLockedProject(projectFile);
}

bool ProjectManager::openLockedProject(const QString& projectFile)
{
    // A missing file gives empty settings; an unreadable one is kept aside first, as
    // the settings would write over it.
    const QString backupFile = projectFile + QStringLiteral("bak");
    QString keptAside;
    QString why;
    QString backupAside;
    QString backupWhy;
    for (const QString& file : {projectFile, backupFile}) {
        const bool project = file == projectFile;
        if (!ProjectManagerPrivate::setAsideUnreadableFile(file, project, project ? keptAside : backupAside,
                                                           project ? why : backupWhy)) {
            // Put under the name since the look above.
            reportNotASettingsFile(file);
            if (!isProjectOpend())
                m_Private->m_ProjectLock.reset();
            return false;
        }
    }
    m_Private->createProjectSettings(projectFile, backupFile);
    if (!backupAside.isEmpty())
        reportUnreadableBackup(backupFile, backupAside, backupWhy);
    if (!m_Private->hasRootNodeID()) {
        const ProjectManagerPrivate::RootOrigin origin = m_Private->createRootNode(!keptAside.isEmpty());
        if (!keptAside.isEmpty())
            reportUnreadableProjectFile(projectFile, keptAside, why, origin);
        else if (origin == ProjectManagerPrivate::RootOrigin::MISSING)
            UserDialogs::current().warning(nullptr, tr("Error"), rootRecordText(origin));
    }
    m_Private->checkDefaultParticleGroup();
    qCDebug(lcProjectManager)
        << "Open project sucessed!"
        << m_Private->m_ProjectSettings->value(KEY_RES_ROOT_NODE_ID, ProjectManagerPrivate::NO_ID).toUInt();

    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->openProjectComplete();
    // From now on edits are recorded for undo.
    VeltaneObjectEngine::GetSingletonPtr()->EnableDataRecording();
    QString title = m_Private->m_ProjectSettings->value(KEY_PROJECT_NAME).toString();
    if (title.isEmpty())
        title = QFileInfo(projectFile).baseName();
    Q_EMIT bus->setWindowTitleName(title);
    return true;
}

bool ProjectManager::closeProject()
{
    if (!leaveProject())
        return false;
    m_Private->m_ProjectLock.reset();
    return true;
}

bool ProjectManager::leaveProject()
{
    if (!ProjectSaving::saveBeforeLeaving(tr("Close the project without them?")))
        return false;
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->unInitializeResource();
    qCDebug(lcProjectManager) << "ProjectManager::closeProject";
    Q_EMIT bus->closeProject();
    // The object engine stays on the closed folder until the next opening.
    m_Private->deleteProjectSettings();
    return true;
}

bool ProjectManager::saveProject()
{
    return ProjectSaving::saveEverything();
}

bool ProjectManager::isProjectOpend() const
{
    return m_Private->m_ProjectSettings != nullptr;
}

bool ProjectManager::isProjectFolderGone() const
{
    return m_Private->m_ProjectFolder != nullptr && !m_Private->m_ProjectFolder->isThere();
}

QSettings* ProjectManager::projectSettings() const
{
    return m_Private->m_ProjectSettings.get();
}

QSettings* ProjectManager::proConfigTmpSettings() const
{
    return m_Private->m_BackupSettings.get();
}

QString ProjectManager::gameProjectRootPath() const
{
    return m_Private->m_PathManager->getPath(VeltaneAppPathManager::GAME_PROJECT_ROOT_PATH);
}

} // namespace ns_zarn
