// The smoothing kernels run on a finished light map, and their parameters.
#pragma once

#include "OpenCLUtil.h"

#include <string>

namespace ns_zarn {

// The smoothing kernels run on a finished byte map, one work item a texel.
enum FILTER_KIND {
    // Mean of the non-zero texels within `steps` texels (a square window).
    FILTER_N_STEPS,
    // Mean of the 3 x 3 window counting every texel inside the image (radiosity).
    FILTER_NINE_STEPS_ALL,
    // Mean of the non-zero texels of the 3 x 3 window (ray tracing).
    FILTER_NINE_STEPS_LIT
};

std::string GetFilterSource(FILTER_KIND kind);

// The parameters of the filter kernels, in their order; only FILTER_N_STEPS has STEPS.
namespace FilterArgument {
enum : int { INPUT, OUTPUT, WIDTH, HEIGHT, STEPS };
}

// Filters width x height bytes from input into output on the open utility; false
// when a step failed (output then holds what it held before, or a partial copy
// that the caller must not use).
bool RunLightMapFilter(OpenCLUtil& util, FILTER_KIND kind, unsigned char* input, unsigned char* output,
                       unsigned int width, unsigned int height, int steps);

} // namespace ns_zarn
