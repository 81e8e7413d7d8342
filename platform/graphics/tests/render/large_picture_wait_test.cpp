// A texture resource's picture of more than 4096 x 4096 pixels is decoded through the host's waiter, no frame rendered
// meanwhile.
#include "ForgedPictures.h"
#include "GraphicsResourceTypes.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "TerrainFixture.h"

#include <OGRE/OgreTextureManager.h>

#include <QImage>

#include <string>
#include <thread>
#include <vector>

namespace ns_zarn::test {
namespace {

// The terrain fixture with texture resources: "small stone" (16 x 16), "wide stone"
// (4097 x 4097, grey) and "cut stone", whose header says 5000 x 5000 but whose data
// ends after its first byte; and a host's waiter that decodes on a thread of its own,
// noting each picture and whether a frame renders while it waits.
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
        });
    }
    void TearDown() override
    {
        m_Root.SetPictureWaiter(nullptr);
        TerrainFixture::TearDown();
    }
    bool Shows(const std::string& texture)
    {
        Material* material = MaterialManager::GetSingleton().Create("textured " + texture);
        material->SetTexture(true, texture);
        material->Reload();
        const Ogre::TexturePtr shown = Ogre::TextureManager::getSingleton().getByName(texture, Ogre::RGN_DEFAULT);
        return shown && shown->isLoaded() && shown->getWidth() > 1;
    }

    std::vector<std::string> m_Waited;
    bool m_RenderedWhileWaiting = false;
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

} // namespace
} // namespace ns_zarn::test
