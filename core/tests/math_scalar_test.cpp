// Tests of the scalar math: angles, constants, tables and bit helpers.
#include "VeltaneMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace ns_zarn;

namespace {

// Used both as an out-of-domain input and as a failing Fmod operand.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Exposes the protected table entries so lookups can be compared with them.
class MathWithTables : public Math {
public:
    // The tables are static, so constructing one instance resizes them for every Math caller;
    // after the instance is destroyed, Size reads 0.
    explicit MathWithTables(unsigned size) : Math(size) {}
    static float SinEntry(unsigned i) { return SIN_TABLE[i]; }
    static float TanEntry(unsigned i) { return TAN_TABLE[i]; }
    static unsigned Size() { return TRIG_TABLE_SIZE; }
};

// A provider with fixed answers, to see what the facade forwards.
class FixedProvider : public IRandomNumberAdvancedGenerator {
public:
    // Every answer is fixed, so each facade call shows exactly what it does with the provider's
    // value.
    explicit FixedProvider(double uniform) : mUniform(uniform) {}
    int RandomInteger(int min, int) override { return min; }
    uint32_t RandomInteger() override { return 7; }
    float RandomReal() override { return 0.0f; }
    double RandomDouble() override { return mUniform; }
    bool RandomBoolean() override { return true; }
    uint32_t RandomPoisson(const double& lambda) override { return static_cast<uint32_t>(lambda) + 1; }
    float RandomExponential() override { return 2.5f; }
    float RandomNormal() override { return -0.5f; }

private:
    double mUniform;
};

} // namespace

TEST(MathConstants, HaveTheirSinglePrecisionValues)
{
    // EXPECT_EQ needs the exact float value, not the double.
    EXPECT_EQ(Math::PI, 3.14159274f);
    EXPECT_EQ(Math::TWO_PI, 6.28318548f);
    EXPECT_EQ(Math::HALF_PI, 1.57079637f);
    EXPECT_EQ(Math::DEGREE_TO_RADIAN, 0.0174532924f);
    EXPECT_EQ(Math::RADIAN_TO_DEGREE, 57.2957763671875f);
    EXPECT_EQ(Math::LOG2, 0.693147182f);
    EXPECT_TRUE(std::isinf(Math::POSITIVE_INFINITY) && Math::POSITIVE_INFINITY > 0);
    EXPECT_TRUE(std::isinf(Math::NEGATIVE_INFINITY) && Math::NEGATIVE_INFINITY < 0);
}

TEST(MathBits, MapHoldsEveryPositionAtItsDeBruijnIndex)
{
    for (uint32_t b = 0; b < 32; ++b) {
        // The shift keeps the top 5 bits of the 32-bit product, giving an index from 0 to 31.
        const uint32_t index = ((1u << b) * 263572066u) >> 27;
        EXPECT_EQ(Math::BIT_POSITION_MAP[index], b) << "bit " << b;
    }
}

