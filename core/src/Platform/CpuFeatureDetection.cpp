// Reads the processor's features from its identification queries.
#include "Platform/CpuFeatureDetection.h"

#include <cstring>

namespace ns_zarn {

namespace {

// These five SSE bits are cleared together when the operating system lacks SSE support.
constexpr uint32_t SSE_FAMILY =
    CPU_FEATURE_SSE | CPU_FEATURE_SSE2 | CPU_FEATURE_SSE3 | CPU_FEATURE_SSE41 | CPU_FEATURE_SSE42;

bool Bit(uint32_t value, unsigned bit)
{
    return (value >> bit) & 1u;
}

// The features of leaf 1 that both vendors report the same way.
uint32_t StandardFeatures(const CPU_ID_RESULT& leaf1)
{
    uint32_t features = 0;
    // Each entry pairs a feature with a copy of the register that holds it and the bit to test.
    const struct {
        uint32_t feature;
        uint32_t reg;
        unsigned bit;
    } table[] = {
        {CPU_FEATURE_SSE, leaf1._edx, 25},   {CPU_FEATURE_SSE2, leaf1._edx, 26},  {CPU_FEATURE_SSE3, leaf1._ecx, 0},
        {CPU_FEATURE_SSE41, leaf1._ecx, 19}, {CPU_FEATURE_SSE42, leaf1._ecx, 20}, {CPU_FEATURE_MMX, leaf1._edx, 23},
        {CPU_FEATURE_CMOV, leaf1._edx, 15},  {CPU_FEATURE_TSC, leaf1._edx, 4},    {CPU_FEATURE_FPU, leaf1._edx, 0},
    };
    for (const auto& entry : table)
        if (Bit(entry.reg, entry.bit))
            features |= entry.feature;
    return features;
}

uint32_t IntelFeatures(uint32_t highestLeaf, CpuidQuery query)
{
    // The PRO bit is set only when the highest standard leaf is above 2.
    uint32_t features = highestLeaf > 2 ? uint32_t{CPU_FEATURE_PRO} : 0u;
    CPU_ID_RESULT leaf1;
    query(1, leaf1);
    features |= StandardFeatures(leaf1);
    // On Intel, SSE implies MMXEXT.
    if (features & CPU_FEATURE_SSE)
        features |= CPU_FEATURE_MMXEXT;
    // The family is bits 8–11 of eax and the extended family bits 20–27. For example, eax
    // 0x00000F29 gives family 15, so HTT follows bit 28 of edx.
    const uint32_t family = (leaf1._eax >> 8) & 0xF;
    const uint32_t extendedFamily = (leaf1._eax >> 20) & 0xFF;
    if (Bit(leaf1._edx, 28) && (extendedFamily != 0 || family == 15))
        features |= CPU_FEATURE_HTT;
    return features;
}

uint32_t AmdFeatures(CpuidQuery query)
{
    uint32_t features = CPU_FEATURE_PRO;
    CPU_ID_RESULT leaf;
    query(1, leaf);
    features |= StandardFeatures(leaf);
    // Leaf 0x80000000 reports the highest extended leaf in eax. Leaf 0x80000001 is queried only
    // when that value is above 0x80000000.
    query(0x80000000u, leaf);
    if (leaf._eax > 0x80000000u) {
        query(0x80000001u, leaf);
        if (Bit(leaf._edx, 31))
            features |= CPU_FEATURE_3DNOW;
        if (Bit(leaf._edx, 30))
            features |= CPU_FEATURE_3DNOWEXT;
        if (Bit(leaf._edx, 22))
            features |= CPU_FEATURE_MMXEXT;
    }
    return features;
}

} // namespace

uint32_t DetectCpuFeatures(bool cpuidSupported, CpuidQuery query, bool osSupportsSse)
{
    if (!cpuidSupported)
        return 0;
    CPU_ID_RESULT leaf0;
    query(0, leaf0);
    // Leaf 0's eax is the highest standard leaf; 0 leaves no feature leaf to read.
    if (leaf0._eax == 0)
        return 0;
    // The vendor text is ebx, then edx, then ecx; the thirteenth byte stays zero as the
    // terminator.
    char vendor[13] = {};
    std::memcpy(vendor, &leaf0._ebx, 4);
    std::memcpy(vendor + 4, &leaf0._edx, 4);
    std::memcpy(vendor + 8, &leaf0._ecx, 4);
    uint32_t features = 0;
    if (std::strcmp(vendor, "GenuineIntel") == 0)
        features = IntelFeatures(leaf0._eax, query);
    else if (std::strcmp(vendor, "AuthenticAMD") == 0)
        features = AmdFeatures(query);
    if ((features & SSE_FAMILY) && !osSupportsSse)
        features &= ~SSE_FAMILY;
    return features;
}

} // namespace ns_zarn
