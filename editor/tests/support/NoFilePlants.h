// What may stand where a settings or lock file is looked for and is no file: a pipe, a folder left long ago, a link
// that leads nowhere.
#pragma once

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

// A folder dated 2020, as a lock left by a program that ended then.
inline bool PlantOldFolder(const QString& path)
{
    const struct timeval then[2] = {{1577836800, 0}, {1577836800, 0}};
    return QDir().mkdir(path) && ::utimes(QFile::encodeName(path).constData(), then) == 0;
}

inline bool PlantDanglingLink(const QString& path)
{
    return QFile::link(path + ".gone", path);
}

} // namespace ns_zarn::test
