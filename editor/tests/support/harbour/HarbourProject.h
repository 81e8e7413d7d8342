// The sample project "Harbour" open in the whole editor engine: the fixture the world editor and database editor tests
// share.
#pragma once

#include "EditorTestEnvironment.h"
#include "GraphicsRoot.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

class QWidget;

namespace ns_zarn {
class IObject;
} // namespace ns_zarn

namespace ns_zarn::test {

// The program folder holds the sample's resource root (script, materials, pictures,
// sounds, the character, and the meshes the sample mesh tool writes once OGRE runs),
// the editor's project template, the Model pictures, and the database editor's pages and script
// resources as the build stages them. SetUp builds the editor engine and opens a copy
// of samples/harbour; TearDown destroys the engine. The editor may be started from any
// folder: while a test runs, the working folder is an empty one of its own, so that a
// file read relative to the working folder instead of the program folder is missing.
// Needs an X display.
class HarbourProject : public ::testing::Test {
public:
    // Records of the sample (samples/harbour/json).
    static constexpr unsigned int HARBOUR_SCENE = 100001;
    static constexpr unsigned int GROUND = 100002;
    static constexpr unsigned int CRATE = 100003;
    static constexpr unsigned int LAMP = 100004;
    static constexpr unsigned int CAMERA = 100005;
    static constexpr unsigned int TRIGGER = 100006;
    static constexpr unsigned int START_POINT = 100007;
    static constexpr unsigned int AIR_WALL = 100008;
    static constexpr unsigned int UNCLASSIFIED_GROUP = 100009;
    static constexpr unsigned int PATROL_GROUP = 100010;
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
    // The records of the sample's resource tree: its tabs and the groups and leaves under them.
    static constexpr unsigned int GAME_UI_TAB = 200011;
    static constexpr unsigned int PLACEABLE_TAB = 200012;
    static constexpr unsigned int EFFECT_TAB = 200013;
    static constexpr unsigned int SOUND_TAB = 200014;
    static constexpr unsigned int IMAGES = 200015;
    static constexpr unsigned int LOGO = 200016;
    static constexpr unsigned int CHARACTERS = 200018;
    static constexpr unsigned int KEEPER_NODE = 200019;
    static constexpr unsigned int AUDIO = 200020;
    static constexpr unsigned int BELL = 200021;
    static constexpr unsigned int WAVES = 200022;
    // Resources of the sample's resource root: the crate's photo group and model
    // group, the ground's model group, a picture, two sounds and a character.
    static constexpr unsigned int CRATE_PHOTO_GROUP = 1200;
    static constexpr unsigned int CRATE_MODEL_GROUP = 1100;
    static constexpr unsigned int GROUND_MODEL_GROUP = 1101;
    static constexpr unsigned int LOGO_PICTURE = 4097;
    static constexpr unsigned int BELL_SOUND = 4200;
    static constexpr unsigned int WAVES_SOUND = 4201;
    static constexpr unsigned int KEEPER_CHARACTER = 4300;

protected:
    HarbourProject();
    ~HarbourProject() override;
    void SetUp() override;
    void TearDown() override;

    // Delivers pending events (redraws, queued calls).
    static void processEvents();
    // The widget grabbed and saved as build/screenshots/<name>.png.
    static QImage screenshot(QWidget& widget, const QString& name);

    QString programFolder() const { return QString::fromStdString(m_ProgramFolder.Path()); }
    QString projectFolder() const { return QString::fromStdString(m_ProjectParent / "Harbour"); }
    // The part of a file's path below the program folder; empty for a file elsewhere.
    // Checks of what a resource's file is named look at this part alone: the temporary
    // program folder's own name is random and may hold any text.
    QString belowProgramFolder(const std::string& file) const;
    GraphicsRoot& graphics() const;
    VeltaneObjectEngine& engine() const;
    VeltaneDataLogSystem& history() const;
    IObject& object(unsigned int id) const;
    // Whether any object document of the project on disk holds the text.
    bool documentsHold(const QByteArray& text) const;

    TestFolder m_ProgramFolder;
    TestFolder m_ProjectParent;
    TestFolder m_WorkingFolder;
    QString m_WorkingBefore;
    ScriptedDialogs m_Dialogs;
};

} // namespace ns_zarn::test
