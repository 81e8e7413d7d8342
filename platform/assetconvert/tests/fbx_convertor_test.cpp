// FBX files converted into photo and model groups of the resource manager: what is
// registered, how it is named, and that a failure leaves everything as it was.
#include "ConvertManager.h"
#include "ConvertRoot.h"
#include "FbxConvertor.h"
#include "FbxFixture.h"
#include "FileSizeLimit.h"
#include "JsonResource.h"
#include "Resource.h"
#include "TestMemoryRoom.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <string>

namespace ns_zarn {
namespace {

using test::FbxFixture;

// Members are built in declaration order, so the root exists before m_Convert takes its resource
// manager. They are destroyed in reverse, so the convert manager goes first.
class FbxConversion : public ::testing::Test {
protected:
    // Passes on which part of the resource root is left out. By default nothing is.
    explicit FbxConversion(test::ConvertRoot::Missing missing = test::ConvertRoot::Missing::NOTHING)
        : m_Root(missing), m_Convert(&m_Root.Manager(), nullptr)
    {
        m_Convert.AddConvertor(new FbxConvertor(), "fbx");
    }

    // Names the file inside the source folder. By default it is converted as a model rather than a
    // character part, with no prefix.
    bool Convert(const std::string& file, bool characterPart = false, const std::string& prefix = std::string())
    {
        ConvertParam param;
        param.isCharacterPart = characterPart;
        return m_Convert.Convert(m_Files / file, param, prefix);
    }
    std::string TypeOf(uint32_t resource) { return Manager().GetResourceTypeName(Manager().GetResourceType(resource)); }
    ResourceManager& Manager() { return m_Root.Manager(); }

    test::TestFolder m_Files;
    test::ConvertRoot m_Root;
    ConvertManager m_Convert;
};

TEST_F(FbxConversion, TheBoxBecomesAPhotoGroupAroundAModelGroup)
{
    // An upper-case extension still reaches the fbx convertor.
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "Box.FBX"));
    ASSERT_TRUE(Convert("Box.FBX"));
    ASSERT_EQ(m_Convert.GetPhotoGroupIdArray().size(), 1u);
    const uint32_t photoGroup = m_Convert.GetPhotoGroupIdArray()[0];
    // The photo group and its model group differ in type but share the model's name.
    EXPECT_EQ(Manager().GetGroupType(photoGroup), 1u);
    EXPECT_EQ(Manager().GetGroupName(photoGroup), "Crate");
    const uint32_t modelGroup = Manager().GetModelGroupOfPhotoGroup(photoGroup);
    EXPECT_EQ(Manager().GetGroupType(modelGroup), 0u);
    EXPECT_EQ(Manager().GetGroupName(modelGroup), "Crate");

    const uint32_t mesh = Manager().GetMeshFromModelGroup(modelGroup);
    const uint32_t material = Manager().GetMaterialFromModelGroup(modelGroup);
    const uint32_t photo = Manager().GetPhoto(photoGroup);
    EXPECT_EQ(Manager().GetSkeletonFromModelGroup(modelGroup), ConvertManager::INVALID_ID) << "a box has no bones";
    ASSERT_NE(mesh, ConvertManager::INVALID_ID);
    ASSERT_NE(material, ConvertManager::INVALID_ID);
    ASSERT_NE(photo, ConvertManager::INVALID_ID);
    EXPECT_EQ(TypeOf(photo), "photo");
    // The resource keeps the model's name, while its file is named by id.
    EXPECT_EQ(Manager().GetResource(mesh)->GetName(), "Crate");
    // Files are named by resource id.
    EXPECT_EQ(Manager().GetResource(mesh)->GetFileRelativePath(), "mesh/" + std::to_string(mesh) + ".mesh");
    EXPECT_EQ(Manager().GetResource(photo)->GetFileRelativePath(), "photo/" + std::to_string(photo) + ".photo");
    // Skips the 2-byte header id. The next 23 bytes are exactly "[MeshSerializer_v1.100]".
    EXPECT_EQ(test::ReadWholeFile(Manager().GetResource(mesh)->GetFileAbsolutePath()).substr(2, 23),
              "[MeshSerializer_v1.100]");
    QImage picture;
    EXPECT_TRUE(picture.load(QString::fromStdString(Manager().GetResource(photo)->GetFileAbsolutePath()), "PNG"))
        << "without a graphics root the photo is a plain picture";
    // The placeholder photo is 128 by 128.
    EXPECT_EQ(picture.size(), QSize(128, 128));
    // The material is loaded back from its file. The box's colour comes through as the diffuse
    // colour, with red 1 and green 0.
    ASSERT_TRUE(Manager().LoadResource(material, false, 1));
    auto* document = dynamic_cast<JsonResource*>(Manager().GetResourceEntity(material));
    ASSERT_NE(document, nullptr);
    const Json::Value& diffuse = document->GetDocument()["diffuse"]["colour"];
    EXPECT_EQ(diffuse[0].asFloat(), 1.0f);
    EXPECT_EQ(diffuse[1].asFloat(), 0.0f);

