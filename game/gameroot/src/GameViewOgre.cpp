// The game view on the graphics root's canvas.
#include "GameViewOgre.h"

#include "GraphicsRoot.h"

namespace ns_zarn {

// False without a graphics root; otherwise the root is handed the pixels with the current
// rectangle's width and height, so they must be of that size.
bool GameViewOgre::UpdateCanvas(const void* pixels)
{
    return m_Root != nullptr && m_Root->UpdateCanvas(pixels, m_Rect.width, m_Rect.height);
}

void GameViewOgre::Resize(const VeltaneRect& rect)
{
    // A move that keeps the width and height returns here, so even its new x and y are not kept.
    if (rect.width == m_Rect.width && rect.height == m_Rect.height)
        return;
    m_Rect = rect;
    if (m_Root == nullptr)
        return;
    // The canvas is destroyed, then created again at the new size.
    m_Root->DestroyCanvas();
    m_Root->CreateCanvas(m_Rect.width, m_Rect.height);
}

} // namespace ns_zarn
