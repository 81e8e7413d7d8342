// The first page lent to the game's gate: a file of its own name, never a link's end.
#include "FileGate.h"
#include "LinkSwapper.h"
#include "StartPageServing.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace ns_zarn::testplayer::test {
namespace {

using ns_zarn::test::LinkSwapper;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;
namespace fs = std::filesystem;

class StartPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder / "outside");
        ASSERT_TRUE(WriteWholeFile(folder / "blank.html", "<html></html>"));
        ASSERT_TRUE(WriteWholeFile(folder / "outside/secret.txt", "outside"));
    }

    // What a fresh gate serves once the page is lent to it.
    std::vector<fs::path> ServedFor(const std::string& page) const
    {
        FileGate gate;
        ServeStartPage(gate, page);
        return gate.ServedFolders();
    }

    TestFolder folder;
};

TEST_F(StartPage, OnlyARegularFileOfItsOwnNameIsServed)
{
    EXPECT_EQ(ServedFor(folder / "blank.html"), std::vector<fs::path>{fs::path(folder / "blank.html")});

    fs::create_symlink(folder / "outside/secret.txt", folder / "link.html");
    fs::create_directory(folder / "folder.html");
    for (const char* name : {"link.html", "folder.html", "missing.html"})
        EXPECT_TRUE(ServedFor(folder / name).empty()) << name;
}

// Another program exchanging the page for a link out and back while the player
// starts: the gate is lent the page or nothing, never the outside file.
TEST_F(StartPage, APageSwappedForALinkOutNeverLendsTheGateTheLinksEnd)
{
    constexpr uint64_t EACH = 2000;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    uint64_t page = 0;
    uint64_t nothing = 0;
    uint64_t outside = 0;
    fs::path lent;
    {
        LinkSwapper swapper(folder / "blank.html", folder / "outside/secret.txt");
        while (outside == 0 && (page < EACH || nothing < EACH) && std::chrono::steady_clock::now() < giveUp) {
            const std::vector<fs::path> served = ServedFor(folder / "blank.html");
            if (served.empty())
                ++nothing;
            else if (served.front().parent_path() == fs::path(folder.Path()))
                ++page; // under its own name, or the swapper's for it a moment later
            else
                ++outside, lent = served.front();
        }
        EXPECT_TRUE(swapper.Swapping());
    }
    EXPECT_EQ(outside, 0u) << lent << " lent; " << page << " times the page, " << nothing << " times nothing";
    EXPECT_GE(page, EACH) << "the page was not met between the swaps";
    EXPECT_GE(nothing, EACH) << "the swaps were not met";
}

} // namespace
} // namespace ns_zarn::testplayer::test
