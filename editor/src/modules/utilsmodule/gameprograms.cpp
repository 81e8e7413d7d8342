// Starting the settings extractor, the game player and the game packer.
#include "gameprograms.h"

#include "utilsmodulelog.h"
#include "PackagePlaceRule.h"
#include "screenmodechain.h"
#include "programfolder.h"
#include "programwords.h"
#include "userdialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

namespace ns_zarn {

namespace {

// A program in a session of its own, as a detached program is: the interrupt and the
// hang-up of the terminal the editor was started from do not end it.
class SessionProcess : public QProcess {
public:
    using QProcess::QProcess;

protected:
    // QProcess calls this in the child after the fork and before the program is executed, so only
    // the started program leaves the editor's session; the editor keeps its own.
    void setupChildProcess() override { ::setsid(); }
};

} // namespace

const QString GamePrograms::SETTINGS_EXTRACTOR = QStringLiteral("SettingsExtractor");
const QString GamePrograms::GAME_PLAYER = QStringLiteral("VeltaneGameRoot");
const QString GamePrograms::GAME_PACKER = QStringLiteral("VeltaneGamePacker");
// A program carries its name only while it is watched: keepApartFromTheEditor clears it as soon as
// the program ends, so a search of the application's children by name finds no finished one.
const QString GamePrograms::GAME_PACKER_PROCESS = QStringLiteral("gamePacker");
const QString GamePrograms::GAME_PLAYER_PROCESS = QStringLiteral("gamePlayer");

QString GamePrograms::programPath(const QString& program)
{
    // An absolute path makes QProcess start exactly this file rather than search the PATH: the
    // player is the editor's folder joined with VeltaneGameRoot.
    return QDir(ProgramFolder::path()).absoluteFilePath(program);
}

void GamePrograms::report(const QString& text)
{
    qCWarning(lcUtilsModule) << text;
    // Every failure is both logged and shown; the null parent leaves the message box without an
    // owner window.
    UserDialogs::current().warning(nullptr, tr("Error"), text);
}

std::optional<ProgramStart> GamePrograms::gamePlayerStart(const QString& gameRoot, unsigned int projectRootId)
{
    const std::optional<bool> fullScreen = testPlayFullScreen(projectRootId);
    // No game-setting record gives no full-screen choice, so there is nothing to start.
    if (!fullScreen)
        return std::nullopt;
    return ProgramStart{programPath(GAME_PLAYER),
                        {gameRoot, *fullScreen ? QStringLiteral("1") : QStringLiteral("0")},
                        ProgramFolder::path()};
}

bool GamePrograms::startGamePlayer(const QString& gameRoot, unsigned int projectRootId)
{
    const std::optional<ProgramStart> start = gamePlayerStart(gameRoot, projectRootId);
    if (!start) {
        report(tr("The game was not started: the project's database has no game setting."));
        return false;
    }
    auto* player = new SessionProcess(QCoreApplication::instance());
    player->setObjectName(GAME_PLAYER_PROCESS);
    player->setWorkingDirectory(start->workingFolder);
    player->setStandardInputFile(QProcess::nullDevice());
    QTemporaryFile* errors = ProgramWords::catchErrors(*player);
    player->start(start->program, start->arguments);
    ProgramWords::forgetName(errors);
    // waitForStarted blocks until the program runs or fails; on failure nothing has yet arranged a
    // deferred delete, so the object is deleted here.
    if (!player->waitForStarted()) {
        report(tr("%1 could not be started: %2").arg(QDir::toNativeSeparators(start->program), player->errorString()));
        delete player;
        return false;
    }
    qCDebug(lcUtilsModule) << "the game test run arguments is" << start->arguments;
    // Connected before keepApartFromTheEditor, so this handler runs before the deferred delete is
    // arranged; with the player as context the connection goes with it.
    QObject::connect(player, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), player,
                     [player, errors] { reportPlayerEnd(*player, errors); });
    keepApartFromTheEditor(*player);
    return true;
}

QString GamePrograms::packagePath(const QString& gameRoot, const QString& folder)
{
    // The packer names the package after the folder that holds the game's "json".
    QString game = QFileInfo(QDir::cleanPath(QDir(gameRoot).absolutePath())).fileName();
    if (game.isEmpty())
        game = QStringLiteral("game");
    return QDir(folder).filePath(game);
}

QString GamePrograms::jsonFolder(const QString& gameRoot)
{
    return gameRoot + QDir::separator() + QStringLiteral("json");
}

