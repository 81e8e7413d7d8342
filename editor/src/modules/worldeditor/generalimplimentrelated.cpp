// Trigger related objects: filling the trigger's list of candidates and recording the choice.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsTypes.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "recordedit.h"
#include "triggerrelatedobjectselectwidget.h"
#include "worldeditorlog.h"

#include <QMap>

namespace ns_zarn {

// Needs exactly one selected entity, which is taken to be the trigger. Scans every entity of the
// current map (battle or general) and keeps mesh and character objects with their names, keyed by
// object id. The QMap lists the candidates in ascending object-id order. The widget also gets the
// trigger's object id and its current related object, or design::NONE when none is set.
void GeneralImpliment::selectTriggerRelatedObject(QAction*)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggerRelatedObjec000" << m_lstSelectedEntities.size();
    if (m_lstSelectedEntities.size() != 1)
        return;
    const EntityObjectMap& map = entityMap();
    const QList<quint32> entities = map.entities();
    if (!m_bBattleEditing)
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggerRelatedObject entity ID List is" << entities;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    QMap<unsigned int, QString> candidates;
    for (quint32 entityId : entities) {
        const quint32 objectId = map.objectOf(entityId);
        const IObject* object = engine->GetIObjectPtr(objectId);
        // Objects without a kind cannot be classed and are left out.
        if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND))
            continue;
        const quint32 kind = (*object)[design::ENTITY_KIND].AsUint32();
        if (kind == OBJECT_TYPE_MESH || kind == OBJECT_TYPE_CHARACTER)
            candidates.insert(objectId, QString::fromStdString((*object)[design::ENTITY_NAME].AsString()));
    }
    // The widget gets object ids, not entity ids. These are the ids that later come back to
    // setTriggerRelatedObject.
    const quint32 triggerId = map.objectOf(m_lstSelectedEntities.front());
    const IObject* trigger = engine->GetIObjectPtr(triggerId);
    const quint32 related = trigger != nullptr && trigger->HaveProperty(design::TRIGGER_RELATED_OBJECT)
                                ? (*trigger)[design::TRIGGER_RELATED_OBJECT].AsUint32()
                                : design::NONE;
    if (m_pTriggerRelatedObjectWidget != nullptr)
        m_pTriggerRelatedObjectWidget->setObjectSelectList(candidates, triggerId, related);
}

// nTriggerID and nRelatedID are object ids, as handed to the widget. An unknown trigger changes
// nothing and opens no record. Otherwise the link is recorded under the current sphere.
void GeneralImpliment::setTriggerRelatedObject(uint nTriggerID, uint nRelatedID)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::setTriggerRelatedObject trigger id and related id are:" << nTriggerID
                           << nRelatedID;
    IObject* trigger = VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(nTriggerID);
    if (trigger == nullptr)
        return;
    recordEdit(currentSphereID(),
               [&] { trigger->SetProperty(design::TRIGGER_RELATED_OBJECT, static_cast<unsigned int>(nRelatedID)); });
}

} // namespace ns_zarn
