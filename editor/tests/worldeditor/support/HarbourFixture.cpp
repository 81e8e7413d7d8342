// The Harbour sample open in the editor engine, for the world editor tests.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor/abstractimpliment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

namespace ns_zarn::test {

// Each axis is compared on its own, not by distance. With the default 1e-3, (0,0,0) and
// (0.0009,0.0009,0.0009) count as equal even though they are about 0.00156 apart.
bool NearlyEqual(const Vector3& a, const Vector3& b, float tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// Counts every distinct QRgb over all pixels; since a QRgb holds alpha, pixels that differ only in
// alpha count separately.
int DistinctColours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

void HarbourFixture::SetUp()
{
    HarbourProject::SetUp();
    // Stops when the base setup failed fatally, because the project objects used below may be
    // missing.
    if (HasFatalFailure())
        return;
    // What the scene manager does when it makes a scene: its undo sphere, not undoable.
    m_Sphere = history().ResigsterSphere("Harbour");
    engine().DisableDataRecording();
    object(SCENE).SetProperty(design::SCENE_SPHERE, m_Sphere);
    engine().EnableDataRecording();
    // Registered as a content sphere so that loading can make it the current edit sphere, which
    // the tests check.
    DataSphereManager::getInstance()->registerSphere(m_Sphere, CONTENT_SPHERE);

    m_Factory = std::make_unique<WorldEditorFactory>();
    // The cast relies on the factory returning a WorldEditor for WORLD_EDITOR.
    m_View = static_cast<WorldEditor*>(m_Factory->createEditor(WORLD_EDITOR));
    ASSERT_NE(m_View, nullptr);
}

void HarbourFixture::TearDown()
{
    if (m_Host != nullptr && m_View != nullptr)
        m_View->setParent(nullptr); // the factory deletes the view
    // The window is destroyed before the factory. Once the view is unparented, destroying the
    // window leaves the view to the factory.
    m_Window.reset();
    m_Factory.reset();
    HarbourProject::TearDown();
    // Reset after teardown so the next test's load is not taken as the scene already shown, which
    // loading skips.
    AbstractImpliment::setCurrentSceneID(design::NONE);
}

void HarbourFixture::showView(QWidget* window)
{
    // With a caller's window, the view is neither put in a layout nor added to that window; only
    // its size is fixed and the window shown.
    if (window == nullptr) {
        m_Window = std::make_unique<QWidget>();
        window = m_Window.get();
        window->setLayout(new QVBoxLayout());
        window->layout()->setContentsMargins(0, 0, 0, 0);
        window->layout()->addWidget(m_View);
    }
    m_Host = window;
    // The fixed size matches the grid that findPixel samples.
    m_View->setFixedSize(VIEW_WIDTH, VIEW_HEIGHT);
    window->show();
    // The window is made active so the key events that the tests send are delivered.
    QApplication::setActiveWindow(window);
    processEvents();
}

void HarbourFixture::loadHarbour()
{
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(SCENE);
    // Processes the events posted during loading before the test checks the results.
    processEvents();
}

QImage HarbourFixture::screenshot(const QString& name) const
{
    // Grabs the host window when the view was shown, otherwise the bare view.
    return screenshot(m_Host != nullptr ? *m_Host : *m_View, name);
}

namespace {
// Every second pixel of the view, where the predicate holds; the one nearest their middle.
template <typename WANTED>
QPoint findPixel(const WorldEditor& view, GraphicsRoot& root, WANTED wanted)
{
    // Samples odd coordinates only, 160 by 120 picks over the 320 by 240 view. The middle is the
    // average of the hits. The hit nearest it by Manhattan distance wins, the earliest on ties, so
    // the result is always a pixel where the predicate held.
    std::vector<QPoint> hits;
    for (int y = 1; y < HarbourFixture::VIEW_HEIGHT; y += 2)
        for (int x = 1; x < HarbourFixture::VIEW_WIDTH; x += 2)
            if (wanted(root.PickObject(x, y, view.renderWindowId())))
                hits.emplace_back(x, y);
    if (hits.empty())
        return QPoint(-1, -1);
    QPoint middle(0, 0);
    for (const QPoint& hit : hits)
        middle += hit;
    middle /= static_cast<int>(hits.size());
    QPoint nearest = hits.front();
    for (const QPoint& hit : hits)
        if ((hit - middle).manhattanLength() < (nearest - middle).manhattanLength())
            nearest = hit;
    return nearest;
}
} // namespace

QPoint HarbourFixture::pixelOf(unsigned int entityId) const
{
    return findPixel(*m_View, graphics(), [&](uint32_t picked) { return picked == entityId; });
}

QPoint HarbourFixture::emptyPixel() const
{
    return findPixel(*m_View, graphics(), [](uint32_t picked) { return picked == GRAPHICS_PICK_NOTHING; });
}

QPoint HarbourFixture::pixelWithInfo(const std::string& info) const
{
    GraphicsRoot& root = graphics();
    return findPixel(*m_View, root, [&](uint32_t picked) {
        // Pixels where nothing is picked are excluded before asking for an object's info.
        return picked != GRAPHICS_PICK_NOTHING && root.GetObjectInfo(picked) == info;
    });
}

void HarbourFixture::holdKey(Qt::Key key)
{
    QTest::keyPress(m_View, key);
}

void HarbourFixture::letGoKey(Qt::Key key)
{
    QTest::keyRelease(m_View, key);
}

void HarbourFixture::leftClick(const QPoint& pixel)
{
    QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
}

void HarbourFixture::mouseMoveTo(const QPoint& pixel, Qt::MouseButtons held)
{
    // QTest moves the cursor, which the offscreen platform does not turn into an event.
    QMouseEvent move(QEvent::MouseMove, pixel, m_View->mapToGlobal(pixel), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(m_View, &move);
}

void HarbourFixture::leftDrag(const QPoint& from, const QPoint& to, int steps)
{
    QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, from);
    // The steps move along the line in equal fractions. Four steps from (0,0) to (0,-40) move to
    // -10, -20, -30 and -40, and the release lands on the last point.
    for (int step = 1; step <= steps; ++step)
        mouseMoveTo(from + (to - from) * step / steps, Qt::LeftButton);
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, to);
}

void HarbourFixture::rightDrag(const QPoint& from, const QPoint& to)
{
    QTest::mousePress(m_View, Qt::RightButton, Qt::NoModifier, from);
    // A right drag makes a single move straight to the end point.
    mouseMoveTo(to, Qt::RightButton);
    QTest::mouseRelease(m_View, Qt::RightButton, Qt::NoModifier, to);
}

std::vector<unsigned int> HarbourFixture::sceneEntities() const
{
    std::vector<unsigned int> ids;
    // The scene's entity list as stored, in stored order.
    const VeltaneObjectProperty& entities = object(SCENE)[design::SCENE_ENTITIES];
    for (auto it = entities.Begin(); it != entities.End(); ++it)
        ids.push_back(it->AsUint32());
    return ids;
}

size_t HarbourFixture::undoPackages() const
{
    // Counts packages in the scene's own sphere only.
    return history().GetUndoPackageNames(m_Sphere).size();
}

size_t HarbourFixture::redoPackages() const
{
    return history().GetRedoPackageNames(m_Sphere).size();
}

} // namespace ns_zarn::test
