// The bounds of the numbers the library hands on to OGRE, one for each thing a number measures.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

// What a number of a particle template or a 2D effect measures. Each kind has one
// range (ValueBounds.cpp): far past what a designer uses (the editor's own fields
// stop a hundred times below it), yet small enough that OGRE's use of the number
// stays finite: a particle that moves at the largest speed and speeds up at the
// largest acceleration for the longest lifetime ends well inside a float, and so do
// its size and the bounding boxes drawn round it. Past that OGRE asserts, aborting
// the program, or loops without end.
enum class VALUE_KIND : uint8_t {
    PLACE,         // a position or an extent, in world units
    DIRECTION,     // a component of a direction (OGRE makes its length 1)
    SIZE,          // a particle's width or height: not below 0
    SHAPE_SIZE,    // a 2D effect's radius, width or height: above 0
    SPEED,         // world units a second
    ACCELERATION,  // world units a second per second: forces, random turns, growth
    LIFETIME,      // seconds a particle lives: not below 0
    TIME,          // seconds of either sign: durations, delays, stages, timeouts
    EFFECT_TIME,   // the seconds a 2D effect plays: above 0
    UPDATE_STEP,   // the seconds of one update step: none (0 or below) or one OGRE repeats a bounded number of times
    RATE,          // particles a second: not below 0
    ANGLE,         // degrees, and degrees a second
    COLOUR,        // a colour channel, and its change a second
    FACTOR,        // a plain multiple or share: a bounce, a share of the particles
    INNER_SHARE,   // an inner size as a share of the outer: between 0 and 1
    TEXTURE_PLACE, // a place on a texture, in widths and heights of the texture
    SHEET_COUNT,   // the rows or columns of a texture sheet
};

// Why the number is out of its kind's range ("a speed must lie between -1e+09 and
// 1e+09"); empty when it is inside. A number that is not finite is out of every range.
std::string ValueBoundRefusal(VALUE_KIND kind, double value);

} // namespace ns_zarn
