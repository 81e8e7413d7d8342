// The editor factory, the world editor's connections to the bus, and its camera keys and wheel.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/environmenteditors.h"
#include "worldeditor/smallenvironmenteditor.h"

#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace ns_zarn::test {
namespace {

using MessageWiring = HarbourFixture;

TEST_F(MessageWiring, TheFactoryMakesWorldEditorsOfTheKindsItKnows)
{
    const struct {
        WORLD_EDITOR_TYPE type;
        const char* className;
    } made[] = {
        {WORLD_EDITOR, "ns_zarn::WorldEditor"},
        {MEDIUM_ENVIRONMENT_EDITOR, "ns_zarn::MediumEnvironmentEditor"},
        {LARGER_ENVIRONMENT_EDITOR, "ns_zarn::LargerEnvironmentEditor"},
        {FIGHTING_ENVIRONMENT_EDITOR, "ns_zarn::FightingEnvironmentEditor"},
    };
    for (const auto& kind : made) {
        SCOPED_TRACE(kind.className);
        AbstractEditor* view = m_Factory->createEditor(kind.type);
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->metaObject()->className(), kind.className);
        EXPECT_NE(qobject_cast<WorldEditor*>(view), nullptr);
        EXPECT_TRUE(view->editorUuid().isNull()) << "no editor's uuid text is uuid text";
        EXPECT_NE(view->renderWindowId(), design::NONE);
    }
    // Casting plain ints to WORLD_EDITOR_TYPE reaches values the table above does not list, and
    // for each of them the factory returns nullptr instead of an editor.
    for (int kind : {3, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(m_Factory->createEditor(static_cast<WORLD_EDITOR_TYPE>(kind)), nullptr);
    }
    // The medium environment editor can also be cast to EnvironmentGeneralEditor, and both its
    // sky-box switch and its time-environment switch report true.
    auto* environment = qobject_cast<EnvironmentGeneralEditor*>(m_Factory->createEditor(MEDIUM_ENVIRONMENT_EDITOR));
    ASSERT_NE(environment, nullptr);
    EXPECT_TRUE(environment->canBeSetSkyBox());
    EXPECT_TRUE(environment->canBeSetTimeEnvironment());

    // No kind makes the small editor: it has a render window of its own besides the one
    // every world editor makes.
    const unsigned int lastWindow = m_Factory->createEditor(WORLD_EDITOR)->renderWindowId();
    // The small editor is built directly, with no parent, outside the factory. Its construction
    // makes two render windows, which take the next two numbers after the world editor made just
    // before, and renderWindowId reports the later one: after window 4 it reports 6.
    SmallEnvironmentEditor small(nullptr);
    EXPECT_TRUE(small.editorUuid().isNull());
    EXPECT_EQ(small.size(), QSize(800, 800));
    EXPECT_EQ(small.renderWindowId(), lastWindow + 2) << "windows are numbered in the order they are made";
    // The context menu holds exactly one action, so front() is that action.
    ASSERT_EQ(small.contextMenu()->actions().size(), 1);
    EXPECT_EQ(small.contextMenu()->actions().front()->text(), "create wall");
}

TEST_F(MessageWiring, TheFactoryDeletesItsViewsOnce)
{
    // QPointer turns null when the QObject it tracks is destroyed. That lets it show afterwards
    // that the factory's reset deleted this view, which was never given a parent.
    QPointer<AbstractEditor> kept = m_Factory->createEditor(WORLD_EDITOR);
    auto parent = std::make_unique<QWidget>();
    AbstractEditor* adopted = m_Factory->createEditor(LARGER_ENVIRONMENT_EDITOR);
    // With a Qt parent, this view is deleted as a child of that parent. The factory's later reset
    // must then not delete it a second time.
    adopted->setParent(parent.get());
    parent.reset(); // deletes the adopted view first
    // m_View leaves its parent so that the factory reset is what deletes it, as it does the kept
    // view.
    m_View->setParent(nullptr);
    m_Factory.reset();
    // m_View is cleared so nothing later in the fixture reaches the view the reset just deleted.
    m_View = nullptr;
    EXPECT_TRUE(kept.isNull());
}

// Each bus signal is emitted on the MessageHandler singleton and its effect is read back at once,
// so the editor's slots must have run by the time Q_EMIT returns.
TEST_F(MessageWiring, BusSignalsReachTheWorldEditor)
{
    MessageHandler* bus = MessageHandler::getInstance();
    showView();

    // The scene must be current before entityOf and the steps after it, which act on the current
    // scene. The id is read back through the static AbstractImpliment accessor.
    Q_EMIT bus->signalSceneManagerCurrentItemSceneID(SCENE);
    EXPECT_EQ(AbstractImpliment::currentSceneID(), SCENE);
    const unsigned int crate = entityOf(CRATE);

    // The spy spans both the focus and the clear. Between them exactly one status-bar update is
    // sent, and its text is empty.
    QSignalSpy status(bus, &MessageHandler::updateStatusBar);
    Q_EMIT bus->focusOnDoubleClickedSceneEntity(crate);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{crate});
    Q_EMIT bus->clearSelectedInScene();
    EXPECT_TRUE(general().selectedEntities().isEmpty());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QString());

    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    // Both save signals must store the current scene under the same settings key. Removing the key
    // before each save makes each one write it itself, instead of passing on the value the earlier
    // save left.
    for (const auto& save : std::vector<std::function<void()>>{[bus] { Q_EMIT bus->saveProject(); },
                                                               [bus] { Q_EMIT bus->saveCurrentScene(); }}) {
        settings->remove("Project/Scene/LastOpenEditSceneID");
        save();
        EXPECT_EQ(settings->value("Project/Scene/LastOpenEditSceneID").toUInt(), SCENE);
    }

    Q_EMIT bus->setBuildAirWallStatus(true);
    EXPECT_TRUE(general().isBuildingAirWall());
    Q_EMIT bus->setBuildAirWallStatus(false);
    EXPECT_FALSE(general().isBuildingAirWall());
    Q_EMIT bus->enableCollision(true);
    EXPECT_TRUE(general().isCollisionEnabled());
    // Switching HDR on and then off shows that the post effect follows each value, not just the
    // first switch.
    for (bool on : {true, false}) {
        Q_EMIT bus->enableHDRRendering(on);
        EXPECT_EQ(graphics().GetPostRenderingEffect(POST_EFFECT_HDR), on);
    }

    // A delete for an id other than the current scene, here SCENE + 1, must leave the current
    // scene alone.
    Q_EMIT bus->currentEditSceneDelete(SCENE + 1);
    EXPECT_EQ(AbstractImpliment::currentSceneID(), SCENE) << "another scene was deleted";
    Q_EMIT bus->currentEditSceneDelete(SCENE);
    // Deleting the current scene resets the id to design::NONE and also drops the crate's graphics
    // object.
    EXPECT_EQ(AbstractImpliment::currentSceneID(), design::NONE);
    EXPECT_EQ(graphics().GetGraphicsObject(crate), nullptr);

    // The scene is made current again so clearedScene has something to clear. The spy then counts
    // one clear request to the entity tree.
    Q_EMIT bus->signalSceneManagerCurrentItemSceneID(SCENE);
    QSignalSpy cleared(bus, &MessageHandler::clearEntityManagerTreeWidget);
    Q_EMIT bus->clearedScene();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(AbstractImpliment::currentSceneObject(), nullptr);
    EXPECT_TRUE(general().entityObjects().isEmpty());
}