    // Everything is in the resource manager script: a manager started afresh on the
    // root finds the same groups.
    m_Root.Manager().Uninitilize(true);
    // A manager started afresh on the root knows only what was saved in its script.
    m_Root.Manager().Initilize(m_Root.Folder().Path());
    EXPECT_EQ(Manager().GetGroupByType(1), std::vector<uint32_t>{photoGroup});
    EXPECT_EQ(Manager().GetModelGroupOfPhotoGroup(photoGroup), modelGroup);
    EXPECT_EQ(Manager().GetMeshFromModelGroup(modelGroup), mesh);
    EXPECT_EQ(Manager().GetMaterialFromModelGroup(modelGroup), material);
    EXPECT_EQ(Manager().GetPhoto(photoGroup), photo);
}

TEST_F(FbxConversion, EveryModelOfAFileGetsItsPhotoGroupInOrder)
{
    ASSERT_TRUE(test::WriteThreeModelsFbx(m_Files / "three.fbx"));
    // The prefix goes before each model's name, in both the photo group and the model group.
    ASSERT_TRUE(Convert("three.fbx", false, "item@"));
    const std::vector<uint32_t> groups = m_Convert.GetPhotoGroupIdArray();
    ASSERT_EQ(groups.size(), 3u);
    const char* const names[] = {"item@First", "item@Second", "item@Third"};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(Manager().GetGroupName(groups[i]), names[i]);
        EXPECT_EQ(Manager().GetGroupName(Manager().GetModelGroupOfPhotoGroup(groups[i])), names[i]);
    }
    // The third model is the puppet, the only one with a skeleton.
    const uint32_t skeleton = Manager().GetSkeletonFromModelGroup(Manager().GetModelGroupOfPhotoGroup(groups[2]));
    ASSERT_NE(skeleton, ConvertManager::INVALID_ID) << "the puppet has bones";
    EXPECT_EQ(TypeOf(skeleton), "skeleton");
    // After the 2-byte id the skeleton header is the 18 bytes of "[Serializer_v1.80]".
    EXPECT_EQ(test::ReadWholeFile(Manager().GetResource(skeleton)->GetFileAbsolutePath()).substr(2, 18),
              "[Serializer_v1.80]");

    // The next conversion reports its own groups only.
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "box.fbx"));
    // The photo group list is replaced by each conversion, not added to.
    ASSERT_TRUE(Convert("box.fbx"));
    ASSERT_EQ(m_Convert.GetPhotoGroupIdArray().size(), 1u);
    EXPECT_EQ(Manager().GetGroupName(m_Convert.GetPhotoGroupIdArray()[0]), "Crate");
}

