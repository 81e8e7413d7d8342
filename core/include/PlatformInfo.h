// PlatformInfo: what the processor this program runs on can do.
#pragma once

#include <cstdint>

namespace ns_zarn {

enum ENUM_CPU_FEATURES : uint32_t {
    CPU_FEATURE_SSE = 0x1,
    CPU_FEATURE_SSE2 = 0x2,
    CPU_FEATURE_SSE3 = 0x4,
    CPU_FEATURE_SSE41 = 0x8,
    CPU_FEATURE_SSE42 = 0x10,
    CPU_FEATURE_MMX = 0x20,
    CPU_FEATURE_MMXEXT = 0x40,
    CPU_FEATURE_3DNOW = 0x80,
    CPU_FEATURE_3DNOWEXT = 0x100,
    CPU_FEATURE_CMOV = 0x200,
    CPU_FEATURE_TSC = 0x400,
    CPU_FEATURE_FPU = 0x800,
    CPU_FEATURE_PRO = 0x1000,
    CPU_FEATURE_HTT = 0x2000,
};

// The registers of one processor identification query.
struct CPU_ID_RESULT {
    uint32_t _eax = 0;
    uint32_t _ebx = 0;
    uint32_t _ecx = 0;
    uint32_t _edx = 0;
};

// Which instruction-set extensions the processor offers, detected once per process.
class PlatformInfo {
public:
    static uint32_t GetCpuFeatures();
    // Whether any of the given bits is offered.
    static bool HasCpuFeature(ENUM_CPU_FEATURES feature);

private:
    static uint32_t QueryCpuFeatures();
    // One identification query (sub-leaf 0); returns EAX.
    static uint32_t QueryCpuid(uint32_t leaf, CPU_ID_RESULT& result);
    static bool IsSupportCpuid();
    static bool CheckOperatingSystemSupportSSE();
};

} // namespace ns_zarn