QString GamePrograms::packageRefusal(const QString& gameRoot, const QString& folder)
{
    const QString package = packagePath(gameRoot, folder);
    // encodeName gives the bytes the file system uses for each path, so the shared rule sees the
    // names the packer will.
    const auto name = [](const QString& path) { return QFile::encodeName(path).toStdString(); };
    // The package's name and the three guarded folders go to the rule together, the chosen folder
    // apart.
    const PackagePlaceVerdict verdict = JudgePackagePlace(
        {name(QFileInfo(package).fileName()), name(ProgramFolder::path()), name(gameRoot), name(jsonFolder(gameRoot))},
        name(folder));
    const QString shownPackage = QDir::toNativeSeparators(package);
    const bool project = verdict.folder == GUARDED_FOLDER::PROJECT;
    const QString what = project ? tr("the open project's folder") : tr("the editor's own folder");
    const QString shownFolder = QDir::toNativeSeparators(project ? gameRoot : ProgramFolder::path());
    switch (verdict.place) {
    case PACKAGE_PLACE::FREE:
    // A folder that cannot be resolved (gone since it was chosen) the packer names, as
    // it names every folder it cannot read.
    case PACKAGE_PLACE::UNRESOLVED:
        return QString();
    case PACKAGE_PLACE::IN_THE_JSON_FOLDER:
        return tr("The package %1 would lie inside the game's json folder %2, which the pack copies: the package "
                  "would be copied into itself.\n\nChoose a folder outside the project for the package.")
            .arg(shownPackage, QDir::toNativeSeparators(jsonFolder(gameRoot)));
    case PACKAGE_PLACE::TAKES_THE_PLACE:
        return tr("The package %1 would take the place of %2, %3.\n\nChoose another folder for the package.")
            .arg(shownPackage, what, shownFolder);
    case PACKAGE_PLACE::LIES_INSIDE:
        return tr("The package %1 would lie inside %2, %3.\n\nChoose a folder outside it for the package.")
            .arg(shownPackage, what, shownFolder);
    case PACKAGE_PLACE::TAKES_A_HOLDER:
        return tr("The package %1 would take the place of a folder that holds %2, %3.\n\n"
                  "Choose another folder for the package.")
            .arg(shownPackage, what, shownFolder);
    }
    // Reached only by a place outside the listed cases, which then counts as free.
    return QString();
}

QProcess* GamePrograms::startGamePacker(const QString& gameRoot, const QString& folder)
{
    const QString program = programPath(GAME_PACKER);
    const QString package = packagePath(gameRoot, folder);
    auto* packer = new QProcess(QCoreApplication::instance());
    packer->setObjectName(GAME_PACKER_PROCESS);
    // The packer runs in the editor's current folder, so a relative game root or chosen folder in
    // its arguments means the same folder to it as to the editor.
    packer->setWorkingDirectory(QDir::currentPath());
    // A note for each link left out: tens of thousands of lines, read from the file's end.
    QTemporaryFile* errors = ProgramWords::catchErrors(*packer);
    // Connected before start, and before keepApartFromTheEditor, so the report is given before the
    // deferred delete is arranged.
    QObject::connect(packer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), packer,
                     [packer, package, errors] { reportPackingEnd(*packer, package, errors); });
    packer->start(program,
                  {ProgramFolder::path(), jsonFolder(gameRoot), folder, QStringLiteral("1"), QStringLiteral("1")});
    ProgramWords::forgetName(errors);
    if (!packer->waitForStarted()) {
        report(tr("%1 could not be started: %2").arg(QDir::toNativeSeparators(program), packer->errorString()));
        delete packer;
        return nullptr;
    }
    keepApartFromTheEditor(*packer);
    return packer;
}

void GamePrograms::keepApartFromTheEditor(QProcess& program)
{
    // Connected after the program's own handler of its end, which comes first.
    QObject::connect(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &program, [&program] {
        program.setObjectName(QString());
        // The name is cleared at once while the delete waits for the event loop; deleteLater
        // rather than delete, since this runs inside the object's own finished signal.
        program.deleteLater();
    });
    // Deleting the process would stop it: a program the editor leaves goes on alone.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &program,
                     [&program] { program.setParent(nullptr); });
}

QString GamePrograms::failureWords(const QProcess& program, const QString& said)
{
    if (!said.isEmpty())
        return said;
    // With nothing said, the end code is named after the file alone: a packer at
    // "/opt/ed/VeltaneGamePacker" ending with 3 gives "VeltaneGamePacker ended with the code 3".
    return tr("%1 ended with the code %2").arg(QFileInfo(program.program()).fileName()).arg(program.exitCode());
}

void GamePrograms::reportPackingEnd(QProcess& packer, const QString& package, QFile* errors)
{
    const QString said = errors != nullptr ? ProgramWords::lastLines(*errors) : QString();
    // A crash leaves no meaningful exit code, so the report names the process error and warns that
    // the package folder may hold either state.
    if (packer.exitStatus() != QProcess::NormalExit) {
        report(tr("The game packer stopped before it finished (%1). %2 is as it was before, or holds the whole new "
                  "package.")
                   .arg(packer.errorString(), QDir::toNativeSeparators(package)));
        return;
    }
    if (packer.exitCode() != 0) {
        report(tr("The game was not packed:\n%1").arg(failureWords(packer, said)));
        return;
    }
    QString text = tr("The game was packed into %1.").arg(QDir::toNativeSeparators(package));
    // On success the error output carries the notes of what was left out, added after a blank
    // line.
    if (!said.isEmpty())
        text += QStringLiteral("\n\n") + tr("Left out of the package:") + QStringLiteral("\n") + said;
    qCInfo(lcUtilsModule) << "game packed into" << package;
    UserDialogs::current().information(nullptr, tr("Game Packer"), text);
}

void GamePrograms::reportPlayerEnd(const QProcess& player, QFile* errors)
{
    // A player closed normally with code 0 leaves no report, and its error output is never read.
    if (player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0)
        return;
    const QString said = errors != nullptr ? ProgramWords::lastLines(*errors) : QString();
    if (player.exitStatus() != QProcess::NormalExit) {
        report(tr("The game stopped unexpectedly (%1).").arg(player.errorString()) +
               (said.isEmpty() ? QString() : QStringLiteral("\n") + said));
        return;
    }
    report(tr("The game ended with an error:\n%1").arg(failureWords(player, said)));
}

} // namespace ns_zarn
