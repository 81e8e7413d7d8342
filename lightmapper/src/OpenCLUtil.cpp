#include "OpenCLUtil.h"

#include "LaunchSizes.h"
#include "VeltaneLogSystem.h"

#include <vector>

namespace ns_zarn {

namespace {
const char* const LOGGER = "Graphics";
constexpr cl_uint PLATFORM_ROOM = 2;

const char* const COPY_MEMORY_SOURCE =
    "__kernel void CopyMemory(__global const float* input, __global float* output, const int num) {\n"
    "    int idx = get_global_id(0);\n"
    "    if (idx < num) output[idx] = input[idx];\n"
    "}\n";

// String properties are asked for their size first, so no value is ever cut.
template <typename Object, typename Param>
cl_int QueryString(cl_int (*query)(Object, Param, size_t, void*, size_t*), Object object, Param param,
                   std::string& value)
{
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

const PlatformProperty PLATFORM_PROPERTIES[] = {
    {CL_PLATFORM_PROFILE, "Error getting platform profile: %d", "CL_PLATFORM_PROFILE: %s"},
    {CL_PLATFORM_VERSION, "Error getting platform version: %d", "CL_PLATFORM_VERSION: %s"},
    {CL_PLATFORM_NAME, "Error getting platform name: %d", "CL_PLATFORM_NAME: %s"},
    {CL_PLATFORM_VENDOR, "Error getting platform vendor: %d", "CL_PLATFORM_VENDOR: %s"},
    {CL_PLATFORM_EXTENSIONS, "Error getting platform extension: %d", "CL_PLATFORM_EXTENSIONS: %s"},
};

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

OpenCLUtil* OpenCLUtil::GetSingletonPtr()
{
    static OpenCLUtil* instance = new OpenCLUtil();
    return instance;
}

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
    platforms = new cl_platform_id[PLATFORM_ROOM];
    VELTANE_LOG_INFO(LOGGER, "OpenCL Start");
    cl_int error = clGetPlatformIDs(PLATFORM_ROOM, platforms, &platformCount);
    if (error != CL_SUCCESS || platformCount == 0) {
        VELTANE_LOG_ERROR(LOGGER, "Error getting platform id: %d", error);
        return false;
    }
    for (const PlatformProperty& property : PLATFORM_PROPERTIES) {
        std::string value;
        error = QueryString(clGetPlatformInfo, platforms[0], property.param, value);
        if (error != CL_SUCCESS)
            VELTANE_LOG_ERROR(LOGGER, property.failure, error);
        else
            VELTANE_LOG_INFO(LOGGER, property.label, value.c_str());
    }
    if (!OpenDevice())
        return false;
    error = CL_SUCCESS;
    queue = clCreateCommandQueue(context, device, 0, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error creating command queue: %d", error);
        return false;
    }
    return true;
}

bool OpenCLUtil::OpenDevice()
{
    cl_int error = clGetDeviceIDs(platforms[0], CL_DEVICE_TYPE_GPU, 1, &device, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_INFO(LOGGER, "No GPU device (%d): taking a device of any type", error);
        error = clGetDeviceIDs(platforms[0], CL_DEVICE_TYPE_ALL, 1, &device, nullptr);
    }
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error getting device ids: %d", error);
        return false;
    }
    std::string text;
    error = QueryString(clGetDeviceInfo, device, static_cast<cl_device_info>(CL_DEVICE_NAME), text);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error getting device name: %d", error);
        return false;
    }
    cl_device_type type = 0;
    clGetDeviceInfo(device, CL_DEVICE_TYPE, sizeof(type), &type, nullptr);
    VELTANE_LOG_INFO(LOGGER, "Device Name: %s (%s)", text.c_str(), (type & CL_DEVICE_TYPE_GPU) ? "GPU" : "not a GPU");
    error = QueryString(clGetDeviceInfo, device, static_cast<cl_device_info>(CL_DEVICE_VERSION), text);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error getting device version: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(LOGGER, "Device Version: %s", text.c_str());
    context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &error);
    if (error != CL_SUCCESS) {
        context = nullptr;
        VELTANE_LOG_ERROR(LOGGER, "Error creating context: %d", error);
        return false;
    }
    error =
        clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(maxWorkGroupSize), &maxWorkGroupSize, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "error getting max work group size: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(LOGGER, "Max Work Group Size: %zu", maxWorkGroupSize);
    error = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(workItemDimensions), &workItemDimensions,
                            nullptr);
    if (error == CL_SUCCESS && workItemDimensions > 0) {
        maxWorkItemSizes = new size_t[workItemDimensions];
        error = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(size_t) * workItemDimensions,
                                maxWorkItemSizes, nullptr);
    }
    if (error != CL_SUCCESS || workItemDimensions == 0) {
        VELTANE_LOG_ERROR(LOGGER, "error getting max work item size: %d", error);
        return false;
    }
    VELTANE_LOG_INFO(LOGGER, "Max Work Item Size: %zu", maxWorkItemSizes[0]);
    cl_ulong allocation = 0;
    error = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(allocation), &allocation, nullptr);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error getting max allocation size: %d", error);
        return false;
    }
    maxAllocationSize = allocation;
    return true;
}