TEST_F(MessageWiring, ASecondWorldEditorIsWiredAsWell)
{
    // The cast is unchecked; the first test shows that WORLD_EDITOR yields a WorldEditor. One
    // air-wall signal must reach both editors.
    auto* second = static_cast<WorldEditor*>(m_Factory->createEditor(WORLD_EDITOR));
    Q_EMIT MessageHandler::getInstance()->setBuildAirWallStatus(true);
    EXPECT_TRUE(general().isBuildingAirWall());
    EXPECT_TRUE(second->generalImpliment()->isBuildingAirWall());
}

// Every pose is taken after ResetCamera, so the move an input makes can be matched against a
// direct GraphicsRoot call from the same start.
class CameraInput : public HarbourFixture {
protected:
    // The camera position after an input, starting from the camera's starting pose.
    Vector3 CameraAfter(const std::function<void()>& input)
    {
        graphics().ResetCamera(m_View->renderWindowId());
        input();
        return graphics().GetCameraPosition(m_View->renderWindowId());
    }

    void Wheel(int delta)
    {
        const QPointF centre(VIEW_WIDTH / 2.0, VIEW_HEIGHT / 2.0);
        // The event sits at the view's centre. It has no pixel delta and only a vertical angle
        // delta, with no buttons, modifiers or scroll phase, and is not inverted.
        QWheelEvent wheel(centre, m_View->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers synchronously, so the camera has moved by the time Wheel returns.
        QCoreApplication::sendEvent(m_View, &wheel);
    }

    // The input moves the camera exactly as the graphics call does, and moves it.
    void ExpectSameCamera(const std::function<void()>& input, const std::function<void(unsigned int)>& call)
    {
        const Vector3 start = CameraAfter([] {});
        const Vector3 byInput = CameraAfter(input);
        const Vector3 byCall = CameraAfter([&] { call(m_View->renderWindowId()); });
        // Without this check, an input that did nothing and a call that did nothing would pass as
        // equal.
        EXPECT_FALSE(NearlyEqual(byInput, start));
        EXPECT_TRUE(NearlyEqual(byInput, byCall));
    }
};

TEST_F(CameraInput, AWheelNotchZoomsByHalfItsAngle)
{
    showView();
    // 120 is one standard Qt wheel step in eighths of a degree. The expected zoom is delta / 2, so
    // 60 forward and -60 back.
    for (int delta : {120, -120}) {
        SCOPED_TRACE(delta);
        ExpectSameCamera([&] { Wheel(delta); },
                         [&](unsigned int window) { graphics().ZoomCamera(delta / 2.0f, window, true); });
    }
}

TEST_F(CameraInput, ArrowKeysMoveAndZoomTheCameraBy200)
{
    showView();
    const struct {
        Qt::Key key;
        std::function<void(GraphicsRoot&, unsigned int)> call;
    } keys[] = {
        {Qt::Key_Left, [](GraphicsRoot& root, unsigned int window) { root.MoveCamera(-200, -200, window, true); }},
        {Qt::Key_Right, [](GraphicsRoot& root, unsigned int window) { root.MoveCamera(200, 200, window, true); }},
        {Qt::Key_Up, [](GraphicsRoot& root, unsigned int window) { root.ZoomCamera(200, window, true); }},
        {Qt::Key_Down, [](GraphicsRoot& root, unsigned int window) { root.ZoomCamera(-200, window, true); }},
    };
    // Left and Right move the camera by -200 or 200 on both MoveCamera arguments. Up and Down zoom
    // by 200 or -200.
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        ExpectSameCamera([&] { QTest::keyClick(m_View, key.key); },
                         [&](unsigned int window) { key.call(graphics(), window); });
    }
}

