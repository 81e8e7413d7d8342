// Reading FBX files into models: meshes in scene space, materials, skeletons and
// animations, the refusal of anything else, and the names taken from files.
#include "FbxFixture.h"
#include "FbxModelReader.h"
#include "ModelNames.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace ns_zarn {
namespace {

using test::FbxFixture;

class FbxReader : public ::testing::Test {
protected:
    // expected is whether the read should succeed. Both the return value and an error that is
    // empty exactly on success are checked. The models come back either way, so callers can also
    // check that a failed read gave none.
    std::vector<FbxModel> Read(const std::string& file, bool expected = true)
    {
        std::vector<FbxModel> models;
        std::string error;
        EXPECT_EQ(ReadFbxFile(m_Folder / file, models, error), expected) << file << ": " << error;
        EXPECT_EQ(error.empty(), expected) << file;
        return models;
    }
    std::string Bytes(const std::string& file) { return test::ReadWholeFile(m_Folder / file); }
    void Write(const std::string& file, const std::string& bytes) { test::WriteWholeFile(m_Folder / file, bytes); }

    test::TestFolder m_Folder;
};

TEST_F(FbxReader, ReadsTheBoxWithItsMaterial)
{
    ASSERT_TRUE(test::WriteBoxFbx(m_Folder / "box.fbx"));
    const std::vector<FbxModel> models = Read("box.fbx");
    ASSERT_EQ(models.size(), 1u);
    const FbxModel& box = models[0];
    EXPECT_EQ(box.name, "Crate");
    ASSERT_EQ(box.subMeshes.size(), 1u);
    const ModelSubMesh& sub = box.subMeshes[0];
    // The box has 6 faces of 2 triangles each, which is 12 triangles and 36 indices.
    EXPECT_EQ(sub.indices.size(), 36u) << "12 triangles";
    EXPECT_EQ(sub.vertices.size(), 24u) << "4 corners a face: each face has its own normal";
    for (uint32_t index : sub.indices)
        EXPECT_LT(index, sub.vertices.size());
    for (const ModelVertex& vertex : sub.vertices) {
        const float* p = vertex.position;
        const float* n = vertex.normal;
        // On a box centred at the origin with half-size 0.5, every surface point has its largest
        // coordinate magnitude equal to 0.5.
        EXPECT_NEAR(std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])}), 0.5f, 1e-5f);
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-4f);
        // Because the box is centred at the origin, an outward normal has a positive dot product
        // with the position of any vertex on its face.
        EXPECT_GT(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], 0.0f) << "normals point out of the box";
    }
    EXPECT_TRUE(box.bones.empty());
    EXPECT_TRUE(box.animations.empty());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.boundsMin[axis], -0.5f, 1e-5f);
        EXPECT_NEAR(box.boundsMax[axis], 0.5f, 1e-5f);
    }
    // The radius is the distance from the centre to a corner (0.5, 0.5, 0.5): sqrt(3 × 0.25) =
    // sqrt(0.75) ≈ 0.866.
    EXPECT_NEAR(box.radius, std::sqrt(0.75f), 1e-5f);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_FLOAT_EQ(box.material.diffuse[channel], red[channel]);
}

