// A texture resource's picture, loaded for the materials that show it, leaves memory once no material shows it.
#include "GraphicsResourceTypes.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "TerrainFixture.h"

#include <OGRE/OgreTextureManager.h>

#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// The terrain fixture's folder and, as texture resources of its pictures, "grass
// stone" (green) and "rock stone" (brown); a large box in view, to be textured.
class TextureMemory : public TerrainFixture {
protected:
    // Empties the terrain so that only the box stands in view. Then it reads each picture from the
    // fixture's texture folder and registers it as a texture resource under its spaced name. A
    // failed ASSERT here stops the setup, so no test runs without both resources.
    void SetUp() override
    {
        TerrainFixture::SetUp();
        m_Root.CleanTerrain();
        for (const auto& [name, picture] : {std::pair{"grass stone", "grass.png"}, {"rock stone", "rock.png"}}) {
            const std::string bytes = ReadWholeFile(m_Textures / picture);
            ASSERT_NE(m_Resources->Manager().CreateResourceByBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                                   RESOURCE_TYPE_TEXTURE_PNG, name, false),
                      m_Resources->Manager().InvalidResourceId());
        }
        // Scaling by 20 makes the box cover the centre pixel that Middle samples, so the picture
        // it shows decides that pixel's colour.
        m_Box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
        m_Root.SetObjectScale(m_Box, 20.0f);
    }

    // A material of one texture, bound to the box when asked.
    Material& Textured(const char* name, const std::string& texture, bool bound)
    {
        // The material gets white diffuse and grey ambient so that its texture's colour reaches
        // the frame. Leaving it unbound lets a material hold a texture without being on the box,
        // as the wall does.
        Material* material = MaterialManager::GetSingleton().Create(name);
        material->SetDiffuse(true, Color::WHITE);
        material->SetAmbient(true, Color(0.6f, 0.6f, 0.6f));
        Show(*material, texture);
        if (bound) {
            EXPECT_TRUE(m_Root.BindMaterial(m_Box, material->GetIndex()));
        }
        return *material;
    }
    static void Show(Material& material, const std::string& texture)
    {
        // The texture list is emptied before the one name is set, so the material holds only that
        // texture. Reload must succeed before a test checks what is loaded.
        material.SetTexture(false, std::vector<std::string>());
        material.SetTexture(true, texture);
        EXPECT_TRUE(material.Reload());
    }
    static bool Loaded(const std::string& texture)
    {
        // This is how the tests see whether a picture is in memory: OGRE's texture manager must
        // hold a texture of that name in the default group.
        return Ogre::TextureManager::getSingleton().resourceExists(texture, Ogre::RGN_DEFAULT);
    }
    QColor Middle() { return PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2); }

    uint32_t m_Box = 0;
};

TEST_F(TextureMemory, APictureNoMaterialShowsLeavesMemoryAndComesBackWhenShownAgain)
{
    // Grass's colour at the centre is the reference that both later frames are compared against.
    Material& floor = Textured("floor", "grass stone", true);
    ASSERT_TRUE(Loaded("grass stone"));
    const QColor grass = Middle();

    Show(floor, "rock stone");
    EXPECT_FALSE(Loaded("grass stone")) << "shown nowhere any more";
    EXPECT_TRUE(Loaded("rock stone"));
    EXPECT_NE(Middle(), grass);

    // Showing grass again must load it anew from its registered resource, and rock then leaves
    // memory in the same way grass did.
    Show(floor, "grass stone");
    EXPECT_TRUE(Loaded("grass stone"));
    EXPECT_FALSE(Loaded("rock stone"));
    EXPECT_EQ(Middle(), grass) << "loaded again from its resource";
}

TEST_F(TextureMemory, APictureAnotherMaterialShowsOrOgresFoldersHoldStays)
{
    Material& floor = Textured("floor", "grass stone", true);
    // The wall is never bound to the box, yet its texture still counts as shown and keeps grass
    // loaded.
    Textured("wall", "grass stone", false);
    Show(floor, "rock stone");
    EXPECT_TRUE(Loaded("grass stone")) << "the wall still shows it";

    // The picture's file name is used here, not a created resource, so OGRE itself owns this
    // texture.
    Show(floor, "grass.png");
    Show(floor, "rock stone");
    EXPECT_TRUE(Loaded("grass.png")) << "a picture of OGRE's resource folders is OGRE's to keep";
}

} // namespace
} // namespace ns_zarn::test
