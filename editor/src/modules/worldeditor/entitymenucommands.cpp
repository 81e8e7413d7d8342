// The entity and scene menus' commands: dialogs, start points, particle emission, cameras and trigger related objects.
#include "entitymenucommands.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ParticleSystem.h"
#include "Quaternion.h"
#include "StartPoint.h"
#include "abstractimpliment.h"
#include "battleediting.h"
#include "entitycontextmenus.h"
#include "entityselection.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "triggerrelatedobjectselectwidget.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <QMap>
#include <QMenu>

namespace ns_zarn {

EntityMenuCommands::EntityMenuCommands(WorldEditorContext& context) : m_pContext(&context) {}

// Returns the object of the single selected entity, or 0 when single() gives NONE or the entity
// has no mapped object.
quint32 EntityMenuCommands::selectedObjectOrZero() const
{
    const quint32 objectId = m_pContext->entities().entityObjects().objectOf(m_pContext->selection().single());
    return objectId == EntityObjectMap::NONE ? 0 : objectId;
}

void EntityMenuCommands::showPropertyEditor()
{
    const quint32 selected = m_pContext->selection().single();
    if (selected == EntityObjectMap::NONE)
        return;
    // The editor opens at the position of the entity menu.
    Q_EMIT MessageHandler::getInstance()->showEntityPropertyEditor(selected, m_pContext->menus().entityMenu()->pos());
}

void EntityMenuCommands::showScenePropertyDialog()
{
    Q_EMIT MessageHandler::getInstance()->openSceneParameterEditorDialog(AbstractImpliment::currentSceneID(),
                                                                         m_pContext->menus().sceneMenu()->pos());
}

void EntityMenuCommands::showTriggerSetting()
{
    // Nothing happens without a single selected entity. An unmapped one still opens the setting,
    // with object id 0.
    if (m_pContext->selection().single() == EntityObjectMap::NONE)
        return;
    Q_EMIT MessageHandler::getInstance()->showTriggerSetting(AbstractImpliment::currentSceneID(),
                                                             selectedObjectOrZero());
}

void EntityMenuCommands::showNpcSetting()
{
    if (m_pContext->selection().single() == EntityObjectMap::NONE)
        return;
    Q_EMIT MessageHandler::getInstance()->showNpcSetting(AbstractImpliment::currentSceneID(), selectedObjectOrZero());
}

void EntityMenuCommands::setAsDefaultStartPoint()
{
    const quint32 selected = m_pContext->selection().single();
    if (selected == EntityObjectMap::NONE)
        return;
    IObject* scene = AbstractImpliment::currentSceneObject();
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const EntityObjectMap& common = m_pContext->entities().entityObjects();
    const quint32 objectId = common.objectOf(selected);
    auto* startPoint = dynamic_cast<StartPoint*>(root->GetGraphicsObject(selected));
    // Nothing happens unless there is a scene, the selected entity is a start point and it has an
    // object.
    if (scene == nullptr || startPoint == nullptr || objectId == EntityObjectMap::NONE)
        return;
    // The previous default's marker is cleared before the new one is set, so selecting the current
    // default clears and then sets the same marker.
    if (scene->HaveProperty(design::SCENE_DEFAULT_START_POINT)) {
        const quint32 previous = common.entityOf((*scene)[design::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* old = dynamic_cast<StartPoint*>(root->GetGraphicsObject(previous)))
            old->SetAsDefault(false);
    }
    startPoint->SetAsDefault(true);
    // Only the scene's property goes through recordEdit; the markers change directly on the
    // graphics objects.
    recordEdit(AbstractImpliment::currentSphereID(),
               [&] { scene->SetProperty(design::SCENE_DEFAULT_START_POINT, objectId); });
}

void EntityMenuCommands::switchParticleEmitting(bool on)
{
    const quint32 selected = m_pContext->selection().single();
    if (selected == EntityObjectMap::NONE)
        return;
    // Only a particle system is switched. The view is redrawn so the change shows at once.
    auto* particles = dynamic_cast<ParticleSystem*>(m_pContext->graphicsRoot()->GetGraphicsObject(selected));
    if (particles == nullptr)
        return;
    particles->setEmitting(on);
    m_pContext->view().update();
}

void EntityMenuCommands::setStartPointRelatedCamera(quint32 cameraObjectId)
{
    const EntitySelection& selection = m_pContext->selection();
    if (selection.isEmpty())
        return;
    // This uses the first selected entity rather than single(). If it has no object, recordEdit
    // runs with nothing set.
    IObject* object = m_pContext->entities().entityObject(selection.entities().front());
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        if (object != nullptr)
            object->SetProperty(design::START_POINT_CAMERA, cameraObjectId);
    });
}

