// The world editor's entity edits reached through the bus: panels, menus, the tool bar and battle scenes.
#include "worldeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "entityselection.h"
#include "generalimpliment.h"

#include <QPainter>

namespace ns_zarn {

// Returns the selection's single entity. The transform slots below treat EntityObjectMap::NONE
// from it as nothing to edit and return early.
unsigned int WorldEditor::singleSelectedEntity() const
{
    return m_pGeneralImpliment->selection().single();
}

// The related scene is loaded first, so the battle scene is edited inside the scene it belongs to
// rather than the one that was open before.
void WorldEditor::battleSceneEditTriggered(unsigned int nRelatedSceneID, unsigned int nBattleSceneID, bool bEnterBattle)
{
    loadScene(nRelatedSceneID);
    m_pGeneralImpliment->battleSceneEditTriggered(nBattleSceneID, bEnterBattle);
}

void WorldEditor::deleteBattle(unsigned int nRelatedSceneID, unsigned int nBattleSceneID)
{
    m_pGeneralImpliment->deleteBattle(nRelatedSceneID, nBattleSceneID);
}

// Only stores the flag and asks for no repaint, so the switch between grey and colour shows at the
// view's next paintEvent.
void WorldEditor::setBlackWhite(bool on)
{
    m_bBlackWhite = on;
}

void WorldEditor::paintEvent(QPaintEvent* event)
{
    // The base class paints the colour frame first; the grey copy, when there is one, is drawn
    // over it.
    AbstractEditor::paintEvent(event);
    if (!m_bBlackWhite)
        return;
    // The graphics library shows frames in colour only: the frame just shown is
    // painted over by its grey copy.
    const QImage frame = graphicsRoot()->GetFrameImage(renderWindowId());
    // With no frame image the colour frame painted by the base class stays on screen.
    if (frame.isNull())
        return;
    QPainter painter(this);
    // The grey copy is drawn from the widget's top-left corner at the image's own pixel size.
    painter.drawImage(0, 0, frame.convertToFormat(QImage::Format_Grayscale8));
}

void WorldEditor::changeEnvironmentLight(QVariant* color)
{
    m_pGeneralImpliment->changeEnvironmentLight(color, true);
}

// Repaints so the new camera shows at once.
void WorldEditor::addCamera()
{
    m_pGeneralImpliment->addCamera();
    update();
}

// The graphics library is moved first and the view repainted. The write then goes out for the
// whole selection list, not only for the one entity checked above.
void WorldEditor::entityPosititonChanged(float x, float y, float z)
{
    const unsigned int entity = singleSelectedEntity();
    if (entity == EntityObjectMap::NONE)
        return;
    graphicsRoot()->SetObjectPosition(entity, x, y, z);
    update();
    m_pGeneralImpliment->writePositionToObjectSystem(m_pGeneralImpliment->selectedEntities());
}

// Same order as the position slot: the graphics library, then a repaint, then a write of the
// rotation for every selected entity.
void WorldEditor::entityRotationChanged(float x, float y, float z)
{
    const unsigned int entity = singleSelectedEntity();
    if (entity == EntityObjectMap::NONE)
        return;
    graphicsRoot()->SetObjectRotation(entity, Vector3(x, y, z));
    update();
    m_pGeneralImpliment->writeRotationToObjectSystem(m_pGeneralImpliment->selectedEntities());
}

// Takes one uniform scale value; it follows the same order as the position and rotation slots.
void WorldEditor::entityScaleValueChanged(float scale)
{
    const unsigned int entity = singleSelectedEntity();
    if (entity == EntityObjectMap::NONE)
        return;
    graphicsRoot()->SetObjectScale(entity, scale);
    update();
    m_pGeneralImpliment->writeScaleToObjectSystem(m_pGeneralImpliment->selectedEntities());
}

// Unlike the transform slots there is no NONE check here. The id is passed to the light setter as
// is, and the view repaints either way. The same holds for the three light slots that follow.
void WorldEditor::entityDiffuseChanged(double red, double green, double blue, double alpha, double intensity)
{
    m_pGeneralImpliment->setLightDiffuse(singleSelectedEntity(), red, green, blue, alpha, intensity);
    update();
}

void WorldEditor::entitySpecularChanged(double red, double green, double blue, double alpha, double intensity)
{
    m_pGeneralImpliment->setLightSpecular(singleSelectedEntity(), red, green, blue, alpha, intensity);
    update();
}

void WorldEditor::entityAttenuationChanged(double range, double constant, double linear, double quadric)
{
    m_pGeneralImpliment->setLightAttenuation(singleSelectedEntity(), range, constant, linear, quadric);
    update();
}

void WorldEditor::entitySpotParaChanged(double inside, double outside, double attenuation)
{
    m_pGeneralImpliment->setLightSpotParameters(singleSelectedEntity(), inside, outside, attenuation);
    update();
}

void WorldEditor::setEntityName(const QString& sName, unsigned int nEntityId)
{
    m_pGeneralImpliment->setEntityName(sName, nEntityId);
}

void WorldEditor::copyEntity()
{
    m_pGeneralImpliment->copyEntity();
}

void WorldEditor::pasteEntity()
{
    m_pGeneralImpliment->pasteSelectedEntity();
}

// Repaints after the deletion so removed entities leave the frame.
void WorldEditor::toolBarDeleteSelectedEntityTriggered()
{
    m_pGeneralImpliment->deleteSelectEntity();
    update();
}

void WorldEditor::selectAllEntity()
{
    m_pGeneralImpliment->selectAllEntity();
}

void WorldEditor::selectEntitiesInSceneEntityManager(const QList<unsigned int>& ids)
{
    m_pGeneralImpliment->selectEntitiesInSceneEntityManager(ids);
}

void WorldEditor::deleteEntitiesInSceneEntityManager(const QList<unsigned int>& entityIds)
{
    m_pGeneralImpliment->deleteEntitiesInSceneEntityManager(entityIds);
}

// The object engine's data recording is switched off only for the length of the deletion and
// switched back on after it. The deletion returns no status, so recording resumes whatever it did.
void WorldEditor::deleteEntityByResourceID(unsigned int nResID, unsigned int nResType)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->DisableDataRecording();
    m_pGeneralImpliment->deleteEntityByResourceID(nResID, nResType);
    engine->EnableDataRecording();
}

