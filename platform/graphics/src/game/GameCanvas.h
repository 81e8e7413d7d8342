// GameCanvas: the picture drawn over the main window's frames (runtime build).
#pragma once

#include <QImage>

namespace ns_zarn {

// The picture drawn over the main window's frames, the game's user interface: BGRA
// pixels with their alpha, rows from the top without padding. Transparent at first.
class GameCanvas {
public:
    GameCanvas(int width, int height);

    // Takes the pixels and their size; false (logged) for no pixels or a size below 1.
    bool Update(const void* pixels, int width, int height);
    // Draws the canvas over the frame, from its top left corner.
    void PaintOver(QImage& frame) const;
    const QImage& GetPicture() const { return m_Picture; }

private:
    QImage m_Picture;
};

} // namespace ns_zarn
