// Air walls built click by click: each corner undoable while the wall is built, the finished wall one entity.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/sequencerecordcommandmanager.h"
#include "utilsmodule/editorengine.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QVector2D>

namespace ns_zarn {

namespace {
// Builds an air wall from clicks. setBuildAirWallStatus(true) opens a sequence record named
// AirWall and starts the graphics wall. recordRedoUndoData stores a click's screen point in that
// sequence. undoAirWallPoint and redoAirWallPoint remove or re-add a corner in both the graphics
// wall and m_lstAirWallPoints. setBuildAirWallStatus(false) closes the sequence and either drops a
// wall with no corners or completes it, selects it and writes one AIR_WALL object holding every
// corner.
const QString AIR_WALL_SEQUENCE = QStringLiteral("AirWall");

SequenceRecordCommandManager* sequenceManager()
{
    return EditorEngine::current()->seqRecordCmdManager();
}
} // namespace

// m_bBuildingAirWall is set even when a wall is already in progress; stopping with no wall only
// resets the flag and the last mouse point.
void GeneralImpliment::setBuildAirWallStatus(bool build)
{
    m_ptLastMouse = QPoint(0, 0);
    m_bBuildingAirWall = build;
    GraphicsRoot* root = graphicsRoot();
    if (build) {
        // A wall under construction goes on; a second start makes no second wall.
        if (m_nAirWallID != EntityObjectMap::NONE)
            return;
        sequenceManager()->beginDataRecord(AIR_WALL_SEQUENCE);
        m_nAirWallID = root->StartAirWallBuild();
        return;
    }
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    // The AirWall sequence ends here, before the finished wall is written.
    sequenceManager()->endDataRecord();
    if (m_lstAirWallPoints.isEmpty()) {
        // A wall without a corner shows nothing and is not kept.
        root->RemoveObject(m_nAirWallID);
    } else {
        root->CompleteAirWallBuild(m_nAirWallID);
        appendSelectedEntities({m_nAirWallID});
        m_pWorldEditor->update();
        // Must run before the clear below, since it copies m_lstAirWallPoints into the object.
        addAirWallToObjectBase();
        m_lstAirWallPoints.clear();
    }
    m_nAirWallID = EntityObjectMap::NONE;
    // The sequence's sphere is gone: undo reaches the scene's packages again.
    DataSphereManager::getInstance()->setCurrentEditSphere(currentSphereID());
}

// Does nothing unless a wall is being finished; writes the collected corners, in the order they
// were added, into AIR_WALL_POINTS.
void GeneralImpliment::addAirWallToObjectBase()
{
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    writeEntityObject(worldobject::AIR_WALL, m_nAirWallID, tr("Air Wall"), [this](IObject& object) {
        object.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_AIR_WALL));
        object.SetProperty(worldobject::ENTITY_NAME, std::string("Air Wall"));
        object.AddEmptyProperty(worldobject::AIR_WALL_POINTS);
        for (const Vector3& point : qAsConst(m_lstAirWallPoints))
            object.PushBack(worldobject::AIR_WALL_POINTS, point);
    });
    refreshEditSphere(currentSphereID());
}

// Stores the click as a QVector2D in the sequence's current record sphere, the form
// redoAirWallPoint converts back; the corner itself is not added here.
void GeneralImpliment::recordRedoUndoData(int x, int y)
{
    SequenceRecordCommandManager* sequence = sequenceManager();
    const unsigned int sphere = sequence->currentRecordSphereID();
    recordEdit(sphere, [sequence, x, y] {
        sequence->appendDataRecord(QVariant(QVector2D(static_cast<float>(x), static_cast<float>(y))));
    });
    qCDebug(lcWorldEditor) << "the current append data sphere is" << sphere;
}

// Takes the last corner off the graphics wall and drops the matching stored point; does nothing
// when no wall is in progress.
void GeneralImpliment::undoAirWallPoint()
{
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    graphicsRoot()->RemoveAirWall(m_nAirWallID);
    if (!m_lstAirWallPoints.isEmpty())
        m_lstAirWallPoints.removeLast();
    m_pWorldEditor->update();
}

void GeneralImpliment::redoAirWallPoint(QVariant* data)
{
    // Ignores missing data, data that is not a QVector2D, and calls made after the wall was
    // finished or dropped.
    if (data == nullptr || !data->canConvert<QVector2D>() || m_nAirWallID == EntityObjectMap::NONE)
        return;
    const QVector2D click = data->value<QVector2D>();
    // The floats come from int clicks, so the cast back is exact: for example, (120.0, 48.0) gives
    // (120, 48). AddAirWall returns the world-space corner that is stored.
    const Vector3 corner = graphicsRoot()->AddAirWall(m_nAirWallID, static_cast<int>(click.x()),
                                                      static_cast<int>(click.y()), m_pWorldEditor->renderWindowId());
    m_pWorldEditor->update();
    m_lstAirWallPoints.append(corner);
    m_pWorldEditor->update();
}

} // namespace ns_zarn
