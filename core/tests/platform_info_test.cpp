// Tests of PlatformInfo on a made-up processor.
#include "Platform/CpuFeatureDetection.h"
#include "PlatformInfo.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace ns_zarn;

namespace {

// The identification answers of a made-up processor, by leaf.
std::map<uint32_t, CPU_ID_RESULT> g_Leaves;

// Answers each leaf from g_Leaves; a leaf not in the map gets a default-constructed result.
void FakeCpuid(uint32_t leaf, CPU_ID_RESULT& result)
{
    auto found = g_Leaves.find(leaf);
    result = found == g_Leaves.end() ? CPU_ID_RESULT() : found->second;
}

// Splits the twelve vendor characters across ebx, edx and ecx in that order, as leaf 0 reports
// them, and puts the highest standard leaf in eax. The vendor must have at least twelve
// characters.
CPU_ID_RESULT VendorLeaf(uint32_t highestLeaf, const char* vendor)
{
    CPU_ID_RESULT leaf;
    leaf._eax = highestLeaf;
    std::memcpy(&leaf._ebx, vendor, 4);
    std::memcpy(&leaf._edx, vendor + 4, 4);
    std::memcpy(&leaf._ecx, vendor + 8, 4);
    return leaf;
}

constexpr uint32_t bit(unsigned n)
{
    return 1u << n;
}

// Leaf 1 with FPU, TSC, CMOV, MMX, SSE, SSE2, SSE3, SSE4.1, SSE4.2 and the HTT bit.
CPU_ID_RESULT ModernLeaf1(uint32_t eax)
{
    CPU_ID_RESULT leaf;
    leaf._eax = eax;
    // In edx these are bits 0 FPU, 4 TSC, 15 CMOV, 23 MMX, 25 SSE, 26 SSE2 and 28 HTT; in ecx,
    // bits 0 SSE3, 19 SSE4.1 and 20 SSE4.2.
    leaf._edx = bit(0) | bit(4) | bit(15) | bit(23) | bit(25) | bit(26) | bit(28);
    leaf._ecx = bit(0) | bit(19) | bit(20);
    return leaf;
}

constexpr uint32_t MODERN = CPU_FEATURE_FPU | CPU_FEATURE_TSC | CPU_FEATURE_CMOV | CPU_FEATURE_MMX | CPU_FEATURE_SSE |
                            CPU_FEATURE_SSE2 | CPU_FEATURE_SSE3 | CPU_FEATURE_SSE41 | CPU_FEATURE_SSE42;
// This mask is cleared from the expectation when the system reports no SSE support.
constexpr uint32_t SSE_FAMILY = 0x1F;

} // namespace

