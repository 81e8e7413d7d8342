// The indoor half of the world editor: walls and floor built on a designed outline, their materials and tiling.
#pragma once

#include "abstractimpliment.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QString>

#include <memory>
#include <vector>

namespace ns_zarn {

class CreateWallDialog;
class IObject;
class WorldEditor;

// An indoor scene is a floor with walls standing on an outline drawn in the wall
// design dialog: a rectangle, a circle or a free outline. The graphics library builds
// the pieces; this class keeps their ids, makes, textures and binds their two
// materials (named by the scene id and the texture, "200003wall_small1.png"), and
// keeps what is stored with the scene in the scene object's properties 1001 to 1012.
// Every operation that writes them takes bSceneCreate: false records the writes as
// one undo package of the scene, true (while a new scene is built) writes them with
// recording off. The view (WorldEditor) owns one instance and forwards every indoor
// request to it. GUI thread only.
class IndoorSceneImpliment : public AbstractImpliment {
    Q_DECLARE_TR_FUNCTIONS(IndoorSceneImpliment)

public:
    static constexpr float DEFAULT_WALL_HEIGHT = 3.0f;
    static constexpr float DEFAULT_TILE_SIZE = 1.5f;
    static constexpr int DEFAULT_EXTENT = 50;

    explicit IndoorSceneImpliment(WorldEditor* view);
    ~IndoorSceneImpliment();

    QUuid implimentUuid() const override;

    // Back to the values of a new instance, without removing graphics objects (the
    // view has cleaned its scene); the current scene becomes none.
    void resetIndoorParameters();
    // Both extents of the design: the floor the dialog's drawing stands for.
    void setIndoorSceneSize(unsigned int size);
    // Reads the scene's stored materials, tile sizes, wall height and extents.
    void getWallConfigFromObjectSystem();
    // Makes (while a scene is created) or retextures the two materials.
    void createWallAndFloorMaterialByTemplate(const QString& wallTexture, const QString& floorTexture,
                                              bool bSceneCreate);
    // Removes the walls and floor and builds them anew from the stored design (the
    // circle of 1008 = 1 and 1005, else the outline 1004). Unless bRebuildOnly, the
    // mesh list (1007) and the floor's position (1011) are stored.
    void buildWallAndFloor(bool bSceneCreate, bool bRebuildOnly);
    // Shows a texture on the floor or the walls, repeated by the tile size.
    void changeFloorMapping(const QString& floorTexture, bool bSceneCreate);
    void changeWallMapping(const QString& wallTexture, bool bSceneCreate);
    // A new tile size for the walls (wall true) or the floor: the texture shown is
    // repeated by it and the size stored; one that is no positive number changes
    // nothing and is said to the designer.
    void resetTileSize(bool wall, float size, bool bSceneCreate);
    // Store the tile size (1002 for the wall, else 1001) and the wall height (1003).
    void saveTileSize(bool wall, bool bSceneCreate);
    void saveWallHeight(bool bSceneCreate);
    // Shows the wall design dialog with the stored design; an accepted design is
    // stored and built (unless it equals the stored one), and the view turned to it.
    void showCreateIndoorEditorWall(bool bSceneCreate);
    // Turns the view's camera to the room so that it fills the view (a room drawn
    // anywhere on the design stands away from the origin the camera starts at); with
    // onlyWhenUnseen, a camera that shows the room already stays as it is.
    void frameRoom(bool onlyWhenUnseen);
    // The scene's stored fog and depth of field.
    void loadFogAndDepthOfField();

    // A size the walls can be built with: a positive number. Logs why not.
    static bool isBuildableSize(float size, const char* what);
    // The same for a size the designer gave (what: "wall height", ...): a refused one
    // is said to the designer as well.
    bool takesGivenSize(float size, const char* what) const;

    // What is built: the wall ids (floor excluded), the floor, the materials, the
    // design's extents.
    const std::vector<unsigned int>& wallIds() const;
    unsigned int floorId() const { return m_nFloorId; }
    unsigned int wallMaterialId() const { return m_nWallMaterialId; }
    unsigned int floorMaterialId() const { return m_nFloorMaterialId; }
    int xExtent() const;
    int yExtent() const;
    // The wall design dialog, null until it was first shown.
    CreateWallDialog* createWallDialog() const { return m_pCreateWallDialog.get(); }

    // Set by the view before it uses them: the wall height and the tile sizes
    // (scene units), and whether a new scene is being built.
    float wallHeight = DEFAULT_WALL_HEIGHT;
    float floorTileSize = DEFAULT_TILE_SIZE;
    float wallTileSize = DEFAULT_TILE_SIZE;
    bool creatingScene = false;

private:
    struct WallRecord;

    // The one place where materials change: made anew while a scene is created (or
    // when the scene has none yet), textured with the repeat of the tile size,
    // shown on every piece and saved as its resource at once (one that could not be
    // written is said, and is unsaved work until a save writes it: MaterialSaving).
    void applyMaterialTexture(unsigned int& materialId, const QString& name, const QString& texture, bool wall);
    // Removes the pieces of the last build.
    void removeWallAndFloor();
    // The walls' material (wall true) or the floor's, and binding it to its pieces.
    unsigned int& materialIdOf(bool wall);
    void bindMaterial(bool wall);
    // After a build: a scene without that material gets a new one (with the default
    // texture, stored in the scene) before it is bound.
    void makeMissingMaterialAndBind(bool wall, IObject& scene);
    // Shows the texture on the walls (wall true) or the floor and stores the material.
    void changeMapping(bool wall, const QString& texture, bool bSceneCreate);
    // Hands the stored design to the dialog; answers the baselines an accepted
    // design is compared with.
    void initDialogWithStoredDesign(float& baselineRadius, QPolygon& baselineOutline);
    // Stores an accepted design; false when it equals the baseline (nothing to build).
    bool storeAcceptedDesign(float baselineRadius, const QPolygon& baselineOutline);

    WorldEditor* m_pView;
    std::unique_ptr<WallRecord> m_pWalls;
    std::unique_ptr<CreateWallDialog> m_pCreateWallDialog;
    unsigned int m_nFloorId;
    unsigned int m_nFloorMaterialId;
    unsigned int m_nWallMaterialId;
};

} // namespace ns_zarn
