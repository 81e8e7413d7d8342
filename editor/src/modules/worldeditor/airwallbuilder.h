// Air walls built click by click: each corner undoable while the wall is built, the finished wall one entity.
#pragma once

#include "Vector3.h"
#include "entityobjectmap.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

namespace ns_zarn {

class WorldEditorContext;

// While a wall is built, every left press adds a corner and records the click as one
// package of the "AirWall" sequence record; ending the build makes the wall one
// entity of the scene (a wall without a corner is dropped). GUI thread only.
class AirWallBuilder {
public:
    explicit AirWallBuilder(WorldEditorContext& context);

    // The name of the sequence record that holds a wall's clicks.
    static QString sequenceName();

    bool isBuilding() const { return m_bBuildingAirWall; }
    // The sphere the wall under construction records its corners in, all bits set
    // while none is built.
    quint32 recordSphere() const;
    // The graphics id of the wall under construction, all bits set for none.
    quint32 wallId() const { return m_nAirWallID; }
    const QList<Vector3>& points() const { return m_lstAirWallPoints; }

    // Starts or ends building; a second start goes on with the wall begun.
    void setBuilding(bool build);
    // Ends a build that a cleared scene interrupts: the wall built so far is kept as an
    // entity, recorded like a finished one, and the main window's action is reset.
    void finishBeforeClear();
    // A corner at a view point; the same point twice in a row adds one corner.
    void addCorner(const QPoint& position);
    // The entity object of the wall under construction with its corner points.
    void writeObject();
    // Records a click of the wall as one package of the sequence record.
    void recordCorner(int x, int y);
    // Undo and redo of one recorded corner.
    void undoCorner();
    void redoCorner(QVariant* data);
    // No wall under construction, no corner (the scene is gone).
    void reset();

private:
    WorldEditorContext* m_pContext;
    bool m_bBuildingAirWall = false;
    quint32 m_nAirWallID = EntityObjectMap::NONE;
    QList<Vector3> m_lstAirWallPoints;
};

} // namespace ns_zarn
