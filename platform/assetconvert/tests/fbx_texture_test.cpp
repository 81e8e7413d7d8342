// Textures of converted models: embedded or beside the file, stored by resource id, and
// untrusted names, oversized or unreadable images skipped without losing the model.
#include "ConvertManager.h"
#include "ConvertRoot.h"
#include "FbxConvertor.h"
#include "FbxFixture.h"
#include "JsonResource.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QString>

#include <filesystem>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

using test::FbxFixture;

std::string AsText(const std::vector<uint8_t>& bytes)
{
    // The bytes are copied into a string because WriteWholeFile and the comparisons below take
    // text.
    return std::string(bytes.begin(), bytes.end());
}

// The checker board in another image file format, or as PNG compressed otherwise
// than the image codec would write it again.
std::vector<uint8_t> Checker(int width, int height, const char* format, int quality = -1)
{
    // The checker is decoded from its PNG and encoded again in format. A quality of -1 leaves the
    // codec's default setting.
    const std::vector<uint8_t> png = test::CheckerPng(width, height);
    QImage picture;
    picture.loadFromData(png.data(), int(png.size()), "PNG");
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, format, quality);
    return std::vector<uint8_t>(file.data().begin(), file.data().end());
}

// The model file lies two folders down, in "models/crate", so that names can try to
// leave its folder for files that do exist above it.
class FbxTextures : public ::testing::Test {
protected:
    // m_Convert is constructed with m_Root's manager, which works only because m_Root is declared
    // before m_Convert and members are built in declaration order.
    explicit FbxTextures(test::ConvertRoot::Missing missing = test::ConvertRoot::Missing::NOTHING)
        : m_Root(missing), m_Convert(&m_Root.Manager(), nullptr)
    {
        m_Convert.AddConvertor(new FbxConvertor(), "fbx");
        std::filesystem::create_directories(ModelFolder() + "/maps");
        // evil.png lies at the top of the test folder, outside models/crate. It is the target that
        // the escaping names and the link below aim at.
        test::WriteWholeFile(m_Files / "evil.png", AsText(test::CheckerPng(16, 16)));
    }

    std::string ModelFolder() const { return m_Files / "models/crate"; }
    // The fixture is written to crate.fbx and converted with default parameters. It returns
    // whether the conversion succeeded.
    bool Convert(const FbxFixture& file)
    {
        const std::string path = ModelFolder() + "/crate.fbx";
        EXPECT_TRUE(file.Write(path));
        ConvertParam param;
        return m_Convert.Convert(path, param, std::string());
    }
    ResourceManager& Manager() { return m_Root.Manager(); }
    uint32_t MaterialOfLastModel()
    {
        // at(0) throws if the conversion produced no photo group.
        const uint32_t photoGroup = m_Convert.GetPhotoGroupIdArray().at(0);
        return Manager().GetMaterialFromModelGroup(Manager().GetModelGroupOfPhotoGroup(photoGroup));
    }
    Json::Value MaterialDocument(uint32_t material)
    {
        EXPECT_TRUE(Manager().LoadResource(material, false, 1));
        auto* document = dynamic_cast<JsonResource*>(Manager().GetResourceEntity(material));
        // If loading fails or the resource is no JSON document, a null value is returned, and its
        // textures size reads 0.
        return document != nullptr ? document->GetDocument() : Json::Value();
    }

    test::TestFolder m_Files;
    test::ConvertRoot m_Root;
    ConvertManager m_Convert;
};

