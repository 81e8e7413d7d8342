// Pictures whose header gives more pixels than a picture may have (20000 x 20000 in a
// file of a hundred bytes, 16384 x 16384 and one row) are refused before they are
// decoded wherever the library takes a picture: OGRE's resource folders, texture
// resources, terrain layers, sky boxes, materials and the texture library's check.
// Each is named once in the log with its size and shows as a missing picture does;
// pictures within the limit are taken.
#include "ForgedPictures.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "LogCapture.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "TerrainFixture.h"
#include "TestMemoryRoom.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

const std::string PAST_THE_LIMIT = "it is 20000 x 20000 pixels, more than the 16384 x 16384 a picture may have";
const std::string A_ROW_PAST_THE_LIMIT = "it is 16384 x 16385 pixels, more than the 16384 x 16384 a picture may have";

// The fixture's folder and texture resources hold, beside its layers' pictures, the
// refused "vast.png" and "tall.png" and "vast stone" and "tall stone" of the same
// bytes, "edge.png", grey, at the limit, and "green stone" of the grass's picture.
class OversizedPictures : public TerrainFixture {
protected:
    // Written, and the log captured, before OGRE indexes the folder.
    void WriteTextures() override
    {
        m_Log = std::make_unique<LogCapture>(GRAPHICS_LOGGER);
        TerrainFixture::WriteTextures();
        ASSERT_TRUE(WriteWholeFile(m_Textures / "vast.png", ForgedPng(20000, 20000)));
        ASSERT_TRUE(WriteWholeFile(m_Textures / "tall.png", ForgedPng(16384, 16385)));
        ASSERT_TRUE(WriteWholeFile(m_Textures / "edge.png", ForgedPng(16384, 16384, true)));
    }
    void SetUp() override
    {
        TerrainFixture::SetUp();
        m_VastStone = TextureResource("vast stone", m_Textures / "vast.png");
        m_TallStone = TextureResource("tall stone", m_Textures / "tall.png");
        TextureResource("green stone", m_Textures / "grass.png");
    }

    // Makes a texture resource of the picture's bytes; its file.
    std::string TextureResource(const std::string& name, const std::string& picture)
    {
        const std::string bytes = ReadWholeFile(picture);
        ResourceManager& resources = m_Resources->Manager();
        const uint32_t made = resources.CreateResourceByBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                              RESOURCE_TYPE_TEXTURE_PNG, name, false);
        EXPECT_NE(made, resources.InvalidResourceId());
        return m_Resources->Folder() / resources.GetResource(made)->GetFileRelativePath();
    }
    size_t TimesLogged(const std::string& line) const
    {
        const std::string text = m_Log->Text();
        size_t times = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++times;
        return times;
    }

    std::unique_ptr<LogCapture> m_Log;
    std::string m_VastStone;
    std::string m_TallStone;
};

struct Way {
    const char* what;
    std::function<bool(GraphicsRoot&, const std::string& texture)> takes;
};

TEST_F(OversizedPictures, EachWayOfTakingATextureRefusesOnePastTheLimitAsAMissingOneNamedOnce)
{
    const Way ways[] = {
        {"a terrain layer",
         [](GraphicsRoot& root, const std::string& texture) { return root.EditTerrainLayer(0, 3.0f, texture); }},
        {"a sky box",
         [](GraphicsRoot& root, const std::string& texture) {
             const bool shown = root.SetSkyBox(texture, 500.0f);
             root.DisableSkyBox();
             return shown;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        for (int asked = 0; asked < 2; ++asked) {
            for (const char* taken : {"grass.png", "green stone"})
                EXPECT_TRUE(way.takes(m_Root, taken)) << taken;
            for (const char* refused : {"no such.png", "vast.png", "tall.png", "vast stone", "tall stone"})
                EXPECT_FALSE(way.takes(m_Root, refused)) << refused;
        }
    }
    const std::string folder = " of OGRE's resource folders is refused: ";
    for (const std::string& refusal :
         {"The file " + (m_Textures / "vast.png") + folder + PAST_THE_LIMIT,
          "The file " + (m_Textures / "tall.png") + folder + A_ROW_PAST_THE_LIMIT,
          "The texture vast stone (" + m_VastStone + ") is refused: " + PAST_THE_LIMIT,
          "The texture tall stone (" + m_TallStone + ") is refused: " + A_ROW_PAST_THE_LIMIT})
        EXPECT_EQ(TimesLogged(refusal), 1u) << refusal << "\n" << m_Log->Text();
    EXPECT_EQ(TimesLogged("edge.png" + folder), 0u) << "a picture at the limit is OGRE's to decode";
}

TEST_F(OversizedPictures, ARefusedTerrainLayerOrMaterialTextureShowsAsAMissingOne)
{
    const auto ground = [this](const std::string& texture) {
        m_Root.CleanTerrain();
        EXPECT_TRUE(m_Root.InitTerrain("t", PRECISION, SIDE, Vector4(0.0f, -0.5f, -0.5f, 0.0f), BLEND_SIZE) &&
                    m_Root.AddTerrainLayer(3.0f, texture) && m_Root.CreateTerrain(0, 0));
        return PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    };
    const QColor missingGround = ground("no such.png");
    EXPECT_NE(ground("grass.png"), missingGround);
    for (const char* refused : {"vast.png", "tall.png", "vast stone"})
        EXPECT_EQ(ground(refused), missingGround) << refused;

    m_Root.CleanTerrain();
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    m_Root.SetObjectScale(box, 20.0f);
    Material* textured = MaterialManager::GetSingleton().Create("textured");
    textured->SetDiffuse(true, Color::WHITE);
    textured->SetAmbient(true, Color(0.6f, 0.6f, 0.6f));
    ASSERT_TRUE(m_Root.BindMaterial(box, textured->GetIndex()));
    const auto boxColour = [&](const std::string& texture) {
        textured->SetTexture(false, std::vector<std::string>());
        textured->SetTexture(true, texture);
        EXPECT_TRUE(textured->Reload());
        return PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    };
    const QColor missingBox = boxColour("no such.png");
    EXPECT_NE(boxColour("grass.png"), missingBox);
    for (const char* refused : {"vast.png", "tall.png", "vast stone"})
        EXPECT_EQ(boxColour(refused), missingBox) << refused;
}

// The texture library's check decodes what it is given once: a picture past the limit
// is refused unread with its size, one at the limit goes to the codec, which finds its
// data cut short.
TEST_F(OversizedPictures, TheTextureLibrarysCheckRefusesAPicturePastTheLimitWithoutDecodingIt)
{
    // The forged picture at the limit is small: it is the codec, not the memory its
    // pixels would take, that is to refuse it, on any machine.
    const TestMemoryRoom room(std::numeric_limits<uint64_t>::max());
    std::string why;
    EXPECT_FALSE(m_Root.CheckTextureFile(m_Textures / "vast.png", why));
    EXPECT_EQ(why, PAST_THE_LIMIT);
    EXPECT_FALSE(m_Root.CheckTextureFile(m_Textures / "tall.png", why));
    EXPECT_EQ(why, A_ROW_PAST_THE_LIMIT);
    EXPECT_FALSE(m_Root.CheckTextureFile(m_Textures / "edge.png", why));
    EXPECT_EQ(why.rfind("the image codec cannot read it as a picture", 0), 0u) << why;
    EXPECT_TRUE(m_Root.CheckTextureFile(m_Textures / "grass.png", why)) << why;
}

} // namespace
} // namespace ns_zarn::test
