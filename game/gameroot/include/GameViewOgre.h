// The game view: where the game user interface lays its pages out and paints
// them, on the graphics root's canvas over the 3D view.
#pragma once

#include "gameshared/IGameUIView.h"
#include "gameshared/VeltaneRect.h"

namespace ns_zarn {

class GraphicsRoot;

class GameViewOgre final : public IGameUIView {
public:
    explicit GameViewOgre(GraphicsRoot* root) : m_Root(root) {}

    // Sets the rectangle without touching the canvas (the player makes it).
    void SetViewRect(const VeltaneRect& rect) { m_Rect = rect; }

    void GetViewRect(VeltaneRect& rect) override { rect = m_Rect; }
    unsigned int GetWidth() override { return static_cast<unsigned int>(m_Rect.width); }
    unsigned int GetHeight() override { return static_cast<unsigned int>(m_Rect.height); }
    // Paints the frame onto the canvas at the view's current size.
    bool UpdateCanvas(const void* pixels) override;
    // A new width or height is adopted and the canvas made again in it; the same
    // size at another place changes nothing.
    void Resize(const VeltaneRect& rect) override;

private:
    GraphicsRoot* m_Root;
    VeltaneRect m_Rect{0, 0, 0, 0};
};

} // namespace ns_zarn