TEST_F(FbxTextures, EmbeddedAndNeighbouringTexturesBecomeTextureResourcesNamedById)
{
    // Uncompressed: written again, the bytes would differ.
    const std::vector<uint8_t> png = Checker(64, 32, "PNG", 100);
    // Unless the re-encoded file differs from the codec's own output, the byte-for-byte check
    // below could not tell a stored copy from one written again.
    ASSERT_NE(png, test::CheckerPng(64, 32));
    test::WriteWholeFile(ModelFolder() + "/maps/Wood Grain.PNG", AsText(png));
    QImage checker;
    ASSERT_TRUE(checker.loadFromData(png.data(), int(png.size()), "PNG"));
    const FbxFixture crate = FbxFixture().AddBox("Crate", 1.0f, {0.2f, 0.6f, 0.4f});
    struct Case {
        const char* what;
        FbxFixture file;
        bool keptAsItIs; // a PNG file is stored byte for byte
    };
    const Case cases[] = {
        {"embedded", FbxFixture(crate).WithEmbeddedTexture(png), true},
        {"embedded BMP", FbxFixture(crate).WithEmbeddedTexture(Checker(64, 32, "BMP")), false},
        {"file in a subfolder", FbxFixture(crate).WithTextureFile("maps/Wood Grain.PNG"), true},
        {"file named the Windows way", FbxFixture(crate).WithTextureFile("maps\\Wood Grain.PNG"), true},
    };
    // The cases convert the same path one after another, so each one must add its own texture
    // resource.
    for (const Case& c : cases) {
        ASSERT_TRUE(Convert(c.file)) << c.what;
        EXPECT_TRUE(m_Convert.GetLastNotes().empty()) << c.what << ": nothing was left out";
        const Json::Value document = MaterialDocument(MaterialOfLastModel());
        ASSERT_EQ(document["textures"].size(), 1u) << c.what;
        const std::string name = document["textures"][0]["name"].asString();
        const std::vector<uint32_t> textures = Manager().GetResourceByName(name);
        ASSERT_EQ(textures.size(), 1u) << c.what << " " << name;
        const uint32_t texture = textures[0];
        // The stored name comes from the resource id, never from the file name in the model, so
        // "Wood Grain.PNG" is not kept.
        EXPECT_EQ(name, std::to_string(texture) + ".png") << c.what;
        EXPECT_EQ(Manager().GetResourceTypeName(Manager().GetResourceType(texture)), "texture/png");
        Resource* resource = Manager().GetResource(texture);
        EXPECT_EQ(resource->GetFileRelativePath(), "texture/png/" + name) << c.what;
        const std::string filed = test::ReadWholeFile(resource->GetFileAbsolutePath());
        if (c.keptAsItIs) {
            EXPECT_TRUE(filed == AsText(png)) << c.what << ": the PNG file is stored byte for byte";
        }
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(filed.data()), int(filed.size()), "PNG"))
            << c.what;
        // Formats are matched first, so only the pixels are compared, whether the texture was
        // stored as it was or encoded again from BMP.
        EXPECT_EQ(picture.convertToFormat(checker.format()), checker) << c.what << ": the picture the user made";
        EXPECT_FLOAT_EQ(document["diffuse"]["colour"][1].asFloat(), 0.6f) << "the colours stay with the texture";
    }
    // There is one stored PNG per case, so no conversion overwrote or reused another conversion's
    // texture.
    EXPECT_EQ(m_Root.FilesIn("texture/png").size(), std::size(cases));
}

TEST_F(FbxTextures, UntrustedOrUnreadableTexturesAreSkippedAndTheModelKept)
{
    // The image is very wide but only two rows tall, so its size in bytes stays small and only its
    // dimensions make it oversized.
    test::WriteWholeFile(ModelFolder() + "/maps/huge.png", AsText(test::CheckerPng(8193, 2)));
    test::WriteWholeFile(ModelFolder() + "/maps/broken.png", std::string(200, '\x7f'));
    // The link lies inside maps but points at evil.png above the model's folder.
    std::filesystem::create_symlink(m_Files / "evil.png", ModelFolder() + "/maps/link.png");
    // Never waited on: a model that names it is converted at once without it.
    ASSERT_EQ(::mkfifo((ModelFolder() + "/maps/pipe.png").c_str(), 0600), 0);
    // Whole headers, so that only the rest of the file gives them away.
    std::vector<uint8_t> truncated = test::CheckerPng(64, 32);
    // The cut-short copy is used as an embedded texture. The damaged one, with one bit flipped 20
    // bytes before its end, is used as a file beside the model.
    truncated.resize(truncated.size() - 20);
    std::vector<uint8_t> damaged = test::CheckerPng(64, 32);
    damaged[damaged.size() - 20] ^= 0x10;
    test::WriteWholeFile(ModelFolder() + "/maps/damaged.png", AsText(damaged));
    const FbxFixture crate = FbxFixture().AddBox("Crate", 1.0f, {0.2f, 0.6f, 0.4f});
    struct Case {
        const char* what;
        FbxFixture file;
    };
    const Case cases[] = {
        {"up and out", FbxFixture(crate).WithTextureFile("../../evil.png")},
        {"down, then out", FbxFixture(crate).WithTextureFile("maps/../../../evil.png")},
        {"absolute", FbxFixture(crate).WithTextureFile(m_Files / "evil.png")},
        {"drive letter", FbxFixture(crate).WithTextureFile("C:\\evil.png")},
        {"link out of the folder", FbxFixture(crate).WithTextureFile("maps/link.png")},
        {"missing file", FbxFixture(crate).WithTextureFile("maps/none.png")},
        {"pipe", FbxFixture(crate).WithTextureFile("maps/pipe.png")},
        {"oversized file", FbxFixture(crate).WithTextureFile("maps/huge.png")},
        {"file the codec refuses", FbxFixture(crate).WithTextureFile("maps/broken.png")},
        {"oversized embedded", FbxFixture(crate).WithEmbeddedTexture(test::CheckerPng(2, 8193))},
        {"embedded garbage", FbxFixture(crate).WithEmbeddedTexture(std::vector<uint8_t>(301, 0x9c))},
        {"embedded PNG cut short", FbxFixture(crate).WithEmbeddedTexture(truncated)},
        {"damaged PNG file", FbxFixture(crate).WithTextureFile("maps/damaged.png")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Convert(c.file)) << c.what << ": a texture skipped keeps the model";
        // The designer is told what the model came without.
        ASSERT_EQ(m_Convert.GetLastNotes().size(), 1u) << c.what;
        // rfind with position 0 returns 0 only when the note starts with the given prefix.
        EXPECT_EQ(m_Convert.GetLastNotes()[0].rfind("the texture of model Crate is left out: ", 0), 0u)
            << c.what << ": " << m_Convert.GetLastNotes()[0];
        const uint32_t material = MaterialOfLastModel();
        // The model still gets its material, just without a texture.
        ASSERT_NE(material, ConvertManager::INVALID_ID) << c.what;
        const Json::Value document = MaterialDocument(material);
        EXPECT_EQ(document["textures"].size(), 0u) << c.what;
        EXPECT_FLOAT_EQ(document["diffuse"]["colour"][1].asFloat(), 0.6f) << c.what;
    }
    // No case stored a texture file, and evil.png was never registered under its own name.
    EXPECT_TRUE(m_Root.FilesIn("texture/png").empty());
    EXPECT_TRUE(Manager().GetResourceByName("evil.png").empty());
}

