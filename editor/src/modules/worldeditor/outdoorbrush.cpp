// The outdoor scene's terrain brush: painting and sculpting, strokes and their undo steps.
#include "outdoorsceneimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "StringHelper.h"
#include "VeltaneDataLogSystem.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/outdoorterrainrecords.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "DesignRecordIds.h"

#include <QTimer>

namespace ns_zarn {

namespace {
// m_nOperation holds one of these. Only PAINTING and SCULPTING drive the brush; WATER and
// SKY_AND_LIGHT turn it off.
enum OutdoorOperation { PAINTING = 0, SCULPTING = 1, WATER = 2, SKY_AND_LIGHT = 3 };
enum PaintAction { ADD_PAINT = 0, REMOVE_PAINT = 1 };
// The panel's sculpt actions.
enum SculptAction { RISE_ACTION = 0, REDUCE_ACTION = 1, SMOOTH_ACTION = 2, ALIGN_ACTION = 3, WAVE_ACTION = 6 };
// These scale the panel's speed to the speed the graphics brush gets. A paint speed of 100 sends
// 15, and a sculpt speed of 10 sends 0.03.
constexpr float PAINT_SPEED_SCALE = 0.15f;
constexpr float SCULPT_SPEED_SCALE = 0.003f;
// The interval, in milliseconds, at which a held sculpt press calls the view's pullMountain again.
constexpr int REPEAT_MS = 700;

// Accepts every value from ring to diamond inclusive; the setters below only repaint when given a
// value outside it.
bool isShape(int shape)
{
    return shape >= BUSH_TYPE_RING && shape <= BUSH_TYPE_DIAMOND;
}

bool isStyle(int style)
{
    return style == BUSH_STYLE_SOLID || style == BUSH_STYLE_PAINT;
}
} // namespace

void OutdoorSceneImpliment::sendPaintSpeed() const
{
    // Removing paint is a negative speed: a speed of 100 with REMOVE_PAINT sends -15.
    const float speed = PAINT_SPEED_SCALE * m_fPaintSpeed;
    root()->SetTerrainBushSpeed(m_nPaintAction == REMOVE_PAINT ? -speed : speed);
}

void OutdoorSceneImpliment::sendSculptSpeed() const
{
    // The sculpt speed keeps its own sign, because a negative speed is what lowers with the raise
    // operation.
    root()->SetTerrainBushSpeed(SCULPT_SPEED_SCALE * m_fSculptSpeed);
}

// The graphics brush is shared between painting and sculpting, so switching pushes the stored
// size, speed, shape and style of the chosen mode again. Mouse tracking lets moves reach the brush
// without a held button.
void OutdoorSceneImpliment::setOutdoorCurrentOperateType(int operation)
{
    m_nOperation = operation;
    GraphicsRoot* graphics = root();
    if (operation == PAINTING) {
        m_pView->setAttribute(Qt::WA_MouseTracking, true);
        m_bBrushActive = true;
        graphics->SetTerrainBushOperation(m_nPaintBrushOperation);
        graphics->SetTerrainBushSize(m_nPaintSize);
        sendPaintSpeed();
        if (isShape(m_nPaintShape))
            setMaterialBrushShape(m_nPaintShape);
        if (isStyle(m_nPaintStyle))
            setMaterialBrushStyle(m_nPaintStyle);
    } else if (operation == SCULPTING) {
        m_pView->setAttribute(Qt::WA_MouseTracking, true);
        m_bBrushActive = true;
        sendSculptSpeed();
        const int sculpt = m_nSculptOperation;
        // The sign of the speed picks the case. A positive speed sets any of the four operations.
        // A negative speed with raise means lowering: speed -10 with RAISE sets m_bLowering and
        // the raise operation. Any other combination leaves the graphics operation as it was.
        if (m_fSculptSpeed > 0.0f) {
            graphics->SetTerrainBushSize(m_nSculptSize);
            if (sculpt == BUSH_OPERATION_RAISE || sculpt == BUSH_OPERATION_SMOOTH || sculpt == BUSH_OPERATION_ALIGN ||
                sculpt == BUSH_OPERATION_WAVE) {
                m_bLowering = false;
                graphics->SetTerrainBushOperation(sculpt);
            }
        } else if (m_fSculptSpeed < 0.0f && sculpt == BUSH_OPERATION_RAISE) {
            graphics->SetTerrainBushSize(m_nSculptSize);
            m_bLowering = true;
            graphics->SetTerrainBushOperation(BUSH_OPERATION_RAISE);
        }
        // The size is sent in every case, including a zero speed where neither branch above ran.
        graphics->SetTerrainBushSize(m_nSculptSize);
        if (isShape(m_nSculptShape))
            setPullMountainPenShape(m_nSculptShape);
        if (isStyle(m_nSculptStyle))
            setPullMountainPenStyle(m_nSculptStyle);
    } else if (operation == WATER || operation == SKY_AND_LIGHT) {
        // Water, sky and light have no brush: the next mouse move hides it.
        m_bBrushActive = false;
    }
}

void OutdoorSceneImpliment::setMaterialOperationType(int action)
{
    // Any other action is ignored, so the sign of the paint speed stays as it was.
    if (action != ADD_PAINT && action != REMOVE_PAINT)
        return;
    m_nPaintAction = action;
    sendPaintSpeed();
}

void OutdoorSceneImpliment::setMaterialBrushSize(int size)
{
    m_nPaintSize = unsigned(size);
    root()->SetTerrainBushSize(m_nPaintSize);
}

void OutdoorSceneImpliment::setMaterialBrushSpeed(int speed)
{
    m_fPaintSpeed = float(speed);
    sendPaintSpeed();
}

void OutdoorSceneImpliment::setMaterialBrushShape(int shape)
{
    // A shape outside the range is only repainted. A valid one is stored even when the graphics
    // refuses it; the repaint happens only when the graphics reports a change.
    if (!isShape(shape)) {
        repaint();
        return;
    }
    m_nPaintShape = shape;
    if (root()->SetTerrainBushType(shape))
        repaint();
}

void OutdoorSceneImpliment::setMaterialBrushStyle(int style)
{
    if (!isStyle(style)) {
        repaint();
        return;
    }
    m_nPaintStyle = style;
    if (root()->SetTerrainBushStyle(style))
        repaint();
}

// Prefers the current paint layer when it shows the texture. Otherwise it takes the first key in
// map order that shows it. With layers 0:a, 2:b, 3:b, a paint layer of 3 and texture b give 3,
// while a paint layer of 0 gives 2. When no layer shows the texture, it answers none.
unsigned int OutdoorSceneImpliment::layerOfTexture(const QString& texture, unsigned int none) const
{
    const auto current = m_mapLayers.constFind(m_nPaintLayer);
    if (current != m_mapLayers.constEnd() && current.value() == texture)
        return m_nPaintLayer;
    return m_mapLayers.key(texture, none);
}

void OutdoorSceneImpliment::currentMaterialMapID(const QString& texture)
{
    // A texture on no layer selects layer 0.
    m_nPaintLayer = layerOfTexture(texture, 0);
}

void OutdoorSceneImpliment::setMaterialBrushTexture(const QString& oldTexture, const QString& newTexture)
{
    // The layer shown by the old texture becomes the paint layer; when no layer shows it, the
    // paint layer stays.
    m_nPaintLayer = layerOfTexture(oldTexture, m_nPaintLayer);
    // A texture already shown on some layer is not put on a second one; nothing changes.
    if (showsTexture(newTexture)) {
        qCDebug(lcWorldEditor) << "NEW Material Exists, id = " << layerOfTexture(newTexture, NO_LAYER);
        return;
    }
    const unsigned int layer = m_nPaintLayer;
    m_sPaintTexture = newTexture;
    m_mapLayers.insert(layer, newTexture);
    // The undo record and the scene write happen only when the graphics took the texture. The
    // record holds the old and new texture of the same layer as one package of the scene.
    if (root()->EditTerrainLayer(layer, LAYER_WORLD_SIZE, newTexture.toStdString())) {
        repaint();
        VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
        history->BeginRecord();
        auto* record = new OutdoorTextureDataRecord(currentSceneID());
        record->SetCommandId(m_nCommandId);
        record->setOldestData({oldTexture, layer});
        record->setNewestData({newTexture, layer});
        history->AddRecord(record);
        history->EndRecord(currentSphereID(), StringHelper::BLANK);
        // Layer 0 is the scene's base texture, so only it is stored in the scene, with recording
        // off.
        if (layer == 0)
            writeScene([&newTexture](IObject& scene) {
                scene.SetProperty(design::OUTDOOR_BASE_TEXTURE, newTexture.toStdString());
            });
    }
    qCDebug(lcWorldEditor) << "MaterialBrushTexture Keys:" << m_mapLayers.keys();
    qCDebug(lcWorldEditor) << "MaterialBrushTexture Values:" << m_mapLayers.values();
}

void OutdoorSceneImpliment::setPullMountainOperationType(int action)
{
    GraphicsRoot* graphics = root();
    // The size is sent before the action is checked, so even an action the panel does not have
    // updates the size.
    graphics->SetTerrainBushSize(m_nSculptSize);
    int operation = -1;
    bool lowering = false;
    switch (action) {
    case RISE_ACTION:
        operation = BUSH_OPERATION_RAISE;
        break;
    case REDUCE_ACTION:
        operation = BUSH_OPERATION_RAISE;
        lowering = true;
        break;
    case SMOOTH_ACTION:
        operation = BUSH_OPERATION_SMOOTH;
        break;
    case ALIGN_ACTION:
        operation = BUSH_OPERATION_ALIGN;
        break;
    case WAVE_ACTION:
        operation = BUSH_OPERATION_WAVE;
        break;
    default:
        return; // no operation of the panel: only the size changes
    }
    m_bLowering = lowering;
    m_nSculptOperation = operation;
    graphics->SetTerrainBushOperation(operation);
    // Aligning keeps the speed; lowering wants it negative, the others positive.
    if (operation != BUSH_OPERATION_ALIGN && (m_fSculptSpeed < 0.0f) != lowering) {
        m_fSculptSpeed = -m_fSculptSpeed;
        sendSculptSpeed();
    }
}

void OutdoorSceneImpliment::setPullMountainPenSize(int size)
{
    m_nSculptSize = unsigned(size);
    root()->SetTerrainBushSize(m_nSculptSize);
    repaint();
}

void OutdoorSceneImpliment::setPullMountainPenSpeed(int speed)
{
    // Only a positive value is flipped: while lowering, 20 becomes -20.
    m_fSculptSpeed = float(speed);
    if (m_bLowering && m_fSculptSpeed > 0.0f)
        m_fSculptSpeed = -m_fSculptSpeed;
    sendSculptSpeed();
    repaint();
}

void OutdoorSceneImpliment::setPullMountainPenShape(int shape)
{
    if (!isShape(shape)) {
        repaint();
        return;
    }
    m_nSculptShape = shape;
    if (root()->SetTerrainBushType(shape))
        repaint();
}

void OutdoorSceneImpliment::setPullMountainPenStyle(int style)
{
    if (!isStyle(style)) {
        repaint();
        return;
    }
    m_nSculptStyle = style;
    if (root()->SetTerrainBushStyle(style))
        repaint();
}

void OutdoorSceneImpliment::setPullMountainPenAlignHeight(int height)
{
    // The height is only stored; applyBrushAt passes it to AlignTerrainHeight.
    m_fAlignHeight = float(height);
}

// The bus signal tells listeners that the tools are disabled exactly when the brush is off.
void OutdoorSceneImpliment::toggleTerrainBrush()
{
    m_bBrushActive = !m_bBrushActive;
    if (m_bBrushActive)
        root()->ShowTerrainBush();
    else
        root()->HideTerrainBush();
    repaint();
    m_pView->setAttribute(Qt::WA_MouseTracking, m_bBrushActive);
    Q_EMIT MessageHandler::getInstance()->editorToolStatusDisabled(!m_bBrushActive);
}

void OutdoorSceneImpliment::takeSnapshot(uint32_t& snapshot, uint32_t& kind) const
{
    GraphicsRoot* graphics = root();
    // The kind tells the undo step which of the three restores to run. Tunnel sculpting is checked
    // before the generic sculpting case because both share the same m_nOperation.
    if (m_nOperation == PAINTING) {
        snapshot = graphics->SnapShotTerrainBlend();
        kind = TERRAIN_SNAPSHOT_BLEND;
    } else if (m_nOperation == SCULPTING && m_nSculptOperation == BUSH_OPERATION_TUNNEL) {
        snapshot = graphics->SnapShotTerrainTunnel();
        kind = TERRAIN_SNAPSHOT_TUNNEL;
    } else if (m_nOperation == SCULPTING) {
        snapshot = graphics->SnapShotTerrainHeight();
        kind = TERRAIN_SNAPSHOT_HEIGHT;
    } else {
        snapshot = 0;
        kind = TERRAIN_SNAPSHOT_NONE;
    }
}

// Must run at the press, before applyBrushAt changes the terrain: it is the "before" half of
// recordTerrainStroke. Other operations keep the previous snapshot.
void OutdoorSceneImpliment::beginTerrainStroke()
{
    if (m_nOperation == PAINTING || m_nOperation == SCULPTING)
        takeSnapshot(m_nStrokeSnapshot, m_nStrokeKind);
}

void OutdoorSceneImpliment::startPullMountainTimer()
{
    // The timer is made once, on first use, and without a parent; the destructor deletes it.
    // Calling start again restarts the interval.
    if (m_pRepeatTimer == nullptr) {
        m_pRepeatTimer = new QTimer();
        QObject::connect(m_pRepeatTimer, &QTimer::timeout, m_pView, &WorldEditor::pullMountain);
    }
    m_pRepeatTimer->start(REPEAT_MS);
}

void OutdoorSceneImpliment::stopPullMountainTimer()
{
    if (m_pRepeatTimer != nullptr)
        m_pRepeatTimer->stop();
}

void OutdoorSceneImpliment::setAlignStartPoint(int x, int y, bool shiftHeld)
{
    // The press point is always kept; the align start is only set for a shift press while align
    // sculpting. m_bAlignStartSet holds what the graphics answered.
    m_nPressX = x;
    m_nPressY = y;
    if (shiftHeld && m_nOperation == SCULPTING && m_nSculptOperation == BUSH_OPERATION_ALIGN)
        m_bAlignStartSet = root()->SetTerrainAxisAlignStartPoint(x, y, 0);
}

void OutdoorSceneImpliment::clearAlignPoints()
{
    // The next shift drag then starts a new ramp: applyBrushAt looks for a new reference point.
    m_bAlignStartSet = false;
    m_bAlignReferenceSet = false;
}

bool OutdoorSceneImpliment::moveBrushTo(int x, int y)
{
    // Any mode without a brush hides it and answers false, so the caller knows nothing was placed.
    if (!m_bBrushActive || (m_nOperation != PAINTING && m_nOperation != SCULPTING)) {
        root()->HideTerrainBush();
        repaint();
        return false;
    }
    root()->ShowTerrainBush();
    if (root()->SetTerrainBushPosition(x, y, 0))
        repaint();
    return true;
}

// Answers whether the terrain changed. Tunnel sculpting and the paint modes without an action
// change nothing.
bool OutdoorSceneImpliment::applyBrushAt(int x, int y, bool shiftHeld, bool aligning)
{
    GraphicsRoot* graphics = root();
    bool changed = false;
    if (m_nOperation == PAINTING && (m_nPaintAction == ADD_PAINT || m_nPaintAction == REMOVE_PAINT)) {
        changed = graphics->UpdateTerrainMap(m_nPaintLayer, x, y, 0);
    } else if (m_nOperation == SCULPTING &&
               (m_nSculptOperation == BUSH_OPERATION_RAISE || m_nSculptOperation == BUSH_OPERATION_SMOOTH ||
                m_nSculptOperation == BUSH_OPERATION_WAVE)) {
        changed = graphics->UpdateTerrainHeight(m_nSculptOperation, x, y, 0);
    } else if (m_nOperation == SCULPTING && m_nSculptOperation == BUSH_OPERATION_ALIGN) {
        // A ramp is aligned only in a shift drag with both points set. The first move away from
        // the press point sets the reference; later moves reuse it. Without shift, the height is
        // aligned flat, with aligned false.
        bool aligned = false;
        if (aligning && shiftHeld) {
            if (m_bAlignReferenceSet) {
                aligned = m_bAlignStartSet;
            } else if (m_bAlignStartSet) {
                // A move back to the press point sets no ramp and changes nothing.
                if (x == m_nPressX && y == m_nPressY)
                    return false;
                m_bAlignReferenceSet = graphics->SetTerrainAxisAlignRefPoint(x, y, 0);
                aligned = m_bAlignReferenceSet;
            }
        }
        graphics->AlignTerrainHeight(m_fAlignHeight, x, y, 0, aligned);
        qCDebug(lcWorldEditor) << "the aligned status is:" << aligned;
        changed = true;
    }
    if (changed)
        repaint();
    return changed;
}

// Pairs the snapshot of beginTerrainStroke with one taken now into a single undo record of the
// scene, tagged with this instance's command id.
void OutdoorSceneImpliment::recordTerrainStroke()
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    OutdoorTerrainDataRecord::TerrainData after;
    takeSnapshot(after.snapshot, after.kind);
    auto* record = new OutdoorTerrainDataRecord(currentSceneID());
    record->SetCommandId(m_nCommandId);
    record->setOldestData({m_nStrokeSnapshot, m_nStrokeKind});
    record->setNewestData(after);
    history->AddRecord(record);
    history->EndRecord(currentSphereID(), StringHelper::BLANK);
}

void OutdoorSceneImpliment::outdoorTerrainUndoRedoSnapShot(unsigned int snapshot, unsigned int kind)
{
    GraphicsRoot* graphics = root();
    // A kind of none restores nothing and only repaints.
    if (kind == TERRAIN_SNAPSHOT_BLEND)
        graphics->RestoreTerrainBlend(snapshot);
    else if (kind == TERRAIN_SNAPSHOT_HEIGHT)
        graphics->RestoreTerrainHeight(snapshot);
    else if (kind == TERRAIN_SNAPSHOT_TUNNEL)
        graphics->RestoreTerrainTunnel(snapshot);
    repaint();
}

// Restores the map, the graphics layer and the panel's list together so they stay in step. No
// record is made here, so an undo does not record itself.
void OutdoorSceneImpliment::outdoorTextureUndoRedoSnapShot(const QString& texture, unsigned int layer)
{
    m_mapLayers.insert(layer, texture);
    root()->EditTerrainLayer(layer, LAYER_WORLD_SIZE, texture.toStdString());
    Q_EMIT MessageHandler::getInstance()->outdoorUpdateMaterialTextureList(texture, int(layer));
    repaint();
}

} // namespace ns_zarn