TEST_F(FbxConversion, BrokenFilesLeaveTheResourceManagerAsItWas)
{
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "box.fbx"));
    // A box is converted first, so an earlier conversion's groups are part of the state that the
    // failures must keep.
    ASSERT_TRUE(Convert("box.fbx"));
    const std::string box = test::ReadWholeFile(m_Files / "box.fbx");
    test::WriteWholeFile(m_Files / "empty.fbx", "");
    test::WriteWholeFile(m_Files / "garbage.fbx", std::string(3000, '\x9c'));
    // Keeps the first two thirds of the box's bytes.
    test::WriteWholeFile(m_Files / "truncated.fbx", box.substr(0, box.size() * 2 / 3));
    ASSERT_TRUE(FbxFixture().AddEmptyNode("Nobody").Write(m_Files / "no-meshes.fbx"));
    test::WriteWholeFile(m_Files / "loop.fbx", test::WithFirstModelItsOwnParent(box));
    const std::vector<uint8_t> png = test::CheckerPng(8, 8);
    test::WriteWholeFile(m_Files / "picture.fbx", std::string(png.begin(), png.end()));
    // Saved first, so that the snapshot matches a saved state.
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    // Each failure gives the reason the importer tells the designer.
    const std::pair<const char*, const char*> cases[] = {
        {"empty.fbx", "the file is empty"},
        {"garbage.fbx", "assimp reads no FBX scene from it"},
        {"truncated.fbx", ""},
        {"no-meshes.fbx", "the file holds no complete scene"},
        {"loop.fbx", ""},
        {"missing.fbx", "it is missing"},
        {"picture.fbx", "assimp reads no FBX scene from it"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_FALSE(Convert(file)) << file;
        EXPECT_TRUE(m_Convert.GetPhotoGroupIdArray().empty()) << file;
        EXPECT_EQ(m_Root.Snapshot(), before) << file;
        EXPECT_FALSE(m_Convert.GetLastError().empty()) << file;
        // The error must start with the reason. An empty reason matches any error, and the line
        // above requires one.
        EXPECT_EQ(m_Convert.GetLastError().rfind(reason, 0), 0u) << file << ": " << m_Convert.GetLastError();
        EXPECT_EQ(m_Convert.GetLastError().find("magic"), std::string::npos) << m_Convert.GetLastError();
    }
    ASSERT_TRUE(Convert("box.fbx"));
    // A later success empties the error left by the failures before it.
    EXPECT_TRUE(m_Convert.GetLastError().empty()) << "a success clears the reason";
    ConvertParam param;
    // A file with no convertor for its ending is refused, and the ending is named in the error.
    EXPECT_FALSE(m_Convert.Convert(m_Files / "notes.txt", param, std::string()));
    EXPECT_EQ(m_Convert.GetLastError(), "no convertor takes files ending in .txt");
}

// Memory a process is refused nothing of before the kernel ends it (a limit of its
// control group, the machine's memory): a file whose reading or import would take more
// than the room left is refused first, both figures named, and nothing is added.
TEST_F(FbxConversion, AnImportPastTheRoomInMemoryIsRefusedNamingBothFigures)
{
    constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "box.fbx"));
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    const struct {
        const char* what;
        uint64_t room;
        const char* refusal; // empty when the box is converted
    } cases[] = {
        {"no room to read it", 1000,
         "it would take about 1 MiB of memory to read, and the program may take only 0 MiB more (the memory limit of "
         "its control group)"},
        {"room to read it but not to import it", 20 * MEBIBYTE,
         "it would take about 33 MiB of memory to import, and the program may take only 20 MiB more (the memory "
         "limit of its control group)"},
        {"room for the import", 40 * MEBIBYTE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The room lasts for this case only. 1000 bytes is shown as 0 MiB, short of the about 1
        // MiB needed to read the box. 20 MiB lets it be read but not the about 33 MiB of its
        // import, and 40 MiB suffices.
        const test::TestMemoryRoom room(c.room);
        // An empty refusal marks the case in which the box is converted.
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(Convert("box.fbx"), !refused);
        EXPECT_EQ(m_Convert.GetLastError(), c.refusal);
        // Only a refusal must leave the root unchanged, since a conversion that succeeds adds to
        // it.
        if (refused)
            EXPECT_EQ(m_Root.Snapshot(), before);
    }
}