void OpenCLUtil::LogBuildLog(cl_program built)
{
    size_t size = 0;
    if (clGetProgramBuildInfo(built, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) != CL_SUCCESS)
        return;
    std::vector<char> text(size + 1, '\0');
    if (clGetProgramBuildInfo(built, device, CL_PROGRAM_BUILD_LOG, size, text.data(), nullptr) == CL_SUCCESS)
        VELTANE_LOG_ERROR(LOGGER, "%s", text.data());
}

bool OpenCLUtil::StartKernel(std::string source, std::string kernelName)
{
    if (!IsOpen()) {
        VELTANE_LOG_ERROR(LOGGER, "Error create program: %d", CL_INVALID_CONTEXT);
        return false;
    }
    // A kernel still ready is ended first rather than leaked.
    if (kernel != nullptr || program != nullptr || !allBuffers.empty())
        EndKernel();
    clFinish(queue);
    VELTANE_LOG_INFO(LOGGER, "OpenCL Kernel Start");
    const char* text = source.c_str();
    cl_int error = CL_SUCCESS;
    program = clCreateProgramWithSource(context, 1, &text, nullptr, &error);
    if (error != CL_SUCCESS) {
        program = nullptr;
        VELTANE_LOG_ERROR(LOGGER, "Error create program: %d", error);
        return false;
    }
    error = clBuildProgram(program, 1, &device, nullptr, nullptr, nullptr);
    VELTANE_LOG_INFO(LOGGER, "Program build Log:");
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error build program: %d", error);
        LogBuildLog(program);
    } else {
        VELTANE_LOG_INFO(LOGGER, "Program Build Success");
    }
    kernel = clCreateKernel(program, kernelName.c_str(), &error);
    if (error != CL_SUCCESS) {
        kernel = nullptr;
        VELTANE_LOG_ERROR(LOGGER, "Error creating kernel: %d", error);
        return false;
    }
    argumentIndex = 0;
    return true;
}

bool OpenCLUtil::MakeBuffer(MemoryFlag flag, unsigned int size, void* data, cl_mem& memory)
{
    if (size == 0 || data == nullptr || size > maxAllocationSize) {
        VELTANE_LOG_ERROR(LOGGER, "Error creating mem buffer: %d", CL_INVALID_BUFFER_SIZE);
        return false;
    }
    cl_int error = CL_SUCCESS;
    memory = clCreateBuffer(context, FlagsOf(flag), size, data, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error creating mem buffer: %d", error);
        return false;
    }
    return true;
}

void OpenCLUtil::Register(int index, MemoryFlag flag, const CLBuffer& buffer)
{
    allBuffers[index] = buffer;
    writeBuffers.erase(index);
    readWriteBuffers.erase(index);
    if (flag == MEMORY_WRITE_ONLY)
        writeBuffers[index] = buffer;
    else if (flag == MEMORY_READ_WRITE)
        readWriteBuffers[index] = buffer;
}

int OpenCLUtil::SetKernelParameters(bool isBuffer, MemoryFlag flag, unsigned int size, void* data)
{
    if (kernel == nullptr) {
        VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", CL_INVALID_KERNEL);
        return -1;
    }
    if (!isBuffer) {
        const int index = argumentIndex++;
        const cl_int error = clSetKernelArg(kernel, index, size, data);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", error);
            return -1;
        }
        return index;
    }
    cl_mem memory = nullptr;
    if (!MakeBuffer(flag, size, data, memory))
        return -1;
    const cl_int error = clSetKernelArg(kernel, argumentIndex, sizeof(cl_mem), &memory);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", error);
        clReleaseMemObject(memory);
        return -1;
    }
    Register(argumentIndex, flag, CLBuffer{memory, size, data});
    return argumentIndex++;
}

