// SelectionBand: the rubber band of a multi-selection.
#pragma once

#include <cstdint>

class QImage;

namespace ns_zarn {

// The rubber band of a multi-selection: the window it is drawn in, where it
// started and where the cursor is now.
class SelectionBand {
public:
    void Start(uint32_t window, int x, int y);
    void MoveTo(int x, int y);
    void End() { m_Active = false; }
    bool IsActiveIn(uint32_t window) const { return m_Active && m_Window == window; }
    int GetStartX() const { return m_StartX; }
    int GetStartY() const { return m_StartY; }
    // Draws the band's outline onto a frame of its window.
    void Paint(QImage& frame) const;

private:
    bool m_Active = false;
    uint32_t m_Window = 0;
    int m_StartX = 0;
    int m_StartY = 0;
    int m_EndX = 0;
    int m_EndY = 0;
};

} // namespace ns_zarn
