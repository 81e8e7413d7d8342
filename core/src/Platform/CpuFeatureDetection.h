// Reads the processor's features from its identification queries.
#pragma once

#include "PlatformInfo.h"

namespace ns_zarn {

// Answers one processor identification query for a leaf (sub-leaf 0).
using CpuidQuery = void (*)(uint32_t leaf, CPU_ID_RESULT& result);

// The feature set (ENUM_CPU_FEATURES bits) that the identification answers tell.
// Recognises "GenuineIntel" and "AuthenticAMD"; any other vendor, or a processor
// without the instruction, gives an empty set. The five SSE bits are removed when
// the operating system does not support SSE.
uint32_t DetectCpuFeatures(bool cpuidSupported, CpuidQuery query, bool osSupportsSse);

} // namespace ns_zarn
