// The programs the editor hands a project to: the settings extractor, the game player and the game packer.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QFile;
class QProcess;

namespace ns_zarn {

// A program to start: its path, its arguments and the folder it runs in.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// Each program is started from the editor's own folder by its absolute path, never
// looked up on the PATH; a program that cannot be started, and a settings export
// that fails, is reported to the designer with an error message box. GUI thread only.
class GamePrograms {
    Q_DECLARE_TR_FUNCTIONS(GamePrograms)

public:
    static const QString SETTINGS_EXTRACTOR;
    static const QString GAME_PLAYER;
    static const QString GAME_PACKER;
    static const QString GAME_PACKER_PROCESS;
    static const QString GAME_PLAYER_PROCESS;

    // The program's path in the editor's folder (ProgramFolder).
    static QString programPath(const QString& program);

    // Runs the settings extractor on the project's "json/2.json" and waits for it
    // (bounded): it writes "js/settingData.js" in the editor's folder with the
    // settings 0 and 1. Meanwhile the windows paint, and an export that takes longer
    // than a moment shows its step and time in the status bar and the progress window.
    // True once the file is complete; false when the document is missing, unreadable
    // or past the bound of a JSON document, when "js" leads out of the editor's folder
    // through a link (OwnFolder), or the extractor could not start, did not finish in
    // time (it is stopped) or failed.
    static bool exportSettings(const QString& gameRoot);
    // What test play starts: the game player of the editor's folder on the project,
    // full screen or not as the project's game-setting record says, in the editor's
    // folder (the game's pages, splash and model folders are found below the working
    // folder, wherever the editor was started from). None when the project has no
    // game-setting record.
    static std::optional<ProgramStart> gamePlayerStart(const QString& gameRoot, unsigned int projectRootId);
    // Starts gamePlayerStart apart from the editor: in a session of its own, its output
    // where the editor's goes, and a player still running when the editor quits goes
    // on alone. While the editor runs it is watched, a child of the application named
    // GAME_PLAYER_PROCESS until it ends: a player that ends with an error (a code other
    // than 0, or a crash) is shown to the designer with the end of its error output
    // (ProgramWords); one that is closed normally says nothing. Nothing is started, and
    // the designer is told, when the project has no game-setting record or the player
    // cannot be started. True when it started.
    static bool startGamePlayer(const QString& gameRoot, unsigned int projectRootId);
    // Starts the game packer on the project's "json" folder and the chosen folder. It
    // runs apart from the editor, which goes on meanwhile; when it ends the designer is
    // shown where the package went, with what the packer left out, or the packer's own
    // message when it failed, each the end of its error output (ProgramWords). A pack
    // still running when the editor quits goes on by itself, unwatched. The running
    // packer, a child of the application named GAME_PACKER_PROCESS until it ended (it
    // then deletes itself), or null when it could not be started (the designer is told).
    static QProcess* startGamePacker(const QString& gameRoot, const QString& folder);
    // Where the packer puts the package of the game in gameRoot: the chosen folder's
    // sub-folder of the game folder's name.
    static QString packagePath(const QString& gameRoot, const QString& folder);
    // Why the package of the game in gameRoot may not go into folder, for the designer,
    // with what to do: it would lie inside the game's "json" folder, or take the place
    // of, lie inside or hold the project's folder or the editor's own (replacing or
    // filling them loses what the package is made from). Judged by the packer's own
    // rule (JudgePackagePlace): folders are told apart by their device and inode
    // numbers, whatever links or mounts reach them. Empty when it may go there.
    static QString packageRefusal(const QString& gameRoot, const QString& folder);

    // Sets the longest the settings export may take, in milliseconds (tests shorten
    // it), and answers the previous bound.
    static int setExportTimeout(int milliseconds);

private:
    static void report(const QString& text);
    // The game's "json" folder, which the packer is given.
    static QString jsonFolder(const QString& gameRoot);
    // What a program that failed said, or, when it said nothing, the code it ended with.
    static QString failureWords(const QProcess& program, const QString& said);
    // A program that ends on its own: deleted once it ended, and left running, not
    // stopped, when the editor quits.
    static void keepApartFromTheEditor(QProcess& program);
    // Shows the designer how the pack of package ended; errors holds the packer's error
    // output (its notes and failure), or is null.
    static void reportPackingEnd(QProcess& packer, const QString& package, QFile* errors);
    // Shows the designer why the game player ended, unless it was closed normally;
    // errors holds its error output, or is null.
    static void reportPlayerEnd(const QProcess& player, QFile* errors);
};

} // namespace ns_zarn
