// OpenCLUtil: the device, programs, kernels, buffer arguments and launches of the light-map plug-in.
#include "OpenCLUtil.h"

#include "GraphicsLog.h"
#include "LaunchSizes.h"

#include <mutex>
#include <vector>

namespace ns_zarn {

namespace {
// At most two platform ids are fetched, and only the first is used.
constexpr cl_uint PLATFORM_ROOM = 2;

// The kernel used by ReadBackMemory: it copies num floats from input to output, and work items
// past num do nothing.
const char* const COPY_MEMORY_SOURCE =
    "__kernel void CopyMemory(__global const float* input, __global float* output, const int num) {\n"
    "    int idx = get_global_id(0);\n"
    "    if (idx < num) output[idx] = input[idx];\n"
    "}\n";

// The parameters of CopyMemory, in its order.
namespace CopyMemoryArgument {
// The argument indices of CopyMemory, as ReadBackMemory sets them.
enum : cl_uint { INPUT, OUTPUT, NUM };
}

// String properties are asked for their size first, so no value is ever cut.
template <typename Object, typename Param>
cl_int QueryString(cl_int (*query)(Object, Param, size_t, void*, size_t*), Object object, Param param,
                   std::string& value)
{
    // The first call asks for the size only. The buffer gets one extra zero byte, so the text is
    // terminated even if the reported size leaves out the terminator. A failure in either call
    // leaves value unchanged.
    size_t size = 0;
    cl_int error = query(object, param, 0, nullptr, &size);
    if (error != CL_SUCCESS)
        return error;
    std::vector<char> text(size + 1, '\0');
    error = query(object, param, size, text.data(), nullptr);
    if (error == CL_SUCCESS)
        value = text.data();
    return error;
}

struct PlatformProperty {
    cl_platform_info param;
    const char* failure;
    const char* label;
};

// Each platform property is queried and logged in this order. A failure logs its message and moves
// on to the next property.
const PlatformProperty PLATFORM_PROPERTIES[] = {
    {CL_PLATFORM_PROFILE, "Error getting platform profile: %d", "CL_PLATFORM_PROFILE: %s"},
    {CL_PLATFORM_VERSION, "Error getting platform version: %d", "CL_PLATFORM_VERSION: %s"},
    {CL_PLATFORM_NAME, "Error getting platform name: %d", "CL_PLATFORM_NAME: %s"},
    {CL_PLATFORM_VENDOR, "Error getting platform vendor: %d", "CL_PLATFORM_VENDOR: %s"},
    {CL_PLATFORM_EXTENSIONS, "Error getting platform extension: %d", "CL_PLATFORM_EXTENSIONS: %s"},
};

// Every buffer copies its host data when it is created. Any flag other than the two named ones
// gives a read-only buffer.
cl_mem_flags FlagsOf(OpenCLUtil::MemoryFlag flag)
{
    switch (flag) {
    case OpenCLUtil::MEMORY_WRITE_ONLY:
        return CL_MEM_WRITE_ONLY | CL_MEM_COPY_HOST_PTR;
    case OpenCLUtil::MEMORY_READ_WRITE:
        return CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR;
    default:
        return CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR;
    }
}
} // namespace

namespace {
std::mutex g_InstanceLock;
// Created on the first request in GetSingletonPtr, and deleted only by ReleaseSingleton.
OpenCLUtil* g_Instance = nullptr; // guarded by g_InstanceLock
} // namespace

OpenCLUtil* OpenCLUtil::GetSingletonPtr()
{
    std::lock_guard<std::mutex> lock(g_InstanceLock);
    if (g_Instance == nullptr)
        g_Instance = new OpenCLUtil();
    return g_Instance;
}

// Closes the OpenCL objects before deleting the instance. A later GetSingletonPtr call builds a
// new instance that is not yet opened.
void OpenCLUtil::ReleaseSingleton()
{
    std::lock_guard<std::mutex> lock(g_InstanceLock);
    if (g_Instance == nullptr)
        return;
    g_Instance->Destroy();
    delete g_Instance;
    g_Instance = nullptr;
}

// Every call starts from the closed state, so calling Init twice reopens the objects rather than
// leaking them.
bool OpenCLUtil::Init()
{
    Destroy();
    if (Open())
        return true;
    // A half-opened utility is closed again, so nothing uses it by mistake.
    Destroy();
    return false;
}

bool OpenCLUtil::Open()
{
    // There is room for PLATFORM_ROOM ids. platformCount may report more platforms than that, but
    // only those that fit are written.
    m_Platforms.assign(PLATFORM_ROOM, nullptr);
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "OpenCL Start");
    cl_uint platformCount = 0;
    cl_int error = clGetPlatformIDs(PLATFORM_ROOM, m_Platforms.data(), &platformCount);
    if (error != CL_SUCCESS || platformCount == 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error getting platform id: %d", error);
        return false;
    }
    // Platform queries only log; a failing one does not stop the opening.
    for (const PlatformProperty& property : PLATFORM_PROPERTIES) {
        std::string value;
        error = QueryString(clGetPlatformInfo, m_Platforms[0], property.param, value);
        if (error != CL_SUCCESS)
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, property.failure, error);
        else
            VELTANE_LOG_INFO(GRAPHICS_LOGGER, property.label, value.c_str());
    }
    if (!OpenDevice())
        return false;
    error = CL_SUCCESS;
    // Makes an in-order queue with no properties on the chosen device. It needs the context that
    // OpenDevice made.
    m_Queue.Reset(clCreateCommandQueue(m_Context.Get(), m_Device, 0, &error));
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating command queue: %d", error);
        return false;
    }
    return true;
}

