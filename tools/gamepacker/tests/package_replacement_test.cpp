// A pack that replaces a package the packer made, killed at each moment of the
// replacement: the package's name holds the old package or the new one (where the file
// system can swap two folders in one rename), and the next pack clears every leftover
// and puts the new package in place. Each pack to be killed runs in a child process
// that kills itself at the chosen moment, as a kill from outside would stop it. A name
// taken meanwhile by a folder the packer did not make is left as it is.
#include "PackMark.h"
#include "PackageWriter.h"
#include "PackingFolder.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

// The names directly in a folder.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const char* const kOld = "the old package";
const char* const kNew = "the new package";

// A destination holding a file of the user's and an old package "Harbour", and the
// contents of a new one.
class PackageReplacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteWholeFile(m_Sources / "ground.mesh", kNew));
        fs::create_directories(fs::path(m_Sources.Path()) / "json");
        ASSERT_TRUE(WriteWholeFile(fs::path(m_Sources.Path()) / "json" / "4.json", kNew));
        m_Contents.name = "Harbour";
        m_Contents.jsonFolder = fs::path(m_Sources.Path()) / "json";
        m_Contents.documentFolders = {"json"};
        m_Contents.documents = {{m_Contents.jsonFolder / "4.json", "json/4.json"}};
        m_Contents.resourceFiles = {{m_Sources / "ground.mesh", "mesh/ground.mesh"}};
        m_NewPackage = {{"json/4.json", kNew}, {"mesh/ground.mesh", kNew}};
        m_OldPackage = {{"json/4.json", kOld}, {"mesh/large.mesh", kOld}};
        ResetDestination();
    }

    // Only the user's file and the old package.
    void ResetDestination() const
    {
        for (const std::string& name : NamesIn(Destination()))
            fs::remove_all(Destination() / name);
        WriteWholeFile(m_Destination / "keep.txt", "the user's own file");
        for (const auto& [name, content] : m_OldPackage) {
            fs::create_directories((Package() / name).parent_path());
            WriteWholeFile((Package() / name).string(), content);
        }
        // The old package is one the packer made.
        EXPECT_TRUE(MarkFolder(Package(), PACK_FOLDER_PURPOSE::PACKAGE, "Harbour"));
    }

    // The files below the package, without its mark.
    std::map<std::string, std::string> PackageFiles() const
    {
        std::map<std::string, std::string> files = FilesBelow(Package());
        files.erase(".veltane-pack-mark");
        return files;
    }

    fs::path Destination() const { return m_Destination.Path(); }
    fs::path Package() const { return Destination() / "Harbour"; }

    bool Pack(const PackSeams& seams, std::string& error) const
    {
        fs::path package;
        return WritePackage(m_Contents, Destination(), true, package, error, seams);
    }

    // The moments a whole pack passes.
    std::vector<PackMoment> MomentsOfAPack(bool withoutSwap)
    {
        std::vector<PackMoment> moments;
        PackSeams seams;
        seams.withoutSwap = withoutSwap;
        seams.atMoment = [&moments](PackMoment moment) { moments.push_back(moment); };
        std::string error;
        EXPECT_TRUE(Pack(seams, error)) << error;
        return moments;
    }

    // Packs in a child process that kills itself at the moment, after removing, when
    // partly is set, a file of the old package wherever it then lies. True when the
    // child was killed there.
    bool PackKilledAt(PackMoment at, bool withoutSwap, bool partly) const
    {
        const pid_t child = fork();
        if (child == 0) {
            PackSeams seams;
            seams.withoutSwap = withoutSwap;
            seams.atMoment = [&](PackMoment moment) {
                if (moment != at)
                    return;
                if (partly)
                    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Destination()))
                        if (entry.path().filename() == "large.mesh") {
                            fs::remove(entry.path());
                            break;
                        }
                std::raise(SIGKILL);
            };
            std::string error;
            _exit(Pack(seams, error) ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    TestFolder m_Destination;
    TestFolder m_Sources;
    PackageContents m_Contents;
    std::map<std::string, std::string> m_OldPackage;
    std::map<std::string, std::string> m_NewPackage;
};

const char* MomentName(PackMoment moment)
{
    switch (moment) {
    case PackMoment::FILLED:
        return "filled";
    case PackMoment::NAME_LOOKED_AT:
        return "name looked at";
    case PackMoment::OLD_SET_ASIDE:
        return "old set aside";
    case PackMoment::IN_PLACE:
        return "in place";
    }
    return "?";
}

