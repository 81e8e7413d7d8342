// RandomAdvancedMother: exponential, normal and Poisson draws.
#include <cmath>

#include "RandomMother.h"

namespace ns_zarn {

// mCacheCount of 0 means no cumulative sums are cached, so the first draw always sums from k = 0
// whatever lambda is.
RandomAdvancedMother::RandomAdvancedMother(int seed) : RandomMother(seed), mLastLambda(-1.0), mCacheCount(0) {}

uint32_t RandomAdvancedMother::RandomPoisson(const double& lambda)
{
    IRandomNumberGenerator& uniform = *this;
    const double u = uniform.RandomDouble();

    // The cache answers only when lambda is the same as on the last call and u does not exceed the
    // largest cached sum. Bisection then finds the first index whose cumulative sum reaches u.
    if (lambda == mLastLambda && mCacheCount > 0 && u <= mCumulative[mCacheCount - 1]) {
        // The smallest k with u <= cumulative[k].
        unsigned lo = 0, hi = mCacheCount;
        for (;;) {
            const unsigned mid = (lo + hi) / 2;
            if (mCumulative[mid] < u) {
                lo = mid;
            } else if (mid == 0 || u > mCumulative[mid - 1]) {
                return mid;
            } else {
                hi = mid;
            }
        }
    }

    // exp(-lambda) is taken through float, so p carries single precision. For example, lambda = 2
    // gives p ≈ 0.1353.
    const double p =
        static_cast<double>(static_cast<float>(std::exp(static_cast<double>(-static_cast<float>(lambda)))));
    if (p == 0.0) {
        // exp(-lambda) vanished in single precision: every term is 0 and the
        // sum would never reach u.
        return UINT32_MAX;
    }
    double term = p;
    double cum = p;
    uint32_t k = 0;
    // Here u lies beyond the cached sums for the same lambda, so the sum resumes from the last
    // cached index. That index's term is recovered as the difference of its sum and the one before
    // it, or as p when only index 0 is cached.
    if (lambda == mLastLambda && mCacheCount > 0) {
        k = mCacheCount - 1u;
        cum = mCumulative[k];
        term = mCacheCount >= 2 ? mCumulative[k] - mCumulative[k - 1] : cum;
    }
    // Each term is the previous one times lambda / k. For example, with lambda = 2 and u = 0.5: at
    // k = 1 the term is 0.2707 and cum is 0.406, still below u; at k = 2 the term is 0.2707 and
    // cum is 0.677, so the draw is 2.
    while (u > cum) {
        if (k < CACHE_SIZE) {
            mCumulative[k] = cum;
        }
        ++k;
        term *= lambda / static_cast<double>(k);
        const double next = cum + term;
        if (next == cum) {
            break; // the sum has stopped growing below u (rounding in the tail)
        }
        cum = next;
    }
    // The cached count is capped at CACHE_SIZE. A later call with another lambda ignores these
    // sums and overwrites them starting from k = 0.
    mCacheCount = static_cast<uint16_t>(k < CACHE_SIZE ? k : CACHE_SIZE);
    if (k < CACHE_SIZE) {
        mCumulative[k] = cum;
    }
    mLastLambda = lambda;
    return k;
}

float RandomAdvancedMother::RandomExponential()
{
    float x;
    // A zero draw is rejected so that log never receives 0. Since -log of a value in (0, 1) is
    // positive, the result is positive.
    do {
        x = RandomReal();
    } while (x == 0.0f);
    return -static_cast<float>(std::log(static_cast<double>(x)));
}

float RandomAdvancedMother::RandomNormal()
{
    // These are function-local statics, so one spare is shared by every RandomAdvancedMother
    // object rather than kept per object.
    static bool sparePresent = false;
    static float spare = 0.0f;
    if (sparePresent) {
        sparePresent = false;
        return spare;
    }
    float a, b, s;
    // The polar method draws a point in the square and rejects it when it falls outside the unit
    // circle or at the origin. Each accepted point yields two normal draws: one is returned now
    // and the other on the next call.
    do {
        a = 2.0f * RandomReal() - 1.0f;
        b = 2.0f * RandomReal() - 1.0f;
        s = b * b + a * a;
    } while (!(s < 1.0f) || s == 0.0f);
    const float logS = static_cast<float>(std::log(static_cast<double>(s)));
    const float f = static_cast<float>(std::sqrt(static_cast<double>(-2.0f * logS / s)));
    spare = f * a;
    sparePresent = true;
    return f * b;
}

} // namespace ns_zarn