bool OpenCLUtil::OpenDevice()
{
    // A GPU of the first platform is preferred; otherwise the first device of any type is taken.
    cl_int error = clGetDeviceIDs(m_Platforms[0], CL_DEVICE_TYPE_GPU, 1, &m_Device, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_INFO(GRAPHICS_LOGGER, "No GPU device (%d): taking a device of any type", error);
        error = clGetDeviceIDs(m_Platforms[0], CL_DEVICE_TYPE_ALL, 1, &m_Device, nullptr);
    }
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error getting device ids: %d", error);
        return false;
    }
    std::string text;
    error = QueryString(clGetDeviceInfo, m_Device, static_cast<cl_device_info>(CL_DEVICE_NAME), text);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error getting device name: %d", error);
        return false;
    }
    cl_device_type type = 0;
    // A failed type query leaves type at 0, which is logged as not a GPU.
    clGetDeviceInfo(m_Device, CL_DEVICE_TYPE, sizeof(type), &type, nullptr);
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Device Name: %s (%s)", text.c_str(),
                     (type & CL_DEVICE_TYPE_GPU) ? "GPU" : "not a GPU");
    error = QueryString(clGetDeviceInfo, m_Device, static_cast<cl_device_info>(CL_DEVICE_VERSION), text);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error getting device version: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Device Version: %s", text.c_str());
    // The context holds only the chosen device. Every queue, program and buffer of this utility is
    // made in it.
    cl_context context = clCreateContext(nullptr, 1, &m_Device, nullptr, nullptr, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating context: %d", error);
        return false;
    }
    m_Context.Reset(context);
    error = clGetDeviceInfo(m_Device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(m_MaxWorkGroupSize), &m_MaxWorkGroupSize,
                            nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "error getting max work group size: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Max Work Group Size: %zu", m_MaxWorkGroupSize);
    cl_uint dimensions = 0;
    error = clGetDeviceInfo(m_Device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr);
    // The per-dimension limits are read only when the device reports at least one dimension. Zero
    // dimensions count as a failure below.
    if (error == CL_SUCCESS && dimensions > 0) {
        m_MaxWorkItemSizes.assign(dimensions, 0);
        error = clGetDeviceInfo(m_Device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(size_t) * dimensions,
                                m_MaxWorkItemSizes.data(), nullptr);
    }
    if (error != CL_SUCCESS || dimensions == 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "error getting max work item size: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Max Work Item Size: %zu", m_MaxWorkItemSizes[0]);
    cl_ulong allocation = 0;
    error = clGetDeviceInfo(m_Device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(allocation), &allocation, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error getting max allocation size: %d", error);
        return false;
    }
    // MakeBuffer checks every buffer size against this limit.
    m_MaxAllocationSize = allocation;
    return true;
}

// Uses the same two-step size query as QueryString; a failing query logs nothing.
void OpenCLUtil::LogBuildLog(cl_program built)
{
    size_t size = 0;
    if (clGetProgramBuildInfo(built, m_Device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) != CL_SUCCESS)
        return;
    std::vector<char> text(size + 1, '\0');
    if (clGetProgramBuildInfo(built, m_Device, CL_PROGRAM_BUILD_LOG, size, text.data(), nullptr) == CL_SUCCESS)
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "%s", text.data());
}

