// The entity menu's commands (dialogs, start points, way points at cameras, particle emission) and copy and paste.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "ParticleSystem.h"
#include "Quaternion.h"
#include "StartPoint.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QAction>
#include <QMenu>

namespace ns_zarn {

namespace {
// The data of the menu entry that sent the signal, all bits set when none.
quint32 senderData(QObject* sender)
{
    // A sender that is not a QAction yields NONE.
    auto* action = qobject_cast<QAction*>(sender);
    return action != nullptr ? action->data().toUInt() : EntityObjectMap::NONE;
}
} // namespace

// The editor opens at the entity menu's position and only for a single selection.
void GeneralImpliment::showPropertyEditor()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    Q_EMIT MessageHandler::getInstance()->showEntityPropertyEditor(m_lstSelectedEntities.front(), m_pEntityMenu->pos());
}

void GeneralImpliment::showScenePropertyDialog()
{
    Q_EMIT MessageHandler::getInstance()->openSceneParameterEditorDialog(currentSceneID(), m_pSceneMenu->pos());
}

// An entity with no mapped object is reported as object 0.
void GeneralImpliment::showTriggerSettingDialog()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    const quint32 objectId = m_hashEntityObject.objectOf(m_lstSelectedEntities.front());
    Q_EMIT MessageHandler::getInstance()->showTriggerSetting(currentSceneID(),
                                                             objectId == EntityObjectMap::NONE ? 0 : objectId);
}

void GeneralImpliment::showNpcSettingDialog()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    const quint32 objectId = m_hashEntityObject.objectOf(m_lstSelectedEntities.front());
    Q_EMIT MessageHandler::getInstance()->showNpcSetting(currentSceneID(),
                                                         objectId == EntityObjectMap::NONE ? 0 : objectId);
}

// Marks the selected start point as the scene's default. The old default loses its mark in the
// view first; only the scene property write is recorded, and the marks in the view are not.
void GeneralImpliment::setAsDefaultStartPoint()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    IObject* scene = currentSceneObject();
    const quint32 selected = m_lstSelectedEntities.front();
    const quint32 objectId = m_hashEntityObject.objectOf(selected);
    auto* startPoint = dynamic_cast<StartPoint*>(graphicsRoot()->GetGraphicsObject(selected));
    if (scene == nullptr || startPoint == nullptr || objectId == EntityObjectMap::NONE)
        return;
    // The stored default is an object id, so it is mapped back to an entity to find the start
    // point shown for it.
    if (scene->HaveProperty(worldobject::SCENE_DEFAULT_START_POINT)) {
        const quint32 previous =
            m_hashEntityObject.entityOf((*scene)[worldobject::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* old = dynamic_cast<StartPoint*>(graphicsRoot()->GetGraphicsObject(previous)))
            old->SetAsDefault(false);
    }
    startPoint->SetAsDefault(true);
    recordEdit(currentSphereID(), [&] { scene->SetProperty(worldobject::SCENE_DEFAULT_START_POINT, objectId); });
}

// Sets emitting from the menu action's checked state rather than flipping the system's own state.
// It works only for a single selected particle system.
void GeneralImpliment::switchParticleEmitting()
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    auto* particles = dynamic_cast<ParticleSystem*>(graphicsRoot()->GetGraphicsObject(m_lstSelectedEntities.front()));
    if (particles == nullptr)
        return;
    particles->setEmitting(m_pParticleEmitAction->isChecked());
    m_pWorldEditor->update();
}

// The camera's id comes from the data of the menu entry that was chosen. With several entities
// selected, only the first one is changed.
void GeneralImpliment::setStartPointRelatedCamera()
{
    if (m_lstSelectedEntities.isEmpty())
        return;
    const quint32 camera = senderData(sender());
    IObject* object = entityObject(m_lstSelectedEntities.front());
    recordEdit(currentSphereID(), [&] {
        if (object != nullptr)
            object->SetProperty(worldobject::START_POINT_CAMERA, camera);
    });
}

