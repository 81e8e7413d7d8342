// The engine's scalar math: trigonometric tables and functions, and random draws through the provider.
#include "VeltaneMath.h"

#include <cstdlib>
#include <limits>

namespace ns_zarn {

const float Math::POSITIVE_INFINITY = std::numeric_limits<float>::infinity();
const float Math::NEGATIVE_INFINITY = -std::numeric_limits<float>::infinity();
// LOG2 is the natural logarithm of 2 (about 0.6931), not a base-2 value.
const float Math::LOG2 = static_cast<float>(std::log(2.0));

const uint8_t Math::BIT_POSITION_MAP[32] = {31, 0,  27, 1,  28, 18, 23, 2,  29, 21, 19, 12, 24, 9, 14, 3,
                                            30, 26, 17, 22, 20, 11, 8,  13, 25, 16, 10, 7,  15, 6, 5,  4};

// The table state is shared by every Math object. A size of 0 means there are no tables, and Sin,
// Cos and Tan then use the runtime functions.
unsigned Math::TRIG_TABLE_SIZE = 0;
float Math::TRIG_TABLE_FACTOR = 0.0f;
float* Math::SIN_TABLE = nullptr;
float* Math::TAN_TABLE = nullptr;
// The provider stays null until SetRandomNumberProvider is called, and the random functions below
// fall back while it is null.
IRandomNumberAdvancedGenerator* Math::RANDOM_PROVIDER = nullptr;

namespace {

// Truncates a table position and keeps its low 32 bits, as a wrapping integer
// conversion would. Going through a signed 64-bit value keeps negative products
// defined; NaN and products beyond the 64-bit range give 0.
uint32_t TruncatedTablePosition(float product)
{
    // The bound 9.2e18 is just below 2^63, which keeps the conversion to int64 defined. For
    // example, -5.7 becomes -5 and then wraps to 4294967291.
    if (!(std::fabs(product) < 9.2e18f)) {
        return 0;
    }
    return static_cast<uint32_t>(static_cast<int64_t>(product));
}

} // namespace

Math::Math(unsigned trigTableSize)
{
    // Tables of an earlier object are released rather than leaked.
    std::free(SIN_TABLE);
    std::free(TAN_TABLE);
    SIN_TABLE = static_cast<float*>(std::malloc(sizeof(float) * trigTableSize));
    TAN_TABLE = static_cast<float*>(std::malloc(sizeof(float) * trigTableSize));
    // The size becomes nonzero only when both allocations succeed, so a failed allocation leaves
    // the functions on their runtime fallbacks.
    TRIG_TABLE_SIZE = (trigTableSize > 0 && SIN_TABLE && TAN_TABLE) ? trigTableSize : 0;
    // The factor is the number of table entries per radian. For example, a size of 360 gives about
    // 57.3.
    TRIG_TABLE_FACTOR = static_cast<float>(TRIG_TABLE_SIZE) / TWO_PI;
    BuildTrigTables();
}

Math::~Math()
{
    std::free(SIN_TABLE);
    std::free(TAN_TABLE);
    SIN_TABLE = nullptr;
    TAN_TABLE = nullptr;
    TRIG_TABLE_SIZE = 0;
    TRIG_TABLE_FACTOR = 0.0f;
}

// Entry i holds the sine and tangent of i·2π/size. Entries near π/2 and 3π/2 hold very large
// tangents.
void Math::BuildTrigTables()
{
    for (unsigned i = 0; i < TRIG_TABLE_SIZE; ++i) {
        const float angle = static_cast<float>(i) * TWO_PI / static_cast<float>(TRIG_TABLE_SIZE);
        SIN_TABLE[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
        TAN_TABLE[i] = static_cast<float>(std::tan(static_cast<double>(angle)));
    }
}

float Math::SinTable(float radians)
{
    uint32_t index;
    if (radians >= 0.0f) {
        // Truncation floors a positive position. For example, with size 360, 1.0 radian gives
        // position 57.3 and index 57.
        index = TruncatedTablePosition(radians * TRIG_TABLE_FACTOR) % TRIG_TABLE_SIZE;
    } else {
        // A negative angle is counted back from the table's end. For example, with size 360, -1.0
        // radian gives 360 - 57 - 1 = 302.
        index = TRIG_TABLE_SIZE - (TruncatedTablePosition(-radians * TRIG_TABLE_FACTOR) % TRIG_TABLE_SIZE) - 1;
    }
    return SIN_TABLE[index];
}

float Math::TanTable(float radians)
{
    // A negative product reaches the modulo as its wrapped 32-bit value.
    return TAN_TABLE[TruncatedTablePosition(radians * TRIG_TABLE_FACTOR) % TRIG_TABLE_SIZE];
}

// Without tables (no Math object alive) a table request falls back to the
// runtime function instead of dividing by a zero table size.
float Math::Sin(float radians, bool useTables)
{
    if (useTables && TRIG_TABLE_SIZE > 0) {
        return SinTable(radians);
    }
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}

float Math::Cos(float radians, bool useTables)
{
    if (useTables && TRIG_TABLE_SIZE > 0) {
        // The cosine is read as the sine a quarter turn later.
        return SinTable(radians + HALF_PI);
    }
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}

float Math::Tan(float radians, bool useTables)
{
    if (useTables && TRIG_TABLE_SIZE > 0) {
        return TanTable(radians);
    }
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}

Radian Math::ACos(float value)
{
    // The test !(value > -1) also catches NaN, which returns PI. Inputs beyond -1 or 1 clamp to
    // the range's ends.
    if (!(value > -1.0f)) {
        return Radian(PI);
    }
    if (value >= 1.0f) {
        return Radian(0.0f);
    }
    return Radian(static_cast<float>(std::acos(static_cast<double>(value))));
}

Radian Math::ASin(float value)
{
    // As in ACos, NaN and values at or below -1 give -HALF_PI.
    if (!(value > -1.0f)) {
        return Radian(-HALF_PI);
    }
    if (value >= 1.0f) {
        return Radian(HALF_PI);
    }
    return Radian(static_cast<float>(std::asin(static_cast<double>(value))));
}

float Math::Fmod(float x, float y)
{
    // A zero or NaN divisor, and any x whose magnitude is at least 1e18 (infinity included), gives
    // NaN.
    if (y == 0.0f || IsNaN(y) || x >= 1e18f || x <= -1e18f) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    float ax = std::fabs(x);
    const float ay = std::fabs(y);
    int ey = 0;
    std::frexp(ay, &ey);
    // Each step subtracts |y| scaled to the exponent of the remainder, halved when that
    // overshoots. For example, x = 7 and y = 2: t = 4 gives 3, then t = 2 gives 1, and 1 < 2 ends
    // with 1. The result takes the sign of x.
    while (ax >= ay) {
        int ex = 0;
        std::frexp(ax, &ex);
        const float t = static_cast<float>(std::ldexp(ay, ex - ey));
        ax -= (ax >= t) ? t : t * 0.5f;
    }
    return x < 0.0f ? -ax : ax;
}

float Math::RandomUniform()
{
    if (RANDOM_PROVIDER) {
        IRandomNumberGenerator* base = RANDOM_PROVIDER;
        // The provider's double draw is narrowed to float.
        return static_cast<float>(base->RandomDouble());
    }
    // Both ends can occur: rand() may return RAND_MAX itself.
    return static_cast<float>(static_cast<double>(std::rand()) / static_cast<double>(RAND_MAX));
}

float Math::RandomRange(const float& low, const float& high)
{
    // The result lies between low and high even when low is greater than high.
    return low + (high - low) * RandomUniform();
}

float Math::RandomSymmetric()
{
    return 2.0f * RandomUniform() - 1.0f;
}

uint32_t Math::RandomPoisson(const double& lambda)
{
    // Without a provider the result is UINT32_MAX, the same value the generator returns when
    // exp(-lambda) underflows.
    return RANDOM_PROVIDER ? RANDOM_PROVIDER->RandomPoisson(lambda) : UINT32_MAX;
}

float Math::RandomExponential()
{
    // Without a provider the result is positive infinity.
    return RANDOM_PROVIDER ? RANDOM_PROVIDER->RandomExponential() : POSITIVE_INFINITY;
}

float Math::RandomNormal()
{
    // Without a provider the result is positive infinity.
    return RANDOM_PROVIDER ? RANDOM_PROVIDER->RandomNormal() : POSITIVE_INFINITY;
}

void Math::SetRandomNumberProvider(IRandomNumberAdvancedGenerator* provider)
{
    // Only the pointer is stored, so the caller keeps the provider alive. Passing null returns the
    // random functions to rand().
    RANDOM_PROVIDER = provider;
}

std::ostream& operator<<(std::ostream& out, const Radian& r)
{
    // A value prints as, for example, "Radian(1.5)".
    out << "Radian(" << r.ValueRadians() << ")";
    return out;
}

std::ostream& operator<<(std::ostream& out, const Degree& d)
{
    out << "Degree(" << d.ValueDegrees() << ")";
    return out;
}

} // namespace ns_zarn
