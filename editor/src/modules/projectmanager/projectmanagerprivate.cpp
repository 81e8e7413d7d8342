// Project files and the project's "json" folder.
#include "projectmanagerprivate.h"

#include "FileCopy.h"
#include "FileSetAside.h"
#include "FileSizeBound.h"
#include "VeltaneFileSystem.h"
#include "messagehandler/messagehandler.h"
#include "projectdocuments.h"
#include "projectmanager.h"
#include "projectmanagerlog.h"
#include "projectsaving.h"
#include "settingsfilecheck.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace ns_zarn {

namespace {

const QString TEMPLATE_FOLDER = QStringLiteral("json");
const QString TEMPLATE_METADATA = QStringLiteral("0.json");

void reportCopyFailure()
{
    UserDialogs::current().warning(nullptr, ProjectManager::tr("Error"),
                                   ProjectManager::tr("Copy script file failed, creating project failed!\n Please edit "
                                                      "project properties and ensure no special character exist!"));
}

} // namespace

ProjectManagerPrivate::ProjectManagerPrivate(ProjectManager* owner)
    : m_Owner(owner), m_PathManager(std::make_unique<VeltaneAppPathManager>())
{
}

bool ProjectManagerPrivate::lockProject(const QString& projectFile, std::unique_ptr<ProjectLock>& lock) const
{
    const QString projectFolder = QFileInfo(projectFile).absolutePath();
    if (m_ProjectLock != nullptr && m_ProjectLock->guards(projectFolder))
        return true;
    auto made = std::make_unique<ProjectLock>(projectFolder);
    switch (made->acquire()) {
    case ProjectLock::Result::ACQUIRED:
        break;
    case ProjectLock::Result::ACQUIRED_HERE_ONLY: {
        // Said before anything is written, as for a project without a lock.
        const QString text =
            ProjectManager::tr("The project %1 lies on a network share: its lock keeps a second Lumora on this "
                               "computer out, but not one on another computer that reaches the share. Make sure it "
                               "is open on no other computer, as two editors on one project write over each "
                               "other's work.")
                .arg(QDir::toNativeSeparators(projectFile));
        qCWarning(lcProjectManager) << text;
        UserDialogs::current().warning(nullptr, ProjectManager::tr("Project locked on this computer only"), text);
        break;
    }
    case ProjectLock::Result::HELD_ELSEWHERE: {
        const QString text = ProjectManager::tr("The project %1 is open in another Lumora window. Close it there "
                                                "first, then open it here: two editors on one project would write "
                                                "over each other's work.")
                                 .arg(QDir::toNativeSeparators(projectFile));
        qCWarning(lcProjectManager) << text;
        UserDialogs::current().warning(nullptr, ProjectManager::tr("Project in use"), text);
        return false;
    }
    case ProjectLock::Result::UNAVAILABLE: {
        // Said before anything is written: the designer may still close it.
        const QString text =
            ProjectManager::tr("The project %1 could not be locked against a second editor (%2): another Lumora "
                               "window could open it too. Make sure it is open in no other window, as two editors "
                               "on one project write over each other's work.")
                .arg(QDir::toNativeSeparators(projectFile), QString::fromLocal8Bit(std::strerror(made->error())));
        qCWarning(lcProjectManager) << text;
        UserDialogs::current().warning(nullptr, ProjectManager::tr("Project not locked"), text);
        break;
    }
    }
    lock = std::move(made);
    return true;
}

void ProjectManagerPrivate::createProjectSettings(const QString& projectFile, const QString& backupFile)
{
    deleteProjectSettings();
    m_ProjectFolder = std::make_unique<ProjectFolderHold>(QFileInfo(projectFile).absolutePath());
    m_ProjectSettings = std::make_unique<ProjectSettings>(settingsFileToWrite(projectFile), m_Owner);
    m_BackupSettings = std::make_unique<QSettings>(settingsFileToWrite(backupFile), QSettings::IniFormat, m_Owner);
}

QString ProjectManagerPrivate::settingsFileToWrite(const QString& file)
{
    // Qt's settings write through a link to what it leads to: a link under the name
    // gives way to a file of the project's own first.
    if (ReplaceLinkWithFile(QFile::encodeName(QDir::fromNativeSeparators(file)).toStdString()))
        return m_ProjectFolder->fileThroughHold(QFileInfo(file).fileName());
    // A folder that takes no file keeps the link: the settings then live in a copy of
    // the editor's own for the session, as nothing is saved into the project anyway.
    if (m_SettingsCopies == nullptr)
        m_SettingsCopies = std::make_unique<QTemporaryDir>();
    const QString copy = m_SettingsCopies->filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QFile::copy(file, copy);
    qCWarning(lcProjectManager) << "the link" << file << "cannot be replaced; its settings are kept in" << copy;
    return copy;
}

void ProjectManagerPrivate::deleteProjectSettings()
{
    // Deleting writes what is pending.
    m_ProjectSettings.reset();
    m_BackupSettings.reset();
    m_SettingsCopies.reset();
    m_ProjectFolder.reset();
}

