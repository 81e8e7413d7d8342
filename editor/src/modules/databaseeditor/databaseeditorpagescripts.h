// The scripts that the database editor writes into every page before the page's own scripts run.
#pragma once

#include "databaseeditortypes.h"

#include <QString>
#include <QStringList>

namespace ns_zarn {

// What a window hands to its page: its kind and the ids it edits.
struct DataBaseEditorPageIds {
    unsigned int sceneId = 0;
    unsigned int objectId = 0;
    unsigned int battleId = 0;
};

namespace databasepage {

// The page of a kind below the program folder ("/ui/editor/<page>.html"); empty for
// kinds without a page.
QString pagePath(int kind);
// The kind variable and the id variables of the kind, each a script of its own; none
// for kinds without a page.
QStringList kindScripts(int kind, const DataBaseEditorPageIds& ids);
// The object type constants ("_mesh =0" ... "_audio_resGroup =4"), one script each.
QStringList typeConstantScripts();
// "__locale =" followed by the language as a JavaScript string literal, and ";".
// Every character that could end the literal or the script is escaped.
QString localeScript(const QString& language);
// "<name> = <id>;".
QString rootIdScript(const QString& name, unsigned int id);

} // namespace databasepage
} // namespace ns_zarn
