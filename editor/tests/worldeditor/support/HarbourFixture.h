// The sample project "Harbour" open in the whole editor engine, with a world editor view made by the factory.
#pragma once

#include "EditorTestEnvironment.h"
#include "GraphicsRoot.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "Vector3.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/worldeditor.h"
#include "worldeditor/worldeditorfactory.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ns_zarn {
class IObject;
} // namespace ns_zarn

namespace ns_zarn::test {

// The program folder holds the sample's resource root (its script and materials, the
// meshes written by the sample mesh tool) and the editor's project template; the
// project is a copy of samples/harbour. The fixture stands in for the scene manager:
// it registers the scene's undo sphere and stores it in the scene's property 2010.
// The view (320 x 240) is shown inside a top-level window of its own. Needs an X
// display.
class HarbourFixture : public ::testing::Test {
public:
    // Objects of the sample scene (samples/harbour/json/3.json).
    static constexpr unsigned int SCENE = 100001;
    static constexpr unsigned int GROUND = 100002;
    static constexpr unsigned int CRATE = 100003;
    static constexpr unsigned int LAMP = 100004;
    static constexpr unsigned int CAMERA = 100005;
    static constexpr unsigned int TRIGGER = 100006;
    static constexpr unsigned int START_POINT = 100007;
    static constexpr unsigned int AIR_WALL = 100008;
    static constexpr unsigned int UNCLASSIFIED_GROUP = 100009;
    static constexpr unsigned int PATROL_GROUP = 100010;
    // The crate's photo group and model group, and the ground's model group.
    static constexpr unsigned int CRATE_PHOTO_GROUP = 1200;
    static constexpr unsigned int CRATE_MODEL_GROUP = 1100;
    static constexpr unsigned int GROUND_MODEL_GROUP = 1101;
    static constexpr int VIEW_WIDTH = 320;
    static constexpr int VIEW_HEIGHT = 240;

protected:
    HarbourFixture();
    ~HarbourFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Shows the view inside the window (made and shown here when none is given).
    void showView(QWidget* window = nullptr);
    // The scene chosen in the scene manager, as the bus announces it.
    void loadHarbour();
    // Delivers the view's pending redraws.
    static void processEvents();
    // The window the view is shown in, grabbed and saved as build/screenshots/<name>.png.
    QImage screenshot(const QString& name) const;

    GraphicsRoot& graphics() const;
    VeltaneObjectEngine& engine() const;
    VeltaneDataLogSystem& history() const;
    GeneralImpliment& general() const { return *m_View->generalImpliment(); }
    IObject& object(unsigned int id) const;
    std::vector<unsigned int> sceneEntities() const;
    size_t undoPackages() const;
    size_t redoPackages() const;
    // A pixel of the view where the object is picked, the one nearest the middle of
    // all such pixels; (-1, -1) when it shows nowhere.
    QPoint pixelOf(unsigned int entityId) const;
    // A pixel of the view where nothing is picked; (-1, -1) when there is none.
    QPoint emptyPixel() const;
    // A pixel where the picked object's info text is the given one (a gizmo handle).
    QPoint pixelWithInfo(const std::string& info) const;
    // Keys held and let go in the view, as the user presses them.
    void holdKey(Qt::Key key);
    void letGoKey(Qt::Key key);
    // Mouse gestures in the view: a left click, a left drag in steps, a right drag.
    void leftClick(const QPoint& pixel);
    void mouseMoveTo(const QPoint& pixel, Qt::MouseButtons held);
    void leftDrag(const QPoint& from, const QPoint& to, int steps = 4);
    void rightDrag(const QPoint& from, const QPoint& to);

    // The graphics id the view maps to an object, all bits set when none.
    unsigned int entityOf(unsigned int objectId) const { return general().entityObjects().entityOf(objectId); }
    // Selects entities as the scene entity manager does.
    void select(const QList<quint32>& entities) { general().selectEntitiesInSceneEntityManager(entities); }

    TestFolder m_ProgramFolder;
    TestFolder m_ProjectParent;
    ScriptedDialogs m_Dialogs;
    std::unique_ptr<WorldEditorFactory> m_Factory;
    WorldEditor* m_View = nullptr;
    std::unique_ptr<QWidget> m_Window;
    QWidget* m_Host = nullptr;
    unsigned int m_Sphere = 0;
};

bool NearlyEqual(const Vector3& a, const Vector3& b, float tolerance = 1e-3f);

} // namespace ns_zarn::test
