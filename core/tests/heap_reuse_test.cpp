// Tests of the heap policy that keeps freed memory in the process.
#include "HeapReuse.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ns_zarn::test {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool OWN_ALLOCATOR = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool OWN_ALLOCATOR = true;
#else
constexpr bool OWN_ALLOCATOR = false;
#endif
#else
constexpr bool OWN_ALLOCATOR = false;
#endif

} // namespace

TEST(HeapReuse, ALargeBlockFreedStaysForTheNextAllocation)
{
#if defined(__GLIBC__)
    if (OWN_ALLOCATOR)
        GTEST_SKIP() << "the sanitizer's allocator keeps its own policy";
    KeepFreedHeapForReuse();
    KeepFreedHeapForReuse(); // a second call changes nothing
    // Below the mapping threshold the block comes from the heap; freed at the top,
    // it is kept there instead of going back to the kernel.
    constexpr size_t BLOCK = HEAP_MAPPING_THRESHOLD / 2;
    static_assert(BLOCK < HEAP_TRIM_THRESHOLD);
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(BLOCK);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "the block was mapped on its own";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, BLOCK) << "the freed block went back to the kernel";
#else
    GTEST_SKIP() << "the policy applies to glibc's allocator only";
#endif
}

} // namespace ns_zarn::test
