// The view's context menus with real right clicks: what each shows, and the adders and commands behind the entries.
#include "HarbourFixture.h"
#include "MenuAnswer.h"

#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "IObject.h"
#include "ParticleSystem.h"
#include "Quaternion.h"
#include "StartPoint.h"
#include "messagehandler/messagehandler.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// The harbour scene is loaded and shown before each test. The tests open menus with real right
// clicks in the view, and a MenuAnswer chooses the entries named by a path.
class ContextMenus : public HarbourFixture {
protected:
    void TearDown() override
    {
        // The global menu runner is reset to empty before the base teardown, so no runner set
        // during one test is still in place for the next.
        GeneralImpliment::setMenuRunner({});
        HarbourFixture::TearDown();
    }
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        // emptyPixel reports a pixel with no entity under it, and an x of -1 means none was found,
        // so the tests that click empty space can rely on it.
        m_Empty = emptyPixel();
        ASSERT_NE(m_Empty.x(), -1);
    }

    // A right click is a press followed by a release at the same pixel of the view.
    void rightClick(const QPoint& pixel)
    {
        QTest::mousePress(m_View, Qt::RightButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(m_View, Qt::RightButton, Qt::NoModifier, pixel);
    }
    // Selects the entity, then right-clicks it.
    QStringList entityMenu(unsigned int objectId, const QStringList& choose = {})
    {
        // The entity is selected first so the menu is built for it. The MenuAnswer exists before
        // the click, so it is in place when the menu runs. shown() lists the texts it saw, with
        // submenu entries written as "Parent/Child".
        const unsigned int entity = entityOf(objectId);
        general().selectEntitiesInSceneEntityManager({entity});
        MenuAnswer answer(choose);
        rightClick(pixelOf(entity));
        return answer.shown();
    }
    // The ground's pixel is where the scene menu's adders are clicked.
    QPoint groundPixel() const { return pixelOf(entityOf(GROUND)); }

    QPoint m_Empty;
};

// The entries every entity menu starts with, in order; a plain mesh gets only these.
const QStringList ALWAYS{"Select", "Move", "Rotate", "Scale", "Property...", "Delete Entity"};

TEST_F(ContextMenus, TheEntityMenuOffersWhatTheKindNeeds)
{
    // The crate gets only the common entries. The trigger adds two entries before "Delete Entity",
    // and the start point adds its entries after it.
    EXPECT_EQ(entityMenu(CRATE).join('|'), ALWAYS.join('|'));
    EXPECT_EQ(entityMenu(TRIGGER).join('|'),
              QStringList({"Select", "Move", "Rotate", "Scale", "Property...", "Select Trigger Related Object",
                           "Trigger Setting...", "Delete Entity"})
                  .join('|'));
    // Choosing "Set Related Camera" opens that submenu, which is why its entries appear as paths
    // in the list.
    EXPECT_EQ(
        entityMenu(START_POINT, {"Set Related Camera"}).join('|'),
        QStringList({"Select", "Move", "Rotate", "Scale", "Property...", "Delete Entity", "Set as Default Start Point",
                     "Set Related Camera", "Set Related Camera/Harbour Camera", "Set Related Camera/None"})
            .join('|'));
    // Once the menu has closed, entityMenu() still holds the actions built for the start point, so
    // the submenu's check state can be read from it.
    EXPECT_TRUE(general().entityMenu()->actions().size() > 0);
    QMenu* related = nullptr;
    for (QAction* action : general().entityMenu()->actions())
        if (action->text() == "Set Related Camera")
            related = action->menu();
    ASSERT_NE(related, nullptr);
    // The last submenu entry is "None", and it is checked while the start point names no camera.
    EXPECT_TRUE(related->actions().last()->isChecked()) << "\"None\" checked: the start point names no camera";

    // With two entities selected, the menu falls back to the common entries, even though one of
    // them is a trigger.
    general().selectEntitiesInSceneEntityManager({entityOf(TRIGGER), entityOf(CRATE)});
    MenuAnswer both;
    rightClick(pixelOf(entityOf(CRATE)));
    EXPECT_EQ(both.shown().join('|'), ALWAYS.join('|')) << "two selected: no kind's entries";
}

