// Loading a scene into the world editor: one graphics object per listed entity, announced in order, and its way points.
#include "HarbourFixture.h"

#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "IObject.h"
#include "StartPoint.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor/abstractimpliment.h"

#include <QSignalSpy>

#include <functional>

namespace ns_zarn::test {
namespace {

// Each test starts with the base fixture's Harbour project and view, plus a spy on the bus's
// placement announcements. Tests read the spy's rows as name at 0, graphics entity at 1 and object
// id at 2.
class SceneLoading : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        // The spy is made after the base SetUp, so it holds only announcements from the test body.
        // Tests that load twice clear it in between.
        m_Placed = std::make_unique<QSignalSpy>(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    }

    // Changes the sample's objects the way an older or damaged project could hold them.
    void Edit(const std::function<void()>& edit)
    {
        // With recording off the edit leaves no undo package, so undoPackages() later counts only
        // what loading or the editor writes. Recording is turned back on so loading runs as it
        // would in a normal session.
        engine().DisableDataRecording();
        edit();
        engine().EnableDataRecording();
    }

    QStringList PlacedNames() const
    {
        QStringList names;
        // Only the display name is kept, in emission order, so one comparison checks both which
        // entities were announced and their order.
        for (const QList<QVariant>& signal : *m_Placed)
            names.append(signal.at(0).toString());
        return names;
    }

    template <typename T>
    T* Graphics(unsigned int objectId)
    {
        // Maps the object id to its graphics entity through the view's map, then asks the graphics
        // root for that entity's object. dynamic_cast yields null when the object is of another
        // class, so callers assert non-null before using it.
        return dynamic_cast<T*>(graphics().GetGraphicsObject(entityOf(objectId)));
    }

