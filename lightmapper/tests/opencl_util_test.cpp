// Tests of the OpenCL utility and kernel runs.
#include "KernelRun.h"
#include "OpenCLUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace ns_zarn {
namespace {

// Each work item i below num writes input + add to output and twice the input to twice. Items at
// or past num return at once, so a launch rounded up to whole groups writes nothing past element
// num - 1.
const char* const PROBE_SOURCE = R"CL(
__kernel void Probe(__global const int* input, __global int* output, __global int* twice, const int num,
                    const int add) {
    int i = get_global_id(0);
    if (i >= num) return;
    output[i] = input[i] + add;
    twice[i] = input[i] * 2;
}
)CL";

// The parameters of Probe, in its order.
namespace ProbeArgument {
// The values 0 to 4 are the indices that KernelRun arguments name.
enum : int { INPUT, OUTPUT, TWICE, NUM, ADD };
}

class OpenCLUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        util = OpenCLUtil::GetSingletonPtr();
        // An ASSERT in SetUp stops the test before its body when Init fails.
        ASSERT_TRUE(util->Init()) << "no OpenCL device";
    }
    void TearDown() override { util->Destroy(); }

    OpenCLUtil* util = nullptr;
};

// This machine has no GPU: the utility takes the CPU device instead of failing.
TEST_F(OpenCLUtilTest, OpensSomeDeviceWhenThereIsNoGpu)
{
    EXPECT_TRUE(util->IsOpen());
    EXPECT_GT(util->GetMaxAllocationSize(), 0u);
    // FitsDevice accepts a size only from 1 up to GetMaxAllocationSize.
    EXPECT_TRUE(util->FitsDevice(1));
    EXPECT_FALSE(util->FitsDevice(0));
    EXPECT_FALSE(util->FitsDevice(util->GetMaxAllocationSize() + 1));
    // A second Init closes the first job instead of leaking it.
    EXPECT_TRUE(util->Init());
}

TEST_F(OpenCLUtilTest, ArgumentIndicesAndReadBackFollowTheMemoryFlags)
{
    ASSERT_TRUE(util->StartKernel(PROBE_SOURCE, "Probe"));
    std::vector<int> input = {1, 2, 3, 4, 5};
    std::vector<int> output(5, -1);
    std::vector<int> twice(5, -1);
    int num = 5;
    int add = 10;
    // A buffer that cannot be made does not use up an index...
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_ONLY, 0, input.data()), -1);
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_ONLY, 20, input.data()), 0);
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_WRITE_ONLY, 20, output.data()), 1);
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_WRITE, 20, twice.data()), 2);
    // ...a plain value that is refused does.
    char wrongSize = 0;
    // One byte is the wrong size for the int num, so -1 comes back, but index 3 is spent. num then
    // goes in by updating index 3, and add lands at 4.
    EXPECT_EQ(util->SetKernelParameters(false, OpenCLUtil::MEMORY_DEFAULT, 1, &wrongSize), -1);
    EXPECT_TRUE(util->UpdateKernelParameters(3, false, OpenCLUtil::MEMORY_DEFAULT, sizeof(num), &num));
    EXPECT_EQ(util->SetKernelParameters(false, OpenCLUtil::MEMORY_DEFAULT, sizeof(add), &add), 4);

    unsigned int size = 5;
    // Even without read-back, the write-only output is copied back: 1..5 plus 10.
    ASSERT_TRUE(util->LaunchKernel(&size, 1, false));
    EXPECT_EQ(output, (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(twice, std::vector<int>(5, -1)); // read-write comes back only when asked
    add = 20;
    EXPECT_TRUE(util->UpdateKernelParameters(4, false, OpenCLUtil::MEMORY_DEFAULT, sizeof(add), &add));
    input[0] = 100; // read-only buffers were copied when made
    // With read-back, twice comes back too. It is computed from the copy of 1..5 made when buffer
    // 0 was set, not from the new 100.
    ASSERT_TRUE(util->LaunchKernel(&size, 1, true));
    EXPECT_EQ(output, (std::vector<int>{21, 22, 23, 24, 25}));
    EXPECT_EQ(twice, (std::vector<int>{2, 4, 6, 8, 10}));
    // A read-only buffer is not written back into host memory by a launch with read-back.
    EXPECT_EQ(input[0], 100);

    // A replaced buffer is read from its new host memory.
    std::vector<int> other = {7, 7, 7, 7, 7};
    // Each 7 plus the add of 20 gives 27.
    EXPECT_TRUE(util->UpdateKernelParameters(0, true, OpenCLUtil::MEMORY_READ_ONLY, 20, other.data()));
    ASSERT_TRUE(util->LaunchKernel(&size, 1, false));
    EXPECT_EQ(output, std::vector<int>(5, 27));
    EXPECT_TRUE(util->EndKernel());

    // The next kernel starts again at index 0, also when the one before was not ended.
    ASSERT_TRUE(util->StartKernel(PROBE_SOURCE, "Probe"));
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_ONLY, 20, input.data()), 0);
    // A second StartKernel without EndKernel also resets the next index to 0.
    ASSERT_TRUE(util->StartKernel(PROBE_SOURCE, "Probe"));
    EXPECT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_ONLY, 20, input.data()), 0);
    util->EndKernel();
}

