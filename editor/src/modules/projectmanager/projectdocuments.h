// Checking a project's object documents before the editor opens them.
#pragma once

#include <QString>
#include <QStringList>

namespace ns_zarn {

// The folder of a project's documents ("<project>/json"); a project without its root
// document there ("4.json", which names the others) has nothing to open.
QString projectDocumentFolder(const QString& projectFolder);
bool hasProjectDocuments(const QString& projectFolder);

// The documents the object engine could not load for the open project (unreadable,
// not valid JSON, not UTF-8 text, a key twice in one object): none of their objects
// are in the editor and saving leaves them as they are. A document that does not
// exist is none of them: it starts empty and the next save makes it. Each entry is
// "<path>: <why>".
QStringList unloadedProjectDocuments();

} // namespace ns_zarn
