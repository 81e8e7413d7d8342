// KernelRun: one kernel run, its named arguments, launches and end.
#pragma once

#include "OpenCLUtil.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ns_zarn {

// One kernel argument at its index in the kernel's parameter list (each kernel's
// indices are named beside its source): a buffer filled from (and maybe read back
// into) host memory, or a plain value.
struct KernelArgument {
    int index;
    bool isBuffer;
    OpenCLUtil::MemoryFlag flag;
    uint64_t size;
    void* data;
};

inline KernelArgument BufferArgument(int index, OpenCLUtil::MemoryFlag flag, uint64_t size, void* data)
{
    return KernelArgument{index, true, flag, size, data};
}
template <typename Value>
KernelArgument ValueArgument(int index, Value& value)
{
    return KernelArgument{index, false, OpenCLUtil::MEMORY_DEFAULT, sizeof(Value), &value};
}

// One kernel run on an open utility: StartKernel on construction, EndKernel on
// destruction. Once a step fails the run is spoiled: later steps do nothing and
// report false, so a half-set kernel is never launched.
class KernelRun {
public:
    KernelRun(OpenCLUtil& util, const std::string& source, const char* kernelName);
    ~KernelRun();
    KernelRun(const KernelRun&) = delete;
    KernelRun& operator=(const KernelRun&) = delete;

    // Sets the arguments in the kernel's order. An argument whose index is not the
    // next one (the list has drifted from the kernel's parameters) or a buffer the
    // device cannot hold (0 bytes or above its largest allocation) fails like a
    // refused argument.
    bool SetArguments(std::initializer_list<KernelArgument> arguments);
    // Sets an argument set before again, at its index, for the next launches.
    bool Update(const KernelArgument& argument);
    bool Launch(unsigned int globalSize, bool readBackReadWrite);
    bool Launch2D(unsigned int width, unsigned int height);
    bool Ok() const { return m_Ok; }

private:
    OpenCLUtil& m_Util;
    bool m_Ok;
    int m_NextIndex = 0;
};

} // namespace ns_zarn