// Assimp's reader writes past its buffer for base64 text padded inside, as its own
// writer pads a file whose size is a multiple of three: such files are refused.
TEST_F(FbxTextures, EmbeddedTextPaddedInsideIsRefusedBeforeAssimpReadsIt)
{
    // The first conversion only produces a text file with an embedded texture to edit. Its result
    // is not what this test checks.
    ASSERT_TRUE(Convert(FbxFixture().AddBox("Crate", 1.0f, {1, 0, 0}).WithEmbeddedTexture(test::CheckerPng(8, 8))));
    const std::string path = ModelFolder() + "/crate.fbx";
    std::string text = test::ReadWholeFile(path);
    const size_t content = text.find("Content: ");
    ASSERT_NE(content, std::string::npos);
    // end is the closing quote of the base64 string after Content:, so the block and padding are
    // inserted inside the quoted text.
    const size_t end = text.find('"', text.find('"', content) + 1);
    text.insert(end, "AAAA====");
    test::WriteWholeFile(path, text);
    // Saving first means the snapshot holds the stored state. An unchanged snapshot after the
    // refused conversion shows that nothing was written.
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    ConvertParam param;
    EXPECT_FALSE(m_Convert.Convert(path, param, std::string()));
    EXPECT_EQ(m_Root.Snapshot(), before);
}

class FbxTexturesWithoutTheirType : public FbxTextures {
protected:
    // The root is set up without the texture type, so any texture the converter tries to store
    // cannot be stored.
    FbxTexturesWithoutTheirType() : FbxTextures(test::ConvertRoot::Missing::TEXTURE_TYPE) {}
};

TEST_F(FbxTexturesWithoutTheirType, ATextureThatCannotBeStoredTakesBackTheWholeFile)
{
    ASSERT_TRUE(Manager().Save());
    const std::string before = m_Root.Snapshot();
    const FbxFixture twoModels = FbxFixture()
                                     .AddBox("Plain", 1.0f, {0, 1, 0})
                                     .AddBox("Textured", 1.0f, {0, 0, 1}, 2.0f)
                                     .WithEmbeddedTexture(test::CheckerPng(8, 8));
    // The model without a texture is taken back too: no photo group, no mesh file, and the saved
    // state as it was before.
    EXPECT_FALSE(Convert(twoModels));
    EXPECT_TRUE(m_Convert.GetPhotoGroupIdArray().empty());
    EXPECT_EQ(m_Root.Snapshot(), before);
    EXPECT_TRUE(m_Root.FilesIn("mesh").empty());

    // The same root still converts a file that needs no texture type.
    EXPECT_TRUE(Convert(FbxFixture().AddBox("Plain", 1.0f, {0, 1, 0}))) << "models without textures still convert";
}

TEST_F(FbxTextures, EachModelKeepsItsOwnDiffuseAndAmbientColours)
{
    // Red and Blue are converted from one file, and each must keep its own colour rather than
    // share one material.
    ASSERT_TRUE(Convert(FbxFixture().AddBox("Red", 1.0f, {1, 0, 0}).AddBox("Blue", 1.0f, {0, 0, 1}, 2.0f)));
    const std::vector<uint32_t> groups = m_Convert.GetPhotoGroupIdArray();
    ASSERT_EQ(groups.size(), 2u);
    const float expected[2][3] = {{1, 0, 0}, {0, 0, 1}};
    for (size_t i = 0; i < 2; ++i) {
        const Json::Value document =
            MaterialDocument(Manager().GetMaterialFromModelGroup(Manager().GetModelGroupOfPhotoGroup(groups[i])));
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(document["diffuse"]["colour"][channel].asFloat(), expected[i][channel]) << i;
            // The ambient colour is expected to be half the diffuse, channel by channel, for
            // example 0.5 for Red's red channel.
            EXPECT_EQ(document["ambient"]["colour"][channel].asFloat(), expected[i][channel] * 0.5f) << i;
        }
    }
}

} // namespace
} // namespace ns_zarn
