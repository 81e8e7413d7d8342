// Checking a project's object documents before the editor opens them.
#pragma once

#include <QString>
#include <QStringList>

namespace ns_zarn {

// The folder of a project's documents ("<project>/json"); a project without its root
// document there ("4.json", which names the others) has nothing to open.
QString projectDocumentFolder(const QString& projectFolder);
bool hasProjectDocuments(const QString& projectFolder);

// The documents of the project that would not load: the root document and each one
// it names, when missing or not well-formed JSON. Each entry is "<path> (<cause>)".
QStringList unreadableProjectDocuments(const QString& projectFolder);

} // namespace ns_zarn
