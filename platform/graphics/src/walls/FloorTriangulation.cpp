// Ear clipping: cutting a simple outline into triangles, one convex corner at a time.
#include "FloorTriangulation.h"

#include "WallOutline.h"

namespace ns_zarn::walls {

namespace {
// The corners still in the outline as a ring, walked counter-clockwise.
class CornerRing {
public:
    CornerRing(const std::vector<Vector2>& corners, bool counterClockwise) : m_Corners(corners)
    {
        const uint32_t count = static_cast<uint32_t>(corners.size());
        m_Next.resize(count);
        m_Previous.resize(count);
        m_Convex.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t after = (i + 1) % count, before = (i + count - 1) % count;
            m_Next[i] = counterClockwise ? after : before;
            m_Previous[i] = counterClockwise ? before : after;
        }
        m_Left = count;
        for (uint32_t i = 0; i < count; ++i)
            m_Convex[i] = Turn(i) > 0.0;
    }

    uint32_t Left() const { return m_Left; }
    uint32_t Next(uint32_t corner) const { return m_Next[corner]; }
    uint32_t Previous(uint32_t corner) const { return m_Previous[corner]; }

    // The turn at the corner: positive where the floor lies inside its angle.
    double Turn(uint32_t corner) const
    {
        return Cross(m_Corners[m_Previous[corner]], m_Corners[corner], m_Corners[m_Next[corner]]);
    }

    // A convex corner whose triangle with its neighbours holds no other corner.
    bool IsEar(uint32_t corner) const
    {
        if (!m_Convex[corner])
            return false;
        const Vector2 &a = m_Corners[m_Previous[corner]], &b = m_Corners[corner], &c = m_Corners[m_Next[corner]];
        // Only a corner that is not convex can lie inside the triangle.
        for (uint32_t other = m_Next[m_Next[corner]]; other != m_Previous[corner]; other = m_Next[other])
            if (!m_Convex[other] && Cross(a, b, m_Corners[other]) >= 0.0 && Cross(b, c, m_Corners[other]) >= 0.0 &&
                Cross(c, a, m_Corners[other]) >= 0.0)
                return false;
        return true;
    }

    // Takes the corner out; its neighbours' angles change.
    void Remove(uint32_t corner)
    {
        const uint32_t before = m_Previous[corner], after = m_Next[corner];
        m_Next[before] = after;
        m_Previous[after] = before;
        --m_Left;
        m_Convex[before] = Turn(before) > 0.0;
        m_Convex[after] = Turn(after) > 0.0;
    }

private:
    static double Cross(const Vector2& a, const Vector2& b, const Vector2& c)
    {
        return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    }

    const std::vector<Vector2>& m_Corners;
    std::vector<uint32_t> m_Next;
    std::vector<uint32_t> m_Previous;
    std::vector<bool> m_Convex;
    uint32_t m_Left = 0;
};
} // namespace

bool TriangulateOutline(const std::vector<Vector2>& corners, std::vector<uint32_t>& triangles)
{
    triangles.clear();
    if (corners.size() < 3)
        return false;
    CornerRing ring(corners, TwiceSignedArea(corners) > 0.0);
    uint32_t corner = 0;
    // Corners looked at since the last cut: a whole round without one means no ear.
    uint32_t looked = 0;
    while (ring.Left() > 3 && looked < ring.Left()) {
        if (ring.Turn(corner) == 0.0) {
            // A corner on the line between its neighbours adds no area.
            const uint32_t next = ring.Next(corner);
            ring.Remove(corner);
            corner = next;
            looked = 0;
        } else if (ring.IsEar(corner)) {
            triangles.insert(triangles.end(), {ring.Previous(corner), corner, ring.Next(corner)});
            const uint32_t next = ring.Next(corner);
            ring.Remove(corner);
            corner = next;
            looked = 0;
        } else {
            corner = ring.Next(corner);
            ++looked;
        }
    }
    if (ring.Left() > 3)
        return false;
    if (ring.Turn(corner) != 0.0)
        triangles.insert(triangles.end(), {ring.Previous(corner), corner, ring.Next(corner)});
    return !triangles.empty();
}

} // namespace ns_zarn::walls
