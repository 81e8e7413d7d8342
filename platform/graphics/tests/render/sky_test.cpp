// Sky boxes in real frames: by resource, by name, custom faces, the inner box,
// rotation, refreshing, and what is refused.
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "Resource.h"
#include "TerrainFixture.h"

namespace ns_zarn::test {
namespace {

// Six face pictures of their own colours and one wrapped picture; the camera looks
// level along negative z, so the front face fills the middle of the view.
class Skies : public TerrainFixture {
protected:
    // Adds the six face pictures and the single dusk picture to the fixture's textures.
    void WriteTextures() override
    {
        TerrainFixture::WriteTextures();
        // Face order: face 4 is blue and is the front face the middle pixel shows; face 1 is
        // green.
        const QColor colours[6] = {Qt::red, Qt::green, Qt::white, Qt::black, Qt::blue, Qt::yellow};
        for (int face = 0; face < 6; ++face) {
            // The face files are named face0.png to face5.png.
            m_Faces[face] = "face" + std::to_string(face) + ".png";
            WriteTexture(m_Faces[face], colours[face]);
        }
        WriteTexture("dusk.png", QColor(250, 120, 40));
    }
    void SetUp() override
    {
        TerrainFixture::SetUp();
        // With no terrain the middle pixel shows only the sky or black.
        m_Root.CleanTerrain();
        // Camera at height 5 looking along negative z, so the front face fills the middle.
        m_Root.SetCameraTranform(m_Editor, Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f));
    }
    // The middle pixel of a newly taken editor frame.
    QColor Middle() { return PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2); }
    ResourceManager& Manager() { return m_Resources->Manager(); }

    std::string m_Faces[6];
};

TEST_F(Skies, ASkyBoxFillsTheBackgroundUntilItIsRemoved)
{
    // Before any sky the background is black.
    EXPECT_TRUE(IsBlack(Middle()));
    ASSERT_TRUE(m_Root.SetSkyBox("dusk.png", 500.0f));
    // The dusk colour 250, 120, 40 with a tolerance of 6.
    EXPECT_TRUE(Near(Middle(), 250, 120, 40, 6)) << "a picture of the name, wrapped around";
    EXPECT_EQ(m_Root.GetSkyBoxName(), "dusk.png");
    // The distance given to SetSkyBox reads back unchanged.
    EXPECT_EQ(m_Root.GetSkyBoxDistance(), 500.0f);
    EXPECT_TRUE(IsBlack(PixelAt(Frame(m_Preview), WIDTH / 2, HEIGHT / 2))) << "previews show no sky";
    m_Root.DisableSkyBox();
    EXPECT_FALSE(m_Root.IsSkyBoxShown());
    EXPECT_TRUE(IsBlack(Middle()));
}

TEST_F(Skies, ACustomSkyShowsItsFacesAndIsKeptAsAMaterialResource)
{
    ASSERT_TRUE(m_Root.SetSkyBox("Bright", m_Faces, 800.0f));
    EXPECT_TRUE(Near(Middle(), 0, 0, 255, 6)) << "the front face";
    EXPECT_EQ(m_Root.GetSkyBoxFaces(), std::vector<std::string>(m_Faces, m_Faces + 6));
    // Setting a custom sky under a name kept exactly one resource of that name.
    const std::vector<uint32_t> named = Manager().GetResourceByName("Bright");
    ASSERT_EQ(named.size(), 1u);

    // Shown again from its resource, and changed by editing the faces.
    m_Root.DisableSkyBox();
    // Shown again from the resource id, with a new distance.
    ASSERT_TRUE(m_Root.SetSkyBox(named.front(), 600.0f));
    EXPECT_TRUE(Near(Middle(), 0, 0, 255, 6));
    // Face 1, green, is moved into slot 4, so the front turns green; blue goes to slot 0.
    std::string turned[6] = {m_Faces[4], m_Faces[5], m_Faces[2], m_Faces[3], m_Faces[1], m_Faces[0]};
    ASSERT_TRUE(m_Root.EditSkybox("Bright", turned));
    EXPECT_TRUE(Near(Middle(), 0, 255, 0, 6)) << "the new front face shows at once";
    // Slot 4 of the material's default pass now holds the green face.
    EXPECT_EQ(MaterialManager::GetSingleton().GetMaterial(named.front())->GetDefaultPass()->GetTexture()[4],
              m_Faces[1]);
    // Editing fails for a sky name that has no resource.
    EXPECT_FALSE(m_Root.EditSkybox("Unknown", turned));
}

