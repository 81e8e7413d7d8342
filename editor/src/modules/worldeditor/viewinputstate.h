// The keyboard and mouse state of the world editor view, written by its event handlers and read by the scene's helpers.
#pragma once

#include <QPoint>

namespace ns_zarn {

// Positions are widget pixels of the view. GUI thread only.
struct ViewInputState {
    bool m_bShiftKeyPressed = false;
    bool m_bCtrlKeyPressed = false;
    bool m_bAltKeyPressed = false;
    bool m_bLeftButtonPressed = false;
    bool m_bRightButtonPressed = false;
    // A rubber-band selection has started.
    bool m_bBoxSelecting = false;
    // The additive flag of a press with Ctrl alone; the Ctrl release clears it.
    bool m_bCtrlSelect = false;
    // Where the last button went down; the menu adders place their entity there and
    // then set it to (0, 0).
    QPoint m_ptMousePress;
    QPoint m_ptLastMouse;

    bool anyModifierHeld() const { return m_bShiftKeyPressed || m_bCtrlKeyPressed || m_bAltKeyPressed; }

    // Forgets the held keys and buttons and an unfinished rubber band (the view lost
    // the focus); the additive flag and the positions stay.
    void releaseKeysAndButtons()
    {
        m_bShiftKeyPressed = m_bCtrlKeyPressed = m_bAltKeyPressed = false;
        m_bLeftButtonPressed = m_bRightButtonPressed = m_bBoxSelecting = false;
    }

    // Everything as a new view has it.
    void reset() { *this = ViewInputState(); }
};

} // namespace ns_zarn
