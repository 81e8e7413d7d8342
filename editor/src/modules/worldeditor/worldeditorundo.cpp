// The world editor's side of undo and redo: the steps that changed objects behind the view's back.
#include "worldeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "Vector3.h"
#include "Vector4.h"
#include "airwallbuilder.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "indoorsceneimpliment.h"
#include "messagehandler/busmetatypes.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditorlog.h"

#include <cmath>

namespace ns_zarn {

namespace {

// A light's stored value written back by undo or redo, shown on its graphics light;
// other properties change nothing.
void showLightValue(GraphicsLightObject& light, ENUM_OBJECT_PROPERTY property, const QVariant& value)
{
    // A value of the wrong type for its property is ignored, as any other property is.
    if (property == design::LIGHT_ATTENUATION && value.canConvert<Vector4>()) {
        light.SetAttenuation(value.value<Vector4>());
    } else if ((property == design::LIGHT_DIFFUSE || property == design::LIGHT_SPECULAR) &&
               value.canConvert<Vector3>()) {
        // The record keeps the colour without its alpha, which stays as the light has it.
        const Vector3 rgb = value.value<Vector3>();
        const bool diffuse = property == design::LIGHT_DIFFUSE;
        // For example, a light with diffuse alpha 0.8 and a record of (1, 0, 0) ends with a
        // diffuse of (1, 0, 0, 0.8).
        const float alpha = (diffuse ? light.GetDiffuseColor() : light.GetSpecularColor()).a;
        if (diffuse)
            light.SetDiffuseColor(Color(rgb.x, rgb.y, rgb.z, alpha));
        else
            light.SetSpecularColor(Color(rgb.x, rgb.y, rgb.z, alpha));
    } else if (property == design::LIGHT_SPOT && value.canConvert<Vector3>()) {
        light.SetSpotlightParam(value.value<Vector3>());
    }
}

} // namespace

// True only when a scene is shown and the step's sphere is that scene's sphere. Otherwise it
// writes a debug line tagged with what, and the caller leaves the step unshown.
bool WorldEditor::undoStepShown(unsigned int sphere, const char* what) const
{
    if (AbstractImpliment::currentSceneObject() == nullptr) {
        qCDebug(lcWorldEditor) << what << "without a scene";
        return false;
    }
    if (sphere != AbstractImpliment::currentSphereID()) {
        qCDebug(lcWorldEditor) << what << "for the sphere" << sphere << "while the scene's sphere is"
                               << AbstractImpliment::currentSphereID();
        return false;
    }
    return true;
}

void WorldEditor::resetEditorUIRefreshParameters(unsigned int)
{
    m_pGeneralImpliment->resetEditorUIRefreshParameters();
}

// Prefers the air-wall builder's record sphere and falls back to the entities' edit sphere. With
// no scene, or with both spheres NONE, the current edit sphere stays.
void WorldEditor::claimUndoSphere()
{
    if (AbstractImpliment::currentSceneObject() == nullptr)
        return;
    const unsigned int wall = m_pGeneralImpliment->airWalls().recordSphere();
    const unsigned int sphere = wall != design::NONE ? wall : m_pGeneralImpliment->entities().editSphere();
    DataSphereManager* spheres = DataSphereManager::getInstance();
    // The sphere is set only when it differs from the current one, so an unchanged sphere is not
    // set again.
    if (sphere != design::NONE && spheres->currentEditSphere() != sphere)
        spheres->setCurrentEditSphere(sphere);
}

// The changed id itself is ignored; only a focused view takes the sphere back.
void WorldEditor::undoRedoSphereIDChanged(unsigned int)
{
    if (hasFocus())
        claimUndoSphere();
}

// The selection announces a change only for packages on the entities' edit sphere.
void WorldEditor::redoUndoPackageComplete(unsigned int nSphereID)
{
    if (AbstractImpliment::currentSceneObject() != nullptr && nSphereID == m_pGeneralImpliment->entities().editSphere())
        m_pGeneralImpliment->selection().announceChange();
}

// While battle editing, a step reaches the battle with only a scene required and no sphere check;
// otherwise the sphere must match the scene's.
void WorldEditor::addEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (AbstractImpliment::currentSceneObject() != nullptr && general->isBattleEditing())
        general->addEntityToBattleByRedoUndoOperation(objectIds);
    else if (undoStepShown(nSphereID, "addEntityByRedoUndoOperation"))
        general->addEntityByRedoUndoOperation(objectIds);
}

void WorldEditor::deleteEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (AbstractImpliment::currentSceneObject() != nullptr && general->isBattleEditing())
        general->deleteEntityFromBattleByRedoUndoOperation(objectIds);
    else if (undoStepShown(nSphereID, "deleteEntityByRedoUndoOperation"))
        general->deleteEntityByRedoUndoOperation(objectIds);
}

