// The world editor's answers to the static page's switches and to the way-point tree's line drawers.
#include "worldeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"

namespace ns_zarn {

namespace {
using SwitchSetter = bool (GraphicsRoot::*)(bool, uint32_t);
using LinesDrawer = GraphicsRoot::WaypointLinesDrawer;

LinesDrawer* drawerOf(const QVariant& drawer)
{
    return static_cast<LinesDrawer*>(drawer.value<void*>());
}

// One switch of the single selected entity: the graphics library first, the record
// only when the library took it, both in one package of the current edit sphere.
void switchSelectedEntity(GeneralImpliment& general, GraphicsRoot& root, bool on, SwitchSetter setter,
                          ENUM_OBJECT_PROPERTY property)
{
    const quint32 entity = general.selection().single();
    if (entity == EntityObjectMap::NONE)
        return;
    IObject* object = general.entities().entityObject(entity);
    recordEdit(DataSphereManager::getInstance()->currentEditSphere(), [&] {
        if ((root.*setter)(on, entity) && object != nullptr)
            object->SetProperty(property, on);
    });
}
} // namespace

void WorldEditor::entityShadowStateChanged(bool bShadow)
{
    switchSelectedEntity(*m_pGeneralImpliment, *graphicsRoot(), bShadow, &GraphicsRoot::SetBakeLightMap,
                         design::ENTITY_BAKE_LIGHT_MAP);
}

void WorldEditor::entitySurroundStateChanged(bool bSurround)
{
    switchSelectedEntity(*m_pGeneralImpliment, *graphicsRoot(), bSurround, &GraphicsRoot::SetRuntimePhysics,
                         design::ENTITY_RUNTIME_PHYSICS);
}

void WorldEditor::updateWaypointLines(const QVariant& drawer, const std::vector<unsigned int>& points)
{
    LinesDrawer* lines = drawerOf(drawer);
    if (lines == nullptr)
        return;
    // Only entities of the common scene carry lines; others (a battle's) are left out.
    std::vector<unsigned int> known;
    for (unsigned int point : points)
        if (m_pGeneralImpliment->entityObjects().contains(point))
            known.push_back(point);
    lines->UpdateWaypointLines(known);
    update();
}

void WorldEditor::updateWaypointLinesAfterSwitchSceneMode(int nMode, const QVariant& drawer)
{
    LinesDrawer* lines = drawerOf(drawer);
    if (lines == nullptr)
        return;
    if (nMode == 0)
        lines->ShowWaypointLines();
    else
        lines->HideWaypointLines();
    update();
}

} // namespace ns_zarn
