// PlatformInfo: the processor identification queries and the features they report.
#include "PlatformInfo.h"

#include "Platform/CpuFeatureDetection.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define VELTANE_HAS_CPUID 1
#else
#define VELTANE_HAS_CPUID 0
#endif

namespace ns_zarn {

uint32_t PlatformInfo::GetCpuFeatures()
{
    static const uint32_t features = QueryCpuFeatures();
    return features;
}

bool PlatformInfo::HasCpuFeature(ENUM_CPU_FEATURES feature)
{
    return (GetCpuFeatures() & feature) != 0;
}

uint32_t PlatformInfo::QueryCpuFeatures()
{
    return DetectCpuFeatures(
        IsSupportCpuid(), [](uint32_t leaf, CPU_ID_RESULT& result) { QueryCpuid(leaf, result); },
        CheckOperatingSystemSupportSSE());
}

uint32_t PlatformInfo::QueryCpuid(uint32_t leaf, CPU_ID_RESULT& result)
{
    result = CPU_ID_RESULT();
#if VELTANE_HAS_CPUID
    // A leaf above the processor's highest one leaves the result zero.
    __get_cpuid(leaf, &result._eax, &result._ebx, &result._ecx, &result._edx);
#else
    (void)leaf;
#endif
    return result._eax;
}

bool PlatformInfo::IsSupportCpuid()
{
#if VELTANE_HAS_CPUID
    // Tests the flags register's identification bit where that is needed (32-bit).
    return __get_cpuid_max(0, nullptr) != 0;
#else
    return false;
#endif
}

bool PlatformInfo::CheckOperatingSystemSupportSSE()
{
    // Every x86_64 system saves the SSE state: the instruction set is part of its
    // calling convention. On 32-bit x86 the same holds for every kernel this builds on.
    return VELTANE_HAS_CPUID != 0;
}

} // namespace ns_zarn