// The menu data is read as a camera's object id. Position and orientation are each copied only
// when the camera object has them, and each is written both to the view and to the entity's
// object.
void GeneralImpliment::setPositionAndRotationToCamera()
{
    if (m_lstSelectedEntities.isEmpty())
        return;
    const quint32 entityId = m_lstSelectedEntities.front();
    IObject* object = entityObject(entityId);
    const IObject* camera = VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(senderData(sender()));
    if (object == nullptr || camera == nullptr)
        return;
    GraphicsRoot* root = graphicsRoot();
    recordEdit(currentSphereID(), [&] {
        if (camera->HaveProperty(worldobject::POSITION)) {
            const Vector3 position = (*camera)[worldobject::POSITION].AsVector3();
            root->SetObjectPosition(entityId, position);
            object->SetProperty(worldobject::POSITION, position);
        }
        if (camera->HaveProperty(worldobject::ENTITY_ORIENTATION)) {
            // Orientations are stored as (x, y, z, w), while Quaternion takes w first; the result
            // is written back in the stored order.
            const Vector4 stored = (*camera)[worldobject::ENTITY_ORIENTATION].AsVector4();
            const Quaternion q(stored.w, stored.x, stored.y, stored.z);
            // The camera's orientation turned half a revolution about its own y axis.
            Quaternion r;
            r.FromAxes(-q.XAxis(), q.YAxis(), -q.ZAxis());
            root->SetObjectOritention(entityId, r);
            object->SetProperty(worldobject::ENTITY_ORIENTATION, Vector4(r.x, r.y, r.z, r.w));
        }
    });
    Q_EMIT MessageHandler::getInstance()->entityPropertyChangedInEditor(m_lstSelectedEntities, object->GetId());
}

// Resets the paste counter, so names of later pastes start again at suffix 1.
void GeneralImpliment::copyEntity()
{
    m_lstCopyEntities = m_lstSelectedEntities;
    m_nPasteCount = 0;
}

// Each paste raises the counter, so pasting "Rock" twice gives "Rock_1" and then "Rock_2". While a
// battle is edited, every entity is skipped. The selection is replaced only when at least one copy
// was made.
void GeneralImpliment::pasteSelectedEntity()
{
    if (m_lstCopyEntities.isEmpty())
        return;
    const int pasteCount = ++m_nPasteCount;
    GraphicsRoot* root = graphicsRoot();
    QList<quint32> pasted;
    for (quint32 entityId : qAsConst(m_lstCopyEntities)) {
        qCDebug(lcWorldEditor) << "current copy entity is:" << entityId;
        // Only a mesh of the scene can be registered again; a copy nothing would
        // register is not made at all, so the view shows no entity without an object.
        const IObject* original =
            m_bBattleEditing
                ? nullptr
                : VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(m_hashEntityObject.objectOf(entityId));
        if (original == nullptr || !original->HaveProperty(worldobject::ENTITY_KIND) ||
            (*original)[worldobject::ENTITY_KIND].AsUint32() != OBJECT_TYPE_MESH)
            continue;
        const std::vector<uint32_t> copies = root->CopyObjects({entityId}, pasteCount);
        if (copies.empty())
            continue;
        const quint32 copy = copies.front();
        const QString name = QStringLiteral("%1_%2")
                                 .arg(QString::fromStdString((*original)[worldobject::ENTITY_NAME].AsString()))
                                 .arg(pasteCount);
        // A copy of an object without a model group is filed under resource 0.
        const quint32 resourceId = original->HaveProperty(worldobject::ENTITY_MODEL_GROUP)
                                       ? static_cast<quint32>((*original)[worldobject::ENTITY_MODEL_GROUP].AsInt32())
                                       : 0;
        addEntityToObjectBase(resourceId, copy, name);
        m_hashResource.insert(copy, resourceId);
        pasted.append(copy);
    }
    if (pasted.isEmpty())
        return;
    clearSelection();
    appendSelectedEntities(pasted);
    m_pWorldEditor->update();
}

} // namespace ns_zarn