TEST_F(Skies, PicturesThatAreNotFoundAreRefusedAndChangeNothing)
{
    // Each refused call below is checked against this sky left in place.
    ASSERT_TRUE(m_Root.SetSkyBox("dusk.png", 500.0f));
    // A file that does not exist sits in slot 2.
    std::string broken[6] = {m_Faces[0], m_Faces[1], "missing.png", m_Faces[3], m_Faces[4], m_Faces[5]};
    EXPECT_FALSE(m_Root.SetSkyBox("Broken", broken, 500.0f));
    EXPECT_FALSE(m_Root.SetSkyBox("no such sky", 500.0f));
    // A name that is a mesh resource is refused as a sky.
    EXPECT_FALSE(m_Root.SetSkyBox(SampleResourceRoot::BOX_MESH, 500.0f)) << "a mesh is no sky";
    EXPECT_FALSE(m_Root.SetSecondSkyBox(true, broken));
    // Three faces with three empty names, neither six pictures nor one.
    std::string half[6] = {m_Faces[0], m_Faces[1], m_Faces[2], "", "", ""};
    EXPECT_FALSE(m_Root.SetSecondSkyBox(true, half)) << "three faces are neither six nor one";
    EXPECT_EQ(m_Root.GetSkyBoxName(), "dusk.png");
    EXPECT_TRUE(Near(Middle(), 250, 120, 40, 6));
    // The refused custom sky left no resource behind.
    EXPECT_TRUE(Manager().GetResourceByName("Broken").empty());
}

TEST_F(Skies, TheInnerBoxShowsOverTheOuterAndGoesAlone)
{
    ASSERT_TRUE(m_Root.SetSkyBox("dusk.png", 500.0f));
    // One face alone is a single wrapped picture for the inner box.
    std::string one[6] = {m_Faces[4], "", "", "", "", ""};
    ASSERT_TRUE(m_Root.SetSecondSkyBox(true, one));
    EXPECT_TRUE(m_Root.IsSecondSkyBoxShown());
    EXPECT_TRUE(Near(Middle(), 0, 0, 255, 6));
    // Hiding the inner box takes no faces, and the outer dusk sky shows again.
    ASSERT_TRUE(m_Root.SetSecondSkyBox(false, nullptr));
    EXPECT_TRUE(Near(Middle(), 250, 120, 40, 6));
    EXPECT_TRUE(m_Root.IsSkyBoxShown());
}

TEST_F(Skies, RotationTurnsTheBoxesWithTime)
{
    ASSERT_TRUE(m_Root.SetSkyBox("Bright", m_Faces, 500.0f));
    EXPECT_FALSE(m_Root.GetSkyBoxRotate());
    // Outer speed 0.5 and inner speed -0.25.
    ASSERT_TRUE(m_Root.SetSkyBoxRotate(true, 0.5f, -0.25f));
    EXPECT_TRUE(m_Root.GetSkyBoxRotate());
    EXPECT_EQ(m_Root.GetSkyBoxInnerSpeed(), -0.25f);
    // Two frames are drawn so the angle can advance.
    Frame(m_Editor);
    Frame(m_Editor);
    EXPECT_GT(m_Root.GetSkyBoxAngle(), 0.0f);
    ASSERT_TRUE(m_Root.SetSkyBoxRotate(false, 0.5f, 0.0f));
    // After rotation stops, a further frame leaves the angle unchanged.
    const float stopped = m_Root.GetSkyBoxAngle();
    Frame(m_Editor);
    EXPECT_EQ(m_Root.GetSkyBoxAngle(), stopped);
}

TEST_F(Skies, ATextureOrMaterialResourceOfTheNameIsTheSky)
{
    Material* material = MaterialManager::GetSingleton().Create("Evening");
    // A material of the name whose only texture is the dusk picture.
    material->SetTexture(true, std::vector<std::string>{"dusk.png"});
    ASSERT_TRUE(m_Root.SetSkyBox("Evening", 500.0f));
    // The material's single picture becomes the sky's one face.
    EXPECT_EQ(m_Root.GetSkyBoxFaces(), std::vector<std::string>{"dusk.png"});
    EXPECT_TRUE(Near(Middle(), 250, 120, 40, 6));
}

TEST_F(Skies, RefreshingBySkyNameOrJoinedPicturesReadsThePicturesAgain)
{
    ASSERT_TRUE(m_Root.SetSkyBox("Bright", m_Faces, 500.0f));
    // Rewrites the front face file with a teal colour, after the sky was built from it.
    WriteTexture(m_Faces[4], QColor(10, 200, 200));
    std::string joined;
    for (const std::string& face : m_Faces)
        joined += (joined.empty() ? "" : ";") + face;
    ASSERT_TRUE(m_Root.RefreshRuntimeTexture(joined));
    // The rewritten front face shows once the pictures are read again.
    EXPECT_TRUE(Near(Middle(), 10, 200, 200, 6));
    // Refreshing by the sky name is accepted too.
    EXPECT_TRUE(m_Root.RefreshRuntimeTexture("Bright"));
}

} // namespace
} // namespace ns_zarn::test
