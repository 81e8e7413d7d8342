// Tests of the random number generators.
#include "RandomGeneratorFactory.h"
#include "RandomMother.h"
#include "VeltaneMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace ns_zarn;

namespace {

// A generator whose 32-bit draws are fixed, to reach the ends of the ranges.
class FixedDrawMother : public RandomMother {
public:
    // The seed is irrelevant here, because every 32-bit draw is replaced by the fixed value.
    explicit FixedDrawMother(uint32_t draw) : RandomMother(1), mDraw(draw) {}
    // Declaring this override hides the ranged RandomInteger overload, so the using-declaration
    // below brings it back into scope for the range tests.
    uint32_t RandomInteger() override { return mDraw; }
    using RandomMother::RandomInteger;

private:
    uint32_t mDraw;
};

// A generator whose uniform double is fixed, to drive the Poisson inversion.
class FixedUniformMother : public RandomAdvancedMother {
public:
    // Only the uniform double is fixed; the seeded state remains underneath it.
    explicit FixedUniformMother(double u) : RandomAdvancedMother(1), mU(u) {}
    double RandomDouble() override { return mU; }

private:
    double mU;
};

// Leaves the process-wide spare normal value absent.
void ClearNormalSpare()
{
    // Both generators share a seed: if a spare already existed, the first RandomNormal returns it
    // without drawing and the two streams stay in step; otherwise it draws a pair and keeps a
    // spare, the streams diverge, and a second call consumes that spare. Either way no spare is
    // left.
    RandomAdvancedMother probe(1), twin(1);
    probe.RandomNormal();
    if (probe.RandomInteger() != twin.RandomInteger()) {
        probe.RandomNormal(); // the call above drew a pair and kept a spare: take it
    }
}

// Computes the population variance as E[x²] - mean²; for draws 1 and 3 the mean is 2 and the
// variance is 10/2 - 4 = 1.
template <typename Draw>
void MeanAndVariance(Draw draw, int count, double& mean, double& variance)
{
    double sum = 0.0, sumSquares = 0.0;
    for (int i = 0; i < count; ++i) {
        const double x = draw();
        sum += x;
        sumSquares += x * x;
    }
    mean = sum / count;
    variance = sumSquares / count - mean * mean;
}

} // namespace

TEST(RandomMother, FirstDrawsForFixedSeeds)
{
    // Reference values from an independent implementation of the recurrence
    // with signed 32-bit words widened to 64 bits.
    const struct {
        int seed;
        uint32_t draws[5];
    } cases[] = {{42, {2891042288u, 1304135798u, 1612451528u, 1555129996u, 1049878262u}},
                 {0, {1832127542u, 3934026210u, 2317930427u, 3873178926u, 895981087u}},
                 {-7, {3065804235u, 2830926352u, 1066097076u, 1915530372u, 4290635787u}},
                 {2026, {2659685016u, 1843501302u, 1717233746u, 2105289278u, 2694362687u}}};
    for (const auto& c : cases) {
        // Each seed must reproduce its listed draws in order, including the negative seed.
        RandomMother generator(c.seed);
        for (uint32_t expected : c.draws) {
            EXPECT_EQ(generator.RandomInteger(), expected) << "seed " << c.seed;
        }
    }
    RandomMother generator(12345);
    const int expectedDigits[10] = {8, 0, 8, 4, 9, 2, 5, 7, 6, 0};
    for (int expected : expectedDigits) {
        // The ranged draws are inclusive at both ends, so 0 and 9 can both appear.
        EXPECT_EQ(generator.RandomInteger(0, 9), expected);
    }
    RandomMother again(12345);
    // A fresh generator with the same seed gives a fixed first double.
    EXPECT_DOUBLE_EQ(again.RandomDouble(), 0.8325212441585967);
}

TEST(RandomMother, BooleansFromTheBitRegister)
{
    RandomMother generator(42);
    const int expected[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    for (int bit : expected) {
        EXPECT_EQ(generator.RandomBoolean(), bit != 0);
    }
    RandomMother zero(0);
    // Seed 0 yields false on every one of the 200 draws.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(zero.RandomBoolean());
    }
}