TEST_F(OpenCLUtilTest, ZeroSizedLaunchRunsNothingAndSucceeds)
{
    std::vector<int> input(4, 1), output(4, -1), twice(4, -1);
    int num = 4, add = 1;
    KernelRun run(*util, PROBE_SOURCE, "Probe");
    ASSERT_TRUE(
        run.SetArguments({BufferArgument(ProbeArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY, 16, input.data()),
                          BufferArgument(ProbeArgument::OUTPUT, OpenCLUtil::MEMORY_WRITE_ONLY, 16, output.data()),
                          BufferArgument(ProbeArgument::TWICE, OpenCLUtil::MEMORY_READ_WRITE, 16, twice.data()),
                          ValueArgument(ProbeArgument::NUM, num), ValueArgument(ProbeArgument::ADD, add)}));
    // A launch of 0 items returns true and leaves output at -1. A two-dimension launch with 0 in
    // its second dimension also returns true.
    EXPECT_TRUE(run.Launch(0, true));
    EXPECT_EQ(output, std::vector<int>(4, -1));
    unsigned int sizes[2] = {4, 0};
    EXPECT_TRUE(util->LaunchKernel(sizes, 2, false));
}

TEST_F(OpenCLUtilTest, AFailedArgumentSpoilsTheRunSoItIsNeverLaunched)
{
    std::vector<int> input(4, 1), output(4, -1), twice(4, -1);
    int num = 4, add = 1;
    KernelRun run(*util, PROBE_SOURCE, "Probe");
    // The first buffer is one byte over the device's largest allocation, so it cannot be made and
    // SetArguments returns false.
    EXPECT_FALSE(
        run.SetArguments({BufferArgument(ProbeArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY,
                                         util->GetMaxAllocationSize() + 1, input.data()),
                          BufferArgument(ProbeArgument::OUTPUT, OpenCLUtil::MEMORY_WRITE_ONLY, 16, output.data()),
                          BufferArgument(ProbeArgument::TWICE, OpenCLUtil::MEMORY_READ_WRITE, 16, twice.data()),
                          ValueArgument(ProbeArgument::NUM, num), ValueArgument(ProbeArgument::ADD, add)}));
    // The run stays spoiled: Launch returns false without running, and output keeps its -1s.
    EXPECT_FALSE(run.Ok());
    EXPECT_FALSE(run.Launch(4, true));
    EXPECT_EQ(output, std::vector<int>(4, -1));
}