// Needs an open utility. It ends any earlier kernel, program and buffers first, then builds source
// and makes kernelName from it.
bool OpenCLUtil::StartKernel(std::string source, std::string kernelName)
{
    if (!IsOpen()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error create program: %d", CL_INVALID_CONTEXT);
        return false;
    }
    // A kernel still ready is ended first rather than leaked.
    if (m_Kernel || m_Program || !m_AllBuffers.empty())
        EndKernel();
    clFinish(m_Queue.Get());
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "OpenCL Kernel Start");
    const char* text = source.c_str();
    cl_int error = CL_SUCCESS;
    cl_program program = clCreateProgramWithSource(m_Context.Get(), 1, &text, nullptr, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error create program: %d", error);
        return false;
    }
    m_Program.Reset(program);
    // A build failure is only logged together with the build log. clCreateKernel below then fails,
    // because the program has no built executable, and that ends the call.
    error = clBuildProgram(program, 1, &m_Device, nullptr, nullptr, nullptr);
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Program build Log:");
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error build program: %d", error);
        LogBuildLog(program);
    } else {
        VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Program Build Success");
    }
    cl_kernel kernel = clCreateKernel(program, kernelName.c_str(), &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating kernel: %d", error);
        return false;
    }
    m_Kernel.Reset(kernel);
    // Arguments of the new kernel are numbered from 0 again by SetKernelParameters.
    m_ArgumentIndex = 0;
    return true;
}

OpenCLMemory OpenCLUtil::MakeBuffer(MemoryFlag flag, unsigned int size, void* data)
{
    // A zero size, missing host data, or a size above the device's largest allocation gives an
    // empty handle without calling OpenCL.
    if (size == 0 || data == nullptr || size > m_MaxAllocationSize) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating mem buffer: %d", CL_INVALID_BUFFER_SIZE);
        return OpenCLMemory();
    }
    cl_int error = CL_SUCCESS;
    cl_mem memory = clCreateBuffer(m_Context.Get(), FlagsOf(flag), size, data, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating mem buffer: %d", error);
        return OpenCLMemory();
    }
    return OpenCLMemory(memory);
}

// Makes the buffer, sets it as argument index and keeps it for the read-backs; a
// buffer the kernel refused is released at once.
bool OpenCLUtil::SetBufferArgument(int index, MemoryFlag flag, unsigned int size, void* data)
{
    OpenCLMemory memory = MakeBuffer(flag, size, data);
    if (!memory)
        return false;
    const cl_mem handle = memory.Get();
    const cl_int error = clSetKernelArg(m_Kernel.Get(), index, sizeof(cl_mem), &handle);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error set kernel arg: %d", error);
        return false;
    }
    // The buffer is registered under its argument index, together with the size, host pointer and
    // flag that ReadBuffers and ReadBackMemory use. Ownership moves into the map.
    m_AllBuffers[index] = CLBuffer{std::move(memory), size, data, flag};
    return true;
}

// Sets the next argument in order and returns its index, or -1. A buffer refused at any step does
// not use up its index, so the next call gets the same one.
int OpenCLUtil::SetKernelParameters(bool isBuffer, MemoryFlag flag, unsigned int size, void* data)
{
    if (!m_Kernel) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error set kernel arg: %d", CL_INVALID_KERNEL);
        return -1;
    }
    if (!isBuffer) {
        // A refused value still takes its index, unlike a refused buffer.
        const int index = m_ArgumentIndex++;
        const cl_int error = clSetKernelArg(m_Kernel.Get(), index, size, data);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error set kernel arg: %d", error);
            return -1;
        }
        return index;
    }
    if (!SetBufferArgument(m_ArgumentIndex, flag, size, data))
        return -1;
    // The index advances only after the buffer has been set.
    return m_ArgumentIndex++;
}

