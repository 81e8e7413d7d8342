// What each helper of the world editor's general scene is handed when it is made: the view and the other helpers.
#pragma once

namespace ns_zarn {

class AirWallBuilder;
class BattleEditing;
class EditorCamera;
class EntityBatch;
class EntityContextMenus;
class EntityDeletion;
class EntityLoader;
class EntityPlacement;
class EntitySelection;
class GraphicsRoot;
class SceneEntities;
class ViewInputState;
class WorldEditor;

// GeneralImpliment owns the view's helpers and fills this in as it makes them; the
// helpers call each other both ways, so each finds the others here rather than
// through their owner. A helper uses none of them before the owner's constructor has
// ended. GUI thread only.
class WorldEditorContext {
public:
    WorldEditor& view() const { return *m_pView; }
    GraphicsRoot* graphicsRoot() const;
    ViewInputState& input() const { return *m_pInput; }
    EntityBatch& batch() const { return *m_pBatch; }
    SceneEntities& entities() const { return *m_pEntities; }
    EntitySelection& selection() const { return *m_pSelection; }
    EditorCamera& camera() const { return *m_pCamera; }
    EntityPlacement& placement() const { return *m_pPlacement; }
    AirWallBuilder& airWalls() const { return *m_pAirWalls; }
    EntityLoader& loader() const { return *m_pLoader; }
    EntityDeletion& deletion() const { return *m_pDeletion; }
    BattleEditing& battle() const { return *m_pBattle; }
    EntityContextMenus& menus() const { return *m_pMenus; }

private:
    friend class GeneralImpliment;

    WorldEditor* m_pView = nullptr;
    ViewInputState* m_pInput = nullptr;
    EntityBatch* m_pBatch = nullptr;
    SceneEntities* m_pEntities = nullptr;
    EntitySelection* m_pSelection = nullptr;
    EditorCamera* m_pCamera = nullptr;
    EntityPlacement* m_pPlacement = nullptr;
    AirWallBuilder* m_pAirWalls = nullptr;
    EntityLoader* m_pLoader = nullptr;
    EntityDeletion* m_pDeletion = nullptr;
    BattleEditing* m_pBattle = nullptr;
    EntityContextMenus* m_pMenus = nullptr;
};

} // namespace ns_zarn