TEST_F(FbxReader, ReadsThePuppetsBonesWeightsAndAnimation)
{
    ASSERT_TRUE(test::WritePuppetFbx(m_Folder / "puppet.fbx"));
    const std::vector<FbxModel> models = Read("puppet.fbx");
    ASSERT_EQ(models.size(), 1u);
    const FbxModel& puppet = models[0];
    ASSERT_EQ(puppet.bones.size(), 2u);
    EXPECT_EQ(puppet.bones[0].name, "Root");
    // -1 marks a bone with no parent. The other bones give their parent as an index into bones.
    EXPECT_EQ(puppet.bones[0].parent, -1);
    EXPECT_EQ(puppet.bones[1].name, "Arm");
    EXPECT_EQ(puppet.bones[1].parent, 0);
    const ModelTransform& arm = puppet.bones[1].binding;
    EXPECT_NEAR(arm.position[0], 0.0f, 1e-5f);
    EXPECT_NEAR(arm.position[1], 1.0f, 1e-5f) << "one unit above the root";
    // Component 3 of the rotation is the one compared with the cosine below. A value of 1 there is
    // the identity quaternion, so the arm is not turned at binding.
    EXPECT_NEAR(arm.rotation[3], 1.0f, 1e-5f);

    // The lower box follows the root, the upper the arm; where they meet a vertex
    // may follow both.
    const ModelSubMesh& sub = puppet.subMeshes.at(0);
    // This is the set of bones that each vertex follows, collected from the flat list of weights.
    std::vector<std::set<uint16_t>> bones(sub.vertices.size());
    for (const ModelBoneWeight& weight : sub.weights) {
        ASSERT_LT(weight.vertex, sub.vertices.size());
        bones[weight.vertex].insert(weight.bone);
        EXPECT_GT(weight.weight, 0.0f);
    }
    for (size_t i = 0; i < sub.vertices.size(); ++i) {
        const float height = sub.vertices[i].position[1];
        // The boxes meet at height 1, so the band from 0.9 to 1.1 is the only place where a vertex
        // may follow either bone or both.
        if (height < 0.9f)
            EXPECT_EQ(bones[i], std::set<uint16_t>{0}) << "vertex " << i;
        else if (height > 1.1f)
            EXPECT_EQ(bones[i], std::set<uint16_t>{1}) << "vertex " << i;
        else
            EXPECT_FALSE(bones[i].empty()) << "vertex " << i;
    }

    ASSERT_EQ(puppet.animations.size(), 1u);
    const ModelAnimation& wave = puppet.animations[0];
    EXPECT_EQ(wave.name, "Wave");
    EXPECT_NEAR(wave.length, 1.0f, 1e-4f);
    ASSERT_EQ(wave.tracks.size(), 1u);
    // Bone 1 is Arm, and it is the only bone animated.
    EXPECT_EQ(wave.tracks[0].bone, 1u);
    const std::vector<ModelKeyFrame>& keys = wave.tracks[0].keys;
    ASSERT_EQ(keys.size(), 5u);
    // The five keys are 0.25 s apart, from 0 to 1.0 s, which matches the animation length of 1.
    const float degrees[] = {0.0f, 60.0f, 0.0f, -60.0f, 0.0f};
    for (size_t k = 0; k < keys.size(); ++k) {
        EXPECT_NEAR(keys[k].time, 0.25f * float(k), 1e-4f);
        // Turned about z from the binding pose, not moved.
        const float half = degrees[k] * float(M_PI) / 360.0f;
        // q and -q stand for the same rotation. The sign of component 3 is folded out, so either
        // form passes.
        const float sign = keys[k].change.rotation[3] < 0.0f ? -1.0f : 1.0f;
        EXPECT_NEAR(sign * keys[k].change.rotation[2], std::sin(half), 1e-3f) << "key " << k;
        EXPECT_NEAR(sign * keys[k].change.rotation[3], std::cos(half), 1e-3f) << "key " << k;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(keys[k].change.position[axis], 0.0f, 1e-4f);
            EXPECT_NEAR(keys[k].change.scale[axis], 1.0f, 1e-4f);
        }
    }
}

TEST_F(FbxReader, ModelsAreTheNodesWithMeshesInSceneOrderAndPlace)
{
    // The node without a mesh must produce no model. The second box, of size 2 placed at x = 3,
    // should span x from 2 to 4.
    ASSERT_TRUE(FbxFixture()
                    .AddBox("First", 1.0f, {0, 1, 0})
                    .AddEmptyNode("Nothing")
                    .AddBox("Second", 2.0f, {0, 0, 1}, 3.0f, 0.0f, 0.0f)
                    .Write(m_Folder / "two.fbx"));
    const std::vector<FbxModel> models = Read("two.fbx");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].name, "First");
    EXPECT_EQ(models[1].name, "Second");
    EXPECT_NEAR(models[1].boundsMin[0], 2.0f, 1e-5f) << "the second box keeps its place in the scene";
    EXPECT_NEAR(models[1].boundsMax[0], 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(models[1].material.diffuse[2], 1.0f);
}