bool ProjectManagerPrivate::prepareProjectResource(const QString& projectFolder, bool refresh)
{
    // The designer has been told what was not written; the script stays in memory
    // for a later save, and the project opens all the same.
    if (!ProjectSaving::saveResourceScript())
        qCWarning(lcProjectManager) << "the resource script is written at a later save";
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->updateStatusBar(refresh ? ProjectManager::tr("Loading project...")
                                        : ProjectManager::tr("Configurating project..."));
    const QString programFolder = ProgramFolder::path();
    if (refresh) {
        const QString failure = refreshTemplateMetadata(projectFolder, programFolder);
        if (!failure.isEmpty())
            UserDialogs::current().warning(nullptr, ProjectManager::tr("Error"), failure);
    } else if (!copyResourceToProjectFolder(projectFolder, programFolder, TEMPLATE_FOLDER)) {
        Q_EMIT bus->updateStatusBar(QString());
        return false;
    }
    // The engine bootstrap re-initialises the object engine before the emit returns.
    Q_EMIT bus->initializeResource(projectFolder);
    Q_EMIT bus->updateStatusBar(QString());
    return true;
}

bool ProjectManagerPrivate::copyResourceToProjectFolder(const QString& targetRoot, const QString& sourceRoot,
                                                        const QString& subFolder)
{
    const QDir source(sourceRoot + QLatin1Char('/') + subFolder);
    QDir target(targetRoot);
    target.mkdir(subFolder);
    // A project without the template's documents would open empty.
    if (!source.exists() || !target.cd(subFolder)) {
        reportCopyFailure();
        return false;
    }
    const QFileInfoList entries =
        source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        qCDebug(lcProjectManager) << "the file name is:" << entry.fileName();
        if (entry.isDir()) {
            qCDebug(lcProjectManager) << "the file info is dir:" << targetRoot << sourceRoot << entry.fileName();
            // A sub-folder reports its own failure.
            if (!copyResourceToProjectFolder(target.path(), source.path(), entry.fileName()))
                return false;
            continue;
        }
        if (!QFile::copy(entry.filePath(), target.filePath(entry.fileName()))) {
            reportCopyFailure();
            return false;
        }
    }
    return true;
}

QString ProjectManagerPrivate::refreshTemplateMetadata(const QString& targetRoot, const QString& sourceRoot)
{
    const QString documents = projectDocumentFolder(targetRoot);
    // The documents are not saved there either; the designer hears of that at a save.
    if (VeltaneFileSystem::LeadsOutOf(QFile::encodeName(targetRoot).toStdString(),
                                      QFile::encodeName(documents).toStdString()))
        return ProjectManager::tr("The project's document folder %1 leads out of the project through a link: "
                                  "nothing is written there, so its 0.json was not refreshed from the template and "
                                  "the project's documents cannot be saved. The project opens as it is.")
            .arg(QDir::toNativeSeparators(documents));
    const QString source = sourceRoot + QLatin1Char('/') + TEMPLATE_FOLDER + QLatin1Char('/') + TEMPLATE_METADATA;
    // Through a new file renamed into place, which replaces the old one (or a link under
    // its name) in one step, also when it is read-only.
    if (!CopyFileContents(QFile::encodeName(source).toStdString(),
                          QFile::encodeName(QDir(documents).filePath(TEMPLATE_METADATA)).toStdString()))
        return ProjectManager::tr("Copy script file failed: the project keeps its own 0.json and opens with it.");
    return QString();
}

bool ProjectManagerPrivate::setAsideUnreadableFile(const QString& settingsFile, bool xmlDocument, QString& keptAside,
                                                   QString& why)
{
    keptAside.clear();
    why.clear();
    // Looked at where it is opened: a pipe put under the name since an earlier look is
    // not waited on.
    struct stat status {};
    const int descriptor = OpenRegularFile(QFile::encodeName(settingsFile).toStdString(), status);
    if (descriptor < 0)
        return errno != EISDIR && errno != EINVAL; // a file that does not open is read as empty
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return true;
    }
    // Past its bound a file is measured, never read (nor one that grew past it since).
    std::string refusal = FileSizeRefusal(static_cast<uint64_t>(status.st_size), SettingsFileCheck::BOUND);
    bool readable = refusal.empty();
    if (readable && xmlDocument) {
        QByteArray document;
        refusal = SettingsFileCheck::readWithinBound(file, document);
        QSettings::SettingsMap ignored;
        readable = refusal.empty() && ProjectSettings::readXmlDocument(document, settingsFile, ignored);
    }
    file.close();
    if (readable)
        return true;
    why = QString::fromStdString(refusal);
    const std::string aside = SetFileAside(QFile::encodeName(settingsFile).toStdString(), ".unreadable");
    if (aside.empty())
        qCWarning(lcProjectManager) << "the unreadable settings file" << settingsFile << "could not be set aside";
    else
        keptAside = QFile::decodeName(aside.c_str());
    return true;
}

bool ProjectManagerPrivate::recuiseSaveRootNodeID(const QString& key, unsigned int id)
{
    qCDebug(lcProjectManager) << "the saved node is" << key << id;
    const auto write = [&] {
        if (m_ProjectSettings != nullptr)
            m_ProjectSettings->setValue(key, id);
        if (m_BackupSettings != nullptr)
            m_BackupSettings->setValue(key, id);
    };
    write();
    for (int tries = 1;; ++tries) {
        if (m_ProjectSettings != nullptr && m_ProjectSettings->value(key, NO_ID).toUInt() == id)
            return true;
        if (tries > 5)
            return false;
        write();
    }
}

bool ProjectManagerPrivate::hasRootNodeID() const
{
    return m_ProjectSettings->value(design::PROJECT_ROOT_KEY, NO_ID).toUInt() != NO_ID;
}

} // namespace ns_zarn
