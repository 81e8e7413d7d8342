// Owning handles of OpenCL objects, so that no path leaks one or releases it twice.
#pragma once

#include <CL/cl.h>

#include <utility>

namespace ns_zarn {

// Holds one OpenCL object and releases it once: on Reset or when the handle goes.
template <typename HANDLE, cl_int(CL_API_CALL* RELEASE)(HANDLE)>
class OpenCLHandle {
public:
    OpenCLHandle() = default;
    explicit OpenCLHandle(HANDLE handle) : m_Handle(handle) {}
    ~OpenCLHandle() { Reset(); }
    OpenCLHandle(OpenCLHandle&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    OpenCLHandle& operator=(OpenCLHandle&& other) noexcept
    {
        if (this != &other)
            Reset(std::exchange(other.m_Handle, nullptr));
        return *this;
    }
    OpenCLHandle(const OpenCLHandle&) = delete;
    OpenCLHandle& operator=(const OpenCLHandle&) = delete;

    HANDLE Get() const { return m_Handle; }
    explicit operator bool() const { return m_Handle != nullptr; }

    // Releases the object held (CL_SUCCESS when there is none) and takes handle
    // instead; the release's error code is returned for the caller to log.
    cl_int Reset(HANDLE handle = nullptr)
    {
        const cl_int error = m_Handle != nullptr ? RELEASE(m_Handle) : CL_SUCCESS;
        m_Handle = handle;
        return error;
    }

private:
    HANDLE m_Handle = nullptr;
};

using OpenCLContext = OpenCLHandle<cl_context, clReleaseContext>;
using OpenCLQueue = OpenCLHandle<cl_command_queue, clReleaseCommandQueue>;
using OpenCLProgram = OpenCLHandle<cl_program, clReleaseProgram>;
using OpenCLKernel = OpenCLHandle<cl_kernel, clReleaseKernel>;
using OpenCLMemory = OpenCLHandle<cl_mem, clReleaseMemObject>;
using OpenCLEvent = OpenCLHandle<cl_event, clReleaseEvent>;

} // namespace ns_zarn