// Passes both ends of a drag in the way-point tree: the parent that was dragged from and its
// children, and the parent dropped on and its children.
void WorldEditor::resetWayPointsData(unsigned int dragParentId, const QList<unsigned int>& dragParentChildrenId,
                                     unsigned int dropParentId, const QList<unsigned int>& dropParentChildrenId)
{
    m_pGeneralImpliment->resetWayPointsData(dragParentId, dragParentChildrenId, dropParentId, dropParentChildrenId);
}

void WorldEditor::addWayPointsObject()
{
    m_pGeneralImpliment->addWayPointsObject();
}

void WorldEditor::deleteWaypointsInEntityManager(const QList<unsigned int>& deleteList)
{
    m_pGeneralImpliment->deleteWayPoints(deleteList);
}

void WorldEditor::changeWayPointsName(unsigned int nObjId, const QString& name)
{
    m_pGeneralImpliment->changeWayPointsName(nObjId, name);
}

// Each of the four mode switches calls resetOperationMode before its own trigger, which it passes
// true.
void WorldEditor::switchToMoveMode()
{
    m_pGeneralImpliment->resetOperationMode();
    m_pGeneralImpliment->moveTriggered(true);
}

void WorldEditor::switchToRotateMode()
{
    m_pGeneralImpliment->resetOperationMode();
    m_pGeneralImpliment->rotateTriggered(true);
}

void WorldEditor::switchToScaleMode()
{
    m_pGeneralImpliment->resetOperationMode();
    m_pGeneralImpliment->scaleTriggered(true);
}

void WorldEditor::switchToSelectMode()
{
    m_pGeneralImpliment->resetOperationMode();
    m_pGeneralImpliment->selectTriggered(true);
}

// The camera setters only forward the value. None of them calls update(), so any visible change
// waits for the next repaint.
void WorldEditor::setCurrentCameraFovParameter(float value)
{
    m_pGeneralImpliment->setCurrentCameraFovParameter(value);
}

void WorldEditor::setCurrentCameraMaxFarClip(float value)
{
    m_pGeneralImpliment->setCurrentCameraMaxFarClip(value);
}

void WorldEditor::setCurrentCameraMaxNearClip(float value)
{
    m_pGeneralImpliment->setCurrentCameraMaxNearClip(value);
}

void WorldEditor::setCurrentCameraMode(int mode)
{
    m_pGeneralImpliment->setCurrentCameraMode(mode);
}

void WorldEditor::setCurrentCameraPerspective(int perspective)
{
    m_pGeneralImpliment->setCurrentCameraPerspective(perspective);
}

} // namespace ns_zarn
