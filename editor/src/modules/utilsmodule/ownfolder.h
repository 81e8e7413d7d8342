// The folders the editor writes into below its own folder, kept from leading outside through links.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ns_zarn {

// The editor writes a few files below its own folder (the settings export, the
// creation switch) by their paths, which the system follows through every link on
// the way. Those writes keep the rule the project's writes keep: nothing is written
// where a folder on the way, once links are followed, lies outside the folder it
// belongs to.
class OwnFolder {
    Q_DECLARE_TR_FUNCTIONS(OwnFolder)

public:
    // The folder relative (one or more names) below root, made where it is missing:
    // its path, or empty with why (for the designer: what was refused, and where) when
    // it or a folder on the way leads out of root through a link, or it could not be
    // made. A refused folder is left as it is.
    static QString prepare(const QString& root, const QString& relative, QString& why);
};

} // namespace ns_zarn