TEST_F(PackageReplacement, AKillAtAnyMomentLeavesAPackageAndTheNextPackClearsUp)
{
    struct Mode {
        const char* name;
        bool withoutSwap;
    };
    for (const Mode& mode :
         {Mode{"two folders swapped in one rename", false}, Mode{"a file system that cannot swap folders", true}}) {
        SCOPED_TRACE(mode.name);
        const std::vector<PackMoment> moments = MomentsOfAPack(mode.withoutSwap);
        ASSERT_FALSE(moments.empty());
        for (const PackMoment moment : moments)
            // Once the new package is in place, the old one is being removed.
            for (const bool partly : {false, moment == PackMoment::IN_PLACE}) {
                SCOPED_TRACE(std::string(MomentName(moment)) + (partly ? ", old package partly removed" : ""));
                ResetDestination();

                ASSERT_TRUE(PackKilledAt(moment, mode.withoutSwap, partly));

                // Only a file system that cannot swap the two folders leaves the name
                // empty for a while: between its two renames.
                if (!mode.withoutSwap || moment != PackMoment::OLD_SET_ASIDE) {
                    ASSERT_TRUE(fs::is_directory(Package()));
                    const std::map<std::string, std::string> left = PackageFiles();
                    EXPECT_TRUE(left == m_NewPackage || left == m_OldPackage) << ::testing::PrintToString(left);
                }

                std::string error;
                ASSERT_TRUE(Pack(PackSeams(), error)) << error;
                EXPECT_EQ(PackageFiles(), m_NewPackage);
                EXPECT_TRUE(IsPackageOf(Package(), "Harbour"));
                EXPECT_EQ(NamesIn(Destination()), (std::vector<std::string>{"Harbour", "keep.txt"}));
            }
    }
}

// The name is taken by something the packer did not make while the new package is
// written (a user's folder moved there, the package swapped for one of another
// packer), or just after the name was looked at again before the swap: with both
// renames (swap, or two renames) of a replacement, what left the name is judged and
// put back, and nothing of it is removed.
TEST_F(PackageReplacement, ANameTakenByAnotherFolderMeanwhileIsLeftAsItIs)
{
    const std::map<std::string, std::string> users = {{"notes.txt", "the user's notes"}};
    for (const bool withoutSwap : {false, true})
        for (const PackMoment taken : {PackMoment::FILLED, PackMoment::NAME_LOOKED_AT}) {
            SCOPED_TRACE(std::string(withoutSwap ? "two renames, " : "one swap, ") + MomentName(taken));
            ResetDestination();
            PackSeams seams;
            seams.withoutSwap = withoutSwap;
            seams.atMoment = [&](PackMoment moment) {
                if (moment != taken)
                    return;
                fs::remove_all(Package());
                fs::create_directories(Package());
                WriteWholeFile(Package() / "notes.txt", "the user's notes");
            };
            std::string error;

            EXPECT_FALSE(Pack(seams, error));

            EXPECT_NE(error.find(Package().string() + " is not a package the packer made"), std::string::npos) << error;
            EXPECT_EQ(FilesBelow(Package()), users);
            EXPECT_EQ(NamesIn(Destination()), (std::vector<std::string>{"Harbour", "keep.txt"}));
        }
}

// A pack killed with a folder it did not make in its temporary folder (put under the
// package's name as it was swapped out): the next pack clears its leftovers but that
// folder, which stays where it is with its files.
TEST_F(PackageReplacement, ALeftoverHoldingAFolderThePackerDidNotMakeKeepsIt)
{
    fs::path leftover;
    {
        PackFolder killed;
        std::string error;
        ASSERT_TRUE(killed.Make(Destination(), "Harbour", PACK_FOLDER_PURPOSE::PACKING, error)) << error;
        ASSERT_TRUE(WriteWholeFile(killed.Package() / "notes.txt", "the user's notes"));
        leftover = killed.Path();
    } // gone without Remove, as a kill leaves it

    std::string error;
    ASSERT_TRUE(Pack(PackSeams(), error)) << error;

    EXPECT_EQ(ReadWholeFile(leftover / "package" / "notes.txt"), "the user's notes");
    EXPECT_EQ(PackageFiles(), m_NewPackage);
}

} // namespace
} // namespace ns_zarn::test
