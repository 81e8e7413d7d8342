// RandomMother and RandomAdvancedMother: the engine's multiply-with-carry random generators.
#pragma once

#include <cstdint>

#include "RandomNumberGenerator.h"

namespace ns_zarn {

// Multiply-with-carry generator over the last four outputs and a carry word
// ("Mother of All"), plus an independent shift-register bit source for
// RandomBoolean. The same seed always gives the same sequences.
class RandomMother : public virtual IRandomNumberGenerator {
public:
    explicit RandomMother(int seed);
    RandomMother(const RandomMother&) = default;
    RandomMother& operator=(const RandomMother&) = default;
    ~RandomMother() override = default;

    void Init(int seed);

    // In [min, max]; min when they are equal, the smallest int when max < min.
    int RandomInteger(int min, int max) override;
    uint32_t RandomInteger() override;
    // In [0, 1]: the draw is rounded to float first, so 1.0 can occur.
    float RandomReal() override;
    // In [0, 1).
    double RandomDouble() override;
    bool RandomBoolean() override;

private:
    int32_t mX0, mX1, mX2, mX3;
    int32_t mCarry;
    int32_t mBits;
};

// Adds Poisson, exponential and normal draws to the Mother generator.
class RandomAdvancedMother : public IRandomNumberAdvancedGenerator, public RandomMother {
public:
    explicit RandomAdvancedMother(int seed);
    RandomAdvancedMother(const RandomAdvancedMother&) = default;
    RandomAdvancedMother& operator=(const RandomAdvancedMother&) = default;

    // By inversion over a cached cumulative distribution. All bits set when
    // lambda is so large that exp(-lambda) vanishes in single precision.
    uint32_t RandomPoisson(const double& lambda) override;
    float RandomExponential() override;
    // Polar method; the second value of each pair is kept for the next call,
    // process-wide (shared by every generator, unsynchronised).
    float RandomNormal() override;

private:
    static constexpr unsigned CACHE_SIZE = 128;

    double mCumulative[CACHE_SIZE];
    double mLastLambda;
    uint16_t mCacheCount;
};

} // namespace ns_zarn
