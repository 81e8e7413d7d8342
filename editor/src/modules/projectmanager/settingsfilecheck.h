// Whether Qt's settings can use a settings file without waiting on it or reading it past its bound.
#pragma once

#include "FileSizeBound.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <string>

namespace ns_zarn {

// Qt's settings open their file for reading and wait there for good when it is a pipe
// (and a device can feed them without end), read it whole whatever its size, and take
// the lock file beside it ("<file>.lock", a stale one removed under "<file>.lock.rmlock")
// before each write, waiting without a limit: a lock file that is a folder or a link
// that leads nowhere is never judged stale, and one that is a pipe is waited on when it
// is read. The project's settings files, the user settings and the creation switch are
// judged so before Qt's settings touch them.
class SettingsFileCheck {
public:
    // The most a settings file may hold: such a file holds a few hundred keys of a few
    // bytes each.
    static constexpr FileSizeBound BOUND{"a settings file", uint64_t{16} << 20};

    enum class Verdict {
        USABLE,
        NOT_A_FILE,      // the settings file itself is a pipe, a device or a folder
        LOCK_NOT_A_FILE, // a lock file beside it is no regular file
        TOO_LARGE,       // past BOUND
    };
    struct Result {
        Verdict verdict = Verdict::USABLE;
        QString file; // what was refused: the settings file or its lock file
        QString why;  // past the bound: the size and the bound, in words that follow the file's name
    };

    // The settings file may be missing, a regular file or a link to one; each lock file
    // missing, a regular file or a link to one.
    static Result judge(const QString& settingsFile);

    // Reads the settings document from the device, no further than BOUND (a file that
    // grew past it since it was judged is not read whole). Empty, or past the bound the
    // refusal in words that follow the file's name, with document then left empty.
    static std::string readWithinBound(QIODevice& device, QByteArray& document);
};

} // namespace ns_zarn
