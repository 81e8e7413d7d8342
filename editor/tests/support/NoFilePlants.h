// What may stand where a settings or lock file is looked for and is no file (a pipe, a folder left long ago, a link
// that leads nowhere), and a lock file left long ago.
#pragma once

#include "TestFolder.h"
#include "WatchedPipe.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

#include <sys/time.h>

namespace ns_zarn::test {

// A watched pipe at path, kept in pipe (which lets go of the one before).
inline bool PlantPipe(std::unique_ptr<WatchedPipe>& pipe, const QString& path)
{
    pipe = std::make_unique<WatchedPipe>(path.toStdString());
    return pipe->made();
}

// What stands at path dated 2020, as a lock left by a program that ended then.
inline bool DateTo2020(const QString& path)
{
    const struct timeval then[2] = {{1577836800, 0}, {1577836800, 0}};
    return ::utimes(QFile::encodeName(path).constData(), then) == 0;
}

inline bool PlantOldFolder(const QString& path)
{
    return QDir().mkdir(path) && DateTo2020(path);
}

// A regular lock file of 2020, left by an editor that was killed then: stale, for Qt's
// settings to take over.
inline bool PlantOldLockFile(const QString& path)
{
    return WriteWholeFile(path.toStdString(), "") && DateTo2020(path);
}

inline bool PlantDanglingLink(const QString& path)
{
    return QFile::link(path + ".gone", path);
}

} // namespace ns_zarn::test
