#include "KernelRun.h"

#include "VeltaneLogSystem.h"

#include <cinttypes>

namespace ns_zarn {

KernelRun::KernelRun(OpenCLUtil& util, const std::string& source, const char* kernelName)
    : m_util(util), m_ok(util.StartKernel(source, kernelName)) {}

KernelRun::~KernelRun() {
    m_util.EndKernel();
}

bool KernelRun::SetArguments(std::initializer_list<KernelArgument> arguments) {
    for (const KernelArgument& argument : arguments) {
        if (!m_ok)
            return false;
        if (argument.isBuffer && !m_util.FitsDevice(argument.size)) {
            VELTANE_LOG_ERROR("Graphics", "A buffer of %" PRIu64 " bytes does not fit the device (largest %" PRIu64 ")",
                              argument.size, m_util.GetMaxAllocationSize());
            m_ok = false;
            return false;
        }
        m_ok = m_util.SetKernelParameters(argument.isBuffer, argument.flag, static_cast<unsigned int>(argument.size),
                                          argument.data) >= 0;
    }
    return m_ok;
}

bool KernelRun::Update(int index, const KernelArgument& argument) {
    if (m_ok && argument.isBuffer && !m_util.FitsDevice(argument.size))
        m_ok = false;
    if (m_ok)
        m_ok = m_util.UpdateKernelParameters(index, argument.isBuffer, argument.flag,
                                             static_cast<unsigned int>(argument.size), argument.data);
    return m_ok;
}

bool KernelRun::Launch(unsigned int globalSize, bool readBackReadWrite) {
    if (m_ok)
        m_ok = m_util.LaunchKernel(&globalSize, 1, readBackReadWrite);
    return m_ok;
}

bool KernelRun::Launch2D(unsigned int width, unsigned int height) {
    unsigned int sizes[2] = {width, height};
    if (m_ok)
        m_ok = m_util.LaunchKernel(sizes, 2, false);
    return m_ok;
}

} // namespace ns_zarn