    std::unique_ptr<QSignalSpy> m_Placed;
};

// The spies are made before the view is shown and the scene loaded, so they catch the way point
// and mode signals that loading emits.
TEST_F(SceneLoading, EveryEntityIsAnnouncedInListOrderAndRegistered)
{
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy wayPoints(bus, &MessageHandler::loadWayPoints);
    QSignalSpy mode(bus, &MessageHandler::changeWorldEditorType);
    showView();
    loadHarbour();

    EXPECT_EQ(PlacedNames(),
              (QStringList{"Ground", "Crate", "Lamp", "Harbour Camera", "Gate Trigger", "Start", "Air Wall"}));
    // Same order as the expected names above. Index i pairs each announcement with the object it
    // must carry, so a reordered load fails here as well.
    const unsigned int listed[] = {GROUND, CRATE, LAMP, CAMERA, TRIGGER, START_POINT, AIR_WALL};
    // Every announced entity must be in the view's entity map under its object and must have an
    // object in the graphics root.
    for (int i = 0; i < m_Placed->count(); ++i) {
        const unsigned int entity = m_Placed->at(i).at(1).toUInt();
        EXPECT_EQ(m_Placed->at(i).at(2).toUInt(), listed[i]);
        EXPECT_EQ(general().entityObjects().objectOf(entity), listed[i]);
        EXPECT_NE(graphics().GetGraphicsObject(entity), nullptr);
    }
    // The entity resource map records the model group each mesh entity was built from.
    EXPECT_EQ(general().entityResources().value(entityOf(GROUND)), GROUND_MODEL_GROUP);
    EXPECT_EQ(general().entityResources().value(entityOf(CRATE)), CRATE_MODEL_GROUP);
    EXPECT_FLOAT_EQ(graphics().GetObjectScale(entityOf(CRATE)), 1.5f);

    // The scene's camera is the current one and shows its view.
    ASSERT_NE(Graphics<CameraObject>(CAMERA), nullptr);
    // The scene's one camera becomes the current camera.
    EXPECT_EQ(general().currentCameraId(), entityOf(CAMERA));
    EXPECT_TRUE(Graphics<CameraObject>(CAMERA)->IsCameraViewShown());
    EXPECT_FLOAT_EQ(Graphics<CameraObject>(CAMERA)->GetFov(), 50.0f);

    ASSERT_NE(Graphics<GraphicsLightObject>(LAMP), nullptr);
    EXPECT_EQ(Graphics<GraphicsLightObject>(LAMP)->GetType(), GraphicsLightObject::TYPE_POINT);
    EXPECT_FLOAT_EQ(Graphics<GraphicsLightObject>(LAMP)->GetAttenuation().x, 60.0f);
    ASSERT_NE(Graphics<CollisionTrigger>(TRIGGER), nullptr);
    EXPECT_TRUE(NearlyEqual(Graphics<CollisionTrigger>(TRIGGER)->GetSize(), Vector3(2.0f, 2.0f, 2.0f)));
    ASSERT_NE(Graphics<StartPoint>(START_POINT), nullptr);
    EXPECT_TRUE(Graphics<StartPoint>(START_POINT)->IsDefault()) << "property 2014 names the default start point";
    EXPECT_EQ(graphics().GetAirWallPoints(entityOf(AIR_WALL)).size(), 3u);

    // The way points, group by group: the unclassified group first; never in the entity lists.
    ASSERT_EQ(wayPoints.count(), 2);
    // Argument 0 is the group id and argument 3 the point names. Arguments 1 and 2 are parallel
    // entity and object lists, which the patrol check pairs up through the entity map.
    EXPECT_EQ(wayPoints.at(0).at(0).toUInt(), UNCLASSIFIED_GROUP);
    EXPECT_EQ(wayPoints.at(0).at(3).value<QList<QString>>(), (QList<QString>{"Quay", "Pier"}));
    EXPECT_EQ(wayPoints.at(1).at(0).toUInt(), PATROL_GROUP);
    const auto patrolEntities = wayPoints.at(1).at(1).value<QList<unsigned int>>();
    const auto patrolObjects = wayPoints.at(1).at(2).value<QList<unsigned int>>();
    ASSERT_EQ(patrolEntities.size(), 1);
    EXPECT_EQ(general().entityObjects().objectOf(patrolEntities.front()), patrolObjects.front());
    // Seven listed entities plus three way points (two unclassified, one patrol): the entity map
    // holds way points too.
    EXPECT_EQ(general().entityObjects().size(), 7 + 3);

    // Loading announces the editor mode exactly once.
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<WORLD_EDITOR_TYPE>(), INDOOR_SCENE_MODE);
    EXPECT_EQ(general().editorType(), INDOOR_SCENE_MODE);
    EXPECT_EQ(AbstractImpliment::currentSphereID(), m_Sphere) << "the scene's property 2010";
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), m_Sphere);
    EXPECT_EQ(undoPackages(), 0u) << "loading is not undoable";
    // Recording is back on after loading, so edits made after it are undoable.
    EXPECT_TRUE(engine().IsDataRecording());
    screenshot("scene_loaded");
}

// Loading the scene already shown must not rebuild anything: no announcement, no tree clear, and
// the same entities in the same order.
TEST_F(SceneLoading, TheSceneShownIsNotLoadedAgain)
{
    loadHarbour();
    const QList<unsigned int> entities = general().entityObjects().entities();
    // Cleared so that only the second load's announcements are counted.
    m_Placed->clear();
    QSignalSpy cleared(MessageHandler::getInstance(), &MessageHandler::clearEntityManagerTreeWidget);

    loadHarbour();
    EXPECT_EQ(m_Placed->count(), 0);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(general().entityObjects().entities(), entities);
}

