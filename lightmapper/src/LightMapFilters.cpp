// The smoothing kernels run on a finished light map.
#include "LightMapFilters.h"

#include "KernelRun.h"

namespace ns_zarn {

std::string GetFilterSource(FILTER_KIND kind)
{
    const bool nSteps = kind == FILTER_N_STEPS;
    const std::string name = nSteps ? "FilterNSteps" : "FilterNineSteps";
    // A radius of 1 gives the 3 x 3 window. The N-steps kernel reads its radius at run time, so
    // steps 2 gives 5 x 5.
    const std::string radius = nSteps ? "steps" : "1";
    // Only FILTER_NINE_STEPS_ALL counts zero texels. The window 200, 0, 100 averages 100 when
    // zeros count and 150 when they are skipped.
    const std::string counted = kind == FILTER_NINE_STEPS_ALL ? "true" : "value != 0";
    return "__kernel void " + name +
           "(__global const uchar* input, __global uchar* output, const int width, const int height" +
           (nSteps ? ", const int steps" : "") +
           ") {\n"
           "    int x = get_global_id(0);\n"
           "    int y = get_global_id(1);\n"
           "    if (x >= width || y >= height) return;\n"
           "    int sum = 0;\n"
           "    int count = 0;\n"
           "    for (int ty = y - " +
           radius + "; ty <= y + " + radius +
           "; ++ty) {\n"
           "        for (int tx = x - " +
           radius + "; tx <= x + " + radius +
           "; ++tx) {\n"
           "            if (tx < 0 || tx >= width || ty < 0 || ty >= height) continue;\n"
           "            int value = input[ty * width + tx];\n"
           "            if (" +
           counted +
           ") { sum += value; ++count; }\n"
           "        }\n"
           "    }\n"
           "    output[y * width + x] = count > 0 ? (uchar)(sum / count) : (uchar)0;\n"
           "}\n";
}

bool RunLightMapFilter(OpenCLUtil& util, FILTER_KIND kind, unsigned char* input, unsigned char* output,
                       unsigned int width, unsigned int height, int steps)
{
    // One byte per texel. Multiplying in 64 bits keeps width * height from overflowing before
    // FitsDevice checks it.
    const uint64_t bytes = uint64_t(width) * height;
    int w = int(width);
    int h = int(height);
    // The kernel name must match the name GetFilterSource writes into the source.
    KernelRun run(util, GetFilterSource(kind), kind == FILTER_N_STEPS ? "FilterNSteps" : "FilterNineSteps");
    // The result is not checked here. A failure spoils the run, so Launch2D then returns false.
    run.SetArguments({BufferArgument(FilterArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY, bytes, input),
                      BufferArgument(FilterArgument::OUTPUT, OpenCLUtil::MEMORY_WRITE_ONLY, bytes, output),
                      ValueArgument(FilterArgument::WIDTH, w), ValueArgument(FilterArgument::HEIGHT, h)});
    // The second call continues at index 4, because the first call left m_NextIndex there.
    if (kind == FILTER_N_STEPS)
        run.SetArguments({ValueArgument(FilterArgument::STEPS, steps)});
    return run.Launch2D(width, height);
}

} // namespace ns_zarn
