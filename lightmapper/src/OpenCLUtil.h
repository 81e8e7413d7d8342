#pragma once

#include <CL/cl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace ns_zarn {

// The plug-in's one gateway to OpenCL: one device, one program and one kernel at a
// time, and a registry of the kernel's buffer arguments so that a launch can read
// the output buffers back by itself. Every failure is logged with its OpenCL code.
// One job at a time uses it; it takes no lock.
class OpenCLUtil {
public:
    struct CLBuffer {
        cl_mem memory;
        unsigned int size;
        void* hostData;
    };

    enum MemoryFlag { MEMORY_DEFAULT = 0, MEMORY_READ_ONLY = 1, MEMORY_WRITE_ONLY = 2, MEMORY_READ_WRITE = 3 };

    static OpenCLUtil* GetSingletonPtr();

    // Opens a device of the first platform, a GPU when there is one, else any kind.
    // A job open before is closed first; a failed Init leaves the utility closed.
    bool Init();
    bool StartKernel(std::string source, std::string kernelName);
    // The next argument's index, or -1. A buffer is filled from data; a buffer of 0
    // bytes, without data or above the device's largest allocation is refused.
    int SetKernelParameters(bool isBuffer, MemoryFlag flag, unsigned int size, void* data);
    bool UpdateKernelParameters(int index, bool isBuffer, MemoryFlag flag, unsigned int size, void* data);
    // A launch with a global size of 0 in some dimension runs nothing and succeeds.
    bool LaunchKernel(unsigned int* globalSizes, unsigned int dimensions, bool readBackReadWrite);
    bool ReadBackMemory(int index);
    bool EndKernel();
    void Destroy();

    bool IsOpen() const { return context != nullptr; }
    // The device's largest single buffer in bytes; 0 while closed.
    uint64_t GetMaxAllocationSize() const { return maxAllocationSize; }
    // True when a buffer of that many bytes can be made on the open device.
    bool FitsDevice(uint64_t bytes) const { return bytes > 0 && bytes <= UINT32_MAX && bytes <= maxAllocationSize; }

private:
    OpenCLUtil() = default;
    bool Open();
    bool OpenDevice();
    bool MakeBuffer(MemoryFlag flag, unsigned int size, void* data, cl_mem& memory);
    void Register(int index, MemoryFlag flag, const CLBuffer& buffer);
    bool ReadBuffers(std::unordered_map<int, CLBuffer>& buffers, cl_event event, const char* failure);
    void LogBuildLog(cl_program built);

    std::unordered_map<int, CLBuffer> allBuffers;
    std::unordered_map<int, CLBuffer> writeBuffers;
    std::unordered_map<int, CLBuffer> readWriteBuffers;
    int argumentIndex = 0;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_device_id device = nullptr;
    cl_uint platformCount = 0;
    cl_platform_id* platforms = nullptr;
    cl_program program = nullptr;
    cl_kernel kernel = nullptr;
    size_t maxWorkGroupSize = 0;
    cl_uint workItemDimensions = 0;
    size_t* maxWorkItemSizes = nullptr;
    uint64_t maxAllocationSize = 0;
};

} // namespace ns_zarn