TEST(RandomMother, RangesAndTheirEnds)
{
    RandomMother generator(7);
    // When both ends are equal, the only value is returned.
    EXPECT_EQ(generator.RandomInteger(5, 5), 5);
    // An inverted range gives INT_MIN.
    EXPECT_EQ(generator.RandomInteger(6, 5), INT_MIN);
    for (int i = 0; i < 1000; ++i) {
        const int digit = generator.RandomInteger(0, 9);
        EXPECT_GE(digit, 0);
        EXPECT_LE(digit, 9);
        const int negative = generator.RandomInteger(-3, -1);
        EXPECT_GE(negative, -3);
        EXPECT_LE(negative, -1);
        EXPECT_LT(generator.RandomDouble(), 1.0);
    }
    // The whole int range: no overflow at either end.
    EXPECT_EQ(FixedDrawMother(0u).RandomInteger(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(FixedDrawMother(0xFFFFFFFFu).RandomInteger(INT_MIN, INT_MAX), INT_MAX);
    // Large draws round up to 1.0 as floats, never as doubles.
    FixedDrawMother top(4294967168u);
    EXPECT_EQ(top.RandomReal(), 1.0f);
    EXPECT_LT(top.RandomDouble(), 1.0);
    EXPECT_LT(FixedDrawMother(4294967167u).RandomDouble(), 1.0);
    EXPECT_EQ(FixedDrawMother(0u).RandomReal(), 0.0f);
}

TEST(RandomMother, SameSeedAndCopiesGiveTheSameSequences)
{
    RandomAdvancedMother a(99), b(99);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.RandomInteger(), b.RandomInteger());
        EXPECT_EQ(a.RandomInteger(-10, 10), b.RandomInteger(-10, 10));
        EXPECT_EQ(a.RandomReal(), b.RandomReal());
        EXPECT_EQ(a.RandomDouble(), b.RandomDouble());
        EXPECT_EQ(a.RandomBoolean(), b.RandomBoolean());
        // Poisson and exponential draws consume the same stream, so they stay in step too.
        EXPECT_EQ(a.RandomPoisson(2.5), b.RandomPoisson(2.5));
        EXPECT_EQ(a.RandomExponential(), b.RandomExponential());
    }
    // Copy construction and assignment both carry the whole state, so later integer and Poisson
    // draws agree with the source.
    RandomAdvancedMother copy(a);
    RandomAdvancedMother assigned(1);
    assigned = a;
    for (int i = 0; i < 20; ++i) {
        const uint32_t next = a.RandomInteger();
        EXPECT_EQ(copy.RandomInteger(), next);
        EXPECT_EQ(assigned.RandomInteger(), next);
        const uint32_t poisson = a.RandomPoisson(2.5);
        EXPECT_EQ(copy.RandomPoisson(2.5), poisson);
        EXPECT_EQ(assigned.RandomPoisson(2.5), poisson);
    }
}

TEST(RandomAdvancedMother, PoissonCacheAgreesWithAFreshComputation)
{
    RandomAdvancedMother cached(5);
    const double lambdas[] = {4.0, 4.0, 4.0, 0.5, 0.5, 4.0, 12.0, 12.0};
    for (int round = 0; round < 300; ++round) {
        for (double lambda : lambdas) {
            // Same uniform state, no cache.
            RandomAdvancedMother fresh(1);
            // Assigning through the base references copies only the uniform state, so fresh draws
            // from the same stream with no Poisson cache; the lambda list switches values so the
            // cache is both reused and replaced.
            static_cast<RandomMother&>(fresh) = static_cast<const RandomMother&>(cached);
            EXPECT_EQ(cached.RandomPoisson(lambda), fresh.RandomPoisson(lambda)) << lambda;
        }
    }
    RandomAdvancedMother zero(3);
    for (int i = 0; i < 100; ++i) {
        // A lambda of zero always gives 0.
        EXPECT_EQ(zero.RandomPoisson(0.0), 0u);
    }
}

TEST(RandomAdvancedMother, PoissonNeverHangs)
{
    // exp(-200) vanishes in single precision: the failure value, at once.
    RandomAdvancedMother generator(8);
    // The failure value is 0xFFFFFFFF.
    EXPECT_EQ(generator.RandomPoisson(200.0), 0xFFFFFFFFu);
    const uint32_t large = generator.RandomPoisson(90.0);
    // For a mean of 90, the draw stays within a wide band around it.
    EXPECT_GT(large, 40u);
    EXPECT_LT(large, 150u);
    // A draw at the very top: the rounded sum may stop short of it; the count
    // then ends where the sum stops growing.
    for (double lambda : {10.0, 7.3, 50.0, 95.0}) {
        FixedUniformMother top(1.0);
        // A uniform of exactly 1.0 must still end with a finite count above lambda.
        EXPECT_GT(top.RandomPoisson(lambda), static_cast<uint32_t>(lambda)) << lambda;
    }
}

