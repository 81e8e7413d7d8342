// A picture whose decoding would take more memory than the process may still take is
// refused before the codec is asked, with both figures, wherever the library decodes
// one: the texture library's check and a texture resource a material shows. Past its
// room the kernel would end the process as the pixels are touched.
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "LogCapture.h"
#include "Material.h"
#include "MaterialManager.h"
#include "SceneFixture.h"
#include "TestMemoryRoom.h"

#include <QImage>

#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

constexpr uint64_t MEBIBYTE = uint64_t{1} << 20;
// Its pixels decoded twice, at four bytes each, take 2 MiB; the file, a few kilobytes.
constexpr int EDGE = 512;
const std::string NO_ROOM = "it would take about 3 MiB of memory to decode, and the program may take only 1 MiB more "
                            "(the memory limit of its control group)";

class PictureMemory : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        QImage picture(EDGE, EDGE, QImage::Format_RGB32);
        picture.fill(QColor(40, 150, 40));
        ASSERT_TRUE(picture.save(QString::fromStdString(m_Picture)));
    }

    const TestFolder m_Folder;
    const std::string m_Picture = m_Folder / "green.png";
};

TEST_F(PictureMemory, TheTextureLibrarysCheckRefusesAPictureWithoutRoomToDecodeItNamingBothFigures)
{
    const struct {
        uint64_t room;
        bool taken;
    } cases[] = {{1 * MEBIBYTE, false}, {4 * MEBIBYTE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const TestMemoryRoom room(c.room);
        std::string why;
        EXPECT_EQ(m_Root.CheckTextureFile(m_Picture, why), c.taken) << why;
        if (!c.taken)
            EXPECT_EQ(why, NO_ROOM);
    }
}

TEST_F(PictureMemory, ATextureResourceWithoutRoomToDecodeItShowsAsAMissingOneNamedInTheLog)
{
    const LogCapture log(GRAPHICS_LOGGER);
    const std::string bytes = ReadWholeFile(m_Picture);
    ResourceManager& resources = m_Resources->Manager();
    ASSERT_NE(resources.CreateResourceByBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                              RESOURCE_TYPE_TEXTURE_PNG, "green stone", false),
              resources.InvalidResourceId());
    Material* material = MaterialManager::GetSingleton().Create("green");
    material->SetTexture(true, "green stone");
    {
        const TestMemoryRoom room(1 * MEBIBYTE);
        EXPECT_TRUE(material->Reload());
    }
    EXPECT_NE(log.Text().find("(" + m_Resources->Folder().Path()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(") is not shown: " + NO_ROOM), std::string::npos) << log.Text();
}

} // namespace
} // namespace ns_zarn::test
