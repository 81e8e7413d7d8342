// Judging a settings file and its lock files before Qt's settings use them.
#include "settingsfilecheck.h"

#include "VeltaneFileSystem.h"

#include <QFile>

#include <sys/stat.h>

namespace ns_zarn {

namespace {

// Nothing there, a regular file, or a link to one: what Qt's lock takes, or judges
// stale and removes, without waiting.
bool isLockFileOrAbsent(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return true; // nothing that could be waited on
    if (S_ISREG(status.st_mode))
        return true;
    return S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

SettingsFileCheck::Result SettingsFileCheck::judge(const QString& settingsFile)
{
    const std::string name = QFile::encodeName(settingsFile).toStdString();
    if (!VeltaneFileSystem::IsRegularFileOrAbsent(name))
        return {Verdict::NOT_A_FILE, settingsFile, QString()};
    const QString lock = settingsFile + QStringLiteral(".lock");
    for (const QString& lockFile : {lock, lock + QStringLiteral(".rmlock")})
        if (!isLockFileOrAbsent(lockFile))
            return {Verdict::LOCK_NOT_A_FILE, lockFile, QString()};
    uint64_t size = 0;
    if (MeasureFileSize(name, size) && size > BOUND.bytes)
        return {Verdict::TOO_LARGE, settingsFile, QString::fromStdString(FileSizeRefusal(size, BOUND))};
    return {};
}

std::string SettingsFileCheck::readWithinBound(QIODevice& device, QByteArray& document)
{
    document = device.read(static_cast<qint64>(BOUND.bytes) + 1);
    if (static_cast<uint64_t>(document.size()) <= BOUND.bytes)
        return std::string();
    document.clear();
    return FileSizeRefusal(BOUND);
}

} // namespace ns_zarn
