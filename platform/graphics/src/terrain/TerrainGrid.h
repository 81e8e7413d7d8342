// Brush edits on square grids of floats: the terrain's heights and its blend weights.
#pragma once

#include "TerrainBrushTypes.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace ns_zarn {

// A square grid of size x size floats, row after row, owned by the caller.
struct GridView {
    float* values;
    uint32_t size;
    float& At(int x, int y) const { return values[size_t(y) * size + size_t(x)]; }
};

// The brush on a grid: its centre and radius in grid steps, its shape and style.
struct BrushStamp {
    float centreX = 0.0f;
    float centreY = 0.0f;
    float radius = 1.0f;
    int shape = BUSH_TYPE_RING;
    int style = BUSH_STYLE_SOLID;
};

// The grid points an edit changed, inclusive; empty when none.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool IsEmpty() const { return right < left || bottom < top; }
    // Grows to hold the points of other too.
    void Merge(const GridRect& other)
    {
        if (other.IsEmpty())
            return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// How strongly the brush works at a grid point: 0 outside its shape (a circle for
// the ring, a square, a diamond), 1 inside a solid brush, falling linearly from 1
// at the centre to 0 at the rim for the paint style.
float BrushWeight(const BrushStamp& brush, float x, float y);
// The grid points the brush can reach, clipped to the grid.
GridRect BrushRect(const BrushStamp& brush, uint32_t size);

// The points of rect that lie on a size x size grid; empty when none do.
GridRect ClipToGrid(const GridRect& rect, uint32_t size);

// Raises each point by amount x weight (lowers for a negative amount).
GridRect RaiseGrid(GridView grid, const BrushStamp& brush, float amount);
// Moves each point towards the mean of its neighbours by strength x weight
// (strength clamped to 0..1); the means are taken before any point moves.
GridRect SmoothGrid(GridView grid, const BrushStamp& brush, float strength);
// Raises the ground in rings around the centre: amount x weight x cos(2 pi d / r)
// at distance d.
GridRect WaveGrid(GridView grid, const BrushStamp& brush, float amount);
// Moves each point towards the height the target gives for it by strength x weight
// (strength clamped to 0..1).
GridRect AlignGrid(GridView grid, const BrushStamp& brush, const std::function<float(int x, int y)>& target,
                   float strength);
// Adds amount x weight to blend weights, kept within 0..1 and in steps of 1/255
// (what a blend map stores), so that a weight reads back exactly from its byte.
GridRect PaintGrid(GridView grid, const BrushStamp& brush, float amount);

// A blend weight in its stored byte and back.
uint8_t BlendWeightToByte(float weight);
float BlendByteToWeight(uint8_t value);

} // namespace ns_zarn
