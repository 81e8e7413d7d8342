// Starting the settings extractor, the game player and the game packer.
#include "gameprograms.h"

#include "utilsmodulelog.h"
#include "screenmodechain.h"
#include "programfolder.h"
#include "userdialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>

#include <unistd.h>

namespace ns_zarn {

namespace {

// How much of the end of the game player's error output its failure shows.
constexpr qint64 PLAYER_WORDS_BYTES = 4096;

// A program in a session of its own, as a detached program is: the interrupt and the
// hang-up of the terminal the editor was started from do not end it.
class SessionProcess : public QProcess {
public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override { ::setsid(); }
};

// The complete lines at the end of a program's error output kept in file.
QString lastWords(QFile& file)
{
    const qint64 size = file.size();
    if (!file.seek(std::max<qint64>(0, size - PLAYER_WORDS_BYTES)))
        return QString();
    QByteArray words = file.read(PLAYER_WORDS_BYTES);
    if (size > PLAYER_WORDS_BYTES)
        words.remove(0, words.indexOf('\n') + 1);
    return QString::fromLocal8Bit(words).trimmed();
}

} // namespace

const QString GamePrograms::SETTINGS_EXTRACTOR = QStringLiteral("SettingsExtractor");
const QString GamePrograms::GAME_PLAYER = QStringLiteral("VeltaneGameRoot");
const QString GamePrograms::GAME_PACKER = QStringLiteral("VeltaneGamePacker");
const QString GamePrograms::GAME_PACKER_PROCESS = QStringLiteral("gamePacker");
const QString GamePrograms::GAME_PLAYER_PROCESS = QStringLiteral("gamePlayer");

QString GamePrograms::programPath(const QString& program)
{
    return QDir(ProgramFolder::path()).absoluteFilePath(program);
}

void GamePrograms::report(const QString& text)
{
    qCWarning(lcUtilsModule) << text;
    UserDialogs::current().warning(nullptr, tr("Error"), text);
}

std::optional<ProgramStart> GamePrograms::gamePlayerStart(const QString& gameRoot, unsigned int projectRootId)
{
    const std::optional<bool> fullScreen = testPlayFullScreen(projectRootId);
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
    // The error output goes into a file, not a pipe: a pipe would end the player at its
    // next error line once the editor is gone.
    auto* errors = new QTemporaryFile(QDir(QDir::tempPath()).filePath(QStringLiteral("lumora-game-XXXXXX")), player);
    if (errors->open()) {
        player->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        player->setStandardErrorFile(errors->fileName());
    } else {
        qCWarning(lcUtilsModule) << "the game player's error output goes where the editor's goes:"
                                 << errors->errorString();
        player->setProcessChannelMode(QProcess::ForwardedChannels);
        delete errors;
        errors = nullptr;
    }
    player->start(start->program, start->arguments);
    // The player has the file open by now: its name goes, and nothing is left behind.
    if (errors != nullptr) {
        errors->setAutoRemove(false);
        ::unlink(QFile::encodeName(errors->fileName()).constData());
    }
    if (!player->waitForStarted()) {
        report(tr("%1 could not be started: %2").arg(QDir::toNativeSeparators(start->program), player->errorString()));
        delete player;
        return false;
    }
    qCDebug(lcUtilsModule) << "the game test run arguments is" << start->arguments;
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

QProcess* GamePrograms::startGamePacker(const QString& gameRoot, const QString& folder)
{
    const QString program = programPath(GAME_PACKER);
    const QString package = packagePath(gameRoot, folder);
    auto* packer = new QProcess(QCoreApplication::instance());
    packer->setObjectName(GAME_PACKER_PROCESS);
    packer->setWorkingDirectory(QDir::currentPath());
    QObject::connect(packer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), packer,
                     [packer, package] { reportPackingEnd(*packer, package); });
    packer->start(program, {ProgramFolder::path(), gameRoot + QDir::separator() + QStringLiteral("json"), folder,
                            QStringLiteral("1"), QStringLiteral("1")});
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
    return tr("%1 ended with the code %2").arg(QFileInfo(program.program()).fileName()).arg(program.exitCode());
}

void GamePrograms::reportPackingEnd(QProcess& packer, const QString& package)
{
    const QString said = QString::fromLocal8Bit(packer.readAllStandardError()).trimmed();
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
    if (!said.isEmpty())
        text += QStringLiteral("\n\n") + tr("Left out of the package:") + QStringLiteral("\n") + said;
    qCInfo(lcUtilsModule) << "game packed into" << package;
    UserDialogs::current().information(nullptr, tr("Game Packer"), text);
}

void GamePrograms::reportPlayerEnd(const QProcess& player, QFile* errors)
{
    if (player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0)
        return;
    const QString said = errors != nullptr ? lastWords(*errors) : QString();
    if (player.exitStatus() != QProcess::NormalExit) {
        report(tr("The game stopped unexpectedly (%1).").arg(player.errorString()) +
               (said.isEmpty() ? QString() : QStringLiteral("\n") + said));
        return;
    }
    report(tr("The game ended with an error:\n%1").arg(failureWords(player, said)));
}

} // namespace ns_zarn
