// Copy and paste of the selected meshes.
#pragma once

#include <QList>

namespace ns_zarn {

class WorldEditorContext;

// Keeps the graphics ids copied last; each paste makes a new copy of each copied mesh
// of the scene (other kinds and battle entities are not pasted), numbered by how many
// pastes the copy has had, and selects the copies. GUI thread only.
class EntityClipboard {
public:
    explicit EntityClipboard(WorldEditorContext& context);

    void copy();
    void paste();

private:
    WorldEditorContext* m_pContext;
    QList<quint32> m_lstCopyEntities;
    int m_nPasteCount = 0;
};

} // namespace ns_zarn
