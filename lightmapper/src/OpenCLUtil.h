// OpenCLUtil: the light-map plug-in's one gateway to OpenCL.
#pragma once

#include "OpenCLHandle.h"

#include <CL/cl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// The plug-in's one gateway to OpenCL: one device, one program and one kernel at a
// time, and a registry of the kernel's buffer arguments so that a launch can read
// the output buffers back by itself. Every failure is logged with its OpenCL code.
// One job at a time uses it; it takes no lock.
class OpenCLUtil {
public:
    enum MemoryFlag { MEMORY_DEFAULT = 0, MEMORY_READ_ONLY = 1, MEMORY_WRITE_ONLY = 2, MEMORY_READ_WRITE = 3 };

    // The utility, made on first use.
    static OpenCLUtil* GetSingletonPtr();
    // Closes and deletes the utility; the next GetSingletonPtr makes a new one. The
    // plug-in calls it as it is unloaded: the pointer to the utility lives in the
    // plug-in's memory, so a utility left behind would be lost with its device.
    static void ReleaseSingleton();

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

    bool IsOpen() const { return static_cast<bool>(m_Context); }
    // The device's largest single buffer in bytes; 0 while closed.
    uint64_t GetMaxAllocationSize() const { return m_MaxAllocationSize; }
    // True when a buffer of that many bytes can be made on the open device.
    bool FitsDevice(uint64_t bytes) const { return bytes > 0 && bytes <= UINT32_MAX && bytes <= m_MaxAllocationSize; }

private:
    // A buffer argument of the kernel and the host memory it was filled from.
    struct CLBuffer {
        OpenCLMemory memory;
        unsigned int size;
        void* hostData;
        MemoryFlag flag;
    };

    OpenCLUtil() = default;
    bool Open();
    bool OpenDevice();
    OpenCLMemory MakeBuffer(MemoryFlag flag, unsigned int size, void* data);
    bool SetBufferArgument(int index, MemoryFlag flag, unsigned int size, void* data);
    bool ReadBuffers(MemoryFlag flag, cl_event event, const char* failure);
    void LogBuildLog(cl_program built);

    // The buffer arguments of the kernel by index; they go with the kernel. Each
    // buffer's flag says whether a launch reads it back (write-only: always,
    // read-write: when asked), so one map owns every buffer.
    std::unordered_map<int, CLBuffer> m_AllBuffers;
    int m_ArgumentIndex = 0;
    OpenCLContext m_Context;
    OpenCLQueue m_Queue;
    cl_device_id m_Device = nullptr;
    std::vector<cl_platform_id> m_Platforms;
    OpenCLProgram m_Program;
    OpenCLKernel m_Kernel;
    size_t m_MaxWorkGroupSize = 0;
    std::vector<size_t> m_MaxWorkItemSizes;
    uint64_t m_MaxAllocationSize = 0;
};

} // namespace ns_zarn
