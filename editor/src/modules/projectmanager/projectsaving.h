// Writing the project's data where the designer is told what could not be written.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace ns_zarn {

// Writes the object documents and the resource manager script, and for a whole save
// first takes the value of the field in edit (takeFieldInEdit: typed, without Return)
// and has the views write their state (the bus's saveProject), collecting the files
// they report unwritten (projectFileNotSaved). A write that fails changes nothing on
// disk (the files keep their previous content) and nothing in the editor (the changes
// stay there for a later save); the designer is told which files were not written and
// why, in an error message through UserDialogs, and the result is false. While the open
// project's folder is gone (ProjectManager::isProjectFolderGone) neither a whole save
// nor the documents' save writes anything: the message names the folder. GUI thread only.
class ProjectSaving {
    Q_DECLARE_TR_FUNCTIONS(ProjectSaving)

public:
    // The object documents. True when there is no open engine, as nothing is to be
    // written then, and when the only documents not written are ones that could not
    // be loaded and of which nothing changed (they are left as they are on disk).
    [[nodiscard]] static bool saveDocuments();
    // The resource manager script.
    [[nodiscard]] static bool saveResourceScript();
    // The views' state, then both, with one message for everything that was not written.
    [[nodiscard]] static bool saveEverything();
    // The same, before the project is left (closing it, quitting). When something was
    // not written the designer is asked, with the files named, whether to leave
    // all the same (question: what happens on Yes, "Quit without saving them?").
    // True to go on: everything was written, or the designer chose to drop it.
    [[nodiscard]] static bool saveBeforeLeaving(const QString& question);
    // The same for someone who is not there to answer: what was not written is logged,
    // and nothing is asked.
    static void saveUnattended();

private:
    // The line that names the open project's folder when it is gone (nothing may be
    // written then); empty while it is there or no project is open.
    static QStringList goneFolder();
    // Each write gives the files it did not write, one line each: "<file>: <why>".
    static QStringList writeViews();
    static QStringList writeDocuments();
    static QStringList writeResourceScript();
    // The three above, in that order.
    static QStringList writeEverything();
    static QString unwrittenList(const QStringList& unwritten);
    static void report(const QStringList& unwritten);
};

} // namespace ns_zarn
