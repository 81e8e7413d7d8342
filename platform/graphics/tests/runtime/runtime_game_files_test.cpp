// The runtime build with a game's files: what OGRE reads from the game's folders by
// itself (its resource folders, texture resources' pictures) keeps the game's file
// gate and the bound of its kind, and the game's particle templates and 2D effects
// with numbers past their bounds run without them.
#include "FileGate.h"
#include "ForgedPictures.h"
#include "GraphicsEffect.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "LogCapture.h"
#include "ParticleSystem.h"
#include "RenderFixture.h"
#include "Resource.h"
#include "SampleResourceRoot.h"

#include <OGRE/OgreParticleSystem.h>

#include <QImage>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::test {
namespace {

class RuntimeGameFiles : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_Resources.reset(new SampleResourceRoot());
        m_Window = m_Root.CreateRenderWindow("64", VISIABLE_MASK_WORLD_EDITOR, false, false);
        m_Root.InitialiseResource();
        m_Effect = m_Root.Create2DEffect("flame");
        ASSERT_NE(m_Effect, 0u);
    }
    void TearDown() override
    {
        m_Root.ShutDown();
        FileGate::Game() = FileGate();
    }

    static bool SavePicture(const std::string& file)
    {
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        return picture.save(QString::fromStdString(file), "PNG");
    }

    // The width of the texture of that name as a 2D effect shows it; 0 when it has none.
    uint32_t ShownWidth(const std::string& texture)
    {
        auto* effect = dynamic_cast<GraphicsEffect*>(
            m_Root.GetGraphicsObject(m_Root.AddBoardShapeEffect(m_Effect, 1, 1, 0, 0, 1, 1, 0x81, m_Window)));
        if (effect == nullptr)
            return 0;
        effect->SetTexture(texture);
        uint32_t width = 0, height = 0;
        effect->GetTexture(&width, &height);
        EXPECT_TRUE(m_Root.RenderOneFrame());
        m_Root.RemoveObject(effect->GetId());
        return width;
    }

    std::unique_ptr<SampleResourceRoot> m_Resources;
    uint32_t m_Window = 0;
    uint32_t m_Effect = 0;
};

// The game's folder holds OGRE's resource folder "Model"; the game's file gate serves
// it and the resource root. A picture of the game is shown; a link out of the game, a
// pipe, a picture past the bound of pictures, a picture of more pixels than a picture
// may have (its header says 20000 x 20000 in a few bytes) and a picture swapped for a
// link out after OGRE listed it are not, each named in the log once however often
// asked for.
TEST_F(RuntimeGameFiles, OgresResourceFoldersReadOnlyWhatTheGameGateAllows)
{
    TestFolder game;
    TestFolder outside;
    const std::string model = game / "Model";
    std::filesystem::create_directory(model);
    ASSERT_TRUE(SavePicture(model + "/inside.png"));
    ASSERT_TRUE(SavePicture(model + "/swapped.png"));
    ASSERT_TRUE(SavePicture(outside / "secret.png"));
    std::filesystem::create_symlink(outside / "secret.png", model + "/linked.png");
    ASSERT_EQ(::mkfifo((model + "/pipe.png").c_str(), 0600), 0);
    ASSERT_TRUE(WriteWholeFile(model + "/huge.png", ""));
    ASSERT_EQ(::truncate((model + "/huge.png").c_str(), off_t(300) << 20), 0);
    ASSERT_TRUE(WriteWholeFile(model + "/vast.png", ForgedPng(20000, 20000)));
    FileGate::Game() = FileGate({game.Path(), m_Resources->Folder().Path()});
    LogCapture log(GRAPHICS_LOGGER);
    ASSERT_TRUE(m_Root.AddResourcePath(model));
    std::filesystem::remove(model + "/swapped.png");
    std::filesystem::create_symlink(outside / "secret.png", model + "/swapped.png");

    EXPECT_EQ(ShownWidth("inside.png"), 16u);
    for (int asked = 0; asked < 2; ++asked)
        for (const char* refused : {"linked.png", "pipe.png", "huge.png", "vast.png", "swapped.png"}) {
            SCOPED_TRACE(refused);
            EXPECT_EQ(ShownWidth(refused), 0u);
        }
    const std::string text = log.Text();
    const std::string named = " of OGRE's resource folders is refused: ";
    for (const std::string& refused :
         {model + "/linked.png" + named + "it leads out of", model + "/pipe.png" + named + "it is not a regular file",
          model + "/huge.png" + named + "it holds 314572800 bytes, more than the 256 MiB",
          model + "/vast.png" + named + "it is 20000 x 20000 pixels, more than the 16384 x 16384 a picture may have",
          model + "/swapped.png" + named + "it leads out of"}) {
        const size_t first = text.find(refused);
        EXPECT_NE(first, std::string::npos) << refused << "\n" << text;
        EXPECT_EQ(text.find(refused, first + 1), std::string::npos) << "told once: " << refused;
    }
}

