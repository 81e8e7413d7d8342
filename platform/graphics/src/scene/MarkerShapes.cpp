// Coloured solid shapes for the marker meshes.
#include "MarkerShapes.h"

#include <OGRE/OgreManualObject.h>

#include <cmath>

namespace ns_zarn {

namespace {
// The cone uses 16 slices around its axis. The ring uses 32 steps of pi/16, which together cover a
// full turn. The sphere uses 8 rings of 16 slices.
constexpr int SEGMENTS = 16;

void AddTriangle(Ogre::ManualObject& shape, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                 const Ogre::ColourValue& colour)
{
    // Each corner becomes its own vertex, a position followed by its colour, with no index buffer,
    // which fits the triangle lists the callers begin.
    for (const Ogre::Vector3* corner : {&a, &b, &c}) {
        shape.position(*corner);
        shape.colour(colour);
    }
}

// Both windings, so the shape looks solid from every side whatever its orientation.
void AddTwoSided(Ogre::ManualObject& shape, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                 const Ogre::ColourValue& colour)
{
    AddTriangle(shape, a, b, c, colour);
    // Swapping b and c reverses the winding, so one of the two triangles faces each way whatever
    // culling the material applies.
    AddTriangle(shape, a, c, b, colour);
}

// Two unit vectors at right angles to the axis and to each other.
void Perpendiculars(const Ogre::Vector3& axis, Ogre::Vector3& u, Ogre::Vector3& v)
{
    // The axis must be non-zero. Vector3::perpendicular gives some vector at right angles to it,
    // and the cross product gives the third; together u and v span the plane across the axis.
    u = axis.perpendicular().normalisedCopy();
    v = axis.crossProduct(u).normalisedCopy();
}
} // namespace

void AddBoxShape(Ogre::ManualObject& shape, const Ogre::Vector3& low, const Ogre::Vector3& high,
                 const Ogre::ColourValue& colour)
{
    // Corners 0 to 3 go round the low-z face (low, x high, x and y high, y high), and corners 4 to
    // 7 repeat that order at high z.
    const Ogre::Vector3 c[8] = {{low.x, low.y, low.z},    {high.x, low.y, low.z}, {high.x, high.y, low.z},
                                {low.x, high.y, low.z},   {low.x, low.y, high.z}, {high.x, low.y, high.z},
                                {high.x, high.y, high.z}, {low.x, high.y, high.z}};
    // Each face is a quad of corner indices split along its first diagonal into triangles (0,1,2)
    // and (0,2,3). That makes 6 faces × 2 triangles × 2 sides, or 24 triangles and 72 vertices per
    // box.
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    for (const auto& face : faces) {
        AddTwoSided(shape, c[face[0]], c[face[1]], c[face[2]], colour);
        AddTwoSided(shape, c[face[0]], c[face[2]], c[face[3]], colour);
    }
}

void AddDiamondShape(Ogre::ManualObject& shape, const Ogre::Vector3& centre, float radius,
                     const Ogre::ColourValue& colour)
{
    // The tips lie one radius above and below the centre on Y, and the square between them is 0.6
    // radius wide in XZ. For example, radius 0.35 gives a square at ±0.21.
    const Ogre::Vector3 top = centre + Ogre::Vector3(0, radius, 0), bottom = centre - Ogre::Vector3(0, radius, 0);
    const float side = radius * 0.6f;
    const Ogre::Vector3 ring[4] = {centre + Ogre::Vector3(side, 0, 0), centre + Ogre::Vector3(0, 0, side),
                                   centre + Ogre::Vector3(-side, 0, 0), centre + Ogre::Vector3(0, 0, -side)};
    for (int i = 0; i < 4; ++i) {
        AddTwoSided(shape, top, ring[i], ring[(i + 1) % 4], colour);
        // The lower half is shaded to 70% so the two halves read apart.
        AddTwoSided(shape, bottom, ring[i], ring[(i + 1) % 4], colour * 0.7f);
    }
}

void AddConeShape(Ogre::ManualObject& shape, const Ogre::Vector3& base, const Ogre::Vector3& axis, float radius,
                  float length, const Ogre::ColourValue& colour)
{
    Ogre::Vector3 u, v;
    Perpendiculars(axis, u, v);
    const Ogre::Vector3 tip = base + axis * length;
    for (int i = 0; i < SEGMENTS; ++i) {
        // Angles a0 and a1 bound one slice. At i = 15, a1 reaches 2π, which closes the circle onto
        // the first slice.
        const float a0 = Ogre::Math::TWO_PI * float(i) / SEGMENTS, a1 = Ogre::Math::TWO_PI * float(i + 1) / SEGMENTS;
        const Ogre::Vector3 p0 = base + (u * std::cos(a0) + v * std::sin(a0)) * radius;
        const Ogre::Vector3 p1 = base + (u * std::cos(a1) + v * std::sin(a1)) * radius;
        // Each slice adds a side triangle up to the tip and a base triangle back to the base
        // centre, which closes the cone; the base is shaded to 70%.
        AddTwoSided(shape, tip, p0, p1, colour);
        AddTwoSided(shape, base, p0, p1, colour * 0.7f);
    }
}

void AddRingShape(Ogre::ManualObject& shape, float innerRadius, float outerRadius, const Ogre::ColourValue& colour)
{
    for (int i = 0; i < SEGMENTS * 2; ++i) {
        const float a0 = Ogre::Math::PI * float(i) / SEGMENTS, a1 = Ogre::Math::PI * float(i + 1) / SEGMENTS;
        // The ring is centred on the origin at y = 0. Each step is a quad between the inner and
        // outer radius, split into two triangles.
        const Ogre::Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        AddTwoSided(shape, d0 * innerRadius, d0 * outerRadius, d1 * outerRadius, colour);
        AddTwoSided(shape, d0 * innerRadius, d1 * outerRadius, d1 * innerRadius, colour);
    }
}

void AddSphereShape(Ogre::ManualObject& shape, float radius, const Ogre::ColourValue& colour)
{
    const int rings = SEGMENTS / 2;
    auto point = [radius, rings](int ring, int segment) {
        // The polar angle runs from 0 at ring 0, the top pole at +Y, to pi at ring 8, the bottom
        // pole; the azimuth goes round in XZ.
        const float polar = Ogre::Math::PI * float(ring) / rings;
        const float azimuth = Ogre::Math::TWO_PI * float(segment) / SEGMENTS;
        return Ogre::Vector3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                             std::sin(polar) * std::sin(azimuth)) *
               radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < SEGMENTS; ++s) {
            // The shade falls from the full colour on the top band (r = 0: 0.7 + 0.3) to about
            // 0.74 of it on the bottom band (r = 7: 0.7 + 0.3/8).
            const Ogre::ColourValue shade = colour * (0.7f + 0.3f * float(rings - r) / rings);
            // Each band cell is a quad between rings r and r+1 and slices s and s+1. At s = 15,
            // s+1 gives azimuth 2π, the same point as slice 0, so the band closes.
            AddTwoSided(shape, point(r, s), point(r + 1, s), point(r + 1, s + 1), shade);
            AddTwoSided(shape, point(r, s), point(r + 1, s + 1), point(r, s + 1), shade);
        }
}

} // namespace ns_zarn