// Arguments name their index: a list that drifts from the kernel's parameters, or
// an update of an argument never set, spoils the run instead of launching it.
TEST_F(OpenCLUtilTest, AnArgumentAtTheWrongIndexSpoilsTheRun)
{
    std::vector<int> input(4, 1), output(4, -1), twice(4, -1);
    int num = 4, add = 1;
    {
        KernelRun run(*util, PROBE_SOURCE, "Probe");
        // TWICE names index 2 while only index 0 has been set before it, so SetArguments fails.
        EXPECT_FALSE(
            run.SetArguments({BufferArgument(ProbeArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY, 16, input.data()),
                              BufferArgument(ProbeArgument::TWICE, OpenCLUtil::MEMORY_READ_WRITE, 16, twice.data())}));
        EXPECT_FALSE(run.Launch(4, true));
    }
    {
        KernelRun run(*util, PROBE_SOURCE, "Probe");
        ASSERT_TRUE(
            run.SetArguments({BufferArgument(ProbeArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY, 16, input.data())}));
        // ADD was never given to SetArguments, so updating it fails and spoils the run.
        EXPECT_FALSE(run.Update(ValueArgument(ProbeArgument::ADD, add)));
        EXPECT_FALSE(run.Ok());
    }
    {
        KernelRun run(*util, PROBE_SOURCE, "Probe");
        ASSERT_TRUE(
            run.SetArguments({BufferArgument(ProbeArgument::INPUT, OpenCLUtil::MEMORY_READ_ONLY, 16, input.data()),
                              BufferArgument(ProbeArgument::OUTPUT, OpenCLUtil::MEMORY_WRITE_ONLY, 16, output.data()),
                              BufferArgument(ProbeArgument::TWICE, OpenCLUtil::MEMORY_READ_WRITE, 16, twice.data()),
                              ValueArgument(ProbeArgument::NUM, num), ValueArgument(ProbeArgument::ADD, add)}));
        add = 5;
        // Update replaces the add given to SetArguments. The write-only output comes back without
        // read-back as before: 1 + 5 = 6 in every slot.
        ASSERT_TRUE(run.Update(ValueArgument(ProbeArgument::ADD, add)));
        ASSERT_TRUE(run.Launch(4, false));
    }
    EXPECT_EQ(output, std::vector<int>(4, 6));
}

TEST_F(OpenCLUtilTest, ABuildErrorFailsStartKernel)
{
    // A syntax error fails the build, and EndKernel still returns true after the failed start.
    EXPECT_FALSE(util->StartKernel("__kernel void Broken( { syntax error", "Broken"));
    EXPECT_TRUE(util->EndKernel());
    // A program that builds but has no kernel by that name also fails to start.
    EXPECT_FALSE(util->StartKernel(PROBE_SOURCE, "NoSuchKernel"));
    EXPECT_TRUE(util->EndKernel());
    // With no kernel started, no parameter can be set, and -1 comes back.
    EXPECT_EQ(util->SetKernelParameters(false, OpenCLUtil::MEMORY_DEFAULT, 4, &util), -1);
}

TEST_F(OpenCLUtilTest, ReadBackMemoryCopiesTheBufferIntoItsHostMemory)
{
    ASSERT_TRUE(util->StartKernel(PROBE_SOURCE, "Probe"));
    std::vector<int> input = {5, 6, 7, 8};
    ASSERT_EQ(util->SetKernelParameters(true, OpenCLUtil::MEMORY_READ_ONLY, 16, input.data()), 0);
    input.assign(4, 0);
    // ReadBackMemory copies even a read-only buffer into the host memory it was made from. input
    // was zeroed and comes back as 5..8.
    EXPECT_TRUE(util->ReadBackMemory(0));
    EXPECT_EQ(input, (std::vector<int>{5, 6, 7, 8}));
    // Index 3 was never set, so nothing is read and false comes back.
    EXPECT_FALSE(util->ReadBackMemory(3));
    util->EndKernel();
}

TEST(OpenCLUtilClosed, RefusesWorkBeforeInit)
{
    OpenCLUtil* util = OpenCLUtil::GetSingletonPtr();
    // Destroy comes first because an earlier test in the same process may have left the singleton
    // open.
    util->Destroy();
    EXPECT_FALSE(util->IsOpen());
    EXPECT_FALSE(util->StartKernel(PROBE_SOURCE, "Probe"));
    unsigned int size = 4;
    EXPECT_FALSE(util->LaunchKernel(&size, 1, false));
    // A closed utility reports 0 as its largest allocation.
    EXPECT_EQ(util->GetMaxAllocationSize(), 0u);
}

TEST(OpenCLUtilRelease, ReleaseClosesTheDeviceAndTheNextUseMakesAFreshUtility)
{
    ASSERT_TRUE(OpenCLUtil::GetSingletonPtr()->Init()) << "no OpenCL device";
    // The first release closes the device. The second finds nothing left and must still return
    // normally.
    OpenCLUtil::ReleaseSingleton();
    OpenCLUtil::ReleaseSingleton(); // nothing left to release
    // The next GetSingletonPtr makes a new, closed utility and returns that same one on later
    // calls.
    OpenCLUtil* fresh = OpenCLUtil::GetSingletonPtr();
    EXPECT_FALSE(fresh->IsOpen());
    EXPECT_EQ(OpenCLUtil::GetSingletonPtr(), fresh);
    EXPECT_TRUE(fresh->Init());
    fresh->Destroy();
}

} // namespace
} // namespace ns_zarn
