// Tests of what the OpenCL utility writes to the graphics log.
#include "LogCapture.h"
#include "OpenCLUtil.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace ns_zarn {
namespace {

// Sends the "Graphics" logger to a file of a test folder for one test.
class OpenCLLog : public ::testing::Test {
protected:
    // The utility is one singleton shared by every test, so each test closes it and the next Init
    // starts from a closed state.
    void TearDown() override { OpenCLUtil::GetSingletonPtr()->Destroy(); }
    std::string Log() const { return m_Log.Text(); }

    test::LogCapture m_Log{"Graphics"};
};

TEST_F(OpenCLLog, InitLogsTheDeviceTakenAndWholePlatformStrings)
{
    ASSERT_TRUE(OpenCLUtil::GetSingletonPtr()->Init());
    cl_platform_id platform = nullptr;
    // Reads the first platform's version straight from OpenCL, asking for its length first so a
    // text of any length is fetched whole. The extra zero byte keeps data() terminated.
    ASSERT_EQ(clGetPlatformIDs(1, &platform, nullptr), CL_SUCCESS);
    size_t size = 0;
    clGetPlatformInfo(platform, CL_PLATFORM_VERSION, 0, nullptr, &size);
    std::vector<char> version(size + 1, '\0');
    clGetPlatformInfo(platform, CL_PLATFORM_VERSION, size, version.data(), nullptr);

    const std::string log = Log();
    EXPECT_NE(log.find("OpenCL Start"), std::string::npos) << log;
    // Values longer than a fixed 64-byte buffer (PoCL's version text is) are logged whole.
    EXPECT_NE(log.find(std::string("CL_PLATFORM_VERSION: ") + version.data()), std::string::npos) << log;
    EXPECT_NE(log.find("CL_PLATFORM_EXTENSIONS: "), std::string::npos) << log;
    EXPECT_EQ(log.find("Error getting platform"), std::string::npos) << log;
    // The device line must give the device's name and whether it is a GPU, so this passes on
    // machines with only a CPU device.
    EXPECT_TRUE(std::regex_search(log, std::regex("Device Name: .+ \\((GPU|not a GPU)\\)"))) << log;
    EXPECT_NE(log.find("Max Work Group Size: "), std::string::npos) << log;
}

TEST_F(OpenCLLog, ABuildFailureLogsTheCodeAndTheBuildLog)
{
    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    ASSERT_TRUE(util->Init());
    // undeclared_name makes the build fail, so StartKernel returns false.
    EXPECT_FALSE(util->StartKernel("__kernel void Broken() { undeclared_name = 1; }", "Broken"));
    util->EndKernel();
    const std::string log = Log();
    EXPECT_NE(log.find("Program build Log:"), std::string::npos) << log;
    // -11 is OpenCL's CL_BUILD_PROGRAM_FAILURE.
    EXPECT_NE(log.find("Error build program: -11"), std::string::npos) << log;
    EXPECT_NE(log.find("undeclared_name"), std::string::npos) << "the build log itself";
    EXPECT_NE(log.find("Error creating kernel: "), std::string::npos) << log;
}

TEST_F(OpenCLLog, LaunchesLogTheirWorkSizes)
{
    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    ASSERT_TRUE(util->Init());
    ASSERT_TRUE(util->StartKernel("__kernel void Nothing(const int n) { }", "Nothing"));
    int n = 0;
    // The kernel's one int parameter takes index 0.
    ASSERT_EQ(util->SetKernelParameters(false, OpenCLUtil::MEMORY_DEFAULT, sizeof(n), &n), 0);
    unsigned int sizes[2] = {20, 30};
    // This launches 20 x 30 items without read-back. The local sizes depend on the device, so the
    // test reads them from the log instead of fixing them.
    ASSERT_TRUE(util->LaunchKernel(sizes, 2, false));
    util->EndKernel();
    std::smatch match;
    const std::string log = Log();
    ASSERT_TRUE(std::regex_search(log, match,
                                  std::regex("Launching kernel with local work number:\\[ (\\d+) (\\d+) \\] and "
                                             "global work number:\\[ (\\d+) (\\d+) \\]")))
        << log;
    // Each global size is one group more than the items need.
    const int local0 = std::stoi(match[1]), local1 = std::stoi(match[2]);
    // With a local size of 16, for example, (20 / 16 + 1) x 16 = 32.
    EXPECT_EQ(std::stoi(match[3]), (20 / local0 + 1) * local0);
    EXPECT_EQ(std::stoi(match[4]), (30 / local1 + 1) * local1);
    // The local size never exceeds the 20 items of its dimension.
    EXPECT_LE(local0, 20);
}

} // namespace
} // namespace ns_zarn