TEST(PlatformInfo, DetectionFromIdentificationAnswers)
{
    CPU_ID_RESULT amdExtended;
    // Extended-leaf edx bits 31 (3DNow!), 30 (its extensions) and 22 (AMD's MMX extensions).
    amdExtended._edx = bit(31) | bit(30) | bit(22);
    CPU_ID_RESULT extendedMax;
    // A highest extended leaf of 0x80000008 makes leaf 0x80000001 readable. noExtended's
    // 0x80000000 offers none, so that leaf's bits are ignored even though the map holds them.
    extendedMax._eax = 0x80000008u;
    CPU_ID_RESULT noExtended;
    noExtended._eax = 0x80000000u;

    // The family field is bits 8 to 11 of eax: 0x906EA gives family 6, 0xF29 gives 15, and
    // 0x100F00 gives 15 with extended family 1. HTT is expected only outside family 6.
    const struct {
        const char* name;
        std::map<uint32_t, CPU_ID_RESULT> leaves;
        bool osSupportsSse;
        uint32_t expected;
    } cases[] = {
        // Family 6 (family field 6, extended family 0): no HTT whatever the bit says.
        {"intel family 6",
         {{0, VendorLeaf(0x16, "GenuineIntel")}, {1, ModernLeaf1(0x000906EA)}},
         true,
         MODERN | CPU_FEATURE_MMXEXT | CPU_FEATURE_PRO},
        {"intel family 15",
         {{0, VendorLeaf(5, "GenuineIntel")}, {1, ModernLeaf1(0x00000F29)}},
         true,
         MODERN | CPU_FEATURE_MMXEXT | CPU_FEATURE_PRO | CPU_FEATURE_HTT},
        {"intel extended family",
         {{0, VendorLeaf(5, "GenuineIntel")}, {1, ModernLeaf1(0x00100F00)}},
         true,
         MODERN | CPU_FEATURE_MMXEXT | CPU_FEATURE_PRO | CPU_FEATURE_HTT},
        {"intel highest leaf 2",
         {{0, VendorLeaf(2, "GenuineIntel")}, {1, ModernLeaf1(0x000906EA)}},
         true,
         MODERN | CPU_FEATURE_MMXEXT},
        {"amd with 3dnow",
         {{0, VendorLeaf(1, "AuthenticAMD")},
          {1, ModernLeaf1(0)},
          {0x80000000u, extendedMax},
          {0x80000001u, amdExtended}},
         true,
         MODERN | CPU_FEATURE_PRO | CPU_FEATURE_3DNOW | CPU_FEATURE_3DNOWEXT | CPU_FEATURE_MMXEXT},
        {"amd without extended leaves",
         {{0, VendorLeaf(1, "AuthenticAMD")},
          {1, ModernLeaf1(0)},
          {0x80000000u, noExtended},
          {0x80000001u, amdExtended}},
         true,
         MODERN | CPU_FEATURE_PRO},
        {"other vendor", {{0, VendorLeaf(0x16, "CentaurHauls")}, {1, ModernLeaf1(0)}}, true, 0},
        {"highest leaf 0", {{0, VendorLeaf(0, "GenuineIntel")}, {1, ModernLeaf1(0)}}, true, 0},
        {"system without sse",
         {{0, VendorLeaf(0x16, "GenuineIntel")}, {1, ModernLeaf1(0x000906EA)}},
         false,
         (MODERN | CPU_FEATURE_MMXEXT | CPU_FEATURE_PRO) & ~SSE_FAMILY},
    };
    for (const auto& c : cases) {
        // FakeCpuid reads this global, so it has to be replaced before each detection.
        g_Leaves = c.leaves;
        EXPECT_EQ(DetectCpuFeatures(true, FakeCpuid, c.osSupportsSse), c.expected) << c.name;
    }
    g_Leaves = cases[0].leaves;
    // Without the identification instruction the result is 0, even though case 0's answers are
    // loaded.
    EXPECT_EQ(DetectCpuFeatures(false, FakeCpuid, true), 0u) << "no identification instruction";
}

TEST(PlatformInfo, ThisProcessor)
{
    const uint32_t features = PlatformInfo::GetCpuFeatures();
    // A second call must return the same mask.
    EXPECT_EQ(PlatformInfo::GetCpuFeatures(), features);
    // Walks each single bit from SSE up to HTT by shifting, checking that HasCpuFeature agrees
    // with the mask.
    for (uint32_t feature = CPU_FEATURE_SSE; feature <= CPU_FEATURE_HTT; feature <<= 1)
        EXPECT_EQ(PlatformInfo::HasCpuFeature(static_cast<ENUM_CPU_FEATURES>(feature)), (features & feature) != 0);
#if defined(__x86_64__)
    // Part of every x86_64 processor of the two recognised vendors.
    if (__builtin_cpu_is("intel") || __builtin_cpu_is("amd")) {
        EXPECT_TRUE(PlatformInfo::HasCpuFeature(CPU_FEATURE_SSE2));
        EXPECT_TRUE(PlatformInfo::HasCpuFeature(CPU_FEATURE_FPU));
        // SSE4.2 is optional, so it is compared against the compiler's own detection instead of
        // being required.
        EXPECT_EQ(PlatformInfo::HasCpuFeature(CPU_FEATURE_SSE42), __builtin_cpu_supports("sse4.2") != 0);
    }
#endif
}
