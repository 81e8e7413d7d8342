// Way-point groups edited from the way-point tree: new groups, renaming, re-ordering between groups, deleting groups.
#pragma once

#include <QList>
#include <QString>

namespace ns_zarn {

class WorldEditorContext;

// A group object lists its way points in order (4607); a scene keeps one unclassified
// group (4609) and any number of further groups (4608). The edits are one undo package
// of the scene's sphere and emit nothing: the way-point tree updates itself; a new
// group is made unrecorded and announced. GUI thread only.
class WayPointGroups {
public:
    explicit WayPointGroups(WorldEditorContext& context);

    void addGroup();
    void rename(quint32 groupId, const QString& name);
    // Both groups' lists replaced, as a drag between or within them left them.
    void rewrite(quint32 dragParentId, const QList<quint32>& dragParentChildrenId, quint32 dropParentId,
                 const QList<quint32>& dropParentChildrenId);
    // The groups with their way points, taken out of the scene.
    void deleteGroups(const QList<quint32>& groupIds);

private:
    WorldEditorContext* m_pContext;
};

} // namespace ns_zarn
