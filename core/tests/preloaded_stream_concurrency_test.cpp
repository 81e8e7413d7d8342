// Concurrency tests of the shared preloaded streams.
#include "DataStream/PreloadedStreamRegistry.h"
#include "FileSystem.h"
#include "TestFolder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

// Threads share and release the same few paths, each through its own file system
// and through one common file system: every stream they are handed is open and
// whole, and when all are done nothing is left in the registry.
TEST(PreloadedStreamRegistry, SharingAndReleasingFromManyThreads)
{
    TestFolder folder;
    const char* names[] = {"a.txt", "b.txt", "c.txt"};
    for (const char* name : names)
        ASSERT_TRUE(WriteWholeFile(folder / name, "0123456789"));
    PreloadedStreamRegistry& registry = PreloadedStreamRegistry::Instance();
    const size_t before = registry.Count();

    FileSystem common(folder.Path(), false, VeltaneFileSystem::UTF8_CODE);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            FileSystem own(folder.Path(), false, VeltaneFileSystem::UTF8_CODE);
            FileSystem& fileSystem = t % 2 ? own : common;
            for (int i = 0; i < 2000; ++i) {
                const std::string name = names[(t + i) % 3];
                VeltaneDataStream* first = fileSystem.CreatePreloadedFileStream(name, 33);
                VeltaneDataStream* second = fileSystem.CreatePreloadedFileStream(name, 33);
                if (!first || first != second || !first->IsOpen() || first->GetSize() != 10)
                    ++failures;
                fileSystem.DestroyPreloadedFileStream(first);
                if (i % 2)
                    fileSystem.DestroyPreloadedFileStream(name);
                else
                    fileSystem.DestroyPreloadedFileStream(second);
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(registry.Count(), before);
    for (const char* name : names)
        EXPECT_EQ(registry.Find(folder / name), nullptr);
}
