// The process's room in memory under the memory limits of its control groups, read from
// the files of both versions of the memory controller, and the words of a judgement
// that finds too little of it.
#include "MemoryJudgement.h"
#include "MemoryRoom.h"
#include "OwnMemoryGroup.h"
#include "TestFolder.h"
#include "TestMemoryRoom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn {
namespace {

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;
// When a group's limit is the one that binds, the room names it with this text, and the shortfall
// message quotes the same text.
const char* const GROUP_LIMIT = "memory limit of its control group";

// The group files hold byte counts in decimal, so MiB(700) gives "734003200".
std::string MiB(uint64_t mebibytes)
{
    return std::to_string(mebibytes * MEBIBYTE);
}

// A process folder of the test's own ("cgroup", "mountinfo") and the groups' files
// below the mount points it names, "$ROOT" standing for the test's folder.
struct GroupCase {
    // what labels the case in the trace. cgroup and mountinfo become the files of those names in
    // the test's folder. files maps paths relative to the folder to their contents. room is
    // checked only when limited is true.
    const char* what;
    const char* cgroup;
    const char* mountinfo;
    std::map<std::string, std::string> files;
    uint64_t room; // in MiB; 0 with no limit named
    bool limited;
};

class ControlGroupRoom : public ::testing::Test {
protected:
    // Lays the case out in a fresh TestFolder and reads the room the way the program would, with
    // that folder standing in for the process folder.
    MemoryRoom Read(const GroupCase& c)
    {
        const test::TestFolder folder;
        // Replaces each occurrence of the five-character "$ROOT" with the folder's path, so the
        // mount points name directories this test can write.
        const auto rooted = [&folder](std::string text) {
            for (size_t at = text.find("$ROOT"); at != std::string::npos; at = text.find("$ROOT", at))
                text.replace(at, 5, folder.Path());
            return text;
        };
        EXPECT_TRUE(test::WriteWholeFile(folder / "cgroup", c.cgroup));
        EXPECT_TRUE(test::WriteWholeFile(folder / "mountinfo", rooted(c.mountinfo)));
        for (const auto& [path, content] : c.files) {
            const std::string file = folder / path;
            // Creates each parent directory of the file, starting after the folder's own path. For
            // example, "unified groups/user.slice/memory.max" creates "unified groups" and then
            // "unified groups/user.slice". mkdir failing on a directory that already exists is
            // ignored.
            for (size_t slash = file.find('/', folder.Path().size() + 1); slash != std::string::npos;
                 slash = file.find('/', slash + 1))
                ::mkdir(file.substr(0, slash).c_str(), 0700);
            EXPECT_TRUE(test::WriteWholeFile(file, content)) << path;
        }
        return ReadControlGroupRoom(folder.Path());
    }
};

// The mount point spells its space as the octal escape \040, as mountinfo does, so the reader has
// to unescape it to reach "unified groups". The root field "/" means the whole hierarchy is
// visible beneath the mount.
const char* const VERSION_2_MOUNT = "30 25 0:26 / $ROOT/unified\\040groups rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
// Only the second mount carries the memory option. The cpu mount's memory files in the cases below
// are decoys that must be ignored.
const char* const VERSION_1_MOUNTS = "32 31 0:29 / $ROOT/cpu rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
                                     "33 31 0:30 / $ROOT/memory rw,relatime - cgroup cgroup rw,memory\n";
// What version 1 writes for no limit.
const char* const VERSION_1_NO_LIMIT = "9223372036854771712";

TEST_F(ControlGroupRoom, IsTheLeastLimitLessUseUpToTheMountAndDropsTheInactiveFileCache)
{
    // Worked expectations for the cases: 700 - (300 - 100) = 500, since the scope has no limit.
    // min(700 - 300, 400 - 250) = 150, since no stat file means nothing is counted as free. In the
    // container, 600 - 100 = 500, read straight from the mount's root. In version 1, 700 - (400 -
    // 150) = 450, using total_inactive_file rather than inactive_file and skipping the parent's
    // no-limit value. A usage of 120 over a limit of 100 gives 0 rather than wrapping around.
    const GroupCase cases[] = {
        {"version 2: the limit of the slice above the editor's scope, its inactive files counted as free",
         "0::/user.slice/editor.scope\n",
         VERSION_2_MOUNT,
         {{"unified groups/user.slice/memory.max", MiB(700)},
          {"unified groups/user.slice/memory.current", MiB(300)},
          {"unified groups/user.slice/memory.stat", "anon 100\nfile 2000\ninactive_file " + MiB(100) + "\n"},
          {"unified groups/user.slice/editor.scope/memory.max", "max\n"},
          {"unified groups/user.slice/editor.scope/memory.current", MiB(250)}},
         500,
         true},
        {"version 2: the tighter of the scope's and the slice's",
         "0::/user.slice/editor.scope\n",
         VERSION_2_MOUNT,
         {{"unified groups/user.slice/memory.max", MiB(700)},
          {"unified groups/user.slice/memory.current", MiB(300)},
          {"unified groups/user.slice/editor.scope/memory.max", MiB(400)},
          {"unified groups/user.slice/editor.scope/memory.current", MiB(250)}},
         150,
         true},
        {"version 2 in a container, whose mount shows its own group",
         "0::/system.slice/container.scope\n",
         "40 39 0:26 /system.slice/container.scope $ROOT/fs rw - cgroup2 cgroup2 rw\n",
         {{"fs/memory.max", MiB(600)}, {"fs/memory.current", MiB(100)}},
         500,
         true},
        {"version 1: the memory controller's mount, its hierarchy's inactive files counted as free",
         "5:cpu,cpuacct:/\n4:memory:/process_api/editor\n0::/\n",
         VERSION_1_MOUNTS,
         {{"memory/process_api/editor/memory.limit_in_bytes", MiB(700)},
          {"memory/process_api/editor/memory.usage_in_bytes", MiB(400)},
          {"memory/process_api/editor/memory.stat",
           "cache 1\ninactive_file 4096\ntotal_cache 1\ntotal_inactive_file " + MiB(150) + "\n"},
          {"memory/process_api/memory.limit_in_bytes", VERSION_1_NO_LIMIT},
          {"memory/process_api/memory.usage_in_bytes", MiB(5000)},
          {"cpu/process_api/editor/memory.limit_in_bytes", MiB(10)},
          {"cpu/process_api/editor/memory.usage_in_bytes", MiB(0)}},
         450,
         true},
        {"a group past its limit has no room",
         "0::/editor\n",
         VERSION_2_MOUNT,
         {{"unified groups/editor/memory.max", MiB(100)}, {"unified groups/editor/memory.current", MiB(120)}},
         0,
         true},
        {"no group has a limit",
         "0::/user.slice/editor.scope\n",
         VERSION_2_MOUNT,
         {{"unified groups/user.slice/memory.max", "max\n"},
          {"unified groups/user.slice/editor.scope/memory.max", "max\n"}},
         0,
         false},
        {"no memory controller is mounted",
         "4:memory:/editor\n",
         "32 31 0:29 / $ROOT/cpu rw,relatime - cgroup cgroup rw,cpu\n",
         {{"cpu/editor/memory.limit_in_bytes", MiB(10)}, {"cpu/editor/memory.usage_in_bytes", MiB(0)}},
         0,
         false},
        {"a mount of another part of the hierarchy",
         "0::/user.slice/editor.scope\n",
         "40 39 0:26 /system.slice $ROOT/fs rw - cgroup2 cgroup2 rw\n",
         {{"fs/memory.max", MiB(600)}, {"fs/memory.current", MiB(100)}},
         0,
         false},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryRoom room = Read(c);
        // Without a limit only the limit text is checked, because the bytes are not defined for
        // that case.
        if (c.limited) {
            EXPECT_EQ(room.bytes, c.room * MEBIBYTE);
            EXPECT_STREQ(room.limit, GROUP_LIMIT);
        } else {
            EXPECT_STREQ(room.limit, "no limit");
        }
    }
}

// The words name what the work would take and the room, rounded towards a refusal.
TEST(MemoryShortfall, NamesWhatTheWorkTakesAndTheRoomWhereItDoesNotFit)
{
    // With a room of 610 MiB plus 1000 bytes, a need of 2100 MiB plus 1 byte is reported as 2101
    // (rounded up) and the room as 610 (rounded down), both rounded towards a refusal. A need
    // equal to the room, or a need of zero, gives an empty string.
    const test::TestMemoryRoom room(610 * MEBIBYTE + 1000);
    EXPECT_EQ(MemoryShortfall(2100 * MEBIBYTE + 1, "import"),
              "it would take about 2101 MiB of memory to import, and the program may take only 610 MiB more (the "
              "memory limit of its control group)");
    EXPECT_EQ(MemoryShortfall(610 * MEBIBYTE + 1000, "decode"), "");
    EXPECT_EQ(MemoryShortfall(0, "read"), "");
}

// Read from the kernel's own files: a process in a group of 700 MiB has less than that,
// and 256 MiB less once it has touched 256 MiB more.
TEST(ControlGroupRoomOfTheKernel, IsTheGroupsLimitLessWhatTheProcessTouched)
{
    constexpr uint64_t LIMIT = 700 * MEBIBYTE;
    constexpr uint64_t TOUCHED = 256 * MEBIBYTE;
    // What the process touches meanwhile on its own (its allocator, the reading, a
    // sanitizer's own memory).
    constexpr uint64_t SLACK = 64 * MEBIBYTE;
    const test::OwnMemoryGroup group(LIMIT);
    if (!group.Made())
        GTEST_SKIP() << "this process may not make a memory group of its own here";
    int results[2];
    ASSERT_EQ(::pipe(results), 0);
    // Only the child joins the group, so the test process itself stays outside the 700 MiB limit.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MemoryRoom rooms[2];
        if (group.Join()) {
            rooms[0] = ReadMemoryRoom();
            void* taken = ::mmap(nullptr, TOUCHED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (taken != MAP_FAILED) {
                // Writing every page makes the kernel charge it to the group; mapping the memory
                // without touching it would not.
                std::memset(taken, 1, TOUCHED);
                rooms[1] = ReadMemoryRoom();
            }
        }
        // Sends both rooms, plus 1 if the second one names the group's limit, as three raw
        // integers over the pipe.
        const uint64_t figures[3] = {rooms[0].bytes, rooms[1].bytes, std::strcmp(rooms[1].limit, GROUP_LIMIT) == 0};
        const bool written = ::write(results[1], figures, sizeof figures) == sizeof figures;
        ::_exit(written ? 0 : 1);
    }
    ::close(results[1]);
    uint64_t figures[3] = {};
    // The parent closed its write end first, so if the child exits without writing, this read
    // returns short instead of blocking.
    const bool read = ::read(results[0], figures, sizeof figures) == sizeof figures;
    ::close(results[0]);
    int status = 0;
    // Reaps the child before any assertion can end the test.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(read);
    EXPECT_EQ(figures[2], 1u) << "the room is not the group's";
    EXPECT_LE(figures[0], LIMIT);
    EXPECT_GE(figures[0], LIMIT - SLACK);
    // For example, if the first room is 690 MiB, the second must fall between 690 - 256 - 64 = 370
    // and 690 - 256 = 434 MiB.
    EXPECT_LE(figures[1], figures[0] - TOUCHED);
    EXPECT_GE(figures[1], figures[0] - TOUCHED - SLACK);
}

} // namespace
} // namespace ns_zarn
