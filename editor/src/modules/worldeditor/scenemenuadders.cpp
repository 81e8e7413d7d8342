// The scene menu's adders: lights, sphere triggers, start points and way points.
#include "scenemenuadders.h"

#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "entityplacement.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <OgreLight.h>

namespace ns_zarn {

namespace {
// The same shape number goes to the graphics library's AddTrigger and into the stored trigger
// shape, so both sides agree.
constexpr quint32 SPHERE_TRIGGER = 1;
// Lights of the outdoor scene are placed this high.
constexpr float OUTDOOR_LIGHT_HEIGHT = 10.0f;

// Each object made here is of the game party with class defaults. Whether its creation is recorded
// depends on the recorder state the caller set up.
IObject& createObject(ENUM_OBJECT_CLASS objectClass)
{
    return objectEngine()->CreateIObject(objectClass, true, OBJECT_PARTY_GAME);
}
} // namespace

SceneMenuAdders::SceneMenuAdders(WorldEditorContext& context) : m_pContext(&context) {}

void SceneMenuAdders::addLight(int type, const QString& name)
{
    float height = 0.0f;
    // Indoor lights start at the wall height the view reports and outdoor lights at 10; any other
    // mode leaves them at height 0.
    if (m_pContext->entities().editorType() == INDOOR_SCENE_MODE)
        height = m_pContext->view().indoorSceneWallHeight();
    else if (m_pContext->entities().editorType() == OUTDOOR_SCENE_MODE)
        height = OUTDOOR_LIGHT_HEIGHT;
    // The light is made at the origin at that height with white diffuse and specular, then moved
    // under the press point.
    const quint32 entityId =
        m_pContext->graphicsRoot()->AddLight(0.0f, height, 0.0f, VISIABLE_MASK_ALL, type, Color::WHITE, Color::WHITE);
    m_pContext->placement().setDragEntityId(entityId);
    m_pContext->entities().moveToPressPosition(entityId);
    // A light added from the menu is always recorded as one undo package.
    writeLight(entityId, name, true);
}

void SceneMenuAdders::addDefaultLight(int height, bool record)
{
    int type = POINT_LIGHT;
    QString name = QStringLiteral("Point Light");
    // Indoor keeps the point-light defaults, outdoor switches to a directional light, and any
    // other mode returns before a graphics object is made.
    if (m_pContext->entities().editorType() == OUTDOOR_SCENE_MODE) {
        type = DIRECTIONAL_LIGHT;
        name = QStringLiteral("Directional Light");
    } else if (m_pContext->entities().editorType() != INDOOR_SCENE_MODE) {
        return;
    }
    // Unlike addLight, there is no move to the press position: the light keeps x and z at 0 and
    // the caller's height.
    const quint32 entityId = m_pContext->graphicsRoot()->AddLight(0.0f, static_cast<float>(height), 0.0f,
                                                                  VISIABLE_MASK_ALL, type, Color::WHITE, Color::WHITE);
    m_pContext->placement().setDragEntityId(entityId);
    // When record is false, the light's object is written with recording switched off, so its
    // creation is not in any undo package.
    writeLight(entityId, name, record);
}

void SceneMenuAdders::writeLight(quint32 entityId, const QString& name, bool record)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // An id that is not a light is logged and returns early, with no object written and no
    // mapping.
    auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId));
    if (light == nullptr) {
        qCWarning(lcWorldEditor) << "no light to record for" << entityId;
        return;
    }
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // Each branch opens a state that the matching branch below closes: a package here, or
    // recording switched off. A return between the two would leave that state open.
    if (record)
        history->BeginRecord();
    else
        objectEngine()->DisableDataRecording();
    IObject& object = createObject(design::SCENE_ENTITY);
    const quint32 objectId = object.GetId();
    // The stored type is the Ogre light's own type value when the graphics object has a light,
    // else 0, the point type.
    const int ogreType = light->GetLight() != nullptr ? static_cast<int>(light->GetLight()->getType()) : POINT_LIGHT;
    object.AddProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
    object.AddProperty(design::ENTITY_OBJECT_ID, objectId);
    object.AddProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_LIGHT));
    object.AddProperty(design::ENTITY_NAME, name.toStdString());
    object.AddProperty(design::LIGHT_POSITION, root->GetObjectPosition(entityId));
    object.AddProperty(design::LIGHT_DIRECTION, light->GetDirection());
    object.AddProperty(design::LIGHT_ATTENUATION, light->GetAttenuation());
    // Each new light casts shadows and starts with white diffuse and specular, matching the
    // colours given to AddLight.
    object.AddProperty(design::LIGHT_CAST_SHADOW, true);
    object.AddProperty(design::LIGHT_TYPE, ogreType);
    object.AddProperty(design::LIGHT_DIFFUSE, Vector3(1.0f, 1.0f, 1.0f));
    object.AddProperty(design::LIGHT_SPECULAR, Vector3(1.0f, 1.0f, 1.0f));
    // Only a light whose Ogre type is a spotlight gets the spot values (0.3, 0.4, 1.0).
    if (ogreType == Ogre::Light::LT_SPOTLIGHT)
        object.SetProperty(design::LIGHT_SPOT, Vector3(0.3f, 0.4f, 1.0f));
    object.SetProperty(design::LIGHT_INTENSITY, 1.0f);
    // When recording, adding the object to the scene's entity list goes into the same package as
    // the object's creation.
    m_pContext->entities().appendToSceneEntities(objectId);
    if (record) {
        // The package closes on the scene's sphere, which then becomes the edit sphere if no edit
        // has set it since the last reset.
        history->EndRecord(AbstractImpliment::currentSphereID(), StringHelper::BLANK);
        m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
    } else {
        objectEngine()->EnableDataRecording();
    }
    // In both branches, the mapping and the announcement come after recording is closed or
    // switched back on.
    m_pContext->entities().entityObjects().insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(name, entityId, objectId);
}