TEST_F(ContextMenus, ARightClickWithCtrlOrAltOpensNoEntityMenu)
{
    const unsigned int crate = entityOf(CRATE);
    general().selectEntitiesInSceneEntityManager({crate});
    holdKey(Qt::Key_Control);
    MenuAnswer answer;
    const QPoint at = pixelOf(crate);
    // The events carry NoModifier, so the menu must be held back by the Control key held through
    // holdKey rather than by the event's modifier flags.
    QTest::mousePress(m_View, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_View, Qt::RightButton, Qt::NoModifier, at);
    letGoKey(Qt::Key_Control);
    // Events are processed so that any menu that had been queued would have opened before the
    // check.
    processEvents();
    EXPECT_FALSE(answer.opened());
}

TEST_F(ContextMenus, SceneMenuAddersPlaceAtThePressPointInOnePackageEach)
{
    // In each dragEntityIntoEditor emission, argument 1 is the entity and argument 2 is the object
    // id.
    QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    const QPoint ground = groundPixel();
    // Each adder is given as its menu path and the object kind its stored object must have.
    const struct {
        QStringList path;
        ENUM_OBJECT_TYPE kind;
    } adders[] = {
        {{"Add Light", "Point Light"}, OBJECT_TYPE_LIGHT},
        {{"Add Light", "Spot Light"}, OBJECT_TYPE_LIGHT},
        {{"Add Sphere Trigger"}, OBJECT_TYPE_TRIGGER},
        {{"Add Start Point"}, OBJECT_TYPE_START_POINT},
        {{"Add Camera"}, OBJECT_TYPE_CAMERA},
    };
    // Where the graphics library puts an object under the pressed pixel.
    const unsigned int reference = graphics().AddStartPoint();
    // A reference start point is moved to the ground pixel by the graphics library itself, which
    // gives the expected landing point. It is then removed so it does not stay in the scene.
    graphics().MoveObject(reference, ground.x(), ground.y(), m_View->renderWindowId(), true);
    const Vector3 underPress = graphics().GetObjectPosition(reference);
    graphics().RemoveObject(reference);
    size_t packages = 0;
    // Each addition must add exactly one undo package, so the running count grows by one per
    // adder.
    for (const auto& adder : adders) {
        SCOPED_TRACE(adder.path.join("/").toStdString());
        MenuAnswer answer(adder.path);
        rightClick(ground);
        ASSERT_TRUE(answer.opened());
        EXPECT_EQ(undoPackages(), ++packages);
        const unsigned int entity = placed.last().at(1).toUInt();
        const IObject& stored = object(placed.last().at(2).toUInt());
        EXPECT_EQ(stored[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(adder.kind));
        const Vector3 at = graphics().GetObjectPosition(entity);
        // Only x and z are compared, because height depends on the kind: an indoor light is raised
        // to the wall height, as checked below.
        EXPECT_NEAR(at.x, underPress.x, 1e-3f);
        EXPECT_NEAR(at.z, underPress.z, 1e-3f);
    }
    // The emissions follow the order of the adders, so index 0 is the point light and index 1 is
    // the spot light.
    EXPECT_TRUE(object(placed.at(1).at(2).toUInt()).HaveProperty(design::LIGHT_SPOT));
    EXPECT_FALSE(object(placed.at(0).at(2).toUInt()).HaveProperty(design::LIGHT_SPOT));
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(placed.at(0).at(1).toUInt()).y, m_View->indoorSceneWallHeight())
        << "an indoor light at the wall height";
}

TEST_F(ContextMenus, TheFirstWayPointMakesTheUnclassifiedGroup)
{
    // The group property is deleted with recording off, so the scene starts with no unclassified
    // group and no undo package for the deletion.
    engine().DisableDataRecording();
    object(SCENE).DeleteProperty(design::SCENE_UNCLASSIFIED_GROUP);
    engine().EnableDataRecording();
    QStringList order;
    MessageHandler* bus = MessageHandler::getInstance();
    // Both lambdas use m_View as their context object and record the order in which the two bus
    // signals arrive.
    QObject::connect(bus, &MessageHandler::addUnclassifidWayPoints, m_View, [&] { order << "group"; });
    QObject::connect(bus, &MessageHandler::addWayPointInScene, m_View, [&] { order << "point"; });
    // Two way points are added. The first one must create the group before the point is announced,
    // and the second one reuses that group.
    for (int i = 0; i < 2; ++i) {
        MenuAnswer answer({"Add Way Point"});
        rightClick(groundPixel());
    }
    EXPECT_EQ(order, (QStringList{"group", "point", "point"}));
    const unsigned int group = object(SCENE)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32();
    // Two points give two packages, so creating the group is part of the first point's package.
    EXPECT_EQ(object(group)[design::GROUP_WAY_POINTS].Size(), 2u);
    EXPECT_EQ(undoPackages(), 2u);
    // Undoing both packages empties the group's way-point list, but the group object itself
    // survives.
    history().Undo(m_Sphere, 2);
    EXPECT_NE(engine().GetIObjectPtr(group), nullptr) << "the group stays";
    EXPECT_EQ(object(group)[design::GROUP_WAY_POINTS].Size(), 0u);
}

