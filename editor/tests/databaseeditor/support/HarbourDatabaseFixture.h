// The Harbour sample open in the whole editor engine, with the database editor's pages staged beside the program.
#pragma once

#include "EditorTestEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "databaseeditor/databaseeditor.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <memory>

class QWebView;

namespace ns_zarn {
class IObject;
class VeltaneObjectEngine;
} // namespace ns_zarn

namespace ns_zarn::test {

// The program folder holds the sample's resource root (script, pictures, sounds, the
// character and the meshes the sample mesh tool writes), the editor's project
// template, and the pages and script resources the build stages; it is also the
// working folder while a test runs. The project is a copy of samples/harbour. Needs
// an X display.
class HarbourDatabaseFixture : public ::testing::Test {
public:
    // Records of the sample (samples/harbour/json).
    static constexpr unsigned int HARBOUR_SCENE = 100001;
    static constexpr unsigned int COMMON_SCENE = 100014;
    static constexpr unsigned int LIGHTHOUSE_SCENE = 100017;
    static constexpr unsigned int KEEPER = 100018;
    static constexpr unsigned int LAMP_ROOM_TRIGGER = 100019;
    static constexpr unsigned int STAIRS_GROUP = 100020;
    static constexpr unsigned int PIER_AMBUSH = 100022;
    static constexpr unsigned int PROJECT_ROOT = 200001;
    static constexpr unsigned int RESOURCE_ROOT = 200010;
    static constexpr unsigned int DATABASE_ROOT = 200040;
    static constexpr unsigned int ITEMS_TABLE = 200041;
    static constexpr unsigned int LANTERN = 200043;
    // Resources of the sample's resource root.
    static constexpr unsigned int LOGO_PICTURE = 4097;
    static constexpr unsigned int BELL_SOUND = 4200;
    static constexpr unsigned int WAVES_SOUND = 4201;
    static constexpr unsigned int KEEPER_CHARACTER = 4300;

protected:
    HarbourDatabaseFixture();
    ~HarbourDatabaseFixture() override;
    void SetUp() override;
    void TearDown() override;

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
    // The window grabbed and saved as build/screenshots/<name>.png.
    static QImage screenshot(QWidget& window, const QString& name);
    static void processEvents();

    QString programFolder() const { return QString::fromStdString(m_ProgramFolder.Path()); }
    QString projectFolder() const { return QString::fromStdString(m_ProjectParent / "Harbour"); }
    VeltaneObjectEngine& engine() const;
    IObject& object(unsigned int id) const;

    TestFolder m_ProgramFolder;
    TestFolder m_ProjectParent;
    ScriptedDialogs m_Dialogs;
    QString m_WorkingFolder;
};

} // namespace ns_zarn::test