void EntityMenuCommands::setPositionAndRotationToCamera(quint32 cameraObjectId)
{
    const EntitySelection& selection = m_pContext->selection();
    if (selection.isEmpty())
        return;
    const quint32 entityId = selection.entities().front();
    IObject* object = m_pContext->entities().entityObject(entityId);
    const IObject* camera = objectById(cameraObjectId);
    if (object == nullptr || camera == nullptr)
        return;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // Position and orientation are each copied from the camera object only when it stores them,
    // and both changes fall in one recordEdit.
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        if (camera->HaveProperty(design::POSITION)) {
            const Vector3 position = (*camera)[design::POSITION].AsVector3();
            root->SetObjectPosition(entityId, position);
            object->SetProperty(design::POSITION, position);
        }
        if (camera->HaveProperty(design::ENTITY_ORIENTATION)) {
            const Vector4 stored = (*camera)[design::ENTITY_ORIENTATION].AsVector4();
            const Quaternion q(stored.w, stored.x, stored.y, stored.z);
            // The camera's orientation turned half a revolution about its own y axis.
            Quaternion r;
            // Negating the x and z axes while keeping y gives that half turn.
            r.FromAxes(-q.XAxis(), q.YAxis(), -q.ZAxis());
            root->SetObjectOritention(entityId, r);
            // The result is stored back in x, y, z, w order, the order the loader reads it in.
            object->SetProperty(design::ENTITY_ORIENTATION, Vector4(r.x, r.y, r.z, r.w));
        }
    });
    // The change is announced for every selected entity, though only the first was moved.
    Q_EMIT MessageHandler::getInstance()->entityPropertyChangedInEditor(selection.entities(), object->GetId());
}

void EntityMenuCommands::fillTriggerRelatedObjects()
{
    const EntitySelection& selection = m_pContext->selection();
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggerRelatedObjec000" << selection.entities().size();
    if (selection.single() == EntityObjectMap::NONE)
        return;
    // Candidates come from entityMap(), not from the scene's common map.
    const EntityObjectMap& map = m_pContext->entities().entityMap();
    const QList<quint32> entities = map.entities();
    if (!m_pContext->battle().isEditing())
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggerRelatedObject entity ID List is" << entities;
    QMap<unsigned int, QString> candidates;
    for (quint32 entityId : entities) {
        const quint32 objectId = map.objectOf(entityId);
        const IObject* object = objectById(objectId);
        if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND))
            continue;
        const quint32 kind = (*object)[design::ENTITY_KIND].AsUint32();
        // Only mesh and character objects can be related to a trigger; they are keyed by object
        // id, so the list is ordered by id.
        if (kind == OBJECT_TYPE_MESH || kind == OBJECT_TYPE_CHARACTER)
            candidates.insert(objectId, QString::fromStdString((*object)[design::ENTITY_NAME].AsString()));
    }
    const quint32 triggerId = map.objectOf(selection.single());
    const IObject* trigger = objectById(triggerId);
    // A trigger with no related object passes design::NONE to the widget.
    const quint32 related = trigger != nullptr && trigger->HaveProperty(design::TRIGGER_RELATED_OBJECT)
                                ? (*trigger)[design::TRIGGER_RELATED_OBJECT].AsUint32()
                                : design::NONE;
    // Without a selection widget the collected list goes nowhere.
    if (TriggerRelatedObjectSelectWidget* widget = m_pContext->menus().triggerRelatedObjectWidget())
        widget->setObjectSelectList(candidates, triggerId, related);
}

void EntityMenuCommands::setTriggerRelatedObject(quint32 triggerId, quint32 relatedId)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::setTriggerRelatedObject trigger id and related id are:" << triggerId
                           << relatedId;
    IObject* trigger = objectById(triggerId);
    if (trigger == nullptr)
        return;
    // The new relation is written within recordEdit on the current sphere; a trigger id without an
    // object changes nothing.
    recordEdit(AbstractImpliment::currentSphereID(),
               [&] { trigger->SetProperty(design::TRIGGER_RELATED_OBJECT, static_cast<unsigned int>(relatedId)); });
}

} // namespace ns_zarn