TEST_F(FbxReader, RefusesWhatIsNoFbxSceneWithTriangles)
{
    ASSERT_TRUE(test::WriteBoxFbx(m_Folder / "box.fbx"));
    const std::string box = Bytes("box.fbx");
    std::string oldFormat = box;
    // The 7000-series version number is overwritten to make the file claim the older 6100 format.
    const size_t version = oldFormat.find("FBXVersion: 7");
    ASSERT_NE(version, std::string::npos);
    oldFormat.replace(version, 17, "FBXVersion: 6100");
    std::string garbage;
    // The bytes come from a formula, so every run reads the same garbage.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 251);
    ASSERT_TRUE(FbxFixture().AddEmptyNode("Lonely").Write(m_Folder / "empty-scene.fbx"));
    // The binary case is a 27-byte header with nothing after it.
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"empty.fbx", ""},
        {"garbage.fbx", garbage},
        {"truncated.fbx", box.substr(0, box.size() / 2)},
        {"old.fbx", oldFormat},
        {"binary-header-only.fbx", std::string("Kaydara FBX Binary  \0\x1a\0\xe8\x1c\0\0", 27)},
        {"obj.fbx", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
    };
    for (const auto& c : cases) {
        Write(c.file, c.bytes);
        // Read with false also checks that a failure leaves a non-empty error.
        EXPECT_TRUE(Read(c.file, false).empty()) << c.file;
    }
    EXPECT_TRUE(Read("empty-scene.fbx", false).empty()) << "a scene without meshes";
    // No file of this name is ever written.
    EXPECT_TRUE(Read("missing.fbx", false).empty());
}

TEST(ModelNames, KeepPrintableUtf8AndNothingElse)
{
    // These cases show the cleaning rules. Outer spaces are trimmed while inner runs are kept, as
    // with "overlong  slash". Control characters such as tab, newline, DEL and U+0085 are dropped.
    // Invalid and overlong byte sequences are dropped, including a lone lead byte at the end. Path
    // text is kept as it is.
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"Crate", "Crate"},
        {"  spaced out  ", "spaced out"},
        {"tab\tnew\nline\x7f", "tabnewline"},
        {"caf\xc3\xa9 \xe6\xa8\xa1\xe5\x9e\x8b", "caf\xc3\xa9 \xe6\xa8\xa1\xe5\x9e\x8b"},
        {"bad\xff\xfe bytes \xc3", "bad bytes"},
        {"overlong \xc0\xaf slash", "overlong  slash"},
        {"\xc2\x85 next line", "next line"},
        {"../../escape", "../../escape"},
        {"\x01\x02", ""},
        {std::string(150, 'a'), std::string(MODEL_NAME_LIMIT, 'a')},
        // A character that would cross the limit is left out whole.
        {std::string(MODEL_NAME_LIMIT - 1, 'a') + "\xc3\xa9", std::string(MODEL_NAME_LIMIT - 1, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanName(c.text), c.name) << c.text;
}

TEST(ModelNames, AreNumberedWhenTaken)
{
    std::set<std::string> taken;
    // Each call records its result in taken. A taken name gets " 2", " 3" and so on appended, so
    // "Bone 2", already taken, becomes "Bone 2 2".
    EXPECT_EQ(UniqueName("Bone", taken), "Bone");
    EXPECT_EQ(UniqueName("Bone", taken), "Bone 2");
    EXPECT_EQ(UniqueName("Bone", taken), "Bone 3");
    EXPECT_EQ(UniqueName("Bone 2", taken), "Bone 2 2");
}

} // namespace
} // namespace ns_zarn
