// The bounds of the numbers the library hands on to OGRE, one for each thing a number measures.
#include "ValueBounds.h"

#include <cmath>
#include <sstream>

namespace ns_zarn {

namespace {

// The largest place, speed, acceleration and time: a particle at the largest speed
// and acceleration for the longest life moves at most 1e9 * 1e9 + 1e9 * (1e9)^2 / 2,
// about 5e26 units, far inside a float's 3.4e38.
constexpr double WORLD_BOUND = 1e9;
// Colours, angles, emission rates and places on a texture have no such product, but
// no designer's value comes near a million either.
constexpr double PLAIN_BOUND = 1e6;
// The shortest update step: OGRE repeats its update once for each step in the time
// of a frame, and a step far shorter holds the frame for good.
constexpr double SHORTEST_UPDATE_STEP = 1e-3;

struct ValueBound {
    VALUE_KIND kind;
    const char* what;
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
};

const ValueBound BOUNDS[] = {
    {VALUE_KIND::PLACE, "a place", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::DIRECTION, "a direction", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::SIZE, "a particle size", 0.0, true, WORLD_BOUND, true},
    {VALUE_KIND::SHAPE_SIZE, "a shape's size", 0.0, false, WORLD_BOUND, true},
    {VALUE_KIND::SPEED, "a speed", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::ACCELERATION, "an acceleration", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::LIFETIME, "a lifetime", 0.0, true, WORLD_BOUND, true},
    {VALUE_KIND::TIME, "a time", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::EFFECT_TIME, "an effect's time", 0.0, false, WORLD_BOUND, true},
    {VALUE_KIND::UPDATE_STEP, "an update step", -WORLD_BOUND, true, WORLD_BOUND, true},
    {VALUE_KIND::RATE, "a rate", 0.0, true, PLAIN_BOUND, true},
    {VALUE_KIND::ANGLE, "an angle", -PLAIN_BOUND, true, PLAIN_BOUND, true},
    {VALUE_KIND::COLOUR, "a colour", -PLAIN_BOUND, true, PLAIN_BOUND, true},
    {VALUE_KIND::FACTOR, "a factor", -10 * WORLD_BOUND, true, 10 * WORLD_BOUND, true},
    {VALUE_KIND::INNER_SHARE, "an inner size", 0.0, false, 1.0, false},
    {VALUE_KIND::TEXTURE_PLACE, "a place on a texture", -PLAIN_BOUND, true, PLAIN_BOUND, true},
    {VALUE_KIND::SHEET_COUNT, "a count of texture rows or columns", 0.0, true, 255.0, true},
};

const ValueBound& BoundOf(VALUE_KIND kind)
{
    for (const ValueBound& bound : BOUNDS)
        if (bound.kind == kind)
            return bound;
    return BOUNDS[0];
}

bool Inside(const ValueBound& bound, double value)
{
    const bool aboveLow = bound.lowIncluded ? value >= bound.low : value > bound.low;
    const bool belowHigh = bound.highIncluded ? value <= bound.high : value < bound.high;
    return aboveLow && belowHigh;
}

} // namespace

std::string ValueBoundRefusal(VALUE_KIND kind, double value)
{
    const ValueBound& bound = BoundOf(kind);
    const bool tooShortStep = kind == VALUE_KIND::UPDATE_STEP && value > 0.0 && value < SHORTEST_UPDATE_STEP;
    if (std::isfinite(value) && Inside(bound, value) && !tooShortStep)
        return std::string();
    std::ostringstream reason;
    reason << bound.what << " must be " << (bound.lowIncluded ? "at least " : "above ") << bound.low
           << (bound.highIncluded ? " and at most " : " and below ") << bound.high;
    if (kind == VALUE_KIND::UPDATE_STEP)
        reason << ", and not between 0 and " << SHORTEST_UPDATE_STEP;
    return reason.str();
}

} // namespace ns_zarn
