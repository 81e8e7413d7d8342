// Moving, rotating and scaling the selection: gizmo and key drags, and writing the result back in one package.
#pragma once

#include <QList>

#include <cstdint>

namespace ns_zarn {

class GraphicsRoot;
class Vector3;
class WorldEditorContext;

// What a gizmo drag does, chosen from the entity menu or the tool bar; none until
// one is chosen, and after the tool bar's reset.
enum class TransformMode { NONE, SELECT, MOVE, ROTATE, SCALE };

// What a write-back takes from the graphics objects into their entity objects.
enum class TransformWrite { POSITION, ROTATION, SCALE };

// Drags change only the graphics objects; the object engine is written when the
// gesture ends (bWriteBack), one undo package for all selected entities. GUI thread
// only.
class TransformDrag {
public:
    explicit TransformDrag(WorldEditorContext& context);

    TransformMode mode() const { return m_eMode; }
    // A mode entry toggled: on makes it the mode and switches the gizmo to it; off
    // leaves no mode when it was the mode.
    void modeToggled(TransformMode mode, bool on);
    void resetMode() { m_eMode = TransformMode::NONE; }

    // A drag of the picked gizmo axis in the current mode; false when it moved nothing.
    bool dragByAxis(int x, int y, bool bWriteBack);
    void moveByAxis(int x, int y);
    void rotateByAxis(int x, int y);
    void scaleByAxis(int x, int y);
    // A left drag with modifier keys (Alt moves on the ground, Shift lifts, Ctrl and
    // Shift turn); false when the keys ask for none of them.
    bool dragByKeys(int x, int y, bool bWriteBack);
    // What the kinds keep of the transform of every listed entity, in one package,
    // then the panels told.
    void writeBack(const QList<quint32>& entityIds, TransformWrite what);

private:
    // A turn or scale of the gizmo host about the picked axis by the cursor's way from
    // the last step, which becomes the press position.
    using AxisStep = bool (GraphicsRoot::*)(uint32_t host, float dx, float dy, const Vector3& axis,
                                            uint32_t renderWindow);
    void stepFromPress(int x, int y, AxisStep step);

    WorldEditorContext* m_pContext;
    TransformMode m_eMode = TransformMode::NONE;
};

} // namespace ns_zarn
