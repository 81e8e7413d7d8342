// The programs the editor hands a project to: the settings extractor, the game player and the game packer.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace ns_zarn {

// Each program is started from the editor's own folder by its absolute path, never
// looked up on the PATH; a program that cannot be started, and a settings export
// that fails, is reported to the designer with an error message box. GUI thread only.
class GamePrograms {
    Q_DECLARE_TR_FUNCTIONS(GamePrograms)

public:
    static const QString SETTINGS_EXTRACTOR;
    static const QString GAME_PLAYER;
    static const QString GAME_PACKER;

    // The program's path in the editor's folder (ProgramFolder).
    static QString programPath(const QString& program);

    // Runs the settings extractor on the project's "json/2.json" and waits for it
    // (bounded): it writes "js/settingData.js" in the editor's folder with the
    // settings 0 and 1. True once the file is complete; false when the document is
    // missing or unreadable, or the extractor could not start, did not finish in
    // time (it is stopped) or failed.
    static bool exportSettings(const QString& gameRoot);
    // Starts the game player on the project, detached, in the editor's working
    // folder, full screen or not as the project's game-setting record says; nothing
    // is started, and the designer is told, when the project has no game-setting
    // record. True when it started.
    static bool startGamePlayer(const QString& gameRoot, unsigned int projectRootId);
    // Starts the game packer, detached, on the project's "json" folder and the chosen
    // folder. True when it started.
    static bool startGamePacker(const QString& gameRoot, const QString& folder);

    // Sets the longest the settings export may take, in milliseconds (tests shorten
    // it), and answers the previous bound.
    static int setExportTimeout(int milliseconds);

private:
    static bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder);
    static void report(const QString& text);
};

} // namespace ns_zarn
