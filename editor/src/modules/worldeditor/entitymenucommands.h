// The entity and scene menus' commands: dialogs, start points, particle emission, cameras and trigger related objects.
#pragma once

#include <QtGlobal>

namespace ns_zarn {

class WorldEditorContext;

// Each command needs what its entry needs (most of them exactly one selected entity)
// and does nothing otherwise. The edits are one undo package of the scene's sphere.
// GUI thread only.
class EntityMenuCommands {
public:
    explicit EntityMenuCommands(WorldEditorContext& context);

    void showPropertyEditor();
    void showScenePropertyDialog();
    void showTriggerSetting();
    void showNpcSetting();
    void setAsDefaultStartPoint();
    void switchParticleEmitting(bool on);
    // The start point's related camera (all bits set for none).
    void setStartPointRelatedCamera(quint32 cameraObjectId);
    // A way point placed where a camera stands, turned to look back along it.
    void setPositionAndRotationToCamera(quint32 cameraObjectId);
    // The related-object list of the selected trigger: the scene's meshes and characters.
    void fillTriggerRelatedObjects();
    void setTriggerRelatedObject(quint32 triggerId, quint32 relatedId);

private:
    // The object id of the one selected entity in the common map, 0 when it has none.
    quint32 selectedObjectOrZero() const;

    WorldEditorContext* m_pContext;
};

} // namespace ns_zarn
