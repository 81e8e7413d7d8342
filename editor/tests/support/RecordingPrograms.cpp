// Recording test programs and waiting for their records.
#include "RecordingPrograms.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace ns_zarn::test {

namespace {

// Thirty seconds bounds every wait here, as a guard against a program that never runs or never
// ends, not as a timing expectation.
constexpr int RECORD_BOUND_MS = 30000;

QString recordPath(const QString& folder, const QString& name)
{
    return folder + "/" + name + ".record";
}

} // namespace

void InstallRecordingProgram(const QString& folder, const QString& name, const QString& extraCommands,
                             const QString& laterCommands)
{
    const QString path = folder + "/" + name;
    QFile script(path);
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Each field ends with a NUL, so arguments holding spaces or newlines survive: a run in /tmp/x
    // with the arguments a and b records "/tmp/x", NUL, "a", NUL, "b", NUL. Writing to
    // ".record.part" and renaming means a watcher never finds half a record.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "here=$(dirname \"$0\")\n"
                                "%1\n"
                                "{ printf '%s\\0' \"$(pwd -P)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; }"
                                " > \"$0.record.part\"\n"
                                "mv \"$0.record.part\" \"$0.record\"\n"
                                "%2\n")
                     .arg(extraCommands, laterCommands)
                     .toUtf8());
    script.close();
    // Owner read, write and execute let the editor start it directly through its #! line.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool WaitForRecord(const QString& folder, const QString& name)
{
    const QString record = recordPath(folder, name);
    // The watcher is set up before the existence check, so a rename landing between the check and
    // exec still queues a change that wakes the loop.
    QFileSystemWatcher watcher({folder});
    QEventLoop loop;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
        if (QFileInfo::exists(record))
            loop.quit();
    });
    QTimer::singleShot(RECORD_BOUND_MS, &loop, &QEventLoop::quit);
    // The early check skips waiting when the record is already there; the check after tells a
    // record from a timeout.
    if (!QFileInfo::exists(record))
        loop.exec();
    return QFileInfo::exists(record);
}

QStringList ReadRecord(const QString& folder, const QString& name)
{
    QFile file(recordPath(folder, name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Sized: the record holds NULs, where the plain conversion would stop.
    const QByteArray record = file.readAll();
    QStringList fields = QString::fromUtf8(record.constData(), record.size()).split(QChar(0));
    // Splitting "/tmp/x", NUL, "a", NUL leaves an empty last element, and removing it gives
    // "/tmp/x" and "a".
    fields.removeLast(); // after the last separator
    return fields;
}

bool WaitForTheProgramsEnd(const QString& objectName)
{
    // findChild searches the application's children recursively for the object name.
    auto* program = QCoreApplication::instance()->findChild<QProcess*>(objectName);
    if (program == nullptr)
        return false;
    // Only an end after the spy connects counts, so a program that has already finished gives
    // false once the bound passes.
    QSignalSpy ended(program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    return ended.wait(RECORD_BOUND_MS);
}

} // namespace ns_zarn::test
