// The Harbour sample open in the whole editor engine, with the database editor's pages staged beside the program.
#pragma once

#include "HarbourProject.h"
#include "databaseeditor/databaseeditor.h"

#include <QString>
#include <QVariant>

#include <memory>

class QWebView;

namespace ns_zarn::test {

// The Harbour project (HarbourProject) for the database editor's windows.
class HarbourDatabaseFixture : public HarbourProject {
protected:
    // A shown window of the kind with the ids, its page loaded.
    std::unique_ptr<DataBaseEditor> openWindow(ENUM_DATABASE_EDITOR_TYPE kind, unsigned int sceneId = 0,
                                               unsigned int objectId = 0, unsigned int battleId = 0);
    // Waits until the view has loaded its page; false when it failed or timed out (a
    // bound against a hung load, not a measurement).
    static bool waitForLoad(QWebView* view);
    static QWebView* webView(DataBaseEditor& window);
    // Runs a script in the window's page and answers its value.
    static QVariant evaluate(DataBaseEditor& window, const QString& script);
    // Replaces a staged page of the program folder by the test's own text.
    void writePage(const QString& fileName, const QString& html) const;
};

} // namespace ns_zarn::test
