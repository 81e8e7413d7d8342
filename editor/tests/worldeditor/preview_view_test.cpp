// The editor view base and the resource preview: when a view renders, what the preview shows, its camera.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "GraphicsObject.h"
#include "IFrameListener.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/previewentitywidget.h"

#include <QDir>
#include <QFocusEvent>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace ns_zarn::test {
namespace {

class FrameCounter : public IFrameListener {
public:
    // Counts each started frame. The pre-increment keeps the result positive, so rendering is
    // never stopped by this listener.
    bool frameStarted(float) override { return ++frames > 0; }
    bool frameRenderingQueued(float) override { return true; }
    bool frameEnded(float) override { return true; }
    int frames = 0;
};

class PreviewView : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        // The widget has no parent and a fixed 160 by 120 size. It is shown only by the tests that
        // need painting or input.
        m_Preview = std::make_unique<PreviewEntityWidget>(nullptr);
        m_Preview->resize(160, 120);
    }
    void TearDown() override
    {
        // The widget is destroyed first, while the fixture's engine and graphics are still set up.
        m_Preview.reset();
        HarbourFixture::TearDown();
    }

    unsigned int Shown() const { return m_Preview->shownObject(); }

    // Resetting the camera first makes every call start from the same position, so the positions
    // returned by different inputs can be compared directly.
    Vector3 CameraAfter(const std::function<void()>& input)
    {
        graphics().ResetCamera(m_Preview->renderWindowId());
        input();
        return graphics().GetCameraPosition(m_Preview->renderWindowId());
    }

    // QTest::mouseMove takes no held buttons, so the move event is built here and carries the held
    // buttons that a drag needs.
    void Move(const QPoint& position, Qt::MouseButtons held)
    {
        QMouseEvent move(QEvent::MouseMove, position, m_Preview->mapToGlobal(position), Qt::NoButton, held,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(m_Preview.get(), &move);
    }

    std::unique_ptr<PreviewEntityWidget> m_Preview;
};

TEST_F(PreviewView, AViewRendersOnlyWhenAskedOrOnFocusAndResize)
{
    FrameCounter counter;
    graphics().AddFrameListener(&counter);
    m_Preview->show();
    processEvents();
    EXPECT_GE(counter.frames, 1) << "the first paint renders";

    // Resets the counter, runs the action, then processes events so that any queued render is
    // counted.
    const auto framesAfter = [&](const std::function<void()>& action) {
        counter.frames = 0;
        action();
        processEvents();
        return counter.frames;
    };
    // repaint and grab only show the last rendered frame. update, focus-in and resize each render
    // exactly one new frame.
    EXPECT_EQ(framesAfter([&] { m_Preview->repaint(); }), 0) << "Qt's own paints show the last frame";
    EXPECT_EQ(framesAfter([&] { m_Preview->grab(); }), 0);
    EXPECT_EQ(framesAfter([&] { m_Preview->update(); }), 1);
    EXPECT_EQ(framesAfter([&] {
                  QFocusEvent focusIn(QEvent::FocusIn);
                  QCoreApplication::sendEvent(m_Preview.get(), &focusIn);
              }),
              1);
    EXPECT_EQ(framesAfter([&] { m_Preview->resize(200, 150); }), 1);
    // The rendered frame follows the new widget size, and a later plain grab shows that same frame
    // pixel for pixel.
    EXPECT_EQ(graphics().GetFrameImage(m_Preview->renderWindowId()).size(), QSize(200, 150));
    // The frame shown by a plain paint is the last one rendered.
    const QImage shown = m_Preview->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 75), graphics().GetFrameImage(m_Preview->renderWindowId()).pixel(100, 75));
    graphics().RemoveFrameListener(&counter);
}

TEST_F(PreviewView, TheChosenModelIsShownUntilAnotherRowIsChosen)
{
    EXPECT_TRUE(m_Preview->editorUuid().isNull());
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->resourceItemSelectChanged(CRATE_PHOTO_GROUP, 12, 77);
    const unsigned int crate = Shown();
    ASSERT_NE(crate, design::NONE);
    // The previewed model is drawn with visibility mask 2 and casts no shadow.
    EXPECT_EQ(graphics().GetGraphicsObject(crate)->GetVisibilityMask(), 2u);
    EXPECT_EQ(graphics().GetGraphicsObject(crate)->GetResourceId(), CRATE_MODEL_GROUP);
    EXPECT_FALSE(graphics().GetCastShadow(crate));

    Q_EMIT bus->resourceItemSelectChanged(CRATE_PHOTO_GROUP, 12, 77);
    EXPECT_EQ(Shown(), crate) << "the model shown already stays";
    // Choosing the model group itself, or NONE, with this kind is ignored, and the crate stays
    // shown.
    for (const auto& ignored : {std::make_pair(CRATE_MODEL_GROUP, 12u), std::make_pair(design::NONE, 12u)}) {
        Q_EMIT bus->resourceItemSelectChanged(ignored.first, ignored.second, 0);
        EXPECT_EQ(Shown(), crate);
    }
    // Row 1201 replaces the crate: the crate's graphics object is removed, and the new one uses
    // GROUND_MODEL_GROUP.
    Q_EMIT bus->resourceItemSelectChanged(1201, 12, 0);
    EXPECT_NE(Shown(), crate);
    EXPECT_EQ(graphics().GetGraphicsObject(crate), nullptr);
    const unsigned int ground = Shown();
    EXPECT_EQ(graphics().GetGraphicsObject(ground)->GetResourceId(), GROUND_MODEL_GROUP);

    // A chosen row that holds no model (a particle system's, a character's) shows none.
    for (const unsigned int kind : {7u, 11u}) {
        Q_EMIT bus->resourceItemSelectChanged(1201, 12, 0);
        ASSERT_NE(Shown(), design::NONE);
        Q_EMIT bus->resourceItemSelectChanged(200099, kind, 200099);
        EXPECT_EQ(Shown(), design::NONE) << kind;
    }
    EXPECT_EQ(graphics().GetGraphicsObject(ground), nullptr);

    m_Preview->clearPreview();
    EXPECT_EQ(Shown(), design::NONE);
}

