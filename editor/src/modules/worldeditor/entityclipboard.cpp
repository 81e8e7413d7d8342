// Copy and paste of the selected meshes: each copy written as a new mesh entity of the scene.
#include "entityclipboard.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "battleediting.h"
#include "entityplacement.h"
#include "entityselection.h"
#include "objectaccess.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

namespace ns_zarn {

EntityClipboard::EntityClipboard(WorldEditorContext& context) : m_pContext(&context) {}

void EntityClipboard::copy()
{
    m_lstCopyEntities = m_pContext->selection().entities();
    m_nPasteCount = 0;
}

void EntityClipboard::paste()
{
    if (m_lstCopyEntities.isEmpty())
        return;
    const int pasteCount = ++m_nPasteCount;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const bool battle = m_pContext->battle().isEditing();
    QList<quint32> pasted;
    for (quint32 entityId : qAsConst(m_lstCopyEntities)) {
        qCDebug(lcWorldEditor) << "current copy entity is:" << entityId;
        // Only a mesh of the scene can be registered again; a copy nothing would
        // register is not made at all, so the view shows no entity without an object.
        const IObject* original =
            battle ? nullptr : objectById(m_pContext->entities().entityObjects().objectOf(entityId));
        if (original == nullptr || entityKind(*original, EntityObjectMap::NONE) != OBJECT_TYPE_MESH)
            continue;
        const std::vector<uint32_t> copies = root->CopyObjects({entityId}, pasteCount);
        if (copies.empty())
            continue;
        const quint32 copy = copies.front();
        const QString name = QStringLiteral("%1_%2")
                                 .arg(QString::fromStdString((*original)[design::ENTITY_NAME].AsString()))
                                 .arg(pasteCount);
        const quint32 resourceId = original->HaveProperty(design::ENTITY_MODEL_GROUP)
                                       ? static_cast<quint32>((*original)[design::ENTITY_MODEL_GROUP].AsInt32())
                                       : 0;
        m_pContext->placement().writeMesh(resourceId, copy, name);
        m_pContext->entities().entityResources().insert(copy, resourceId);
        pasted.append(copy);
    }
    if (pasted.isEmpty())
        return;
    EntitySelection& selection = m_pContext->selection();
    selection.clear();
    selection.append(pasted);
    m_pContext->view().update();
}

} // namespace ns_zarn