TEST_F(SceneLoading, AnotherSceneReplacesTheShownOne)
{
    loadHarbour();
    const unsigned int crate = entityOf(CRATE);
    unsigned int secondScene = 0;
    // The second scene lists only the crate and is created with recording off.
    Edit([&] {
        IObject& scene = engine().CreateIObject(design::CLASS(10002), true, OBJECT_PARTY_GAME);
        scene.SetProperty(design::SCENE_ENTITIES, std::vector<unsigned int>{CRATE});
        secondScene = scene.GetId();
    });
    m_Placed->clear();
    // No processEvents follows, so the checks expect the switch to be complete within the
    // emission.
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(secondScene);

    // The crate's entity id was taken before the switch; its old graphics object must be gone.
    EXPECT_EQ(graphics().GetGraphicsObject(crate), nullptr) << "the previous scene's objects are gone";
    EXPECT_EQ(PlacedNames(), QStringList{"Crate"});
    // Only the crate is left; the first scene's way points go with its entities.
    EXPECT_EQ(general().entityObjects().size(), 1);
    // The new scene lists no camera, so no camera is current.
    EXPECT_EQ(general().currentCameraId(), design::NONE);
    EXPECT_EQ(general().editorType(), INDOOR_SCENE_MODE) << "a scene without 2003 keeps the mode";
}

// Entity objects that build nothing: skipped, neither announced nor registered, and the rest still load.
TEST_F(SceneLoading, EntitiesThatBuildNothingAreSkipped)
{
    // The kind and resource helpers each return a write that sets one property. The cases below
    // combine them into entities that build nothing.
    const auto kind = [](unsigned int value) {
        return [value](IObject& entity) { entity.SetProperty(design::ENTITY_KIND, value); };
    };
    const auto resource = [](unsigned int value) {
        return [value](IObject& entity) { entity.SetProperty(design::RESOURCE_ID, value); };
    };
    // A case holds a label for the trace, the class to create the entity with, and the writes
    // applied to it after creation.
    const struct {
        const char* what;
        ENUM_OBJECT_CLASS objectClass;
        std::vector<std::function<void(IObject&)>> writes;
    } cases[] = {
        {"no kind", design::SCENE_ENTITY, {}},
        {"an unknown kind", design::SCENE_ENTITY, {kind(99)}},
        {"a light without type", design::SCENE_ENTITY, {kind(OBJECT_TYPE_LIGHT)}},
        {"an air wall without points", design::AIR_WALL, {kind(OBJECT_TYPE_AIR_WALL)}},
        {"an air wall with an empty point list",
         design::AIR_WALL,
         {kind(OBJECT_TYPE_AIR_WALL), [](IObject& wall) { wall.AddEmptyProperty(design::AIR_WALL_POINTS); }}},
        {"a mesh of a missing model group",
         design::SCENE_ENTITY,
         {kind(OBJECT_TYPE_MESH), [](IObject& mesh) { mesh.SetProperty(design::ENTITY_MODEL_GROUP, 9999u); }}},
        {"a particle system whose resource does not load",
         design::SCENE_ENTITY,
         {kind(OBJECT_TYPE_PARTICLE_SYSTEM), resource(123456)}},
        {"a 2D effect without definition", design::SCENE_ENTITY, {kind(OBJECT_TYPE_BILLBOARD_EFFECT), resource(999)}},
        {"a character whose resource does not load",
         design::SCENE_ENTITY,
         {kind(OBJECT_TYPE_CHARACTER), resource(555)}},
    };
    // Each case gets a fresh scene that lists the broken entity before the crate. The crate still
    // loading shows that a skipped entity does not stop the ones after it.
    for (const auto& test : cases) {
        // Failures are labelled with the case text.
        SCOPED_TRACE(test.what);
        unsigned int scene = 0;
        unsigned int broken = 0;
        Edit([&] {
            IObject& entity = engine().CreateIObject(test.objectClass, true, OBJECT_PARTY_GAME);
            for (const auto& write : test.writes)
                write(entity);
            broken = entity.GetId();
            IObject& sceneObject = engine().CreateIObject(design::CLASS(10002), true, OBJECT_PARTY_GAME);
            sceneObject.SetProperty(design::SCENE_ENTITIES, std::vector<unsigned int>{broken, CRATE});
            scene = sceneObject.GetId();
        });
        m_Placed->clear();
        Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(scene);
        EXPECT_EQ(PlacedNames(), QStringList{"Crate"});
        // NONE means the broken object never got a graphics entity.
        EXPECT_EQ(entityOf(broken), design::NONE);
        // Exactly one entity: each case's scene replaces the previous one, so the count does not
        // grow across cases.
        EXPECT_EQ(general().entityObjects().size(), 1);
    }
}