// Asked to stop, a conversion gives up at its next safe point: before its file is read,
// or once it is read, when it asks whether it may store, which is before its first change
// to the resources (also for a character part, whose group it may have to make); either
// leaves everything as it was. Let store, it stores whole.
TEST_F(FbxConversion, AStopAskedForLeavesEverythingAsItWasAtEitherSafePoint)
{
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "box.fbx"));
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    const struct {
        const char* what;
        bool stopped;
        bool mayStore;
        bool characterPart;
        int mayStoreAsks;
    } cases[] = {
        {"before the file is read", true, true, false, 0},
        {"once it is read, before it is stored", false, false, false, 1},
        {"a character part, before it is stored", false, false, true, 1},
        {"never", false, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConvertParam param;
        param.isCharacterPart = c.characterPart;
        // The stop callback answers the case's flag on every call.
        param.stopped = [&c] { return c.stopped; };
        int mayStoreAsks = 0;
        std::string whenAsked;
        // Counts the asks and takes a snapshot at the moment of asking, to show that nothing
        // changed before it.
        param.mayStore = [&] {
            ++mayStoreAsks;
            whenAsked = m_Root.Snapshot();
            return c.mayStore;
        };
        const bool converted = m_Convert.Convert(m_Files / "box.fbx", param, std::string());
        // Stopped before reading, the conversion never asks whether it may store. Otherwise it
        // asks exactly once.
        EXPECT_EQ(mayStoreAsks, c.mayStoreAsks);
        if (mayStoreAsks > 0) {
            // This holds for the character part too: its group is not made before the ask.
            EXPECT_EQ(whenAsked, before) << "changed before it asked whether it may store";
        }
        // A conversion succeeds only when it was not stopped and was allowed to store.
        EXPECT_EQ(converted, !c.stopped && c.mayStore);
        if (!converted) {
            EXPECT_EQ(m_Convert.GetLastError(), "its import was stopped");
            EXPECT_EQ(m_Root.Snapshot(), before);
        }
    }
    // Only the last case stores, since every earlier one must leave the root as before. So the
    // root differs only after the loop.
    EXPECT_NE(m_Root.Snapshot(), before) << "the conversion let store stored nothing";
}

// A full disk is named as the texture library names it: the folder, and what to do.
TEST_F(FbxConversion, AModelThatCannotBeWrittenNamesTheFolderAndWhatToDo)
{
    ASSERT_TRUE(test::WriteBoxFbx(m_Files / "box.fbx"));
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    {
        // The limit lasts only for this block. The error and the snapshot are checked once it is
        // lifted.
        const FileSizeLimit fullDisk(16);
        EXPECT_FALSE(Convert("box.fbx"));
    }
    EXPECT_EQ(m_Convert.GetLastError(),
              "its models could not be written into the resources' folder " + Manager().GetRootFolder() +
                  ". Make room on the disk or make the folder writable, then import it again");
    EXPECT_EQ(m_Root.Snapshot(), before);
}

TEST_F(FbxConversion, ModelNamesNeverBecomePaths)
{
    // A name that climbs out of its folder.
    ASSERT_TRUE(FbxFixture().AddBox("../../escape", 1.0f, {1, 1, 1}).Write(m_Files / "escape.fbx"));
    ASSERT_TRUE(Convert("escape.fbx"));
    const uint32_t photoGroup = m_Convert.GetPhotoGroupIdArray().at(0);
    EXPECT_EQ(Manager().GetGroupName(photoGroup), "../../escape") << "a name is only a name";
    const uint32_t mesh = Manager().GetMeshFromModelGroup(Manager().GetModelGroupOfPhotoGroup(photoGroup));
    // The mesh folder holds a single file, named by the mesh's id.
    EXPECT_EQ(m_Root.FilesIn("mesh"), std::vector<std::string>{std::to_string(mesh) + ".mesh"});
    // Nothing was written beside the resource root.
    EXPECT_FALSE(test::PathExists(m_Root.Folder() / "../escape"));
}