bool OpenCLUtil::UpdateKernelParameters(int index, bool isBuffer, MemoryFlag flag, unsigned int size, void* data)
{
    if (kernel == nullptr) {
        VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", CL_INVALID_KERNEL);
        return false;
    }
    clFinish(queue);
    cl_int error = CL_SUCCESS;
    if (!isBuffer) {
        error = clSetKernelArg(kernel, index, size, data);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", error);
            return false;
        }
        return true;
    }
    auto registered = allBuffers.find(index);
    if (registered != allBuffers.end()) {
        error = clReleaseMemObject(registered->second.memory);
        allBuffers.erase(registered);
        writeBuffers.erase(index);
        readWriteBuffers.erase(index);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error release mem buffer: %d", error);
            return false;
        }
    }
    cl_mem memory = nullptr;
    if (!MakeBuffer(flag, size, data, memory))
        return false;
    error = clSetKernelArg(kernel, index, sizeof(cl_mem), &memory);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error set kernel arg: %d", error);
        clReleaseMemObject(memory);
        return false;
    }
    Register(index, flag, CLBuffer{memory, size, data});
    return true;
}

bool OpenCLUtil::ReadBuffers(std::unordered_map<int, CLBuffer>& buffers, cl_event event, const char* failure)
{
    for (auto& entry : buffers) {
        const cl_int error = clEnqueueReadBuffer(queue, entry.second.memory, CL_TRUE, 0, entry.second.size,
                                                 entry.second.hostData, 1, &event, nullptr);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, failure, error);
            return false;
        }
    }
    return true;
}

bool OpenCLUtil::LaunchKernel(unsigned int* globalSizes, unsigned int dimensions, bool readBackReadWrite)
{
    if (kernel == nullptr || dimensions == 0 || dimensions > workItemDimensions || dimensions > 3) {
        VELTANE_LOG_ERROR(LOGGER, "Error lauching kernel: %d", CL_INVALID_WORK_DIMENSION);
        return false;
    }
    for (unsigned int d = 0; d < dimensions; ++d) {
        if (globalSizes[d] == 0) {
            VELTANE_LOG_INFO(LOGGER, "Launch over no work items skipped");
            return true;
        }
    }
    size_t kernelGroupSize = 0;
    cl_int error = clGetKernelWorkGroupInfo(kernel, device, CL_KERNEL_WORK_GROUP_SIZE, sizeof(kernelGroupSize),
                                            &kernelGroupSize, nullptr);
    if (error != CL_SUCCESS || kernelGroupSize == 0)
        kernelGroupSize = maxWorkGroupSize;
    VELTANE_LOG_INFO(LOGGER, "Max Work Group Size For this Kernel:%zu", kernelGroupSize);
    const LaunchSizes sizes =
        ComputeLaunchSizes(globalSizes, dimensions,
                           kernelGroupSize < maxWorkGroupSize ? kernelGroupSize : maxWorkGroupSize, maxWorkItemSizes);
    const size_t* local = sizes.local;
    const size_t* global = sizes.global;
    std::string localText, globalText;
    for (unsigned int d = 0; d < dimensions; ++d) {
        localText += std::to_string(local[d]) + " ";
        globalText += std::to_string(global[d]) + " ";
    }
    VELTANE_LOG_INFO(LOGGER, "Launching kernel with local work number:[ %s] and global work number:[ %s]",
                     localText.c_str(), globalText.c_str());
    clFinish(queue);
    cl_event event = nullptr;
    error = clEnqueueNDRangeKernel(queue, kernel, dimensions, nullptr, global, local, 0, nullptr, &event);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error lauching kernel: %d", error);
        return false;
    }
    bool read = ReadBuffers(writeBuffers, event, "Error Read Buffer: %d");
    if (read && readBackReadWrite)
        read = ReadBuffers(readWriteBuffers, event, "Error Read RW Buffer: %d");
    error = clFinish(queue);
    if (error != CL_SUCCESS)
        VELTANE_LOG_ERROR(LOGGER, "Error Finish Queue: %d", error);
    error = clReleaseEvent(event);
    if (error != CL_SUCCESS)
        VELTANE_LOG_ERROR(LOGGER, "Error Release Event: %d", error);
    return read;
}

