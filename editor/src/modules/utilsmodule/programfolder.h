// The editor program's folder: the resource root and the project template live there.
#pragma once

#include <QString>

namespace ns_zarn {

// The folder of the running program (QCoreApplication::applicationDirPath). Tests
// put a folder of their own in its place, so that the resource root and the
// template they use are theirs alone.
class ProgramFolder {
public:
    static QString path();
    // An empty path returns to the program's own folder.
    static void setPath(const QString& folder);

private:
    static QString s_Override;
};

} // namespace ns_zarn