// A texture resource's picture is read through the gate too: one whose file leads out
// of the game is refused, named with its resource's name.
TEST_F(RuntimeGameFiles, ATextureResourceWhoseFileLeadsOutOfTheGameIsRefused)
{
    TestFolder outside;
    ASSERT_TRUE(SavePicture(outside / "secret.png"));
    const std::string picture = ReadWholeFile(outside / "secret.png");
    ResourceManager& resources = m_Resources->Manager();
    const uint32_t stone = resources.CreateResourceByBytes(std::vector<uint8_t>(picture.begin(), picture.end()),
                                                           RESOURCE_TYPE_TEXTURE_PNG, "stone", false);
    const uint32_t moss = resources.CreateResourceByBytes(std::vector<uint8_t>(picture.begin(), picture.end()),
                                                          RESOURCE_TYPE_TEXTURE_PNG, "moss", false);
    ASSERT_NE(moss, resources.InvalidResourceId());
    const std::string stoneFile = m_Resources->Folder() / resources.GetResource(stone)->GetFileRelativePath();
    std::filesystem::remove(stoneFile);
    std::filesystem::create_symlink(outside / "secret.png", stoneFile);
    FileGate::Game() = FileGate({m_Resources->Folder().Path()});

    LogCapture log(GRAPHICS_LOGGER);
    EXPECT_TRUE(m_Root.RefreshRuntimeTexture("moss"));
    EXPECT_FALSE(m_Root.RefreshRuntimeTexture("stone"));
    EXPECT_TRUE(log.Contains("The texture stone (" + stoneFile + ") is refused: it leads out of")) << log.Text();
}

// The values that ended a player within two seconds: a point emitter's speed, a
// linear force, a scaler's rate and a direction randomiser's randomness of 3e38, and a
// cylinder effect of radius 2e38.
TEST_F(RuntimeGameFiles, ParticlesAndEffectsWithNumbersPastTheirBoundsRunWithoutThem)
{
    const uint32_t sparks = m_Root.CreateParticleSystemTemplateResource("sparks");
    auto* resource = dynamic_cast<JsonResource*>(m_Resources->Manager().GetResourceEntity(sparks));
    ASSERT_NE(resource, nullptr);
    Json::Value& document = resource->GetDocument();
    document["emitters"][0]["parameters"]["velocity"] = "3e38";
    const char* const affectors[][3] = {{"LinearForce", "force_vector", "0 3e38 0"},
                                        {"Scaler", "rate", "3e38"},
                                        {"DirectionRandomiser", "randomness", "3e38"}};
    for (const auto& affector : affectors) {
        Json::Value& part = document["affectors"].append(Json::Value(Json::objectValue));
        part["type"] = affector[0];
        part["parameters"][affector[1]] = affector[2];
    }
    ASSERT_TRUE(m_Resources->Manager().DumpResource(sparks, false, 1));
    m_Resources->Manager().UnloadResource(sparks);

    auto* system = dynamic_cast<ParticleSystem*>(m_Root.GetGraphicsObject(m_Root.AddParticleSystem(sparks, 1)));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetAllAffectorIds().size(), 4u);
    std::string velocity;
    ASSERT_TRUE(system->GetEmitterParameter(system->GetAllEmitterIds().front(), "velocity", velocity));
    EXPECT_EQ(velocity, "1");
    system->GetOgreSystem()->fastForward(2.0f, 0.05f);
    EXPECT_TRUE(m_Root.RenderOneFrame());

    EXPECT_EQ(m_Root.AddCylinderShapeEffect(m_Effect, 2e38f, 1, 0, 0, 1, 1, 0x81), 0u);
    EXPECT_NE(m_Root.AddCylinderShapeEffect(m_Effect, 1000, 1, 0, 0, 1, 1, 0x81), 0u);
    EXPECT_TRUE(m_Root.RenderOneFrame());
}

} // namespace
} // namespace ns_zarn::test
