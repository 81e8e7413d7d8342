// The outdoor half of the world editor: terrain, brush strokes, sky boxes, water and the lens flare.
#pragma once

#include "GraphicsTypes.h"
#include "TerrainBrushTypes.h"
#include "abstractimpliment.h"
#include "messagehandler/busmetatypes.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace ns_zarn {

class GraphicsRoot;
class IObject;
class OutdoorTerrainRecordCommand;
class SimpleWater;
class WorldEditor;

// The outdoor scene keeps nothing of the terrain itself: heights, layers and the
// water live in the graphics library's terrain resource, whose id the scene record
// holds (1504); the sky box settings and the look are properties of the scene
// record. Every write to the record except the terrain's precision is made with the
// object engine's data recording off: this class records its own undo steps (brush
// strokes and layer textures) through its terrain record command. The view
// (WorldEditor) owns this object and forwards its outdoor requests here. GUI thread.
class OutdoorSceneImpliment : public AbstractImpliment {
    Q_DECLARE_TR_FUNCTIONS(OutdoorSceneImpliment)

public:
    explicit OutdoorSceneImpliment(WorldEditor* view);
    ~OutdoorSceneImpliment();
    OutdoorSceneImpliment(const OutdoorSceneImpliment&) = delete;
    OutdoorSceneImpliment& operator=(const OutdoorSceneImpliment&) = delete;

    QUuid implimentUuid() const override;

    // Scenes.
    void createOutdoorSceneComplete(unsigned int sideLength, unsigned short precision, const QString& skyBoxName,
                                    const QString& baseTexture);
    void loadOutdoorScene();
    // Where a terrain that could not be written is said.
    enum class UnwrittenSaid {
        // In a message of its own.
        IN_MESSAGE,
        // To the project's save (the bus's projectFileNotSaved), which names it with
        // the files it could not write itself.
        TO_PROJECT_SAVE,
    };
    // Writes the terrain shown into its "terrain" resource and names the resource in the
    // scene's record; a terrain that could not be written is said where asked, and its
    // changes stay in the editor. Without a terrain shown (one that did not load) the
    // stored one is left as it is.
    void storeTerrain(UnwrittenSaid said);
    void resetOutdoorParameters();
    void loadParameters();
    void updateSceneSize(int width, int height, int precision);
    void updateOutdoorSceneParamComplete(const QString& skyBoxName, const QString& texture);

    // Painting and sculpting.
    void setOutdoorCurrentOperateType(int operation);
    void setMaterialOperationType(int action);
    void setMaterialBrushSize(int size);
    void setMaterialBrushSpeed(int speed);
    void setMaterialBrushShape(int shape);
    void setMaterialBrushStyle(int style);
    void currentMaterialMapID(const QString& texture);
    void setMaterialBrushTexture(const QString& oldTexture, const QString& newTexture);
    void setPullMountainOperationType(int action);
    void setPullMountainPenSize(int size);
    void setPullMountainPenSpeed(int speed);
    void setPullMountainPenShape(int shape);
    void setPullMountainPenStyle(int style);
    void setPullMountainPenAlignHeight(int height);
    void setPullMountainPenDigHeight(float) {}
    void toggleTerrainBrush();
    // A stroke: the snapshot before it, the repeat timer while the button is held
    // still, one brush step at a point, the brush following the mouse, and the undo
    // step when the button comes up.
    void beginTerrainStroke();
    void startPullMountainTimer();
    void stopPullMountainTimer();
    bool applyBrushAt(int x, int y, bool shiftHeld, bool aligning);
    void repeatBrushAtPress() { applyBrushAt(m_nPressX, m_nPressY, false, false); }
    bool moveBrushTo(int x, int y);
    // The press point; with Shift held while aligning, also the align start point.
    void setAlignStartPoint(int x, int y, bool shiftHeld);
    void clearAlignPoints();
    void recordTerrainStroke();
    // Undo and redo of strokes and layer textures.
    void outdoorTerrainUndoRedoSnapShot(unsigned int snapshot, unsigned int kind);
    void outdoorTextureUndoRedoSnapShot(const QString& texture, unsigned int layer);

    // Sky boxes.
    void setSkyBoxSetting(const QString& name, float height);
    void setSkyBoxRotate(bool on, float outerSpeed, float innerSpeed);
    void setCustomSkyBoxMaterialComplete(const QString& name, const std::string* faces, float height);
    void setSecondSkyBox(bool create, const std::string* faces, const QString& innerName);
    void updateSkyBox(const QString& name, const std::string* faces);

    // The terrain's water.
    void setWaterSettingDefaultProperty();
    void deleteCurrentWater();
    void setWaterSettingHeight(float height);
    void setWaterSettingUVRotation(int degrees);
    void setWaterSettingSpeed(int speed);
    void setWaterSettingTransparency(int transparency);
    void setWaterSettingFlowDirection(int u, int v);
    void setWaterSettingColor(int red, int green, int blue);
    void setWaterSettingTexture(const QString& texture);
    void setWaterSettingReflect(bool on);

