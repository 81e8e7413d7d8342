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
    // A file the editor names relative to the program folder ("photo/12.photo",
    // "Model/wall_small1.png", "ui/png/4097.png"), as a path to open whatever the
    // working folder is. Absolute paths, Qt resources (":/images/...") and an empty
    // text are returned as they are.
    static QString filePath(const QString& relativePath);

private:
    static QString s_Override;
};

} // namespace ns_zarn
