// What the resource manager did at start-up with a resource script it could not read, told to the designer.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace ns_zarn {

// The resource script lists every imported resource; when the start-up found it
// unreadable, the resource manager set it aside and rebuilt the list from a backup
// or started without one. Without a word the models would just be missing from
// every scene, so the editor logs it as a warning at start-up and tells the designer
// once the main window is up.
class ResourceScriptNotice {
    Q_DECLARE_TR_FUNCTIONS(ResourceScriptNotice)

public:
    // The designer's words for it; empty when the script was read (or was missing).
    static QString text();
    // A warning in the editor's log; nothing when there is nothing to tell.
    static void log();
    // A message over the window; nothing when there is nothing to tell.
    static void show(QWidget* window);
};

} // namespace ns_zarn
