// The status bar's line about the selection or the entity being placed: kind, name, texture size and faces.
#pragma once

#include <QList>
#include <QString>

namespace ns_zarn {

class EntityObjectMap;
class GraphicsRoot;

// With one entity (the given one, or else the one selected): its kind label, name and
// texture size; with several selected, "N/A" fields and their number; then the faces
// of the selection. Empty without an entity and a selection. An entity id of all bits
// set stands for the selection.
QString entityInfoLine(const GraphicsRoot& root, const EntityObjectMap& common, const QList<quint32>& selection,
                       quint32 entityId);

} // namespace ns_zarn
