// The real numbers a float property can hold: those that stay finite as a float.
#pragma once

#include <cmath>

namespace ns_zarn {

// Half a float step past the largest float: a number this large or larger in size
// becomes an infinity as a float, which no document's text can hold (it is shown as
// 3.4e38 to the designer and in scripts' messages).
inline constexpr double FLOAT_INFINITY_BOUND = 0x1.ffffffp127;

// Whether the number is a finite float once converted (NaN is not).
inline bool BecomesFiniteFloat(double number)
{
    return std::fabs(number) < FLOAT_INFINITY_BOUND;
}

} // namespace ns_zarn