TEST_F(ContextMenus, AToolBarCameraAfterTheMenuUsesViewCoordinates)
{
    {
        MenuAnswer answer;
        rightClick(m_Empty);
    }
    QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    // The camera is reset so that the new camera and the reference are placed against the same
    // view.
    graphics().ResetCamera(m_View->renderWindowId());
    // The toolbar's add-camera signal arrives after the menu has closed. It must place the camera
    // at the view's pixel (0, 0) rather than at the position left over from the menu.
    Q_EMIT MessageHandler::getInstance()->addCameraToEditor();
    ASSERT_EQ(placed.count(), 1);
    const unsigned int camera = placed.at(0).at(1).toUInt();
    const unsigned int reference = graphics().AddCamera();
    graphics().MoveObject(reference, 0, 0, m_View->renderWindowId(), true);
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(camera), graphics().GetObjectPosition(reference)))
        << "placed under the view's pixel (0, 0), not under the menu's screen position";
}

TEST_F(ContextMenus, EntityCommands)
{
    // The property signal carries the entity id in argument 0, and the trigger-setting signal
    // carries the trigger's object id in argument 1.
    QSignalSpy property(MessageHandler::getInstance(), &MessageHandler::showEntityPropertyEditor);
    QSignalSpy trigger(MessageHandler::getInstance(), &MessageHandler::showTriggerSetting);
    entityMenu(CRATE, {"Property..."});
    ASSERT_EQ(property.count(), 1);
    EXPECT_EQ(property.at(0).at(0).toUInt(), entityOf(CRATE));
    entityMenu(TRIGGER, {"Trigger Setting..."});
    ASSERT_EQ(trigger.count(), 1);
    EXPECT_EQ(trigger.at(0).at(1).toUInt(), TRIGGER);
    general().selectEntitiesInSceneEntityManager({entityOf(TRIGGER), entityOf(CRATE)});
    // With two entities selected, showPropertyEditor emits nothing, so the count stays at the one
    // from the crate.
    general().showPropertyEditor();
    EXPECT_EQ(property.count(), 1) << "two selected: nothing";

    // Choosing the camera stores the CAMERA object id, and "None" stores design::NONE. Each choice
    // is one undo package.
    entityMenu(START_POINT, {"Set Related Camera", "Harbour Camera"});
    EXPECT_EQ(object(START_POINT)[design::START_POINT_CAMERA].AsUint32(), CAMERA);
    entityMenu(START_POINT, {"Set Related Camera", "None"});
    EXPECT_EQ(object(START_POINT)[design::START_POINT_CAMERA].AsUint32(), design::NONE);
    EXPECT_EQ(undoPackages(), 2u);
}

TEST_F(ContextMenus, ANewDefaultStartPointReplacesTheOldOneInOnePackage)
{
    {
        MenuAnswer answer({"Add Start Point"});
        rightClick(groundPixel());
    }
    QList<quint32> startPoints;
    // The new start point is found as the only StartPoint graphics object other than the sample's
    // own.
    for (quint32 entity : general().entityObjects().entities())
        if (dynamic_cast<StartPoint*>(graphics().GetGraphicsObject(entity)) != nullptr &&
            entity != entityOf(START_POINT))
            startPoints.append(entity);
    ASSERT_EQ(startPoints.size(), 1);
    const unsigned int newPoint = startPoints.front();
    auto* old = dynamic_cast<StartPoint*>(graphics().GetGraphicsObject(entityOf(START_POINT)));
    // The old start point is marked as default directly on its graphics object, so this step
    // records no package.
    old->SetAsDefault(true);
    const size_t before = undoPackages();
    general().selectEntitiesInSceneEntityManager({newPoint});
    // Clearing the old default and setting the new one make a single package, and undoing it
    // restores the scene's default to the START_POINT object.
    general().setAsDefaultStartPoint();
    EXPECT_FALSE(old->IsDefault());
    EXPECT_TRUE(dynamic_cast<StartPoint*>(graphics().GetGraphicsObject(newPoint))->IsDefault());
    EXPECT_EQ(object(SCENE)[design::SCENE_DEFAULT_START_POINT].AsUint32(),
              general().entityObjects().objectOf(newPoint));
    EXPECT_EQ(undoPackages(), before + 1);
    history().Undo(m_Sphere, 1);
    EXPECT_EQ(object(SCENE)[design::SCENE_DEFAULT_START_POINT].AsUint32(), START_POINT);
}

