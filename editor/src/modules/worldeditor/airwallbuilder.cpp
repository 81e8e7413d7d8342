// Air walls built click by click: each corner undoable while the wall is built, the finished wall one entity.
#include "airwallbuilder.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/sequencerecordcommandmanager.h"
#include "sceneentities.h"
#include "utilsmodule/editorengine.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <QVector2D>

namespace ns_zarn {

namespace {
SequenceRecordCommandManager* sequenceManager()
{
    // Looked up on each call from the current editor engine rather than held by the builder.
    return EditorEngine::current()->seqRecordCmdManager();
}
} // namespace

AirWallBuilder::AirWallBuilder(WorldEditorContext& context) : m_pContext(&context) {}

QString AirWallBuilder::sequenceName()
{
    return QStringLiteral("AirWall");
}

quint32 AirWallBuilder::recordSphere() const
{
    // Outside a build the result is NONE, even while a sequence record is open.
    const SequenceRecordCommandManager* sequences = m_bBuildingAirWall ? sequenceManager() : nullptr;
    return sequences != nullptr ? sequences->currentRecordSphereID() : EntityObjectMap::NONE;
}

void AirWallBuilder::reset()
{
    // Only forgets the wall; nothing is removed from the graphics root or the sequence record.
    m_bBuildingAirWall = false;
    m_nAirWallID = EntityObjectMap::NONE;
    m_lstAirWallPoints.clear();
}

void AirWallBuilder::setBuilding(bool build)
{
    // The last press is zeroed, so a first click at the point where the previous build ended still
    // adds a corner.
    m_pContext->input().m_ptLastMouse = QPoint(0, 0);
    m_bBuildingAirWall = build;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    if (build) {
        // A wall under construction goes on; a second start makes no second wall.
        if (m_nAirWallID != EntityObjectMap::NONE)
            return;
        // The sequence record opens before the graphics library makes the wall, so each corner
        // recorded after this lands in the sequence's sphere.
        sequenceManager()->beginDataRecord(sequenceName());
        m_nAirWallID = root->StartAirWallBuild();
        return;
    }
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    // The record is closed before the wall is either dropped or written as an entity.
    sequenceManager()->endDataRecord();
    if (m_lstAirWallPoints.isEmpty()) {
        // A wall without a corner shows nothing and is not kept.
        root->RemoveObject(m_nAirWallID);
    } else {
        root->CompleteAirWallBuild(m_nAirWallID);
        // The finished wall is selected and redrawn before its object is written. writeObject
        // needs m_nAirWallID, so the id is forgotten only after it.
        m_pContext->selection().append({m_nAirWallID});
        m_pContext->view().update();
        writeObject();
        m_lstAirWallPoints.clear();
    }
    m_nAirWallID = EntityObjectMap::NONE;
    // The sequence's sphere is gone: undo reaches the scene's packages again.
    DataSphereManager::getInstance()->setCurrentEditSphere(AbstractImpliment::currentSphereID());
}

void AirWallBuilder::finishBeforeClear()
{
    if (!m_bBuildingAirWall)
        return;
    // Recording is on while the build ends, so the wall's entity object is recorded; afterwards it
    // is switched off, whatever it was before.
    objectEngine()->EnableDataRecording();
    setBuilding(false);
    objectEngine()->DisableDataRecording();
    Q_EMIT MessageHandler::getInstance()->changeBuildAirWallMenuStatus(false);
    m_bBuildingAirWall = false;
}

void AirWallBuilder::addCorner(const QPoint& position)
{
    QPoint& last = m_pContext->input().m_ptLastMouse;
    // Two presses in a row at the same pixel give one corner.
    if (position == last)
        return;
    WorldEditor& view = m_pContext->view();
    const Vector3 corner =
        m_pContext->graphicsRoot()->AddAirWall(m_nAirWallID, position.x(), position.y(), view.renderWindowId());
    view.update();
    m_lstAirWallPoints.append(corner);
    recordCorner(position.x(), position.y());
    // Updated only after a corner is added, so a skipped repeat leaves it as it was.
    last = position;
}

void AirWallBuilder::writeObject()
{
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    m_pContext->entities().writeEntityObject(
        design::AIR_WALL, m_nAirWallID, GeneralImpliment::tr("Air Wall"), [this](IObject& object) {
            // Kind, name and points are written in the callback on the entity object. The point
            // property is added empty and then filled with every corner in the order it was
            // clicked.
            object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_AIR_WALL));
            object.SetProperty(design::ENTITY_NAME, std::string("Air Wall"));
            object.AddEmptyProperty(design::AIR_WALL_POINTS);
            for (const Vector3& point : qAsConst(m_lstAirWallPoints))
                object.PushBack(design::AIR_WALL_POINTS, point);
        });
    // The scene's sphere is refreshed, because the finished wall belongs to the scene and not to
    // the build's sequence.
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

void AirWallBuilder::recordCorner(int x, int y)
{
    SequenceRecordCommandManager* sequence = sequenceManager();
    // The sphere is read before the edit is recorded, so the package goes to the sequence's
    // sphere. The click is stored as floats: (120, 45) becomes QVector2D(120.0, 45.0).
    const unsigned int sphere = sequence->currentRecordSphereID();
    recordEdit(sphere, [sequence, x, y] {
        sequence->appendDataRecord(QVariant(QVector2D(static_cast<float>(x), static_cast<float>(y))));
    });
    qCDebug(lcWorldEditor) << "the current append data sphere is" << sphere;
}

void AirWallBuilder::undoCorner()
{
    if (m_nAirWallID == EntityObjectMap::NONE)
        return;
    // The graphics root removes a corner of the wall and the last kept point is dropped with it,
    // so the list and the drawing stay the same length.
    m_pContext->graphicsRoot()->RemoveAirWall(m_nAirWallID);
    if (!m_lstAirWallPoints.isEmpty())
        m_lstAirWallPoints.removeLast();
    m_pContext->view().update();
}

void AirWallBuilder::redoCorner(QVariant* data)
{
    // A package that holds no 2D point, or a redo after the build has ended, changes nothing.
    if (data == nullptr || !data->canConvert<QVector2D>() || m_nAirWallID == EntityObjectMap::NONE)
        return;
    WorldEditor& view = m_pContext->view();
    const QVector2D click = data->value<QVector2D>();
    // The stored floats are truncated back to the pixels they came from, and the corner is added
    // again through the graphics root.
    const Vector3 corner = m_pContext->graphicsRoot()->AddAirWall(m_nAirWallID, static_cast<int>(click.x()),
                                                                  static_cast<int>(click.y()), view.renderWindowId());
    m_lstAirWallPoints.append(corner);
    view.update();
}

} // namespace ns_zarn