// A chosen model whose mesh does not load (its file holds no mesh) is said over the
// preview with the file, and the model of the row chosen before does not stay in its place.
TEST_F(PreviewView, AModelThatDoesNotLoadIsSaidAndNoneIsShown)
{
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->resourceItemSelectChanged(1201, 12, 0);
    const unsigned int ground = Shown();
    ASSERT_NE(ground, design::NONE);
    ResourceManager& resources = ResourceManager::GetSingleton();
    Resource* mesh = resources.GetResource(resources.GetMeshFromModelGroup(CRATE_MODEL_GROUP));
    ASSERT_NE(mesh, nullptr);
    const QString file = QString::fromStdString(mesh->GetFileAbsolutePath());
    // Overwriting the crate's mesh file makes its load fail. The tooltips are cleared so that the
    // count sees only the message for this selection.
    ASSERT_TRUE(WriteWholeFile(file.toStdString(), "no mesh"));
    m_Dialogs.m_ToolTips.clear();

    Q_EMIT bus->resourceItemSelectChanged(CRATE_PHOTO_GROUP, 12, 77);

    EXPECT_EQ(Shown(), design::NONE);
    EXPECT_EQ(graphics().GetGraphicsObject(ground), nullptr);
    ASSERT_EQ(m_Dialogs.m_ToolTips.size(), 1);
    // The message names the file with native path separators.
    EXPECT_TRUE(m_Dialogs.m_ToolTips.first().contains(QDir::toNativeSeparators(file)))
        << m_Dialogs.m_ToolTips.first().toStdString();
}

TEST_F(PreviewView, EffectsAndClipsTurnUntilStopped)
{
    const unsigned int effect = graphics().Create2DEffect("spark");
    engine().DisableDataRecording();
    IObject& definition = engine().CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    definition.SetProperty(design::RESOURCE_ID, effect);
    definition.SetProperty(design::PROPERTY(5214), std::string("2"));
    definition.SetProperty(design::PROPERTY(5215), std::string("3"));
    engine().EnableDataRecording();

    // The same definition is refused with 14 and accepted with 12. A refused call shows nothing
    // and does not start turning.
    EXPECT_FALSE(m_Preview->preview2DEffect(definition.GetId(), 14));
    EXPECT_EQ(Shown(), design::NONE);
    EXPECT_FALSE(m_Preview->isTurning());

    ASSERT_TRUE(m_Preview->preview2DEffect(definition.GetId(), 12));
    EXPECT_EQ(graphics().GetGraphicsObject(Shown())->GetType(), OBJECT_TYPE_BOARD_EFFECT);
    EXPECT_TRUE(m_Preview->isTurning());
    m_Preview->stopTimer();
    EXPECT_FALSE(m_Preview->isTurning());

    const unsigned int character = graphics().CreateCharacterResource("Sailor");
    // A character preview does not turn on its own. Previewing one of its clips starts turning,
    // and 4343, which names no loaded character, is refused.
    EXPECT_TRUE(m_Preview->previewCharacter(character));
    EXPECT_EQ(graphics().GetGraphicsObject(Shown())->GetType(), OBJECT_TYPE_CHARACTER);
    EXPECT_FALSE(m_Preview->isTurning());
    EXPECT_TRUE(m_Preview->previewAnimationClip(character, "walk"));
    EXPECT_TRUE(m_Preview->isTurning());
    EXPECT_FALSE(m_Preview->previewAnimationClip(4343, "walk"));
}

TEST_F(PreviewView, ALeftDragTurnsAndTheWheelZoomsTheCamera)
{
    m_Preview->show();
    const Vector3 start = CameraAfter([] {});
    // Left-drag moves of (+10, -5) pixels are made twice. A right release in between does not end
    // the turn, and the move after the left release does not turn the camera.
    const Vector3 dragged = CameraAfter([&] {
        QTest::mousePress(m_Preview.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        Move(QPoint(60, 45), Qt::LeftButton);
        // Another button's release does not end the turn.
        QTest::mouseRelease(m_Preview.get(), Qt::RightButton, Qt::NoModifier, QPoint(60, 45));
        Move(QPoint(70, 40), Qt::LeftButton);
        QTest::mouseRelease(m_Preview.get(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
        Move(QPoint(90, 90), Qt::NoButton);
    });
    const Vector3 turned = CameraAfter([&] {
        graphics().RotateCamera(20, -10, m_Preview->renderWindowId(), true);
        graphics().RotateCamera(20, -10, m_Preview->renderWindowId(), true);
    });
    EXPECT_FALSE(NearlyEqual(dragged, start));
    // The drag equals two rotations of (20, -10), so each move turns the camera by twice its pixel
    // delta.
    EXPECT_TRUE(NearlyEqual(dragged, turned));

    const Vector3 wheeled = CameraAfter([&] {
        QWheelEvent wheel(QPointF(50, 50), m_Preview->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_Preview.get(), &wheel);
    });
    // One wheel step of 120 zooms as far as ZoomCamera(60), which is half of the wheel's angle
    // delta.
    EXPECT_TRUE(NearlyEqual(wheeled, CameraAfter([&] { graphics().ZoomCamera(60, m_Preview->renderWindowId()); })));
}

} // namespace
} // namespace ns_zarn::test
