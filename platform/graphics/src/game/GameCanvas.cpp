// The canvas over the main window's frames.
#include "GameCanvas.h"

#include "GraphicsLog.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ns_zarn {

// Sizes below 1 become 1, so the image always has at least one pixel.
GameCanvas::GameCanvas(int width, int height)
    : m_Picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32)
{
    m_Picture.fill(Qt::transparent);
}

bool GameCanvas::Update(const void* pixels, int width, int height)
{
    if (pixels == nullptr || width < 1 || height < 1) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The canvas refuses a picture of %d x %d", width, height);
        return false;
    }
    // A new size replaces the image. The copy below then writes every pixel.
    if (m_Picture.width() != width || m_Picture.height() != height)
        m_Picture = QImage(width, height, QImage::Format_ARGB32);
    // QImage's ARGB32 is BGRA in memory on this little-endian machine.
    const size_t row = size_t(width) * 4;
    // Rows are tightly packed, so row y starts at y × width × 4 bytes. Example: a width of 800
    // gives rows of 3200 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(m_Picture.scanLine(y), static_cast<const unsigned char*>(pixels) + row * size_t(y), row);
    return true;
}

void GameCanvas::PaintOver(QImage& frame) const
{
    QPainter painter(&frame);
    // Source-over blending means transparent canvas pixels leave the frame as it was.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, m_Picture);
}

} // namespace ns_zarn
