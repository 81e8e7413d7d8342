// KernelRun: one kernel run, its arguments, launches and end.
#include "KernelRun.h"

#include "GraphicsLog.h"

#include <cinttypes>

namespace ns_zarn {

// m_Ok starts from StartKernel's result. A failed start spoils the run, but the destructor still
// calls EndKernel.
KernelRun::KernelRun(OpenCLUtil& util, const std::string& source, const char* kernelName)
    : m_Util(util), m_Ok(util.StartKernel(source, kernelName))
{
}

KernelRun::~KernelRun()
{
    m_Util.EndKernel();
}

bool KernelRun::SetArguments(std::initializer_list<KernelArgument> arguments)
{
    for (const KernelArgument& argument : arguments) {
        // The check sits inside the loop, so the first failure leaves every later argument unset.
        if (!m_Ok)
            return false;
        // Setting indices 0, 1 and 3 fails at 3, after 0 and 1 are already set.
        if (argument.index != m_NextIndex) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Kernel argument %d is given where argument %d comes next",
                              argument.index, m_NextIndex);
            m_Ok = false;
            return false;
        }
        ++m_NextIndex;
        if (argument.isBuffer && !m_Util.FitsDevice(argument.size)) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                              "A buffer of %" PRIu64 " bytes does not fit the device (largest %" PRIu64 ")",
                              argument.size, m_Util.GetMaxAllocationSize());
            m_Ok = false;
            return false;
        }
        // A negative result from SetKernelParameters spoils the run. The size is narrowed to
        // unsigned int only after FitsDevice has accepted it.
        m_Ok = m_Util.SetKernelParameters(argument.isBuffer, argument.flag, static_cast<unsigned int>(argument.size),
                                          argument.data) >= 0;
    }
    return m_Ok;
}

bool KernelRun::Update(const KernelArgument& argument)
{
    // Only indices 0 to m_NextIndex - 1 have been set, so only those can be updated.
    if (m_Ok && (argument.index < 0 || argument.index >= m_NextIndex)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Kernel argument %d is updated before it was set", argument.index);
        m_Ok = false;
    }
    if (m_Ok && argument.isBuffer && !m_Util.FitsDevice(argument.size))
        m_Ok = false;
    if (m_Ok)
        m_Ok = m_Util.UpdateKernelParameters(argument.index, argument.isBuffer, argument.flag,
                                             static_cast<unsigned int>(argument.size), argument.data);
    return m_Ok;
}

bool KernelRun::Launch(unsigned int globalSize, bool readBackReadWrite)
{
    if (m_Ok)
        m_Ok = m_Util.LaunchKernel(&globalSize, 1, readBackReadWrite);
    return m_Ok;
}

bool KernelRun::Launch2D(unsigned int width, unsigned int height)
{
    // Width and height become dimensions 0 and 1, which the filter kernels read with
    // get_global_id(0) and get_global_id(1). A 2-D launch never reads buffers back.
    unsigned int sizes[2] = {width, height};
    if (m_Ok)
        m_Ok = m_Util.LaunchKernel(sizes, 2, false);
    return m_Ok;
}

} // namespace ns_zarn
