// The editor camera: right drags by modifier, the current camera entity, new cameras, their parameters, the saved view.
#include "HarbourFixture.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// Each test has the Harbour scene loaded and shown.
class Camera : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
    }

    // The position of the camera of the view's render window, not of any camera entity.
    Vector3 viewCamera() const { return graphics().GetCameraPosition(m_View->renderWindowId()); }
    CameraObject* camera(unsigned int id) const
    {
        // Null when the id has no graphics object or that object is not a CameraObject.
        return dynamic_cast<CameraObject*>(graphics().GetGraphicsObject(id));
    }
};

TEST_F(Camera, RightDragsMoveTheViewCameraByTheKeysHeld)
{
    // Each step is compared with the same call made directly on a camera at the same pose.
    struct Drag {
        const char* what;
        Qt::Key key;
        QPoint by;
        std::function<void(GraphicsRoot&, unsigned int)> expected;
    };
    // Drags go 10 pixels across or 5 down. In the expected calls, pan moves the camera against the
    // drag (-10), and Alt's shift moves it twice the drag (10 for 5).
    const Drag drags[] = {
        {"pan", Qt::Key_unknown, QPoint(10, 0),
         [](GraphicsRoot& root, unsigned int window) { root.MoveCamera(-10.0f, 0.0f, window, true); }},
        {"turn", Qt::Key_Control, QPoint(10, 0),
         [](GraphicsRoot& root, unsigned int window) { root.RotateCamera(10.0f, 0.0f, window, true); }},
        {"zoom", Qt::Key_Shift, QPoint(0, 5),
         [](GraphicsRoot& root, unsigned int window) { root.ZoomCamera(5.0f, window, true); }},
        {"shift", Qt::Key_Alt, QPoint(0, 5),
         [](GraphicsRoot& root, unsigned int window) { root.ShiftCamera(10.0f, window); }},
    };
    const unsigned int window = m_View->renderWindowId();
    const QPoint from(200, 120);
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.what);
        // Resetting before both halves makes the expected move and the dragged move start from the
        // same pose.
        graphics().ResetCamera(window);
        drag.expected(graphics(), window);
        const Vector3 expected = viewCamera();
        graphics().ResetCamera(window);
        // Pan uses no modifier; the other drags hold their key for the whole drag.
        if (drag.key != Qt::Key_unknown)
            holdKey(drag.key);
        rightDrag(from, from + drag.by);
        if (drag.key != Qt::Key_unknown)
            letGoKey(drag.key);
        EXPECT_TRUE(NearlyEqual(viewCamera(), expected)) << "one step; the release at the same point adds none";
    }
}

TEST_F(Camera, SelectingACameraShowsItsViewUntilAnotherCameraIsChosen)
{
    const unsigned int harbourCamera = entityOf(CAMERA);
    // Selecting a camera entity makes it the current camera and shows its view.
    general().selectEntitiesInSceneEntityManager({harbourCamera});
    EXPECT_EQ(general().currentCameraId(), harbourCamera);
    EXPECT_TRUE(camera(harbourCamera)->IsCameraViewShown());
    general().selectEntitiesInSceneEntityManager({entityOf(CRATE)});
    EXPECT_TRUE(camera(harbourCamera)->IsCameraViewShown()) << "a mesh leaves the camera as it is";

    general().selectEntitiesInSceneEntityManager({harbourCamera});
    QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    // A new camera becomes current, hides the previous camera's view, becomes the only selection
    // and is announced as a dragged entity.
    Q_EMIT MessageHandler::getInstance()->addCameraToEditor();
    const unsigned int added = general().currentCameraId();
    ASSERT_NE(added, harbourCamera);
    EXPECT_FALSE(camera(harbourCamera)->IsCameraViewShown());
    EXPECT_TRUE(camera(added)->IsCameraViewShown());
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{added}) << "the previous camera is deselected";
    ASSERT_EQ(placed.count(), 1);
    // The third argument is the stored object's id.
    const unsigned int objectId = placed.at(0).at(2).toUInt();
    const IObject& stored = object(objectId);
    EXPECT_EQ(stored[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
    EXPECT_EQ(stored[design::ENTITY_NAME].AsString(), "Camera");
    EXPECT_FLOAT_EQ(stored[design::CAMERA_FOV].AsReal(), camera(added)->GetFov());
    // The new camera is one package in the scene's sphere.
    EXPECT_EQ(undoPackages(), 1u);

    // Undoing that package removes the stored object.
    history().Undo(m_Sphere, 1);
    EXPECT_EQ(engine().GetIObjectPtr(objectId), nullptr);
    EXPECT_EQ(sceneEntities().size(), 7u) << "its entry in 2005 goes with it";
}

TEST_F(Camera, ParametersReachTheViewAndTheRecord)
{
    const unsigned int harbourCamera = entityOf(CAMERA);
    MessageHandler* bus = MessageHandler::getInstance();
    general().selectEntitiesInSceneEntityManager({harbourCamera});
    // Each of the four changes records one package, which makes 4.
    Q_EMIT bus->setCameraFovParameter(30.0f);
    Q_EMIT bus->setCameraMaxFarClip(150.0f);
    Q_EMIT bus->setCameraMode(1);
    Q_EMIT bus->setCameraPerspective(0);
    EXPECT_FLOAT_EQ(camera(harbourCamera)->GetFov(), 30.0f);
    EXPECT_FLOAT_EQ(object(CAMERA)[design::CAMERA_FOV].AsReal(), 30.0f);
    EXPECT_FLOAT_EQ(object(CAMERA)[design::CAMERA_FAR_CLIP].AsReal(), 150.0f);
    // Mode 1 sent on the bus is stored, and set on the camera, as 2.
    EXPECT_EQ(object(CAMERA)[design::CAMERA_MODE].AsUint32(), 2u);
    EXPECT_EQ(camera(harbourCamera)->m_CameraMode, 2);
    // Perspective 0 stores false and switches the projection to orthographic.
    EXPECT_FALSE(object(CAMERA)[design::CAMERA_PERSPECTIVE].AsBool());
    EXPECT_EQ(camera(harbourCamera)->GetProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    EXPECT_EQ(undoPackages(), 4u);
    // Mode 5 is refused, and the stored mode stays 2.
    Q_EMIT bus->setCameraMode(5);
    EXPECT_EQ(object(CAMERA)[design::CAMERA_MODE].AsUint32(), 2u);
    EXPECT_EQ(undoPackages(), 4u) << "an unknown mode records nothing";
}

TEST_F(Camera, SavingStoresTheViewCameraWithoutAPackage)
{
    graphics().ResetCamera(m_View->renderWindowId());
    // Saving copies the view camera's position into the scene object.
    Q_EMIT MessageHandler::getInstance()->saveCurrentScene();
    EXPECT_TRUE(NearlyEqual(object(SCENE)[design::SCENE_CAMERA_POSITION].AsVector3(), viewCamera()));
    EXPECT_EQ(undoPackages(), 0u);
}

} // namespace
} // namespace ns_zarn::test
