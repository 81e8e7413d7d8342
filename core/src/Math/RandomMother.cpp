// RandomMother: the multiply-with-carry random generator.
#include "RandomMother.h"

namespace ns_zarn {

namespace {

// Slightly below 2^-32, so that a 32-bit draw times it stays below 1.
const double kDrawScale = 2.3283064e-10;

} // namespace

RandomMother::RandomMother(int seed)
{
    Init(seed);
}

void RandomMother::Init(int seed)
{
    mBits = seed;
    uint32_t s = static_cast<uint32_t>(seed);
    int32_t* words[5] = {&mX0, &mX1, &mX2, &mX3, &mCarry};
    for (int32_t* word : words) {
        s = s * 29943829u - 1u;
        *word = static_cast<int32_t>(s);
    }
    for (int i = 0; i < 19; ++i) {
        RandomInteger();
    }
}

uint32_t RandomMother::RandomInteger()
{
    // The words are signed and widened with their sign: part of the sequence.
    const int64_t sum =
        int64_t(2111111111) * mX3 + int64_t(1492) * mX2 + int64_t(1776) * mX1 + int64_t(5115) * mX0 + int64_t(mCarry);
    mX3 = mX2;
    mX2 = mX1;
    mX1 = mX0;
    const uint64_t bits = static_cast<uint64_t>(sum);
    mX0 = static_cast<int32_t>(static_cast<uint32_t>(bits));
    mCarry = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
    return static_cast<uint32_t>(mX0);
}

double RandomMother::RandomDouble()
{
    return static_cast<double>(RandomInteger()) * kDrawScale;
}

float RandomMother::RandomReal()
{
    const float draw = static_cast<float>(RandomInteger());
    return static_cast<float>(static_cast<double>(draw) * kDrawScale);
}

int RandomMother::RandomInteger(int min, int max)
{
    if (max <= min) {
        return max == min ? min : INT32_MIN;
    }
    // 64-bit, so that the full int range (2^32 values) does not wrap to 0.
    const uint64_t interval = static_cast<uint64_t>(int64_t(max) - int64_t(min) + 1);
    const uint32_t offset = static_cast<uint32_t>((uint64_t(RandomInteger()) * interval) >> 32);
    return static_cast<int>(static_cast<uint32_t>(min) + offset);
}

bool RandomMother::RandomBoolean()
{
    uint32_t bits = static_cast<uint32_t>(mBits);
    const bool set = (bits & 0x40000u) != 0;
    bits = set ? (((bits ^ 0x13u) << 1) | 1u) : (bits << 1);
    mBits = static_cast<int32_t>(bits);
    return set;
}

} // namespace ns_zarn