void SceneMenuAdders::addSphereTrigger()
{
    // The trigger is moved before writeTrigger runs, so the position it stores is where the
    // trigger ended up.
    const quint32 entityId = m_pContext->graphicsRoot()->AddTrigger(SPHERE_TRIGGER, VISIABLE_MASK_SCENE_ENTITY);
    m_pContext->entities().moveToPressPosition(entityId);
    writeTrigger(entityId, SPHERE_TRIGGER);
}

void SceneMenuAdders::writeTrigger(quint32 entityId, quint32 shape)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // For an id that is not a collision trigger this is null; the size is then left out and the
    // other properties are still written.
    const auto* trigger = dynamic_cast<const CollisionTrigger*>(root->GetGraphicsObject(entityId));
    m_pContext->entities().writeEntityObject(
        design::SCENE_ENTITY, entityId, GeneralImpliment::tr("Trigger"), [&](IObject& object) {
            object.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
            object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
            object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_TRIGGER));
            object.SetProperty(design::TRIGGER_SHAPE, shape);
            object.SetProperty(design::ENTITY_NAME, std::string("Trigger"));
            object.SetProperty(design::POSITION, root->GetObjectPosition(entityId));
            if (trigger != nullptr)
                object.SetProperty(design::TRIGGER_SIZE, trigger->GetSize());
        });
    // This runs after writeEntityObject has closed its package.
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

void SceneMenuAdders::addStartPoint()
{
    const quint32 entityId = m_pContext->graphicsRoot()->AddStartPoint();
    m_pContext->entities().moveToPressPosition(entityId);
    writeStartPoint(entityId);
}

void SceneMenuAdders::writeStartPoint(quint32 entityId)
{
    // The sphere is read once, so the package, the sphere manager's object list and the refresh
    // all use the same id.
    const quint32 sphere = AbstractImpliment::currentSphereID();
    const quint32 objectId = m_pContext->entities().writeEntityObject(
        design::SCENE_ENTITY, entityId, GeneralImpliment::tr("Start Point"), [&](IObject& object) {
            object.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
            object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
            object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_START_POINT));
            object.SetProperty(design::ENTITY_NAME, std::string("Start Point"));
            // Position and orientation are read from the graphics object after it was moved to the
            // press point.
            m_pContext->entities().writeEntityTransform(object, entityId);
        });
    // Start points are also added to the sphere manager's object list; the light and trigger
    // writers here do not do this.
    DataSphereManager::getInstance()->appendSphereObject(sphere, objectId);
    m_pContext->entities().refreshEditSphere(sphere);
}

void SceneMenuAdders::addWayPoint()
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const quint32 entityId = root->AddWayPoint(VISIABLE_MASK_SCENE_MARKER, 0);
    m_pContext->entities().moveToPressPosition(entityId);
    IObject* scene = AbstractImpliment::currentSceneObject();
    // Without a scene, the new graphics object is removed again and nothing is written.
    if (scene == nullptr) {
        root->RemoveObject(entityId);
        return;
    }
    if (!scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP)) {
        // The unclassified group is part of the scene from its first way point on.
        objectEngine()->DisableDataRecording();
        IObject& group = createObject(design::WAY_POINT_GROUP);
        scene->SetProperty(design::SCENE_UNCLASSIFIED_GROUP, group.GetId());
        group.AddEmptyProperty(design::GROUP_WAY_POINTS);
        objectEngine()->EnableDataRecording();
        Q_EMIT MessageHandler::getInstance()->addUnclassifidWayPoints(group.GetId());
    }
    const QString name = GeneralImpliment::tr("Way Point");
    const quint32 sphere = AbstractImpliment::currentSphereID();
    quint32 objectId = design::NONE;
    // The point and its entry in the group's list go into one package of the scene's sphere.
    recordEdit(sphere, [&] {
        IObject& point = createObject(design::WAY_POINT);
        objectId = point.GetId();
        point.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
        point.SetProperty(design::ENTITY_OBJECT_ID, objectId);
        point.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_WAY_POINT));
        point.SetProperty(design::ENTITY_NAME, name.toStdString());
        m_pContext->entities().writeEntityTransform(point, entityId);
        // The group is looked up again inside the edit; if its id no longer resolves, the point is
        // written without joining a group.
        if (IObject* group = objectById((*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32()))
            appendId(*group, design::GROUP_WAY_POINTS, objectId);
    });
    // Way points are announced through their own signal, not through dragEntityIntoEditor.
    m_pContext->entities().entityObjects().insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->addWayPointInScene(name, entityId, objectId);
    m_pContext->entities().refreshEditSphere(sphere);
}

} // namespace ns_zarn
