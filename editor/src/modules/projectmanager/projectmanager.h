// Creating, opening, closing and saving the editor's game projects.
#pragma once

#include "singletontemplate.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>

namespace ns_zarn {

class ProjectManagerPrivate;

// A project is a folder P named N holding "N.qelproj" (the project settings, XML
// settings format), its INI backup "N.qelprojbak", the folder "temp" and the folder
// "json" with the object documents, prepared from the template folder "json" beside
// the program. Opening or creating a project re-initialises the object engine on the
// folder (the bus signal initializeResource), makes sure the project has its root
// record, and announces the result on the bus. GUI thread only.
class ProjectManager : public QObject {
    Q_OBJECT

public:
    // The manager, made on the first call with that parent; a non-null argument also
    // re-parents an existing manager.
    static ProjectManager* getInstance(QObject* parent);
    static void destroyInstance();
    // Deletes (and so writes) the settings of an open project.
    ~ProjectManager() override;

    // Asks for the folder of a new project and creates it there. The open project is
    // closed (as closeProject does, asking first about work that could not be saved)
    // only once the new folder is made. False when the dialog was cancelled, when the
    // name is taken (whatever stands under it is left as it is, and the designer is
    // told), when the designer kept the open project, or when the folder or its
    // template copy could not be made; in the first three cases the open project
    // stays open.
    bool createNewProject();
    // Asks for a project file and opens it; false when the dialog was cancelled, or
    // when the project is open in another editor or its settings file or backup, or a
    // lock file beside either, is no regular file (a pipe, a device, a folder, a lock
    // file that is a link leading nowhere: the designer is told, the file is left as
    // it is, and the project open here stays open). A settings file past its bound
    // (SettingsFileCheck) is set aside unread, as an unreadable one is, and the
    // designer is told. A project that cannot be locked against a second editor opens
    // after the designer is told so.
    bool openProject();
    // Opens the project file of a prepared folder; false when another editor has it
    // open or a settings file or its lock file is no regular file (the designer is told).
    bool openProject(const QString& projectFile);
    // Saves the project, forgets the settings and releases the project for other
    // editors. When something could not be written the designer is asked first
    // whether to close all the same; false, with the project still open, when they
    // chose not to.
    bool closeProject();
    // Announces saveProject, for the views to write their state, then writes the
    // object documents and the resource manager script; false, with the designer
    // told in one message which files were not written (a view's among them), when
    // any was not.
    [[nodiscard]] bool saveProject();

    bool isProjectOpend() const;
    // True while a project is open whose folder is no longer where it was opened: moved,
    // renamed or deleted since, also when another folder was made under its name. Its
    // saves write nothing.
    bool isProjectFolderGone() const;
    // The open project's settings (XML format) and their backup (INI), null when no
    // project is open.
    QSettings* projectSettings() const;
    QSettings* proConfigTmpSettings() const;
    // The folder of the project last created or opened (kept after closing).
    QString gameProjectRootPath() const;

private:
    friend class SingletonTemplate<ProjectManager, QObject*>;
    explicit ProjectManager(QObject* parent);
    // closeProject, keeping the project's lock (for reopening it, or until another project's lock replaces it).
    bool leaveProject();
    // openProject of a prepared folder once the project is locked for this editor (or
    // the designer was told it cannot be).
    bool openLockedProject(const QString& projectFile);

    std::unique_ptr<ProjectManagerPrivate> m_Private;
};

} // namespace ns_zarn
