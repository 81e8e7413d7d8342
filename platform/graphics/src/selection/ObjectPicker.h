// ObjectPicker: finds the objects under a pixel or inside a rectangle of a window.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_zarn {

class AxisGizmo;
class ObjectBoundsTable;
class RenderWindow;

// Finds objects under a pixel or inside a rectangle of a window, among the objects
// that window shows, by their world bounds. One pass over the compact bounds table.
class ObjectPicker {
public:
    ObjectPicker(ObjectBoundsTable& bounds, const RenderWindow& window, uint32_t ordinaryMasks)
        : m_Bounds(bounds), m_Window(window), m_OrdinaryMasks(ordinaryMasks)
    {
    }

    // The gizmo's handle under the pixel when one is, else the nearest object the
    // pixel's ray meets; GRAPHICS_PICK_NOTHING when there is none.
    uint32_t Pick(int x, int y, const AxisGizmo& gizmo) const;
    // The objects (not the gizmo's handles) whose bounds' centre shows inside the
    // rectangle between the two corners, in id order.
    std::vector<uint32_t> InRectangle(int x0, int y0, int x1, int y1) const;

private:
    uint32_t PickHandle(int x, int y, const AxisGizmo& gizmo) const;
    // Whether the window shows the object of an entry (mask, owner rule, shown).
    template <typename Entry>
    bool Shows(const Entry& entry) const;

    ObjectBoundsTable& m_Bounds;
    const RenderWindow& m_Window;
    uint32_t m_OrdinaryMasks;
};

} // namespace ns_zarn