bool OpenCLUtil::ReadBackMemory(int index)
{
    auto registered = allBuffers.find(index);
    if (registered == allBuffers.end() || !IsOpen()) {
        VELTANE_LOG_ERROR(LOGGER, "Error Read Buffer: %d", CL_INVALID_ARG_INDEX);
        return false;
    }
    const CLBuffer entry = registered->second;
    const char* text = COPY_MEMORY_SOURCE;
    cl_int error = CL_SUCCESS;
    cl_program copyProgram = clCreateProgramWithSource(context, 1, &text, nullptr, &error);
    if (error != CL_SUCCESS) {
        VELTANE_LOG_ERROR(LOGGER, "Error create program: %d", error);
        return false;
    }
    cl_kernel copyKernel = nullptr;
    cl_mem copy = nullptr;
    cl_event event = nullptr;
    bool done = false;
    // Copies whole floats: the element count is the byte size / 4, the launch counts
    // elements, and a trailing partial float is not copied.
    const cl_int count = static_cast<cl_int>(entry.size / sizeof(float));
    do {
        error = clBuildProgram(copyProgram, 1, &device, nullptr, nullptr, nullptr);
        if (error != CL_SUCCESS) {
            LogBuildLog(copyProgram);
            VELTANE_LOG_ERROR(LOGGER, "Error build program: %d", error);
            break;
        }
        copyKernel = clCreateKernel(copyProgram, "CopyMemory", &error);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error creating kernel: %d", error);
            break;
        }
        copy = clCreateBuffer(context, CL_MEM_WRITE_ONLY, entry.size, nullptr, &error);
        if (error != CL_SUCCESS) {
            copy = nullptr;
            VELTANE_LOG_ERROR(LOGGER, "Error creating mem buffer: %d", error);
            break;
        }
        clSetKernelArg(copyKernel, 0, sizeof(cl_mem), &entry.memory);
        clSetKernelArg(copyKernel, 1, sizeof(cl_mem), &copy);
        clSetKernelArg(copyKernel, 2, sizeof(cl_int), &count);
        const size_t local = maxWorkGroupSize;
        const size_t global = (size_t(count) / local + 1) * local;
        error = clEnqueueNDRangeKernel(queue, copyKernel, 1, nullptr, &global, &local, 0, nullptr, &event);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error lauching kernel: %d", error);
            break;
        }
        clFinish(queue);
        error = clEnqueueReadBuffer(queue, copy, CL_TRUE, 0, size_t(count) * sizeof(float), entry.hostData, 0, nullptr,
                                    nullptr);
        if (error != CL_SUCCESS) {
            VELTANE_LOG_ERROR(LOGGER, "Error lauching kernel: %d", error);
            break;
        }
        done = true;
    } while (false);
    if (event != nullptr)
        clReleaseEvent(event);
    if (copy != nullptr)
        clReleaseMemObject(copy);
    if (copyKernel != nullptr)
        clReleaseKernel(copyKernel);
    clReleaseProgram(copyProgram);
    return done;
}

bool OpenCLUtil::EndKernel()
{
    if (queue != nullptr)
        clFinish(queue);
    std::vector<cl_int> errors;
    if (kernel != nullptr)
        errors.push_back(clReleaseKernel(kernel));
    if (program != nullptr)
        errors.push_back(clReleaseProgram(program));
    for (auto& entry : allBuffers)
        errors.push_back(clReleaseMemObject(entry.second.memory));
    for (cl_int error : errors)
        if (error != CL_SUCCESS)
            VELTANE_LOG_ERROR(LOGGER, "Error release kernel: %d", error);
    kernel = nullptr;
    program = nullptr;
    allBuffers.clear();
    writeBuffers.clear();
    readWriteBuffers.clear();
    argumentIndex = 0;
    VELTANE_LOG_INFO(LOGGER, "OpenCL Kernel End");
    return true;
}

void OpenCLUtil::Destroy()
{
    if (kernel != nullptr || program != nullptr || !allBuffers.empty())
        EndKernel();
    if (queue != nullptr)
        clReleaseCommandQueue(queue);
    if (context != nullptr)
        clReleaseContext(context);
    queue = nullptr;
    context = nullptr;
    device = nullptr;
    delete[] platforms;
    platforms = nullptr;
    platformCount = 0;
    delete[] maxWorkItemSizes;
    maxWorkItemSizes = nullptr;
    workItemDimensions = 0;
    maxWorkGroupSize = 0;
    maxAllocationSize = 0;
}

} // namespace ns_zarn
