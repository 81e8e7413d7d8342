// ObjectPicker: finds the objects under a pixel or inside a rectangle of a window.
#pragma once

#include "ObjectRegistry.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

class AxisGizmo;
class RenderWindow;

// Finds objects under a pixel or inside a rectangle of a window, among the objects
// that window shows, by their pick bounds: one pass over the compact bounds table.
// Kinds that fill little of their bounds (air walls) are hit only where the ray
// meets their shape. The gizmo's handles are not in the table; they are picked by
// their lines on screen, before anything else.
class ObjectPicker {
public:
    ObjectPicker(ObjectRegistry& objects, const RenderWindow& window, uint32_t ordinaryMasks);

    // The gizmo's handle under the pixel when one is, else the nearest object the
    // pixel's ray meets; GRAPHICS_PICK_NOTHING when there is none.
    uint32_t Pick(int x, int y, const AxisGizmo& gizmo) const;
    // The objects (not the gizmo's handles) whose bounds' centre shows inside the
    // rectangle between the two corners, in id order.
    std::vector<uint32_t> InRectangle(int x0, int y0, int x1, int y1) const;

private:
    uint32_t PickHandle(int x, int y, const AxisGizmo& gizmo) const;
    // Whether the window shows an object of the mask and owner (the owner rule).
    bool Shows(bool shown, uint32_t mask, uint32_t owner) const
    {
        return shown && (mask & m_WindowMask) != 0 &&
               ObjectRegistry::OwnerRuleAllows(m_WindowId, m_Preview, mask, owner, m_OrdinaryMasks);
    }

    ObjectRegistry& m_Objects;
    const RenderWindow& m_Window;
    // The window's settings, copied: the passes read them for every object.
    uint32_t m_WindowMask;
    uint32_t m_WindowId;
    bool m_Preview;
    uint32_t m_OrdinaryMasks;
};

} // namespace ns_zarn