TEST_F(FbxConversion, CharacterPartsJoinTheUnclassifiedGroup)
{
    ASSERT_TRUE(test::WritePuppetFbx(m_Files / "puppet.fbx"));
    ASSERT_TRUE(Convert("puppet.fbx"));
    // Converting as a model makes no parts group.
    EXPECT_EQ(Manager().GetUnclassifedGroupId(), ConvertManager::INVALID_ID) << "a model is no part";
    ASSERT_TRUE(Convert("puppet.fbx", true));
    const uint32_t firstPart = m_Convert.GetPhotoGroupIdArray().at(0);
    ASSERT_TRUE(Convert("puppet.fbx", true));
    const uint32_t secondPart = m_Convert.GetPhotoGroupIdArray().at(0);
    const uint32_t parts = Manager().GetUnclassifedGroupId();
    ASSERT_NE(parts, ConvertManager::INVALID_ID);
    std::vector<uint32_t> children;
    Manager().GetChildGroupOfGroup(parts, false, children);
    // Each part conversion adds a photo group under the parts group, kept in the order of
    // conversion.
    EXPECT_EQ(children, (std::vector<uint32_t>{firstPart, secondPart}));
    EXPECT_NE(Manager().GetModelGroupOfPhotoGroup(firstPart), ConvertManager::INVALID_ID)
        << "the part keeps its model group";
    // The same file converted twice as a part gives each part a model group of its own.
    EXPECT_NE(Manager().GetModelGroupOfPhotoGroup(firstPart), Manager().GetModelGroupOfPhotoGroup(secondPart));
}

// A root that cannot take skeletons: the puppet, the file's last model, fails after
// the boxes before it were registered (without the type), or written (without the
// serializer).
class FbxConversionWithoutSkeletons : public FbxConversion,
                                      public ::testing::WithParamInterface<test::ConvertRoot::Missing> {
protected:
    // Each instantiation below hands in which part the root lacks.
    FbxConversionWithoutSkeletons() : FbxConversion(GetParam()) {}
};

TEST_P(FbxConversionWithoutSkeletons, AFailureHalfWayTakesBackEveryModelOfTheFile)
{
    ASSERT_TRUE(test::WriteThreeModelsFbx(m_Files / "three.fbx"));
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    // Converted as a character part, so the parts group is made too and must be taken back.
    EXPECT_FALSE(Convert("three.fbx", true));
    EXPECT_TRUE(m_Convert.GetPhotoGroupIdArray().empty());
    EXPECT_EQ(m_Root.Snapshot(), before);
    EXPECT_TRUE(m_Root.FilesIn("mesh").empty());
    EXPECT_TRUE(m_Root.FilesIn("photo").empty());
    EXPECT_TRUE(m_Root.FilesIn("material").empty());
    EXPECT_EQ(Manager().GetUnclassifedGroupId(), ConvertManager::INVALID_ID) << "the parts group made for it went too";
}

// With the skeleton type not registered, the puppet fails when its resource is made.
INSTANTIATE_TEST_SUITE_P(Registered, FbxConversionWithoutSkeletons,
                         ::testing::Values(test::ConvertRoot::Missing::SKELETON_TYPE));
// With no skeleton serializer, the puppet fails when its file is written.
INSTANTIATE_TEST_SUITE_P(Written, FbxConversionWithoutSkeletons,
                         ::testing::Values(test::ConvertRoot::Missing::SKELETON_SERIALIZER));

} // namespace
} // namespace ns_zarn
