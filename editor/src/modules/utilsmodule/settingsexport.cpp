// The settings export: the settings extractor run on the project's settings document.
#include "gameprograms.h"

#include "FileSizeBound.h"
#include "JsonStreamIO.h"
#include "messagehandler/messagehandler.h"
#include "ownfolder.h"
#include "programfolder.h"
#include "programwait.h"
#include "programwords.h"
#include "utilsmodulelog.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ns_zarn {

namespace {

// The default is 30000 ms for every export. setExportTimeout swaps it and returns the old value.
int g_ExportTimeout = 30000;

// How often the export's progress is shown again, and how long a quick export runs
// before it is shown at all.
constexpr int PROGRESS_INTERVAL = 500;

// The extractor's steps as it says them on its error output ("step 2/4 parsing").
struct ExtractorStep {
    int number = 0; // 0 before the first
    // Four steps before the extractor names any, so the progress share divides by four, not zero.
    int count = 4;
    QByteArray name;
};

// "step 2/4 parsing" gives number 2, count 4 and name "parsing". "step 5/4 x", "step 0/4 x" and
// "step 2/4" are refused, and a refused line is kept as the extractor's words.
bool readStep(const QByteArray& line, ExtractorStep& step)
{
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 3 || words[0] != "step")
        return false;
    const QList<QByteArray> numbers = words[1].split('/');
    bool numberRead = false;
    bool countRead = false;
    const int number = numbers.value(0).toInt(&numberRead);
    const int count = numbers.value(1).toInt(&countRead);
    // Requiring 1 <= number <= count also keeps count at least 1, so the later progress division
    // never divides by zero.
    if (numbers.size() != 2 || !numberRead || !countRead || number < 1 || number > count)
        return false;
    step = {number, count, words[2]};
    return true;
}

} // namespace

int GamePrograms::setExportTimeout(int milliseconds)
{
    return std::exchange(g_ExportTimeout, milliseconds);
}

bool GamePrograms::exportSettings(const QString& gameRoot)
{
    const QString document = gameRoot + QStringLiteral("/json/2.json");
    const QString shownDocument = QDir::toNativeSeparators(document);
    // Said before the extractor's own terse answer would be: which file, and why.
    const QFileInfo documentInfo(document);
    uint64_t size = 0;
    QString cause;
    // These checks name the file and the cause before the extractor runs. If the size cannot be
    // measured, cause stays empty and the export goes on. FileSizeRefusal is empty when the size
    // is within the bound.
    if (!documentInfo.isFile() || !documentInfo.isReadable())
        cause = !documentInfo.exists() ? tr("the file does not exist") : tr("the file cannot be read");
    else if (MeasureFileSize(QFile::encodeName(document).toStdString(), size))
        cause = QString::fromStdString(FileSizeRefusal(size, JsonStreamIO::DOCUMENT_BOUND));
    if (!cause.isEmpty()) {
        report(tr("The settings were not exported: %1 (%2).\nThe project itself was saved.").arg(shownDocument, cause));
        return false;
    }
    // The extractor writes into "js" of the editor's folder but does not make it.
    const QString outputFolder = OwnFolder::prepare(ProgramFolder::path(), QStringLiteral("js"), cause);
    if (outputFolder.isEmpty()) {
        report(tr("The settings were not exported: %1.\nThe project itself was saved.").arg(cause));
        return false;
    }
    const QString output = outputFolder + QStringLiteral("/settingData.js");
    const QString program = programPath(SETTINGS_EXTRACTOR);
    QProcess extractor;
    // The arguments are the source document, the output file, the settings to keep ("0,1", as the
    // status text says) and --progress, which makes the extractor write step lines on its error
    // output.
    extractor.start(program, {document, output, QStringLiteral("0,1"), QStringLiteral("--progress")});
    if (!extractor.waitForStarted()) {
        report(tr("%1 could not be started: %2").arg(QDir::toNativeSeparators(program), extractor.errorString()));
        return false;
    }

    // The window paints meanwhile and shows how far the export is; a quick one shows nothing.
    MessageHandler* bus = MessageHandler::getInstance();
    ExtractorStep step;
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    // For step 2 of 4 the bar shows (2 - 1) / 4 = 0.25 and the status reads "step 2 of 4: parsing
    // …". Before the first step, number 0 shows as step 1 with the bar at 0.
    const auto showProgress = [&] {
        const QString seconds = QString::number(clock.elapsed() / 1000);
        const QString limit = QString::number(g_ExportTimeout / 1000.0);
        QString doing = tr("starting");
        if (step.name == "reading")
            doing = tr("reading %1").arg(shownDocument);
        else if (step.name == "parsing")
            doing = tr("parsing %1").arg(shownDocument);
        else if (step.name == "choosing")
            doing = tr("keeping the settings 0 and 1");
        else if (step.name == "writing")
            doing = tr("writing %1").arg(QDir::toNativeSeparators(output));
        Q_EMIT bus->updateStatusBar(tr("Exporting the settings, step %1 of %2: %3 (%4 s; stopped at %5 s)")
                                        .arg(std::max(step.number, 1))
                                        .arg(step.count)
                                        .arg(doing, seconds, limit));
        Q_EMIT bus->showProgress(static_cast<float>(std::max(step.number - 1, 0)) / static_cast<float>(step.count));
        shown = true;
    };
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, showProgress);
    // The first tick comes only after 500 ms, so an export that ends sooner changes neither the
    // bar nor the status.
    ticks.start(PROGRESS_INTERVAL);
    // A step line updates the display at once only after the timer has first shown it; any other
    // line keeps the end of the extractor's words in said.
    const ProgramWait wait = waitForProgramEnd(extractor, g_ExportTimeout, [&](const QByteArray& line) {
        if (!readStep(line, step))
            ProgramWords::keepEnd(said, line);
        else if (shown)
            showProgress();
    });
    ticks.stop();
    // Only an export that was shown fills the bar and clears the status bar.
    if (shown) {
        Q_EMIT bus->showProgress(1.0f);
        Q_EMIT bus->updateStatusBar(QString());
    }
    // On a timeout or an interruption the extractor is killed and waited for, so no process
    // outlives the QProcess destroyed at return.
    if (wait != ProgramWait::Ended) {
        extractor.kill();
        extractor.waitForFinished();
    }
    if (wait == ProgramWait::Interrupted) {
        // The editor quits: no message could be shown, and none is due.
        qCWarning(lcUtilsModule) << "the settings export was stopped as the editor quits";
        return false;
    }
    if (wait == ProgramWait::TimedOut) {
        report(
            tr("The settings export did not finish within %1 seconds and was stopped.").arg(g_ExportTimeout / 1000.0));
        return false;
    }
    if (extractor.exitStatus() != QProcess::NormalExit || extractor.exitCode() != 0) {
        // Standard output goes before the kept error lines, and the report shows the last lines of
        // the two together.
        said.prepend(extractor.readAllStandardOutput());
        QBuffer words(&said);
        words.open(QIODevice::ReadOnly);
        report(tr("The settings export from %1 failed:\n%2\nThe project itself was saved.")
                   .arg(shownDocument, ProgramWords::lastLines(words)));
        return false;
    }
    qCDebug(lcUtilsModule) << "settings exported into" << output << "in" << clock.elapsed() << "ms";
    return true;
}

} // namespace ns_zarn
