// The files of resources, as the designer is told of them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace ns_zarn {

// Names resource files in what the designer reads. Resources the editor writes at
// once when the designer changes them (a material, a scene's terrain) whose file could
// not be written keep what the file held before, and the change stays in the editor
// for a later save. GUI thread only.
class ResourceFiles {
    Q_DECLARE_TR_FUNCTIONS(ResourceFiles)

public:
    // The file of a resource as the designer finds it on disk; the resource root when
    // the resource has none (yet).
    static QString fileOf(unsigned int resource);
    // Tells the designer, in an error message through UserDialogs, that the edit was not
    // written to the files, and logs a warning. what: the edit, as the subject of a
    // sentence ("The material Crate", "The terrain of the scene Meadow").
    static void reportUnwritten(QWidget* parent, const QString& what, const QStringList& files);
};

} // namespace ns_zarn
