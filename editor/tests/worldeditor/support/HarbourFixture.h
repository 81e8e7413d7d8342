// The sample project "Harbour" open in the whole editor engine, with a world editor view made by the factory.
#pragma once

#include "HarbourProject.h"
#include "Vector3.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/worldeditor.h"
#include "worldeditor/worldeditorfactory.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ns_zarn::test {

// The Harbour project (HarbourProject) with a world editor view made by the factory.
// The fixture stands in for the scene manager: it registers the scene's undo sphere
// and stores it in the scene's property 2010. The view (320 x 240) is shown inside a
// top-level window of its own.
class HarbourFixture : public HarbourProject {
public:
    // The scene the view edits.
    static constexpr unsigned int SCENE = HARBOUR_SCENE;
    static constexpr int VIEW_WIDTH = 320;
    static constexpr int VIEW_HEIGHT = 240;

protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the view inside the window (made and shown here when none is given).
    void showView(QWidget* window = nullptr);
    // The scene chosen in the scene manager, as the bus announces it.
    void loadHarbour();
    using HarbourProject::screenshot;
    // The window the view is shown in, grabbed and saved as build/screenshots/<name>.png.
    QImage screenshot(const QString& name) const;

    GeneralImpliment& general() const { return *m_View->generalImpliment(); }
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

    std::unique_ptr<WorldEditorFactory> m_Factory;
    WorldEditor* m_View = nullptr;
    std::unique_ptr<QWidget> m_Window;
    QWidget* m_Host = nullptr;
    unsigned int m_Sphere = 0;
};

bool NearlyEqual(const Vector3& a, const Vector3& b, float tolerance = 1e-3f);

// How many colours a picture holds: a plain or washed-out view has few, a textured
// and shaded one many.
int DistinctColours(const QImage& picture);

} // namespace ns_zarn::test
