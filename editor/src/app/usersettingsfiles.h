// The user settings, read from regular files within their bound, whose lock files keep nothing waiting.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ns_zarn {

// The user settings (QSettings made without arguments, under the application's
// organisation and name) are read from two files in the user's configuration folder,
// the application's and the organisation's. Qt opens them for reading and waits there
// for good when one is a pipe, a device can feed it without end, a large one is read
// whole, and a lock file beside one that is no regular file keeps each write waiting
// for good (SettingsFileCheck). While an object of this class lives, a session whose
// two files are not each usable so keeps its user settings in a folder of its own,
// forgotten at its end: the designer is told which file and why, and the files are
// left as they are. Made once the application is named, before anything reads a setting.
class UserSettingsFiles {
    Q_DECLARE_TR_FUNCTIONS(UserSettingsFiles)

public:
    UserSettingsFiles();
    // The user settings go back to their files.
    ~UserSettingsFiles();
    UserSettingsFiles(const UserSettingsFiles&) = delete;
    UserSettingsFiles& operator=(const UserSettingsFiles&) = delete;

    // The two files, application's first.
    static QStringList files();
    // True while the session's user settings are kept apart from their files.
    bool keptApart() const { return m_SessionFolder != nullptr; }

private:
    std::unique_ptr<QTemporaryDir> m_SessionFolder;
};

} // namespace ns_zarn