bool OpenCLUtil::UpdateKernelParameters(int index, bool isBuffer, MemoryFlag flag, unsigned int size, void* data)
{
    if (!m_Kernel) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error set kernel arg: %d", CL_INVALID_KERNEL);
        return false;
    }
    // Waits for queued launches, so that none runs while its argument is being replaced.
    clFinish(m_Queue.Get());
    if (!isBuffer) {
        const cl_int error = clSetKernelArg(m_Kernel.Get(), index, size, data);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error set kernel arg: %d", error);
            return false;
        }
        return true;
    }
    // The old buffer at this index is released and forgotten before its replacement is made. It is
    // dropped from the map even when its release reports an error.
    auto registered = m_AllBuffers.find(index);
    if (registered != m_AllBuffers.end()) {
        const cl_int error = registered->second.memory.Reset();
        m_AllBuffers.erase(registered);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error release mem buffer: %d", error);
            return false;
        }
    }
    return SetBufferArgument(index, flag, size, data);
}

// Does a blocking read of every registered buffer with this flag into its host pointer, each read
// waiting on event. The first failure stops the loop, so later buffers are not read.
bool OpenCLUtil::ReadBuffers(MemoryFlag flag, cl_event event, const char* failure)
{
    for (auto& entry : m_AllBuffers) {
        const CLBuffer& buffer = entry.second;
        if (buffer.flag != flag)
            continue;
        const cl_int error = clEnqueueReadBuffer(m_Queue.Get(), buffer.memory.Get(), CL_TRUE, 0, buffer.size,
                                                 buffer.hostData, 1, &event, nullptr);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, failure, error);
            return false;
        }
    }
    return true;
}

bool OpenCLUtil::LaunchKernel(unsigned int* globalSizes, unsigned int dimensions, bool readBackReadWrite)
{
    // Dimensions must be from 1 to 3 and within the number the device reports.
    if (!m_Kernel || dimensions == 0 || dimensions > m_MaxWorkItemSizes.size() || dimensions > 3) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error lauching kernel: %d", CL_INVALID_WORK_DIMENSION);
        return false;
    }
    for (unsigned int d = 0; d < dimensions; ++d) {
        // Any zero global size counts as success, with no launch and no read-back.
        if (globalSizes[d] == 0) {
            VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Launch over no work items skipped");
            return true;
        }
    }
    size_t kernelGroupSize = 0;
    // This is the kernel's own group limit. When the query fails or gives 0, the device limit is
    // used instead, and the smaller of the two goes to ComputeLaunchSizes.
    cl_int error = clGetKernelWorkGroupInfo(m_Kernel.Get(), m_Device, CL_KERNEL_WORK_GROUP_SIZE,
                                            sizeof(kernelGroupSize), &kernelGroupSize, nullptr);
    if (error != CL_SUCCESS || kernelGroupSize == 0)
        kernelGroupSize = m_MaxWorkGroupSize;
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Max Work Group Size For this Kernel:%zu", kernelGroupSize);
    const LaunchSizes sizes = ComputeLaunchSizes(
        globalSizes, dimensions, kernelGroupSize < m_MaxWorkGroupSize ? kernelGroupSize : m_MaxWorkGroupSize,
        m_MaxWorkItemSizes.data());
    const size_t* local = sizes.local;
    const size_t* global = sizes.global;
    std::string localText, globalText;
    for (unsigned int d = 0; d < dimensions; ++d) {
        localText += std::to_string(local[d]) + " ";
        globalText += std::to_string(global[d]) + " ";
    }
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Launching kernel with local work number:[ %s] and global work number:[ %s]",
                     localText.c_str(), globalText.c_str());
    clFinish(m_Queue.Get());
    cl_event launched = nullptr;
    error = clEnqueueNDRangeKernel(m_Queue.Get(), m_Kernel.Get(), dimensions, nullptr, global, local, 0, nullptr,
                                   &launched);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error lauching kernel: %d", error);
        return false;
    }
    OpenCLEvent event(launched);
    // Write-only buffers are always read back after the launch, read-write buffers only on
    // request, and read-only buffers never.
    bool read = ReadBuffers(MEMORY_WRITE_ONLY, event.Get(), "Error Read Buffer: %d");
    if (read && readBackReadWrite)
        read = ReadBuffers(MEMORY_READ_WRITE, event.Get(), "Error Read RW Buffer: %d");
    // A failed finish or event release is logged but does not change the result, which comes only
    // from the read-backs.
    error = clFinish(m_Queue.Get());
    if (error != CL_SUCCESS)
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error Finish Queue: %d", error);
    error = event.Reset();
    if (error != CL_SUCCESS)
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error Release Event: %d", error);
    return read;
}

