// The selection of the general scene: adding entities to it and telling the panels.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "messagehandler.h"

namespace ns_zarn {

void GeneralImpliment::appendSelectedEntities(const QList<quint32>& entityIds)
{
    if (entityIds.isEmpty())
        return;
    GraphicsRoot* root = graphicsRoot();
    for (quint32 entityId : entityIds) {
        m_lstSelectedEntities.append(entityId);
        m_nAxisEntityID = root->ToggleObjectFromSelection(entityId);
    }
    root->ShowObjectAxis(m_nAxisEntityID);
    const quint32 objectId =
        m_lstSelectedEntities.size() == 1 ? entityMap().objectOf(m_lstSelectedEntities.front()) : EntityObjectMap::NONE;
    MessageHandler* bus = MessageHandler::getInstance();
    if (m_bBattleEditing)
        Q_EMIT bus->battleEntitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
    else
        Q_EMIT bus->entitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
}

} // namespace ns_zarn