    // The lens flare (not stored with the scene).
    void createLensFlare();
    void addLensPart(const QString& name, float position, float width, float height);
    void editLensPart(unsigned int index, const QString& name, float position, float width, float height);
    void removeLensPart(unsigned int index);

    // State the view and the tests read.
    bool isBrushActive() const { return m_bBrushActive; }
    int outdoorOperation() const { return m_nOperation; }
    int sculptOperation() const { return m_nSculptOperation; }
    float sculptSpeed() const { return m_fSculptSpeed; }
    bool isLowering() const { return m_bLowering; }
    // The texture of each terrain layer, by layer: one entry per layer, also where
    // two layers show the same texture.
    const QMap<unsigned int, QString>& layerTable() const { return m_mapLayers; }
    unsigned int currentPaintLayer() const { return m_nPaintLayer; }
    const QString& currentPaintTexture() const { return m_sPaintTexture; }
    unsigned int lensFlareId() const { return m_nLensFlare; }
    uint32_t recordCommandId() const { return m_nCommandId; }
    const LoadedWaterParam& loadedWater() const { return m_LoadedWater; }
    QTimer* repeatTimer() const { return m_pRepeatTimer; }

private:
    // The world size one tile of a terrain layer's texture covers.
    static constexpr float LAYER_WORLD_SIZE = 3.0f;
    static constexpr unsigned int NO_LAYER = 0xFFFFFFFFu;

    GraphicsRoot* root() const;
    void repaint() const;
    // Edits the current scene's record with the object engine's data recording off;
    // nothing without a scene.
    void writeScene(const std::function<void(IObject&)>& edit) const;
    // The sky boxes a loaded scene's record names, announced to the sky panel.
    void loadSkyBox(const IObject& scene);
    // The terrain's first water, null without terrain or water.
    SimpleWater* firstWater() const;
    // Applies a water setting to the first water and repaints.
    template <typename EDIT>
    void editWater(EDIT&& edit);
    // The sky's rotation as the scene record stores it (speeds 0 while off).
    void rotateSkyFromRecord() const;
    // The first resource of that name, all bits set when there is none.
    static uint32_t firstResourceNamed(const QString& name);
    // The layer a texture named by the paint panel stands for: the current paint
    // layer when it shows that texture, else the lowest layer that does; none when no
    // layer shows it.
    unsigned int layerOfTexture(const QString& texture, unsigned int none) const;
    bool showsTexture(const QString& texture) const { return layerOfTexture(texture, NO_LAYER) != NO_LAYER; }
    void sendPaintSpeed() const;
    void sendSculptSpeed() const;
    // The snapshot of the current operation's kind; no kind and id 0 for the others.
    void takeSnapshot(uint32_t& snapshot, uint32_t& kind) const;

    WorldEditor* m_pView;
    bool m_bBrushActive = false;
    int m_nOperation = 0;
    int m_nPaintBrushOperation = BUSH_OPERATION_PAINT;
    int m_nPaintAction = 0;
    QString m_sPaintTexture;
    unsigned int m_nPaintSize = 100;
    float m_fPaintSpeed = 100.0f;
    int m_nPaintShape = BUSH_TYPE_RING;
    int m_nPaintStyle = BUSH_STYLE_SOLID;
    QMap<unsigned int, QString> m_mapLayers;
    unsigned int m_nPaintLayer = 0;
    int m_nSculptShape = BUSH_TYPE_RING;
    int m_nSculptStyle = BUSH_STYLE_SOLID;
    int m_nSculptOperation = BUSH_OPERATION_RAISE;
    unsigned int m_nSculptSize = 10;
    float m_fSculptSpeed = 10.0f;
    float m_fAlignHeight = 10.0f;
    bool m_bLowering = false;
    QTimer* m_pRepeatTimer = nullptr;
    uint32_t m_nDefaultWater = 0;
    std::vector<uint32_t> m_lstSkyResources;
    float m_fOuterSkySpeed = 0.1f;
    float m_fInnerSkySpeed = 0.0f;
    QMap<QString, QString> m_mapSkyPresets;
    LoadedWaterParam m_LoadedWater;
    uint32_t m_nStrokeSnapshot = 0;
    uint32_t m_nStrokeKind = TERRAIN_SNAPSHOT_NONE;
    uint32_t m_nCommandId = 0xFFFFFFFFu;
    std::unique_ptr<OutdoorTerrainRecordCommand> m_pCommand;
    uint32_t m_nLensFlare = GRAPHICS_NONE_ID;
    bool m_bAlignStartSet = false;
    bool m_bAlignReferenceSet = false;
    int m_nPressX = 0;
    int m_nPressY = 0;
};

} // namespace ns_zarn