// Reads a registered buffer into its host pointer through a copy: CopyMemory copies it into a new
// write-only device buffer, which is then read. Unlike ReadBuffers, this ignores the buffer's
// flag.
bool OpenCLUtil::ReadBackMemory(int index)
{
    auto registered = m_AllBuffers.find(index);
    if (registered == m_AllBuffers.end() || !IsOpen()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error Read Buffer: %d", CL_INVALID_ARG_INDEX);
        return false;
    }
    const CLBuffer& entry = registered->second;
    const char* text = COPY_MEMORY_SOURCE;
    cl_int error = CL_SUCCESS;
    // The copy's objects are released in the reverse order of their making when
    // this function returns, whichever step failed.
    OpenCLProgram copyProgram(clCreateProgramWithSource(m_Context.Get(), 1, &text, nullptr, &error));
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error create program: %d", error);
        return false;
    }
    error = clBuildProgram(copyProgram.Get(), 1, &m_Device, nullptr, nullptr, nullptr);
    if (error != CL_SUCCESS) {
        LogBuildLog(copyProgram.Get());
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error build program: %d", error);
        return false;
    }
    OpenCLKernel copyKernel(clCreateKernel(copyProgram.Get(), "CopyMemory", &error));
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating kernel: %d", error);
        return false;
    }
    OpenCLMemory copy(clCreateBuffer(m_Context.Get(), CL_MEM_WRITE_ONLY, entry.size, nullptr, &error));
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error creating mem buffer: %d", error);
        return false;
    }
    // Copies whole floats: the element count is the byte size / 4, the launch counts
    // elements, and a trailing partial float is not copied.
    const cl_int count = static_cast<cl_int>(entry.size / sizeof(float));
    const cl_mem input = entry.memory.Get();
    const cl_mem output = copy.Get();
    clSetKernelArg(copyKernel.Get(), CopyMemoryArgument::INPUT, sizeof(cl_mem), &input);
    clSetKernelArg(copyKernel.Get(), CopyMemoryArgument::OUTPUT, sizeof(cl_mem), &output);
    clSetKernelArg(copyKernel.Get(), CopyMemoryArgument::NUM, sizeof(cl_int), &count);
    const size_t local = m_MaxWorkGroupSize;
    // Launches whole groups of the device's maximum size, always one group more than count /
    // local. Count 1000 with local 256 gives 4 groups (1024 items); count 1024 gives 5 groups
    // (1280 items).
    const size_t global = (size_t(count) / local + 1) * local;
    cl_event launched = nullptr;
    error = clEnqueueNDRangeKernel(m_Queue.Get(), copyKernel.Get(), 1, nullptr, &global, &local, 0, nullptr, &launched);
    OpenCLEvent event(launched);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error lauching kernel: %d", error);
        return false;
    }
    // Waits for the copy, so the blocking read below sees its output.
    clFinish(m_Queue.Get());
    error = clEnqueueReadBuffer(m_Queue.Get(), output, CL_TRUE, 0, size_t(count) * sizeof(float), entry.hostData, 0,
                                nullptr, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error lauching kernel: %d", error);
        return false;
    }
    return true;
}

// Always returns true; release failures are only logged.
bool OpenCLUtil::EndKernel()
{
    if (m_Queue)
        clFinish(m_Queue.Get());
    // The kernel goes before the program it was made from; the buffers last.
    std::vector<cl_int> errors = {m_Kernel.Reset(), m_Program.Reset()};
    for (auto& entry : m_AllBuffers)
        errors.push_back(entry.second.memory.Reset());
    for (cl_int error : errors)
        if (error != CL_SUCCESS)
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Error release kernel: %d", error);
    // The buffers are already released, so clearing the map only drops the emptied handles.
    m_AllBuffers.clear();
    m_ArgumentIndex = 0;
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "OpenCL Kernel End");
    return true;
}

// Ends any kernel state, then releases the queue and the context and forgets the device, the
// platforms and the device limits.
void OpenCLUtil::Destroy()
{
    if (m_Kernel || m_Program || !m_AllBuffers.empty())
        EndKernel();
    // The queue is released before the context it was made in.
    m_Queue.Reset();
    m_Context.Reset();
    m_Device = nullptr;
    m_Platforms.clear();
    m_MaxWorkItemSizes.clear();
    m_MaxWorkGroupSize = 0;
    // With the allocation limit at zero, MakeBuffer refuses every size until Init reads the limits
    // again.
    m_MaxAllocationSize = 0;
}

} // namespace ns_zarn