TEST(MathBits, FirstBitPositionIsTheLowestSetBit)
{
    const struct {
        uint32_t value;
        int expected;
    } cases[] = {{0u, -1}, {1u, 0}, {12u, 2}, {0x80000000u, 31}, {0xFFFFFFFFu, 0}, {0x80000100u, 8}, {0x00F00000u, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(Math::GetFirstBitPosition(c.value), c.expected) << c.value;
    }
    for (uint32_t b = 0; b < 32; ++b) {
        // Shifting all ones left by b clears the low b bits, so the lowest set bit is b.
        EXPECT_EQ(Math::GetFirstBitPosition((0xFFFFFFFFu << b)), static_cast<int>(b));
    }
}

TEST(MathInverseTrig, ClampsOutsideTheDomain)
{
    const struct {
        float x;
        float acos;
        float asin;
    } cases[] = {{1.5f, 0.0f, Math::HALF_PI},       {1.0f, 0.0f, Math::HALF_PI},      {-1.0f, Math::PI, -Math::HALF_PI},
                 {-2.0f, Math::PI, -Math::HALF_PI}, {kNaN, Math::PI, -Math::HALF_PI}, {0.0f, Math::HALF_PI, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Math::ACos(c.x).ValueRadians(), c.acos) << c.x;
        EXPECT_FLOAT_EQ(Math::ASin(c.x).ValueRadians(), c.asin) << c.x;
    }
}

TEST(MathFmod, KnownRemaindersAndFailures)
{
    EXPECT_EQ(Math::Fmod(7.0f, 3.0f), 1.0f);
    // The remainder takes the sign of the dividend: -7 mod 3 is -1, and 7 mod -3 is 1.
    EXPECT_EQ(Math::Fmod(-7.0f, 3.0f), -1.0f);
    EXPECT_EQ(Math::Fmod(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Math::Fmod(7.0f, -3.0f), 1.0f);
    // A zero divisor, a magnitude of 2e18 and a NaN operand each give NaN.
    const float failing[][2] = {{5.0f, 0.0f}, {2e18f, 3.0f}, {-2e18f, 3.0f}, {1.0f, kNaN}, {kNaN, 2.0f}};
    for (const auto& c : failing) {
        EXPECT_TRUE(std::isnan(Math::Fmod(c[0], c[1]))) << c[0] << " " << c[1];
    }
}

TEST(MathFmod, MatchesTheExactRuntimeRemainder)
{
    const float divisors[] = {3.0f, 0.1f, 1e-3f, 7.5f, 1e-30f, 12345.678f};
    for (float y : divisors) {
        for (float x = -1000.0f; x <= 1000.0f; x += 13.37f) {
            // Across this grid, the result must equal std::fmod bit for bit.
            EXPECT_EQ(Math::Fmod(x, y), std::fmod(x, y)) << x << " mod " << y;
        }
    }
}

TEST(MathTables, LookupsReadTheExpectedEntries)
{
    MathWithTables tables(4096);
    ASSERT_EQ(MathWithTables::Size(), 4096u);
    // With 4096 entries, a small negative angle wraps to the last entry, 4095.
    EXPECT_EQ(Math::Sin(-0.0001f, true), MathWithTables::SinEntry(4095));
    // Cosine reads a quarter of the table ahead: 4096/4 = 1024.
    EXPECT_EQ(Math::Cos(0.0f, true), MathWithTables::SinEntry(1024));
    EXPECT_EQ(Math::Sin(Radian(0.0f), true), 0.0f);
    // A negative tangent position wraps as a 32-bit number: -651 -> 4096 - 651.
    EXPECT_EQ(Math::Tan(-1.0f, true), MathWithTables::TanEntry(4096 - 651));
    EXPECT_EQ(Math::Sin(kNaN, true), MathWithTables::SinEntry(4095));
    const float expected1024 = static_cast<float>(std::sin(static_cast<double>(1024.0f * Math::TWO_PI / 4096.0f)));
    // Entry i holds sin(i · 2pi / size), computed in double and stored as float.
    EXPECT_EQ(MathWithTables::SinEntry(1024), expected1024);
    for (float a = -10.0f; a < 10.0f; a += 0.37f) {
        // Table lookups stay within 0.002 of the runtime functions over several turns.
        EXPECT_NEAR(Math::Sin(a, true), std::sin(a), 0.002f) << a;
        EXPECT_NEAR(Math::Cos(a, true), std::cos(a), 0.002f) << a;
    }
}

TEST(MathTables, WithoutATableTheRuntimeFunctionsAnswer)
{
    {
        MathWithTables gone(64);
    }
    // Destroying the last instance leaves a table size of 0, so the table flag falls back to the
    // runtime functions.
    EXPECT_EQ(MathWithTables::Size(), 0u);
    EXPECT_FLOAT_EQ(Math::Sin(1.0f, true), std::sin(1.0f));
    EXPECT_FLOAT_EQ(Math::Cos(1.0f, true), std::cos(1.0f));
    EXPECT_FLOAT_EQ(Math::Tan(1.0f, true), std::tan(1.0f));
}

TEST(MathAngles, ConvertAndCombine)
{
    EXPECT_EQ(Radian(Degree(180.0f)).ValueRadians(), Math::PI);
    EXPECT_FLOAT_EQ(Radian(Math::PI).ValueDegrees(), 180.0f);
    EXPECT_FLOAT_EQ(Degree(Radian(Math::HALF_PI)).ValueDegrees(), 90.0f);
    EXPECT_EQ(Radian().ValueRadians(), 0.0f);

    Radian r(1.0f);
    // A Degree added to a Radian is converted first: 1 + pi/2.
    r += Degree(90.0f);
    EXPECT_FLOAT_EQ(r.ValueRadians(), 1.0f + Math::HALF_PI);
    r -= Radian(1.0f);
    EXPECT_FLOAT_EQ(r.ValueRadians(), Math::HALF_PI);
    EXPECT_FLOAT_EQ((Radian(2.0f) * 3.0f).ValueRadians(), 6.0f);
    EXPECT_FLOAT_EQ((Radian(2.0f) / 4.0f).ValueRadians(), 0.5f);
    EXPECT_FLOAT_EQ((-Radian(2.0f)).ValueRadians(), -2.0f);
    EXPECT_TRUE(Radian(1.0f) < Radian(2.0f));
    EXPECT_FALSE(Radian(1.0f) != Radian(1.0f));
    EXPECT_FLOAT_EQ((Degree(10.0f) + Radian(Math::PI)).ValueDegrees(), 190.0f);

    std::ostringstream text;
    text << Radian(1.5f) << " " << Degree(90.0f);
    EXPECT_EQ(text.str(), "Radian(1.5) Degree(90)");
}

TEST(MathScalars, SmallFunctionsGiveKnownAnswers)
{
    EXPECT_EQ(Math::Min(-1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Math::Max(-1, 1), 1u);
    EXPECT_EQ(Math::Min(1u, 0xFFFFFFFFu), 1u);
    EXPECT_EQ(Math::Max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(Math::ICeil(1.2f), 2);
    // ICeil rounds up toward +infinity, so -1.2 becomes -1; IFloor gives -2.
    EXPECT_EQ(Math::ICeil(-1.2f), -1);
    EXPECT_EQ(Math::IFloor(-1.2f), -2);
    EXPECT_EQ(Math::ISign(-5), -1);
    EXPECT_EQ(Math::ISign(int64_t(0)), 0);
    EXPECT_EQ(Math::IAbs(int64_t(-5)), 5);
    EXPECT_EQ(Math::Sign(-0.5f), -1.0f);
    EXPECT_EQ(Math::Sign(0.0f), 0.0f);
    EXPECT_EQ(Math::Sign(Degree(3.0f)).ValueDegrees(), 1.0f);
    EXPECT_EQ(Math::Abs(Radian(-2.0f)).ValueRadians(), 2.0f);
    EXPECT_EQ(Math::Saturate(1.5f), 1.0f);
    // Saturate clamps to [0, 1] for both float and double.
    EXPECT_EQ(Math::Saturate(-0.5), 0.0);
    EXPECT_FLOAT_EQ(Math::Log2(8.0f), 3.0f);
    // The base comes first: log base 10 of 1000 is 3.
    EXPECT_FLOAT_EQ(Math::LogN(10.0f, 1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Math::InvSqrt(4.0f), 0.5f);
    EXPECT_FLOAT_EQ(Math::Pow(2.0f, 10.0f), 1024.0f);
    // The y argument comes first; (1, -1) lies in the second quadrant, at 3pi/4.
    EXPECT_FLOAT_EQ(Math::ATan2(1.0f, -1.0f).ValueRadians(), 3.0f * Math::PI / 4.0f);
    // |1 - 1.05| = 0.05 is within 0.1, while 0.2 is not.
    EXPECT_TRUE(Math::RealEqual(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Math::RealEqual(1.0f, 1.2f, 0.1f));
    EXPECT_TRUE(Math::IsNaN(kNaN));
}

TEST(MathRandomFacade, WithoutAProviderUsesTheRuntimeAndFailureValues)
{
    Math::SetRandomNumberProvider(nullptr);
    for (int i = 0; i < 1000; ++i) {
        const float u = Math::RandomUniform();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
        const float s = Math::RandomSymmetric();
        EXPECT_GE(s, -1.0f);
        EXPECT_LE(s, 1.0f);
    }
    // With no provider, the advanced distributions return failure values: 0xFFFFFFFF for Poisson
    // and +infinity for the others.
    EXPECT_EQ(Math::RandomPoisson(3.0), 0xFFFFFFFFu);
    EXPECT_EQ(Math::RandomExponential(), Math::POSITIVE_INFINITY);
    EXPECT_EQ(Math::RandomNormal(), Math::POSITIVE_INFINITY);
}

TEST(MathRandomFacade, ForwardsToTheProvider)
{
    FixedProvider provider(0.25);
    Math::SetRandomNumberProvider(&provider);
    EXPECT_EQ(Math::RandomUniform(), 0.25f);
    // The range maps the uniform linearly: 2 + (6 - 2) · 0.25 = 3.
    EXPECT_EQ(Math::RandomRange(2.0f, 6.0f), 3.0f);
    // Symmetric is 2 · 0.25 - 1 = -0.5, taken from the uniform and not from RandomNormal.
    EXPECT_EQ(Math::RandomSymmetric(), -0.5f);
    // The Poisson lambda is passed through unchanged: 4 + 1 = 5.
    EXPECT_EQ(Math::RandomPoisson(4.0), 5u);
    EXPECT_EQ(Math::RandomExponential(), 2.5f);
    EXPECT_EQ(Math::RandomNormal(), -0.5f);
    Math::SetRandomNumberProvider(nullptr);
}
