// The interfaces of the random number generators.
#pragma once

#include <cstdint>

namespace ns_zarn {

// Source of uniform random numbers. Implementations live in RandomMother.h;
// Math's random functions forward to one when it is set as their provider.
struct IRandomNumberGenerator {
    virtual ~IRandomNumberGenerator() = default;
    // A number in [min, max]; the smallest int when max < min.
    virtual int RandomInteger(int min, int max) = 0;
    virtual uint32_t RandomInteger() = 0;
    virtual float RandomReal() = 0;
    virtual double RandomDouble() = 0;
    virtual bool RandomBoolean() = 0;
};

// Adds the non-uniform distributions. Derived virtually so that a generator
// which is both kinds holds one uniform generator sub-object.
struct IRandomNumberAdvancedGenerator : public virtual IRandomNumberGenerator {
    virtual uint32_t RandomPoisson(const double& lambda) = 0;
    virtual float RandomExponential() = 0;
    virtual float RandomNormal() = 0;
};

} // namespace ns_zarn
