// The end of what a program the editor starts wrote, bounded as a message shows it.
#include "programwords.h"

#include "utilsmodulelog.h"

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>

#include <unistd.h>

namespace ns_zarn {

namespace {

// The line cut in its middle to the length shown: a path keeps its start and its end,
// the name of what it is about.
QString cutInItsMiddle(const QString& line, int length)
{
    if (line.size() <= length)
        return line;
    int head = (length - 1) / 2;
    int tail = length - 1 - head;
    // A character outside the first plane is two halves: never split it.
    if (line.at(head - 1).isHighSurrogate())
        --head;
    if (line.at(line.size() - tail).isLowSurrogate())
        --tail;
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

} // namespace

QTemporaryFile* ProgramWords::catchErrors(QProcess& program)
{
    auto* errors = new QTemporaryFile(QDir(QDir::tempPath()).filePath(QStringLiteral("lumora-words-XXXXXX")), &program);
    if (!errors->open()) {
        qCWarning(lcUtilsModule) << "a program's error output goes where the editor's goes:" << errors->errorString();
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        delete errors;
        return nullptr;
    }
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program.setStandardErrorFile(errors->fileName());
    return errors;
}

void ProgramWords::forgetName(QTemporaryFile* errors)
{
    if (errors == nullptr)
        return;
    errors->setAutoRemove(false);
    ::unlink(QFile::encodeName(errors->fileName()).constData());
}

void ProgramWords::keepEnd(QByteArray& kept, const QByteArray& line)
{
    kept += line;
    // Trimmed now and then, not at each line; more than BYTES tells lastLines that
    // earlier lines were left out.
    if (kept.size() > 2 * BYTES)
        kept.remove(0, static_cast<int>(kept.size() - (BYTES + 1)));
}

QString ProgramWords::lastLines(QIODevice& output)
{
    const qint64 size = output.size();
    if (!output.seek(std::max<qint64>(0, size - BYTES)))
        return QString();
    QByteArray words = output.read(BYTES);
    bool earlierLeftOut = false;
    // The first line read is the end of a line cut by the seek: left out unless it is
    // all there is.
    if (size > BYTES) {
        const int cutLineEnd = words.indexOf('\n');
        if (cutLineEnd >= 0 && !words.mid(cutLineEnd).trimmed().isEmpty())
            words.remove(0, cutLineEnd + 1);
        earlierLeftOut = true;
    }
    const QStringList written = QString::fromLocal8Bit(words).trimmed().split(QLatin1Char('\n'));
    if (written.join(QString()).trimmed().isEmpty())
        return QString();
    // From the last line back, as many as the bounds take; the last one at least.
    QStringList lines{cutInItsMiddle(written.last(), CHARACTERS)};
    int characters = lines.first().size();
    for (int i = written.size() - 2; i >= 0; --i) {
        characters += written.at(i).size();
        if (lines.size() == LINES || characters > CHARACTERS) {
            earlierLeftOut = true;
            break;
        }
        lines.prepend(written.at(i));
    }
    if (earlierLeftOut)
        lines.prepend(tr("(earlier lines left out)"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace ns_zarn
