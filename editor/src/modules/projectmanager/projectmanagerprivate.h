// The working parts of the project manager.
#pragma once

#include "DesignRecordIds.h"
#include "projectfolderhold.h"
#include "projectlock.h"
#include "projectsettings.h"
#include "veltaneapppathmanager.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ns_zarn {

class ProjectManager;

// Keys of the project settings file.
inline const char* const KEY_PROJECT_NAME = "Project/ProjectName";
inline const char* const KEY_SCENE_ROOT_NODE_ID = "Project/RootNodeItemID/SceneRootNodeID";
inline const char* const KEY_RES_ROOT_NODE_ID = "Project/RootNodeItemID/ResRootNodeID";
inline const char* const KEY_DATABASE_ROOT_NODE_ID = "Project/RootNodeItemID/DatabaseRootNodeID";
// The user setting that remembers where projects were last made or opened.
inline const char* const KEY_LAST_PROJECT_PATH = "Project/Path/LastNewOrOpenGameProjectPath";

class ProjectManagerPrivate {
public:
    static constexpr unsigned int NO_ID = design::NONE;
    // The root record of the project template's documents.
    static constexpr unsigned int TEMPLATE_ROOT_NODE_ID = 200001;

    explicit ProjectManagerPrivate(ProjectManager* owner);

    // Locks the project of the file for this editor. True when the open project's lock
    // already guards it, when a new lock was taken (handed back in lock, for the
    // caller to keep once the project is open), or when the folder takes no lock or one
    // that only this computer sees (the designer is told that the project opens
    // unguarded); false, with the designer told, when another editor has the project
    // open.
    bool lockProject(const QString& projectFile, std::unique_ptr<ProjectLock>& lock) const;
    // Settings objects of a project file and its backup, parented to the manager. The
    // project's folder is held from now on: the settings are written through the hold,
    // never into a folder made anew where the project's was.
    void createProjectSettings(const QString& projectFile, const QString& backupFile);
    void deleteProjectSettings();
    // The file the settings of file are written to: file itself (reached through the
    // hold of the project's folder), once a link under its name has given way to a file
    // of its own, so that nothing is written where the link leads; a copy in a folder of
    // the editor's own when the link stays.
    QString settingsFileToWrite(const QString& file);

    // Saves the resource manager script, prepares the folder "json" from the
    // template (the whole template, or with refresh only "0.json") and initialises
    // the object engine on the folder. False, with the engine left alone, when the
    // template could not be copied for a new project; a failed refresh is reported
    // to the user and opening goes on.
    bool prepareProjectResource(const QString& projectFolder, bool refresh);
    // Copies the source folder's sub-folder into the target's, recursively; nothing
    // is overwritten. False (reported to the user) at the first copy that fails.
    bool copyResourceToProjectFolder(const QString& targetRoot, const QString& sourceRoot, const QString& subFolder);
    // Replaces the project's "json/0.json" by the template's, through a temporary
    // file, so the old file goes only after a complete copy; never when the folder
    // leads out of the project through a link. Empty when done, else why not, for the
    // designer.
    static QString refreshTemplateMetadata(const QString& targetRoot, const QString& sourceRoot);

    // Writes the id to both settings and reads it back, up to six writes.
    bool recuiseSaveRootNodeID(const QString& key, unsigned int id);
    bool hasRootNodeID() const;
    // Where the root id of a project file without one came from; MISSING when none was
    // found and the object engine made none.
    enum class RootOrigin { BACKUP, DOCUMENTS, CREATED, MISSING };
    // Restores the root id from the backup; else, when lookInDocuments, takes the
    // project root record the documents already hold; else makes the root record.
    RootOrigin createRootNode(bool lookInDocuments);
    // A settings file that exists but cannot be read (past SettingsFileCheck::BOUND,
    // measured before it is read, or, for the project's XML settings, no document the
    // reader takes) is renamed beside itself ("<file>.unreadable", numbered when taken)
    // so that nothing writes over it; keptAside is then its new name and why says, for
    // a file past the bound, its size and the bound. Both are empty when the file was
    // readable or absent. False, with nothing read or moved, when no regular file
    // stands under the name.
    static bool setAsideUnreadableFile(const QString& settingsFile, bool xmlDocument, QString& keptAside, QString& why);
    // Adds the older layout's particle group when a project still carries it.
    void checkDefaultParticleGroup();
    void createDefaultParticleTemplates(unsigned int parentGroup);

    ProjectManager* m_Owner;
    // Declared before the settings: deleting them writes them, under the lock and
    // through the hold of the project's folder.
    std::unique_ptr<ProjectLock> m_ProjectLock;
    std::unique_ptr<ProjectFolderHold> m_ProjectFolder;
    // Holds the settings of links that could not be replaced (settingsFileToWrite);
    // it outlives the settings objects that write into it.
    std::unique_ptr<QTemporaryDir> m_SettingsCopies;
    std::unique_ptr<ProjectSettings> m_ProjectSettings;
    std::unique_ptr<QSettings> m_BackupSettings;
    std::unique_ptr<VeltaneAppPathManager> m_PathManager;
};

} // namespace ns_zarn
