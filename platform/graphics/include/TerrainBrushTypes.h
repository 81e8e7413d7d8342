// The terrain brush's vocabulary on both sides of GraphicsRoot's terrain API: its
// operations, shapes and styles, and the kinds of terrain snapshot.
#pragma once

#include <cstdint>

namespace ns_zarn {

// The brush operations: raise or lower by the speed's sign, smooth, paint a layer,
// paint the tunnel, align to a height, wave.
enum ENUM_BUSH_OPERATION {
    BUSH_OPERATION_RAISE = 0,
    BUSH_OPERATION_SMOOTH = 1,
    BUSH_OPERATION_PAINT = 2,
    BUSH_OPERATION_TUNNEL = 4,
    BUSH_OPERATION_ALIGN = 5,
    BUSH_OPERATION_WAVE = 6
};

// The brush's shapes and styles; the soft ("paint") style weakens towards the rim.
enum ENUM_BUSH_TYPE { BUSH_TYPE_RING = 0, BUSH_TYPE_SQUARE = 1, BUSH_TYPE_DIAMOND = 2 };
enum ENUM_BUSH_STYLE { BUSH_STYLE_SOLID = 0, BUSH_STYLE_PAINT = 1 };

// What a terrain snapshot copies: the texture blend weights, the heights or the
// tunnel's weights (none: no snapshot was taken).
enum ENUM_TERRAIN_SNAPSHOT_KIND : uint32_t {
    TERRAIN_SNAPSHOT_NONE = 0,
    TERRAIN_SNAPSHOT_BLEND = 1,
    TERRAIN_SNAPSHOT_HEIGHT = 2,
    TERRAIN_SNAPSHOT_TUNNEL = 3
};

} // namespace ns_zarn
