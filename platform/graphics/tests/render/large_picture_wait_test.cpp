// A texture resource's picture of more than 4096 x 4096 pixels is decoded through the host's waiter, no frame rendered
// meanwhile.
#include "ForgedPictures.h"
#include "GraphicsResourceTypes.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "TerrainFixture.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>

#include <QImage>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ns_zarn::test {
namespace {

// The terrain fixture with texture resources: "small stone" (16 x 16), "wide stone"
// (4097 x 4097, grey) and "cut stone", whose header says 5000 x 5000 but whose data
// ends after its first byte; and a host's waiter that decodes on a thread of its own,
// noting each picture and whether a frame renders while it waits, and then does what
// the host's events do meanwhile (m_WhileWaiting).
class LargePictureWait : public TerrainFixture {
protected:
    void SetUp() override
    {
        TerrainFixture::SetUp();
        QImage wide(4097, 4097, QImage::Format_Grayscale8);
        wide.fill(Qt::gray);
        ASSERT_TRUE(wide.save(QString::fromStdString(m_Textures / "wide.png")));
        ASSERT_TRUE(WriteWholeFile(m_Textures / "cut.png", ForgedPng(5000, 5000, true)));
        for (const auto& [name, picture] :
             {std::pair{"small stone", "grass.png"}, {"wide stone", "wide.png"}, {"cut stone", "cut.png"}}) {
            const std::string bytes = ReadWholeFile(m_Textures / picture);
            ASSERT_NE(m_Resources->Manager().CreateResourceByBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                                   RESOURCE_TYPE_TEXTURE_PNG, name, false),
                      m_Resources->Manager().InvalidResourceId());
        }
        m_Root.SetPictureWaiter([this](const std::string& picture, const std::function<void()>& decode) {
            m_Waited.push_back(picture);
            m_RenderedWhileWaiting = m_RenderedWhileWaiting || m_Root.RenderOneFrame(m_Editor);
            std::thread worker(decode);
            worker.join();
            if (m_WhileWaiting)
                m_WhileWaiting();
        });
    }
    void TearDown() override
    {
        m_Root.SetPictureWaiter(nullptr);
        TerrainFixture::TearDown();
    }
    bool Shows(const std::string& texture, const std::string& materialName = "textured")
    {
        Material* material = MaterialManager::GetSingleton().Create(materialName + " " + texture);
        material->SetTexture(true, texture);
        material->Reload();
        const Ogre::TexturePtr shown = Ogre::TextureManager::getSingleton().getByName(texture, Ogre::RGN_DEFAULT);
        return shown && shown->isLoaded() && shown->getWidth() > 1;
    }

    // The textures the units of OGRE's material of that name show; a blank unit shows "".
    static std::vector<std::string> OgreUnits(const std::string& material)
    {
        std::vector<std::string> names;
        const Ogre::MaterialPtr ogre = Ogre::MaterialManager::getSingleton().getByName(material, Ogre::RGN_DEFAULT);
        if (ogre)
            for (const Ogre::TextureUnitState* unit : ogre->getTechnique(0)->getPass(0)->getTextureUnitStates())
                names.push_back(unit->getTextureName());
        return names;
    }

    std::vector<std::string> m_Waited;
    bool m_RenderedWhileWaiting = false;
    std::function<void()> m_WhileWaiting;
};

TEST_F(LargePictureWait, OnlyALargePictureIsWaitedForAndAFailedDecodeIsAMissingPicture)
{
    EXPECT_TRUE(Shows("small stone"));
    EXPECT_TRUE(m_Waited.empty()) << "a small picture is decoded in place";

    EXPECT_TRUE(Shows("wide stone"));
    ASSERT_EQ(m_Waited.size(), 1u);
    EXPECT_EQ(m_Waited.front().substr(m_Waited.front().size() - 4), ".png");
    EXPECT_FALSE(m_RenderedWhileWaiting) << "no frame while the host waits";
    EXPECT_TRUE(m_Root.RenderOneFrame(m_Editor)) << "frames again once it has waited";

    EXPECT_FALSE(Shows("cut stone")) << "its decode failed on the waiter's thread";
    EXPECT_EQ(m_Waited.size(), 2u);
}

// The host's events may ask for the same picture while it waits (decoded in place then)
// or give the material being built new settings: the texture is loaded once, and every
// material shows what its settings say after the wait, no unit left blank.
TEST_F(LargePictureWait, WhatTheHostDoesWhileItWaitsLeavesNoUnitBlank)
{
    m_WhileWaiting = [this] {
        m_WhileWaiting = nullptr;
        EXPECT_TRUE(Shows("wide stone", "also"));
    };
    EXPECT_TRUE(Shows("wide stone"));
    EXPECT_EQ(m_Waited.size(), 1u);
    EXPECT_EQ(OgreUnits("textured wide stone"), std::vector<std::string>{"wide stone"});
    EXPECT_EQ(OgreUnits("also wide stone"), std::vector<std::string>{"wide stone"});
}

TEST_F(LargePictureWait, NewSettingsGivenWhileTheHostWaitsAreShown)
{
    Material* material = MaterialManager::GetSingleton().Create("changing");
    material->SetTexture(true, "wide stone");
    m_WhileWaiting = [material] {
        material->ResetSettings();
        material->SetTexture(true, "small stone");
        EXPECT_TRUE(material->Reload());
    };
    EXPECT_TRUE(material->Reload());
    EXPECT_EQ(m_Waited.size(), 1u);
    EXPECT_EQ(OgreUnits("changing"), std::vector<std::string>{"small stone"});
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("wide stone", Ogre::RGN_DEFAULT))
        << "a large picture no material shows any more is let go";
}

} // namespace
} // namespace ns_zarn::test