TEST_F(SceneLoading, ListedIdsWithoutAnEntityAreSkipped)
{
    // A way point listed among the entities and an id that names no object.
    const unsigned int quay = 100011;
    // Both ids are appended after the seven listed entities.
    Edit([&] {
        object(SCENE).PushBack(design::SCENE_ENTITIES, quay);
        object(SCENE).PushBack(design::SCENE_ENTITIES, 4000000u);
    });
    loadHarbour();
    // Still seven: neither extra id produces an announcement.
    EXPECT_EQ(m_Placed->count(), 7);
    for (const QList<QVariant>& signal : *m_Placed) {
        // No announcement may carry 0 or NONE as its entity.
        EXPECT_NE(signal.at(1).toUInt(), 0u);
        EXPECT_NE(signal.at(1).toUInt(), design::NONE);
    }
    EXPECT_FALSE(general().entityObjects().contains(0));
    EXPECT_FALSE(general().entityObjects().contains(design::NONE));
    // The way point listed among the entities still gets an entity, built with its way point
    // group.
    EXPECT_NE(entityOf(quay), design::NONE) << "built with its group";
}

TEST_F(SceneLoading, OlderObjectsAreCompletedOnce)
{
    Edit([&] {
        object(CRATE).DeleteProperty(design::ENTITY_RUNTIME_PHYSICS);
        object(CRATE).DeleteProperty(design::POSITION);
        object(LAMP).SetProperty(design::LIGHT_TYPE, 7u);
        object(SCENE).SetProperty(design::SCENE_DEFAULT_START_POINT, CRATE);
    });
    loadHarbour();

    // Loading adds the missing physics flag with the value false. The assertion on the following
    // line expects it not to count as an undo package.
    EXPECT_TRUE(object(CRATE).HaveProperty(design::ENTITY_RUNTIME_PHYSICS));
    EXPECT_FALSE(object(CRATE)[design::ENTITY_RUNTIME_PHYSICS].AsBool());
    EXPECT_EQ(undoPackages(), 0u) << "written while loading, so not undoable";
    // The crate's missing position places its graphics object at the origin.
    EXPECT_TRUE(NearlyEqual(graphics().GetObjectPosition(entityOf(CRATE)), Vector3::ZERO));
    ASSERT_NE(Graphics<GraphicsLightObject>(LAMP), nullptr);
    // The lamp still loads as a point light despite the stored type value.
    EXPECT_EQ(Graphics<GraphicsLightObject>(LAMP)->GetType(), GraphicsLightObject::TYPE_POINT);
    EXPECT_FALSE(Graphics<StartPoint>(START_POINT)->IsDefault()) << "2014 names no start point";
}

// A second camera appended after the listed one becomes current. Its view is shown and the first
// camera's is hidden.
TEST_F(SceneLoading, TheLastCameraIsTheCurrentOne)
{
    unsigned int second = 0;
    Edit([&] {
        IObject& camera = engine().CreateIObject(design::SCENE_ENTITY, true, OBJECT_PARTY_GAME);
        camera.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
        second = camera.GetId();
        object(SCENE).PushBack(design::SCENE_ENTITIES, second);
    });
    loadHarbour();
    EXPECT_EQ(general().currentCameraId(), entityOf(second));
    EXPECT_TRUE(Graphics<CameraObject>(second)->IsCameraViewShown());
    EXPECT_FALSE(Graphics<CameraObject>(CAMERA)->IsCameraViewShown());
}

} // namespace
} // namespace ns_zarn::test