TEST(RandomAdvancedMother, DistributionMeans)
{
    RandomAdvancedMother generator(2024);
    const int count = 40000;
    double mean, variance;
    MeanAndVariance([&] { return static_cast<double>(generator.RandomPoisson(3.5)); }, count, mean, variance);
    // A Poisson draw has mean and variance both equal to lambda; the unit exponential has mean 1
    // and variance 1; the normal has 0 and 1; the uniform has 0.5 and 1/12 ≈ 0.083.
    EXPECT_NEAR(mean, 3.5, 0.05);
    EXPECT_NEAR(variance, 3.5, 0.15);
    MeanAndVariance([&] { return static_cast<double>(generator.RandomExponential()); }, count, mean, variance);
    EXPECT_NEAR(mean, 1.0, 0.03);
    EXPECT_NEAR(variance, 1.0, 0.08);
    MeanAndVariance([&] { return static_cast<double>(generator.RandomNormal()); }, count, mean, variance);
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NEAR(variance, 1.0, 0.05);
    MeanAndVariance([&] { return generator.RandomDouble(); }, count, mean, variance);
    EXPECT_NEAR(mean, 0.5, 0.01);
    EXPECT_NEAR(variance, 1.0 / 12.0, 0.005);
}

TEST(RandomAdvancedMother, NormalReturnsBothValuesOfAPair)
{
    ClearNormalSpare();
    RandomAdvancedMother generator(77), twin(77);
    const float first = generator.RandomNormal();
    const float second = generator.RandomNormal();

    // Repeats the polar method on the twin: a and b are drawn in the unit disc, excluding s = 0,
    // and scaled by f = sqrt(-2 ln s / s); the log is taken in double and cast to float, so the
    // exact equality holds only with the same order of operations.
    float a, b, s;
    do {
        a = 2.0f * twin.RandomReal() - 1.0f;
        b = 2.0f * twin.RandomReal() - 1.0f;
        s = a * a + b * b;
    } while (s >= 1.0f || s == 0.0f);
    const float f = static_cast<float>(std::sqrt(-2.0f * static_cast<float>(std::log(static_cast<double>(s))) / s));
    EXPECT_EQ(first, f * b);
    // The first call returns f·b and the second returns the kept f·a.
    EXPECT_EQ(second, f * a);
    // The second call drew nothing.
    EXPECT_EQ(generator.RandomInteger(), twin.RandomInteger());
}

TEST(RandomGeneratorFactory, CreatesKnownTypesOnly)
{
    RandomGeneratorFactory factory;
    // Any enum value other than the known types gives nullptr, and destroying nullptr is accepted.
    EXPECT_EQ(factory.CreateAdvancedGenerator(static_cast<ENUM_ADVANCED_GENERATOR_TYPE>(1)), nullptr);
    EXPECT_EQ(factory.CreateBaseGenerator(static_cast<ENUM_BASE_GENERACTOR_TYPE>(1)), nullptr);
    factory.DestoryGenerator(nullptr);

    IRandomNumberAdvancedGenerator* advanced = factory.CreateAdvancedGenerator(ADVANCED_GENERATOR_MOTHER);
    ASSERT_NE(advanced, nullptr);
    EXPECT_LT(advanced->RandomDouble(), 1.0);
    EXPECT_NE(advanced->RandomPoisson(1.0), 0xFFFFFFFFu);
    // Generators are released through the factory that made them.
    factory.DestoryGenerator(advanced);

    IRandomNumberGenerator* base = factory.CreateBaseGenerator(BASE_GENERATOR_MOTHER);
    ASSERT_NE(base, nullptr);
    const int value = base->RandomInteger(1, 6);
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 6);
    factory.DestoryGenerator(base);
}

TEST(RandomGeneratorFactory, DrivesTheMathFacade)
{
    RandomAdvancedMother provider(31), twin(31);
    // The provider is process-wide, so it is reset to nullptr at the end; otherwise it would keep
    // pointing at this local generator.
    Math::SetRandomNumberProvider(&provider);
    for (int i = 0; i < 10; ++i) {
        // RandomUniform returns the provider's double narrowed to float.
        EXPECT_EQ(Math::RandomUniform(), static_cast<float>(twin.RandomDouble()));
    }
    EXPECT_EQ(Math::RandomPoisson(2.0), twin.RandomPoisson(2.0));
    Math::SetRandomNumberProvider(nullptr);
}