TEST_F(CameraInput, CameraResetOnTheBusRestoresTheStartingPose)
{
    const Vector3 start = CameraAfter([] {});
    QTest::keyClick(m_View, Qt::Key_Up);
    // The start pose was taken right after ResetCamera, so the bus reset must land exactly where
    // the graphics reset does.
    Q_EMIT MessageHandler::getInstance()->cameraReset();
    EXPECT_TRUE(NearlyEqual(graphics().GetCameraPosition(m_View->renderWindowId()), start));
}

TEST_F(CameraInput, ModifierKeysAreHeldUntilReleasedOrFocusIsLost)
{
    showView();
    m_View->setFocus();
    loadHarbour();
    // All three modifiers are held together, so the release and the focus loss are checked against
    // flags that are all set.
    QTest::keyPress(m_View, Qt::Key_Control);
    QTest::keyPress(m_View, Qt::Key_Shift);
    QTest::keyPress(m_View, Qt::Key_Alt);
    EXPECT_TRUE(general().isCtrlKeyPressed());
    QTest::keyRelease(m_View, Qt::Key_Control);
    EXPECT_FALSE(general().isCtrlKeyPressed());
    EXPECT_TRUE(general().isShiftKeyPressed());
    // A focus-out event sent straight to the view must clear every held modifier with no key
    // released, so no window-system focus change is needed.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(m_View, &focusOut);
    EXPECT_FALSE(general().isShiftKeyPressed());
    EXPECT_FALSE(general().isAltKeyPressed());
}

} // namespace
} // namespace ns_zarn::test