void WorldEditor::clearArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                                        ENUM_OBJECT_PROPERTY property,
                                                        const VeltaneObjectProperty* cleared)
{
    // Array steps are dropped while battle editing; otherwise they need the scene's sphere.
    if (m_pGeneralImpliment->isBattleEditing() || !undoStepShown(nSphereID, "clearArrayCompleteByRedoUndoOperation"))
        return;
    m_pGeneralImpliment->clearArrayCompleteByRedoUndoOperation(nObjectID, property, cleared);
}

void WorldEditor::insertArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                                         ENUM_OBJECT_PROPERTY property)
{
    if (m_pGeneralImpliment->isBattleEditing() || !undoStepShown(nSphereID, "insertArrayCompleteByRedoUndoOperation"))
        return;
    m_pGeneralImpliment->insertArrayCompleteByRedoUndoOperation(nObjectID, property);
}

// The entity id is looked up from nObjectID, and no sphere check is made. The view repaints in
// every case, including when no branch matches.
void WorldEditor::entityObjectValueChangedByRedoUndo(unsigned int nObjectID, ENUM_OBJECT_PROPERTY property,
                                                     const QVariant& oldValue, const QVariant& newValue)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    GraphicsRoot* root = graphicsRoot();
    const quint32 entityId = general->getEntityIdByObjectId(nObjectID);
    // The scale is applied as a ratio: an old scale of 2 and a new one of 3 scale the object by
    // 1.5, while an old scale of 0 sets 3 directly.
    if (property == design::ENTITY_SCALE) {
        const float oldScale = oldValue.toFloat();
        const float newScale = newValue.toFloat();
        // A ratio to a scale of 0 (or no number) means nothing: the new scale is set as it is.
        if (oldScale == 0.0f || !std::isfinite(oldScale) || !std::isfinite(newScale / oldScale))
            root->SetObjectScale(entityId, newScale);
        else
            root->ScaleObject(entityId, newScale / oldScale);
    } else if (property == design::ENTITY_ORIENTATION && newValue.canConvert<Vector4>()) {
        // An orientation that is not a Vector4 falls through to the light check, which ignores it.
        // A valid one redraws the selection axis at the new pose.
        root->SetObjectOritention(entityId, newValue.value<Vector4>());
        general->reshowSelectionAxis(entityId);
    } else if ((property == design::POSITION || property == design::LIGHT_POSITION) && newValue.canConvert<Vector3>()) {
        const Vector3 position = newValue.value<Vector3>();
        // A position that is not a Vector3 likewise falls through to the light check unchanged.
        root->SetObjectPosition(entityId, position.x, position.y, position.z);
        general->reshowSelectionAxis(entityId);
    } else if (property == design::ENTITY_BAKE_LIGHT_MAP) {
        root->SetBakeLightMap(newValue.toBool(), entityId);
    } else if (property == design::ENTITY_RUNTIME_PHYSICS) {
        root->SetRuntimePhysics(newValue.toBool(), entityId);
    } else if (property == design::INDOOR_FLOOR_TILE) {
        resetFloorTitle(newValue.toFloat(), false);
    } else if (property == design::INDOOR_WALL_TILE) {
        resetWallTitle(newValue.toFloat(), false);
    } else if (property == design::INDOOR_WALL_HEIGHT &&
               IndoorSceneImpliment::isBuildableSize(newValue.toFloat(), "wall height")) {
        // Only a height that isBuildableSize accepts is stored and the room rebuilt; any other
        // value falls through to the light check and changes nothing.
        m_pIndoorSceneImpliment->wallHeight = newValue.toFloat();
        m_pIndoorSceneImpliment->buildWallAndFloor(false, true);
    } else if (auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId))) {
        // Reached for every property not handled above; objects that are not lights are left as
        // they are.
        showLightValue(*light, property, newValue);
    }
    update();
    qCDebug(lcWorldEditor) << "entityObjectValueChangedByRedoUndo" << nObjectID << newValue;
}

void WorldEditor::sequenceDatarecordUndoComplete(unsigned int, const QString& sRecordName, QVariant)
{
    // Undo of the air-wall sequence goes to the general implementation; records of any other name
    // are ignored.
    if (sRecordName == AirWallBuilder::sequenceName())
        m_pGeneralImpliment->undoAirWallPoint();
}

void WorldEditor::sequecenDatarecordRedoComplete(unsigned int, const QString& sRecordName, QVariant variant)
{
    // The by-value parameter gives a QVariant whose address can be handed on as a non-const
    // pointer.
    if (sRecordName == AirWallBuilder::sequenceName())
        m_pGeneralImpliment->redoAirWallPoint(&variant);
}

} // namespace ns_zarn