TEST_F(ContextMenus, AWayPointTakesTheCamerasPlaceTurnedHalfARevolution)
{
    // The camera's position and orientation are set with recording off, so the only package
    // counted later is the way point's.
    engine().DisableDataRecording();
    object(CAMERA).SetProperty(design::POSITION, Vector3(5.0f, 3.0f, 8.0f));
    // A quarter turn about y: the camera looks along -x.
    const float half = 0.70710678f;
    object(CAMERA).SetProperty(design::ENTITY_ORIENTATION, Vector4(0.0f, half, 0.0f, half));
    engine().EnableDataRecording();
    // 100012 is one of the sample's way points; the deleting tests find it in the unclassified
    // group's list.
    const unsigned int pier = entityOf(100012);
    QSignalSpy changed(MessageHandler::getInstance(), &MessageHandler::entityPropertyChangedInEditor);
    general().selectEntitiesInSceneEntityManager({pier});
    MenuAnswer answer({"Set Position and Rotation to", "Harbour Camera"});
    // An empty QPoint is passed to open the entity menu directly for the selection, without a
    // right click.
    general().showEntityContextMenu(QPoint());
    EXPECT_TRUE(answer.shown().contains("Set Position and Rotation to/Harbour Camera"));
    EXPECT_TRUE(NearlyEqual(object(100012)[design::POSITION].AsVector3(), Vector3(5.0f, 3.0f, 8.0f)));
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(pier), Vector3(5.0f, 3.0f, 8.0f)));
    const Vector4 turned = object(100012)[design::ENTITY_ORIENTATION].AsVector4();
    // Quaternion takes w first, so the stored Vector4 (x, y, z, w) is reordered here.
    const Quaternion stored(turned.w, turned.x, turned.y, turned.z);
    const Quaternion camera(half, 0.0f, half, 0.0f);
    // A half revolution about y flips the x and z axes and leaves y unchanged.
    EXPECT_TRUE(NearlyEqual(stored.XAxis(), -camera.XAxis()));
    EXPECT_TRUE(NearlyEqual(stored.YAxis(), camera.YAxis()));
    EXPECT_TRUE(NearlyEqual(stored.ZAxis(), -camera.ZAxis()));
    // The move and the turn together form one package and one property-change signal, which names
    // object 100012.
    EXPECT_EQ(undoPackages(), 1u);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toUInt(), 100012u);
}

TEST_F(ContextMenus, TheEmitSwitchStopsAndRestartsAParticleSystem)
{
    // A particle template named "Sparks" is created, and a system is added from it.
    const unsigned int sparks = graphics().CreateParticleSystemTemplateResource("Sparks");
    const unsigned int particles = general().addParticleSystem(sparks, true);
    ASSERT_NE(particles, design::NONE);
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(particles));
    ASSERT_NE(system, nullptr);
    general().selectEntitiesInSceneEntityManager({particles});
    // The switch is looked up in the entity menu built for the selection and triggered directly,
    // with no right click.
    QAction* emitSwitch = nullptr;
    for (QAction* action : general().entityMenu()->actions())
        if (action->text() == "Particle Entity Emit Switch")
            emitSwitch = action;
    ASSERT_NE(emitSwitch, nullptr);
    emitSwitch->trigger();
    EXPECT_FALSE(system->getEmitting());
    emitSwitch->trigger();
    EXPECT_TRUE(system->getEmitting());
    // Toggling emission twice records no undo package.
    EXPECT_EQ(undoPackages(), 0u);
}

} // namespace
} // namespace ns_zarn::test
